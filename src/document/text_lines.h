#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Splits a text into lines the way every reader of language texts does: CR LF, a lone CR and
// a lone LF each end a line, a last line without a line end counts, and a NUL ends the text.
class LineReader final {
public:
    explicit LineReader(std::string_view text);

    std::optional<std::string_view> next();
    // Offset of the first byte not yet read.
    std::size_t position() const { return pos_; }

private:
    std::size_t nextLineEnd();

    std::string_view text_;
    std::size_t pos_ = 0;
    // Where the next CR and the next LF at or after pos_ are (the text's size for none), so
    // that each is searched for once over the whole text, not once per line.
    std::size_t nextCr_ = 0;
    std::size_t nextLf_ = 0;
};

std::vector<std::string_view> splitLines(std::string_view text);

// Strips every leading and trailing byte of code 32 or less (blanks and control characters).
std::string_view trimBlanks(std::string_view text);
inline bool isBlank(std::string_view line) { return trimBlanks(line).empty(); }

// The text up to its first NUL byte.
std::string_view upToNul(std::string_view text);
