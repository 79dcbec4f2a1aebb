#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "records.h"

// Hands out the lines of one block, std::nullopt when there are no more.
using LineSource = std::function<std::optional<std::string_view>()>;
// Takes each record as it is parsed; returning false stops the parse, which then fails.
using RecordSink = std::function<bool(Record &&)>;

struct ParsedLine {
    std::int32_t number = 0;
    std::string_view text;
};

// "12 \"Width\"" gives 12 and Width. The number is everything before the first space and must
// be a decimal integer of 32 bits with an optional sign; the text is the rest, trimmed, less
// its first and last byte, which are the quotes whatever they hold.
std::optional<ParsedLine> splitLine(std::string_view line);

// One record as its line gives it: a group line (the number is its item count) or an item line
// (the number is its maximum length, the text not yet cut to it).
struct BlockRecord {
    bool group = false;
    std::int32_t number = 0;
    std::string_view text;
};

// Reads the records of one language text block one at a time, without making any, by the rules
// of parseLanguageBlock below; a record is handed out before the lines after it are checked.
class BlockReader final {
public:
    explicit BlockReader(LineSource lines);

    // The next record; std::nullopt at the end of the block or at its first fault.
    std::optional<BlockRecord> next();
    // Once next() gave std::nullopt: the block ended as a block must.
    bool valid() const { return state_ == State::Done; }

private:
    enum class State { Start, Items, Done, Failed };

    bool advance();
    std::optional<BlockRecord> fail();

    LineSource lines_;
    std::string_view current_;  // the line at hand, trimmed
    State state_ = State::Start;
    std::int32_t count_ = 0;  // items the group at hand says it has
    std::int64_t items_ = 0;  // items of that group read so far
};

// Parses one language text block: group lines ("count \"name\""), each followed by its item
// lines ("maximum-length \"text\"") and a blank line, the block ended by a second blank line.
// Returns true when the block is valid. Records already handed out stay with the sink.
bool parseLanguageBlock(const LineSource &lines, const RecordSink &sink);

// The same over a list of lines, appending to `records`; on false the records parsed so far
// stay appended.
bool parseLanguageBlock(RecordList &records, std::span<const std::string_view> lines);

// Appends one line of the written form: the number right-aligned in at least three columns,
// a space, the text in double quotes, CR LF.
void appendBlockLine(std::string &out, std::int32_t number, std::string_view text);
// The bytes of that line, and the line written at `out`, which has room for them; returns the
// end of what was written.
std::size_t blockLineSize(std::int32_t number, std::string_view text);
char *writeBlockLine(char *out, std::int32_t number, std::string_view text);
inline constexpr std::string_view kLineEnd = "\r\n";
// What a custom menu file writes after each block: two blank lines and the separator.
inline constexpr std::string_view kBlockEnd = "\r\n\r\n>\r\n";
