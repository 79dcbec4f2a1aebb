#include "text_lines.h"

namespace {

bool isBlankByte(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string_view upToNul(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

LineReader::LineReader(std::string_view text)
    : text_(upToNul(text))
{
}

std::optional<std::string_view> LineReader::next()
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
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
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
