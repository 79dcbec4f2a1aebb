/*
 * Keeps the cutter's two languages as one document with the cutter's revision line, and renders
 * either language as the block of group and item lines sent for READ_LANGUAGE.. takeCustomBlock
 * parses the lines a program writes, compares each parsed record with the cutter's own record at
 * the same place, and takes the new custom texts only once the whole block matches in kinds,
 * names, item counts, maximum lengths and record count. The parsed records hold each sent text as
 * their English text, and that text becomes the custom text. Record k of the document's records is
 * node k + 1, which is how block and takeCustomBlock both index the document.
 */
#include "languages.h"

#include <algorithm>
#include <vector>

#include <QtGlobal>

#include "document/language_block.h"
#include "document/text_lines.h"

namespace {

std::string quoted(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

// What record `record` is called in a reason: its group's name or its text.
std::string describe(const Record &record)
{
    // Groups are named by their name, items by their English text, so a reason points at the
    // cutter's own label.
    if (const auto *group = std::get_if<MenuGroup>(&record))
        return "group " + quoted(group->name());
    return "item " + quoted(std::get<MenuItem>(record).englishText());
}

// The first way `sent` differs from the cutter's record `ours`, if any.
std::optional<std::string> differenceOf(const Record &sent, const Record &ours)
{
    // Only the layout is compared: the kind of record, a group's name and item count, an item's
    // maximum length. An item's text itself may differ, as it is the new custom text, except that
    // it may not hold '>', the prompt that ends the cutter's replies.
    if (sent.index() != ours.index())
        return describe(sent) + " is sent where the cutter has " + describe(ours);
    if (const auto *group = std::get_if<MenuGroup>(&sent)) {
        const auto &own = std::get<MenuGroup>(ours);
        if (group->name() != own.name())
            return describe(sent) + " is sent where the cutter has " + describe(ours);
        if (group->itemCount() != own.itemCount())
            return describe(sent) + " is sent with " + std::to_string(group->itemCount()) +
                   " items, the cutter's has " + std::to_string(own.itemCount());
        return std::nullopt;
    }
    const auto &item = std::get<MenuItem>(sent);
    const auto &own = std::get<MenuItem>(ours);
    if (item.maxLength() != own.maxLength())
        return "the text " + quoted(item.englishText()) + " for " + describe(ours) +
               " is sent with maximum length " + std::to_string(item.maxLength()) +
               ", the cutter's is " + std::to_string(own.maxLength());
    if (item.englishText().find('>') != std::string_view::npos)
        return "the text " + quoted(item.englishText()) + " for " + describe(ours) +
               " holds \">\"";
    return std::nullopt;
}

} // namespace

CutterLanguages CutterLanguages::builtIn(const std::string &revisionLine)
{
    const BuildResult built = buildDocument(builtInLanguageText(), false);
    // qFatal ends the program, so a caller never gets languages built from a broken built-in text.
    if (!built.document)
        qFatal("the built-in languages are not valid: %s", buildErrorName(built.error));
    return fromDocument(*built.document, revisionLine);
}

CutterLanguages CutterLanguages::fromDocument(const Document &document,
                                              const std::string &revisionLine)
{
    // The records come from a document, so they always make one.
    auto withRevision = Document::fromRecords(revisionLine, document.records());
    // If the records do not make a document with the new revision line, the languages fall back to
    // an empty document.
    return CutterLanguages(withRevision ? std::move(*withRevision) : Document());
}

std::string CutterLanguages::block(Language language) const
{
    std::string out;
    // Node 0 is skipped, so blocks hold only groups and items. The extra line end before each
    // group after the first is what sets the groups apart in the block.
    for (int index = 1; index < document_.nodeCount(); ++index) {
        if (const auto *group = document_.groupAt(index)) {
            if (index > 1)
                out.append(kLineEnd);
            appendBlockLine(out, group->itemCount(), group->name());
        } else {
            const auto *item = document_.itemAt(index);
            appendBlockLine(out, item->maxLength(),
                            language == Language::English ? item->englishText()
                                                          : item->customText());
        }
    }
    return out;
}

std::optional<std::string> CutterLanguages::takeCustomBlock(std::string_view lines)
{
    if (trimBlanks(lines).empty())
        return "no block lines came";
    // Nothing follows the program's last item line: the cutter ends the block itself.
    const std::string text = std::string(lines) + "\r\n\r\n";
    const std::vector<std::string_view> split = splitLines(text);
    RecordList sent;
    const bool valid = parseLanguageBlock(sent, split);

    const RecordList &ours = document_.records();
    // The common records are compared before validity is judged, so a block that breaks off still
    // reports its first mismatch ahead of the general "not a valid block".
    for (std::size_t k = 0; k < sent.size() && k < ours.size(); ++k) {
        if (auto difference = differenceOf(sent[k], ours[k]))
            return difference;
    }
    if (!valid) {
        return sent.empty() ? std::string("the block lines are not a valid block")
                            : "the block lines are not a valid block after " +
                                  describe(sent.back());
    }
    // Example: a valid block of 3 records against a language of 236 gives "the block holds 3 group
    // and item lines, the cutter's language 236".
    if (sent.size() != ours.size())
        return "the block holds " + std::to_string(sent.size()) +
               " group and item lines, the cutter's language " + std::to_string(ours.size());

    // Every check is done before this point, so a refused block leaves document_ unchanged; the
    // copy is filled in and then swapped in whole.
    Document updated = document_;
    for (std::size_t k = 0; k < sent.size(); ++k) {
        if (const auto *item = std::get_if<MenuItem>(&sent[k]))
            updated.itemAt(static_cast<int>(k) + 1)->setCustomText(item->englishText());
    }
    document_ = std::move(updated);
    return std::nullopt;
}

std::string CutterLanguages::serviceGroups(std::size_t size) const
{
    constexpr int kItemsPerGroup = 10;
    // Both blocks are rendered just to measure them; the groups are sized against the shorter, so
    // either language's reply passes `size`, and each page carries one group line for 10 items,
    // each item with room for 16.
    const std::size_t shorter = std::min(block(Language::English).size(),
                                         block(Language::Custom).size());
    std::string extra;
    for (int page = 1; shorter + extra.size() <= size; ++page) {
        if (shorter > 0 || page > 1)
            extra.append(kLineEnd);
        const std::string number = std::to_string(page);
        appendBlockLine(extra, kItemsPerGroup, "Service page " + number);
        for (int item = 1; item <= kItemsPerGroup; ++item)
            appendBlockLine(extra, 16, "Counter " + number + "." + std::to_string(item));
    }
    return extra;
}
