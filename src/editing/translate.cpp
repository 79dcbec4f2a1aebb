#include "translate.h"

#include "document/language_block.h"
#include "document/text_lines.h"

namespace {

// The lines up to the next line that holds ">", which is consumed.
std::optional<std::vector<std::string_view>> takeBlock(LineReader &reader)
{
    std::vector<std::string_view> lines;
    while (const auto line = reader.next()) {
        if (line->find('>') != std::string_view::npos)
            return lines;
        lines.push_back(*line);
    }
    return std::nullopt;
}

// The source's English records with their custom texts taken from the custom block by
// position; an empty list when the two blocks differ in length.
std::optional<RecordList> sourceRecords(std::string_view source)
{
    LineReader reader(source);
    const auto englishLines = takeBlock(reader);
    if (!englishLines)
        return std::nullopt;
    RecordList english;
    if (!parseLanguageBlock(english, *englishLines))
        return std::nullopt;
    const auto customLines = takeBlock(reader);
    if (!customLines)
        return std::nullopt;
    RecordList custom;
    if (!parseLanguageBlock(custom, *customLines))
        return std::nullopt;
    if (english.size() != custom.size())
        return RecordList{};
    for (std::size_t k = 0; k < english.size(); ++k) {
        auto *item = std::get_if<MenuItem>(&english[k]);
        if (!item)
            continue;
        // Matched by position only: where the custom block has a group instead, its name is
        // the text at that place.
        const auto *customItem = std::get_if<MenuItem>(&custom[k]);
        item->setCustomText(customItem ? customItem->englishText()
                                       : std::get<MenuGroup>(custom[k]).name());
    }
    return english;
}

void translateGroup(const Document &document, int groupNode, const RecordList &source,
                    std::vector<TakenOver> &taken)
{
    const std::string_view name = document.groupAt(groupNode)->name();
    const int items = document.itemsInGroup(document.groupOf(groupNode));
    for (std::size_t k = 0; k < source.size(); ++k) {
        const auto *sourceGroup = std::get_if<MenuGroup>(&source[k]);
        if (!sourceGroup || sourceGroup->name() != name)
            continue;
        for (int i = 1; i <= items; ++i) {
            const MenuItem *item = document.itemAt(groupNode + i);
            for (std::size_t s = k + 1; s < source.size() && isItem(source[s]); ++s) {
                const auto &sourceItem = std::get<MenuItem>(source[s]);
                if (sourceItem.englishText() == item->englishText() &&
                    sourceItem.customText() != item->customText())
                    taken.push_back({groupNode + i, std::string(sourceItem.customText())});
            }
        }
    }
}

} // namespace

std::optional<std::vector<TakenOver>> takeOverTranslations(const Document &document, std::string_view source)
{
    const auto records = sourceRecords(source);
    if (!records)
        return std::nullopt;
    std::vector<TakenOver> taken;
    for (int group = 0; group < document.groupCount(); ++group)
        translateGroup(document, document.groupNode(group), *records, taken);
    return taken;
}
