#include "document.h"

#include <algorithm>

#include "language_block.h"
#include "text_lines.h"

Document::Document() = default;

Document Document::withoutNodes()
{
    Document document;
    document.rootText_.clear();
    document.hasRoot_ = false;
    return document;
}

std::optional<Document> Document::fromRecords(std::string rootText, RecordList records)
{
    Document document;
    document.rootText_ = std::move(rootText);
    std::int64_t itemsExpected = 0;
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (const auto *group = std::get_if<MenuGroup>(&records[k])) {
            if (itemsExpected != 0)
                return std::nullopt;
            itemsExpected = group->itemCount();
            document.groupNodes_.push_back(static_cast<int>(k + 1));
        } else if (--itemsExpected < 0) {
            return std::nullopt;
        }
    }
    if (itemsExpected != 0)
        return std::nullopt;
    document.records_ = std::move(records);
    return document;
}

int Document::nodeCount() const
{
    return hasRoot_ ? static_cast<int>(records_.size()) + 1 : 0;
}

const MenuItem *Document::itemAt(int index) const
{
    return std::get_if<MenuItem>(&node(index));
}

MenuItem *Document::itemAt(int index)
{
    return std::get_if<MenuItem>(&records_.at(static_cast<std::size_t>(index - 1)));
}

int Document::groupOf(int index) const
{
    const auto after = std::upper_bound(groupNodes_.begin(), groupNodes_.end(), index);
    return static_cast<int>(after - groupNodes_.begin()) - 1;
}

int Document::itemsInGroup(int group) const
{
    const int next = group + 1 < groupCount() ? groupNode(group + 1) : nodeCount();
    return next - groupNode(group) - 1;
}

void Document::mergeNewTexts(bool initNewField)
{
    for (Record &record : records_) {
        auto *item = std::get_if<MenuItem>(&record);
        if (!item)
            continue;
        if (!item->newText().empty())
            item->setCustomText(item->newText());
        item->setNewText(initNewField ? item->customText() : std::string_view{});
    }
}

namespace {

struct Block {
    std::string_view text;  // the block's lines, without the separator line
    std::size_t filledLines = 0;  // an upper bound of its records
};

// Takes the lines up to the next line that holds ">" and consumes that separator line.
std::optional<Block> takeBlock(LineReader &reader, std::string_view text)
{
    const std::size_t start = reader.position();
    Block block;
    for (std::size_t lineStart = start; const auto line = reader.next();
         lineStart = reader.position()) {
        if (line->find('>') != std::string_view::npos) {
            block.text = text.substr(start, lineStart - start);
            return block;
        }
        if (!isBlank(*line))
            ++block.filledLines;
    }
    return std::nullopt;
}

LineSource linesOf(std::string_view text)
{
    return [reader = LineReader(text)]() mutable { return reader.next(); };
}

} // namespace

BuildResult buildDocument(std::string_view languageText, bool initNewField)
{
    const auto fail = [](BuildError error) { return BuildResult{std::nullopt, error}; };
    const std::string_view text = upToNul(languageText);
    LineReader reader(text);

    const auto english = takeBlock(reader, text);
    if (!english)
        return fail(BuildError::NoFirstSeparator);
    RecordList records;
    records.reserve(english->filledLines);
    const bool englishValid = parseLanguageBlock(linesOf(english->text), [&](Record &&record) {
        records.push_back(std::move(record));
        return true;
    });
    if (!englishValid)
        return fail(BuildError::EnglishBlockInvalid);

    const auto custom = takeBlock(reader, text);
    if (!custom)
        return fail(BuildError::NoSecondSeparator);
    // The custom block is merged into the English records while it is parsed, so its records
    // never exist all at once.
    std::size_t position = 0;
    bool structuresDiffer = false;
    const bool customValid = parseLanguageBlock(linesOf(custom->text), [&](Record &&record) {
        if (position >= records.size()) {
            ++position;
            return true;  // more custom records than English ones: counted below
        }
        Record &english = records[position++];
        if (english.index() != record.index()) {
            structuresDiffer = true;
            return false;
        }
        if (const auto *group = std::get_if<MenuGroup>(&record)) {
            structuresDiffer = group->itemCount() != std::get<MenuGroup>(english).itemCount();
            return !structuresDiffer;
        }
        const auto &customItem = std::get<MenuItem>(record);
        auto &item = std::get<MenuItem>(english);
        if (customItem.maxLength() != item.maxLength()) {
            structuresDiffer = true;
            return false;
        }
        item.setCustomText(customItem.englishText());
        if (initNewField)
            item.setNewText(customItem.englishText());
        return true;
    });
    if (structuresDiffer)
        return fail(BuildError::StructuresDiffer);
    if (!customValid)
        return fail(BuildError::CustomBlockInvalid);
    if (position != records.size())
        return fail(BuildError::RecordCountsDiffer);

    std::optional<std::string_view> revision;
    while ((revision = reader.next()) && isBlank(*revision)) {
    }
    if (!revision)
        return fail(BuildError::NoRevisionLine);

    auto document = Document::fromRecords(std::string(trimBlanks(*revision)), std::move(records));
    if (!document)
        return fail(BuildError::EnglishBlockInvalid);  // cannot happen after a valid parse
    return BuildResult{std::move(document), BuildError::None};
}

const char *buildErrorName(BuildError error)
{
    switch (error) {
    case BuildError::None: return "none";
    case BuildError::NoFirstSeparator: return "no separator after the English block";
    case BuildError::EnglishBlockInvalid: return "the English block is not valid";
    case BuildError::NoSecondSeparator: return "no separator after the custom block";
    case BuildError::CustomBlockInvalid: return "the custom block is not valid";
    case BuildError::RecordCountsDiffer: return "the blocks hold different numbers of records";
    case BuildError::StructuresDiffer: return "the blocks differ in structure";
    case BuildError::NoRevisionLine: return "no revision line";
    }
    return "unknown";
}
