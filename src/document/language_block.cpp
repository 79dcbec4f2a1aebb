#include "language_block.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "text_lines.h"

namespace {

// A decimal integer of 32 bits with an optional sign, all of `digits`, as std::from_chars reads
// one after a '+' is taken off; written out because the call costs more than the few digits.
std::optional<std::int32_t> parseNumber(std::string_view digits)
{
    // from_chars takes a leading '-' but not a '+'; a '+' must be followed by a digit.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (digits.empty() || digits.front() == '-')
            return std::nullopt;
    }
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kLimit)
            return std::nullopt;
    }
    if (negative)
        return static_cast<std::int32_t>(-value);
    if (value == kLimit)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

std::optional<ParsedLine> splitLine(std::string_view line)
{
    // The number is short: a loop finds the space sooner than a call of memchr.
    std::size_t space = 0;
    while (space < line.size() && line[space] != ' ')
        ++space;
    if (space == line.size())
        return std::nullopt;
    const auto number = parseNumber(line.substr(0, space));
    if (!number)
        return std::nullopt;
    ParsedLine parsed;
    parsed.number = *number;
    const std::string_view quoted = trimBlanks(line.substr(space + 1));
    if (quoted.size() >= 2)
        parsed.text = quoted.substr(1, quoted.size() - 2);
    return parsed;
}

BlockReader::BlockReader(LineSource lines)
    : lines_(std::move(lines))
{
}

bool BlockReader::advance()
{
    const auto line = lines_();
    if (line)
        current_ = trimBlanks(*line);
    return line.has_value();
}

std::optional<BlockRecord> BlockReader::fail()
{
    state_ = State::Failed;
    return std::nullopt;
}

// A block is group lines, each followed by its item lines and one empty line, and one more
// empty line at its end; every line must be there, so a block that runs out of lines fails.
std::optional<BlockRecord> BlockReader::next()
{
    switch (state_) {
    case State::Done:
    case State::Failed:
        return std::nullopt;
    case State::Start:
        if (!advance())
            return fail();
        break;
    case State::Items:
        // The line after the group line or the item just handed out.
        if (!advance())
            return fail();
        if (!current_.empty()) {
            const auto item = splitLine(current_);
            if (!item)
                return fail();
            ++items_;
            return BlockRecord{false, item->number, item->text};
        }
        if (items_ != count_ || !advance())
            return fail();
        break;
    }
    if (current_.empty()) {
        state_ = State::Done;
        return std::nullopt;
    }
    const auto group = splitLine(current_);
    if (!group)
        return fail();
    state_ = State::Items;
    count_ = group->number;
    items_ = 0;
    return BlockRecord{true, group->number, group->text};
}

namespace {

Record makeRecord(const BlockRecord &record)
{
    if (record.group)
        return MenuGroup(record.text, record.number);
    return MenuItem(record.number, record.text);
}

} // namespace

bool parseLanguageBlock(const LineSource &lines, const RecordSink &sink)
{
    BlockReader reader(lines);
    while (const auto record = reader.next()) {
        if (!sink(makeRecord(*record)))
            return false;
    }
    return reader.valid();
}

bool parseLanguageBlock(RecordList &records, std::span<const std::string_view> lines)
{
    std::size_t next = 0;
    return parseLanguageBlock(
        [&]() -> std::optional<std::string_view> {
            if (next >= lines.size())
                return std::nullopt;
            return lines[next++];
        },
        [&](Record &&record) {
            records.push_back(std::move(record));
            return true;
        });
}

namespace {

constexpr std::size_t kNumberColumns = 3;

struct Digits {
    char bytes[12];  // a 32-bit number with its sign
    std::size_t size = 0;
};

Digits digitsOf(std::int32_t number)
{
    Digits digits;
    digits.size = static_cast<std::size_t>(std::to_chars(std::begin(digits.bytes), std::end(digits.bytes), number).ptr -
                                           digits.bytes);
    return digits;
}

} // namespace

std::size_t blockLineSize(std::int32_t number, std::string_view text)
{
    return std::max(kNumberColumns, digitsOf(number).size) + text.size() + 5;  // ' ', 2 quotes, CR LF
}

char *writeBlockLine(char *out, std::int32_t number, std::string_view text)
{
    const Digits digits = digitsOf(number);
    if (digits.size < kNumberColumns)
        out = std::fill_n(out, kNumberColumns - digits.size, ' ');
    out = std::copy_n(digits.bytes, digits.size, out);
    *out++ = ' ';
    *out++ = '"';
    out = std::copy(text.begin(), text.end(), out);
    *out++ = '"';
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

void appendBlockLine(std::string &out, std::int32_t number, std::string_view text)
{
    const std::size_t start = out.size();
    out.resize(start + blockLineSize(number, text));
    writeBlockLine(out.data() + start, number, text);
}
