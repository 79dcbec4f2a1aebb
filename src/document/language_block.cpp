#include "language_block.h"

#include <charconv>

#include "text_lines.h"

std::optional<ParsedLine> splitLine(std::string_view line)
{
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    std::string_view digits = line.substr(0, space);
    // from_chars takes a leading '-' but not a '+'; a '+' must be followed by a digit.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (digits.empty() || digits.front() == '-')
            return std::nullopt;
    }
    ParsedLine parsed;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(),
                                              parsed.number);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    const std::string_view quoted = trimBlanks(line.substr(space + 1));
    if (quoted.size() >= 2)
        parsed.text = quoted.substr(1, quoted.size() - 2);
    return parsed;
}

bool parseLanguageBlock(const LineSource &lines, const RecordSink &sink)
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

void appendBlockLine(std::string &out, std::int32_t number, std::string_view text)
{
    char digits[16];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    const std::size_t width = static_cast<std::size_t>(result.ptr - digits);
    if (width < 3)
        out.append(3 - width, ' ');
    out.append(digits, width);
    out.append(" \"");
    out.append(text);
    out.append("\"\r\n");
}
