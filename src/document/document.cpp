#include "document.h"

#include <algorithm>

#include "language_block.h"
#include "large_buffer.h"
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

std::vector<int> tooLongItems(const Document &document)
{
    std::vector<int> nodes;
    for (int node = 1; node < document.nodeCount(); ++node) {
        const MenuItem *item = document.itemAt(node);
        if (item && item->isTooLong())
            nodes.push_back(node);
    }
    return nodes;
}

namespace {

constexpr std::size_t kNotFound = std::string_view::npos;
// The items' texts are kept in shared blocks of this size: few enough for a large file, and
// little left unused at the end of a small one.
constexpr std::size_t kTextBlockSize = 64 * 1024;

// The text up to the next line that holds ">", without that line; `position` moves past the
// separator line and its line end. Lines end as LineReader ends them, so the separator line
// starts after the last CR or LF before the first ">".
std::optional<std::string_view> takeBlock(std::string_view text, std::size_t &position)
{
    const std::size_t mark = text.find('>', position);
    if (mark == kNotFound)
        return std::nullopt;
    const std::size_t previousEnd = text.substr(position, mark - position).find_last_of("\r\n");
    const std::size_t lineStart = previousEnd == kNotFound ? position : position + previousEnd + 1;
    const std::string_view block = text.substr(position, lineStart - position);
    position = std::min(text.find_first_of("\r\n", mark), text.size());
    if (text.substr(position, 2) == "\r\n")
        position += 2;
    else if (position < text.size())
        ++position;
    return block;
}

LineSource linesOf(std::string_view text)
{
    return [reader = LineReader(text)]() mutable { return reader.next(); };
}

// Records a block can hold at most, for the room the document takes at once. Line feeds are
// counted fast; when the lines are long enough for their number to be a fair bound (a text of
// blank lines is not), that is the answer, else the lines that are not blank are counted.
std::size_t recordsAtMost(std::string_view block)
{
    const auto lineFeeds = static_cast<std::size_t>(std::count(block.begin(), block.end(), '\n'));
    if (lineFeeds > 0 && lineFeeds <= block.size() / 16)
        return lineFeeds + 1;
    std::size_t lines = 0;
    bool filled = false;
    for (const char c : block) {
        if (c == '\r' || c == '\n') {
            lines += filled ? 1 : 0;
            filled = false;
        } else {
            filled = filled || static_cast<unsigned char>(c) > 32;
        }
    }
    return lines + (filled ? 1 : 0);
}

// Both blocks read side by side, each item made once with all its texts; std::nullopt when
// they are not two valid blocks of the same structure.
std::optional<RecordList> readBlocks(std::string_view englishBlock, std::string_view customBlock,
                                     bool initNewField)
{
    BlockReader english(linesOf(englishBlock));
    BlockReader custom(linesOf(customBlock));
    RecordList records;
    records.reserve(recordsAtMost(englishBlock));
    prepareLargeBuffer(records.data(), records.capacity() * sizeof(Record));
    // The texts take at most the bytes of both blocks; a small text gets no bigger block.
    TextArena texts(std::min<std::size_t>(kTextBlockSize, englishBlock.size() + customBlock.size()));
    for (;;) {
        const auto englishRecord = english.next();
        const auto customRecord = custom.next();
        if (!englishRecord || !customRecord) {
            if (englishRecord || customRecord || !english.valid() || !custom.valid())
                return std::nullopt;
            return records;
        }
        if (englishRecord->group != customRecord->group || englishRecord->number != customRecord->number)
            return std::nullopt;
        if (englishRecord->group)
            records.emplace_back(MenuGroup(englishRecord->text, englishRecord->number));
        else
            records.emplace_back(
                    MenuItem(englishRecord->number, englishRecord->text, customRecord->text, initNewField, texts));
    }
}

// Why a text did not build, found as a reader that takes one block after the other finds it:
// a fault of the English block first, then a missing separator, then the first record of the
// custom block that differs from the English one, then a fault of the custom block.
BuildError whyNotBuilt(std::optional<std::string_view> englishBlock, std::optional<std::string_view> customBlock,
                       bool hasRevision)
{
    if (!englishBlock)
        return BuildError::NoFirstSeparator;
    struct Shape {
        bool group = false;
        std::int32_t number = 0;
    };
    std::vector<Shape> englishShapes;
    BlockReader english(linesOf(*englishBlock));
    while (const auto record = english.next())
        englishShapes.push_back({record->group, record->number});
    if (!english.valid())
        return BuildError::EnglishBlockInvalid;
    if (!customBlock)
        return BuildError::NoSecondSeparator;
    BlockReader custom(linesOf(*customBlock));
    std::size_t position = 0;
    for (; const auto record = custom.next(); ++position) {
        if (position < englishShapes.size() && (englishShapes[position].group != record->group ||
                                                englishShapes[position].number != record->number))
            return BuildError::StructuresDiffer;
    }
    if (!custom.valid())
        return BuildError::CustomBlockInvalid;
    if (position != englishShapes.size())
        return BuildError::RecordCountsDiffer;
    if (!hasRevision)
        return BuildError::NoRevisionLine;
    return BuildError::EnglishBlockInvalid;  // cannot happen: the blocks read side by side
}

// The first line after the blocks that is not blank, trimmed.
std::optional<std::string_view> revisionLine(std::string_view rest)
{
    LineReader reader(rest);
    while (const auto line = reader.next()) {
        if (!isBlank(*line))
            return trimBlanks(*line);
    }
    return std::nullopt;
}

} // namespace

BuildResult buildDocument(std::string_view languageText, bool initNewField)
{
    const std::string_view text = upToNul(languageText);
    std::size_t position = 0;
    const auto english = takeBlock(text, position);
    const auto custom = english ? takeBlock(text, position) : std::nullopt;
    const auto revision = custom ? revisionLine(text.substr(position)) : std::nullopt;
    if (revision) {
        if (auto records = readBlocks(*english, *custom, initNewField)) {
            if (auto document = Document::fromRecords(std::string(*revision), std::move(*records)))
                return BuildResult{std::move(document), BuildError::None};
        }
    }
    return BuildResult{std::nullopt, whyNotBuilt(english, custom, revision.has_value())};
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
