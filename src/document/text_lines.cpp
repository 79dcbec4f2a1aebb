/*
 * Splits a text into lines without copying: LineReader views the text up to its first NUL, and
 * next() returns views into it, so the text must outlive the reader and every line it returns.
 */
#include "text_lines.h"

#include <algorithm>
#include <cstring>

namespace {

bool isBlankByte(char c)
{
    // Compared unsigned, so bytes from 128 up, such as Latin-1 letters, are never blanks.
    return static_cast<unsigned char>(c) <= 32;
}

// The offset of the first `byte` at or after `from`, or the text's size.
std::size_t find(std::string_view text, std::size_t from, char byte)
{
    // pos_ may stand at the text's end, and then memchr must not get a wrapped length.
    if (from >= text.size())
        return text.size();
    const void *found = std::memchr(text.data() + from, byte, text.size() - from);
    return found ? static_cast<std::size_t>(static_cast<const char *>(found) - text.data()) : text.size();
}

} // namespace

std::string_view upToNul(std::string_view text)
{
    return text.substr(0, find(text, 0, '\0'));
}

LineReader::LineReader(std::string_view text)
    : text_(upToNul(text))
    , nextCr_(find(text_, 0, '\r'))
    , nextLf_(find(text_, 0, '\n'))
{
}

std::size_t LineReader::nextLineEnd()
{
    // Searches again only once the reader has passed the cached offset.
    if (nextCr_ < pos_)
        nextCr_ = find(text_, pos_, '\r');
    if (nextLf_ < pos_)
        nextLf_ = find(text_, pos_, '\n');
    return std::min(nextCr_, nextLf_);
}

std::optional<std::string_view> LineReader::next()
{
    if (pos_ >= text_.size())
        return std::nullopt;
    const std::size_t end = nextLineEnd();
    const std::string_view line = text_.substr(pos_, end - pos_);
    // For "a\r\nb": end is 1 and pos_ becomes 2. The LF there is skipped, so pos_ is 3 and "b"
    // comes next. "b" ends at the text's size 4, so pos_ becomes 5 and is clamped to 4. A text
    // ending in a line end therefore gets no empty last line.
    pos_ = end + 1;
    if (end < text_.size() && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
    pos_ = std::min(pos_, text_.size());
    return line;
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    LineReader reader(text);
    while (const auto line = reader.next())
        lines.push_back(*line);
    return lines;
}

std::string_view trimBlanks(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlankByte(text[begin]))
        ++begin;
    while (end > begin && isBlankByte(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}
