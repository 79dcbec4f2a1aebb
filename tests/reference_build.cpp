/*
 * Reads and writes language texts one line and one record at a time. buildDocument splits the text
 * at lines holding '>' into an English block, a custom block and a trailing revision line.
 * parseBlock turns each block into group and item records through a sink callback: the English
 * block fills the record list, and the custom block is matched against that list position by
 * position. appendBlock writes a document back in the same block layout; composeCustomFile and
 * composeCutFile both use it, and describe flattens a build result to text so two builds can be
 * compared.
 */
#include "reference_build.h"

#include <charconv>
#include <functional>
#include <optional>

#include "document/cut_file.h"
#include "document/language_block.h"
#include "document/text_lines.h"

namespace reference {
namespace {

class Lines final {
public:
    explicit Lines(std::string_view text)
        : text_(upToNul(text))
    {
    }

    // Ends a line at "\r", "\n" or "\r\n", and the last line needs no terminator: "a\r\nb" gives
    // "a", then "b", then nullopt, while "a\n" gives only "a".
    std::optional<std::string_view> next()
    {
        if (pos_ >= text_.size())
            return std::nullopt;
        std::size_t end = pos_;
        while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n')
            ++end;
        if (end == text_.size()) {
            const std::string_view line = text_.substr(pos_);
            pos_ = text_.size();
            return line;
        }
        const std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        // Swallows the "\n" of a "\r\n" pair so it does not count as an empty line.
        if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
        return line;
    }
    std::size_t position() const { return pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Takes the number before the first space and the text between the first and last characters of
// the trimmed rest, which are taken as quotes without checking them: "12 \"Druck\"" gives 12 and
// Druck.
std::optional<ParsedLine> splitLine(std::string_view line)
{
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    std::string_view digits = line.substr(0, space);
    // from_chars takes no leading '+', so one is stripped here; "+-5" is still refused, so a sign
    // is never doubled.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (digits.empty() || digits.front() == '-')
            return std::nullopt;
    }
    ParsedLine parsed;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed.number);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    const std::string_view quoted = trimBlanks(line.substr(space + 1));
    // A rest shorter than two characters leaves the text at its default.
    if (quoted.size() >= 2)
        parsed.text = quoted.substr(1, quoted.size() - 2);
    return parsed;
}

// A group line comes first, then its item lines up to a blank line, and the item count must equal
// the group's number. One blank line then starts the next group, and a second blank line ends the
// block. Running out of lines at any point fails, so the block must end with its blank lines; a
// block whose first line is blank is empty and valid.
bool parseBlock(const std::function<std::optional<std::string_view>()> &lines,
                const std::function<bool(Record &&)> &sink)
{
    std::string_view current;
    const auto advance = [&] {
        const auto line = lines();
        if (line)
            current = trimBlanks(*line);
        return line.has_value();
    };
    if (!advance())
        return false;
    while (!current.empty()) {
        const auto groupLine = splitLine(current);
        if (!groupLine)
            return false;
        const std::int32_t count = groupLine->number;
        if (!sink(MenuGroup{std::string(groupLine->text), count}))
            return false;
        std::int64_t items = 0;
        if (!advance())
            return false;
        while (!current.empty()) {
            const auto itemLine = splitLine(current);
            if (!itemLine || !sink(MenuItem(itemLine->number, itemLine->text)))
                return false;
            ++items;
            if (!advance())
                return false;
        }
        if (items != count)
            return false;
        if (!advance())
            return false;
    }
    return true;
}

// Returns the text from the reader's position up to the start of the first line holding '>', and
// leaves the reader past that line; nullopt when no such line follows. `text` must be the same
// text the reader was built on, because its positions index into it.
std::optional<std::string_view> takeBlock(Lines &reader, std::string_view text)
{
    const std::size_t start = reader.position();
    for (std::size_t lineStart = start; const auto line = reader.next(); lineStart = reader.position()) {
        if (line->find('>') != std::string_view::npos)
            return text.substr(start, lineStart - start);
    }
    return std::nullopt;
}

std::function<std::optional<std::string_view>()> linesOf(std::string_view text)
{
    return [reader = Lines(text)]() mutable { return reader.next(); };
}

// Right-aligns the number in three columns: 7 gives "  7 \"text\"\r\n", and 1234 gets no padding.
void appendLine(std::string &out, std::int32_t number, std::string_view text)
{
    const std::string digits = std::to_string(number);
    if (digits.size() < 3)
        out.append(3 - digits.size(), ' ');
    out.append(digits).append(" \"").append(text).append("\"\r\n");
}

void appendBlock(std::string &out, const Document &document, bool english)
{
    // Starts at node 1, so node 0 is never written as a record.
    for (int index = 1; index < document.nodeCount(); ++index) {
        const Record &record = document.node(index);
        if (const auto *group = std::get_if<MenuGroup>(&record)) {
            // Puts a blank line before every group except the first, which gives the separators
            // parseBlock expects between groups.
            if (index > 1)
                out.append(kLineEnd);
            appendLine(out, group->itemCount(), group->name());
        } else {
            const auto &item = std::get<MenuItem>(record);
            appendLine(out, item.maxLength(), english ? item.englishText() : item.textToSend());
        }
    }
}

} // namespace

BuildResult buildDocument(std::string_view languageText, bool initNewField)
{
    const auto fail = [](BuildError error) { return BuildResult{std::nullopt, error}; };
    const std::string_view text = upToNul(languageText);
    Lines reader(text);

    const auto english = takeBlock(reader, text);
    if (!english)
        return fail(BuildError::NoFirstSeparator);
    RecordList records;
    if (!parseBlock(linesOf(*english), [&](Record &&record) {
            records.push_back(std::move(record));
            return true;
        }))
        return fail(BuildError::EnglishBlockInvalid);

    const auto custom = takeBlock(reader, text);
    if (!custom)
        return fail(BuildError::NoSecondSeparator);
    std::size_t position = 0;
    bool structuresDiffer = false;
    // Custom records are matched to English ones by position. Extra custom records are only
    // counted, so that RecordCountsDiffer can report them after parsing; they do not stop the
    // parse.
    const bool customValid = parseBlock(linesOf(*custom), [&](Record &&record) {
        if (position >= records.size()) {
            ++position;
            return true;
        }
        Record &english = records[position++];
        if (english.index() != record.index()) {
            structuresDiffer = true;
            return false;
        }
        if (const auto *group = std::get_if<MenuGroup>(&record)) {
            // Sets the flag in both directions, so it is false again after a group that matches.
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
    // Checked before customValid, because a mismatch also makes the parse return false and should
    // be reported as a mismatch.
    if (structuresDiffer)
        return fail(BuildError::StructuresDiffer);
    if (!customValid)
        return fail(BuildError::CustomBlockInvalid);
    // Catches both cases: a custom block with fewer records than the English one and one with
    // more.
    if (position != records.size())
        return fail(BuildError::RecordCountsDiffer);

    std::optional<std::string_view> revision;
    // Skips blank lines after the second separator; the first non-blank line, trimmed, is the
    // revision.
    while ((revision = reader.next()) && isBlank(*revision)) {
    }
    if (!revision)
        return fail(BuildError::NoRevisionLine);
    auto document = Document::fromRecords(std::string(trimBlanks(*revision)), std::move(records));
    if (!document)
        return fail(BuildError::EnglishBlockInvalid);
    return BuildResult{std::move(document), BuildError::None};
}

std::string composeCustomFile(const Document &document)
{
    std::string out;
    // Writes the English texts, then the texts to send, each followed by kBlockEnd and then the
    // root text: the layout buildDocument reads.
    appendBlock(out, document, true);
    out.append(kBlockEnd);
    appendBlock(out, document, false);
    out.append(kBlockEnd);
    return out.append(document.rootText()).append(kLineEnd);
}

std::string composeCutFile(const Document &document)
{
    std::string out(kCutFileHeader);
    appendBlock(out, document, false);
    return out;
}

std::string describe(const BuildResult &built)
{
    // The first line always names the error, so two failed builds compare equal only when their
    // errors match.
    std::string out = std::string(buildErrorName(built.error)) + "\n";
    if (!built.document)
        return out;
    const Document &document = *built.document;
    out.append(document.rootText()).append("\n");
    for (const Record &record : document.records()) {
        if (const auto *group = std::get_if<MenuGroup>(&record)) {
            out.append("group ").append(std::to_string(group->itemCount())).append(" [");
            out.append(group->name()).append("]\n");
        } else {
            const auto &item = std::get<MenuItem>(record);
            out.append("item ").append(std::to_string(item.maxLength())).append(" [");
            out.append(item.englishText()).append("] [").append(item.customText());
            out.append("] [").append(item.newText()).append("]\n");
        }
    }
    return out;
}

} // namespace reference
