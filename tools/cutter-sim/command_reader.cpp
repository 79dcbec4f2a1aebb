#include "command_reader.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kInit = "\x1b;@:";

constexpr std::array kCommands = {
    std::pair{Command::Init, kInit},
    std::pair{Command::SetEnglish, std::string_view("SET LANGUAGE ENGLISH.")},
    std::pair{Command::SetCustom, std::string_view("SET LANGUAGE CUSTOM.")},
    std::pair{Command::ReadLanguage, std::string_view("READ_LANGUAGE.")},
    std::pair{Command::Query, std::string_view("QUERY.")},
    std::pair{Command::WriteLanguage, std::string_view("WRITE_LANGUAGE.")},
    std::pair{Command::End, std::string_view("END.")},
};

// The longest word a command of any cutter could be; a longer run of command characters
// without a '.' is stray.
constexpr qsizetype kLongestWord = 40;

QByteArrayView viewOf(std::string_view bytes)
{
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// What the cutter's command words are made of, up to their '.'.
bool isCommandCharacter(char c)
{
    return isLetter(c) || (c >= '0' && c <= '9') || c == ' ' || c == '_' || c == '-';
}

// Whether a command could begin with `c`: stray bytes run up to such a byte.
bool mayBeginCommand(char c)
{
    return c == kInit.front() || isLetter(c);
}

// Whether `bytes` may still grow into one of the commands.
bool beginsAnyCommand(QByteArrayView bytes)
{
    return std::any_of(kCommands.begin(), kCommands.end(),
                       [&](const auto &known) { return viewOf(known.second).startsWith(bytes); });
}

} // namespace

const char *commandName(Command command)
{
    switch (command) {
    case Command::Init: return "init";
    case Command::SetEnglish: return "SET LANGUAGE ENGLISH.";
    case Command::SetCustom: return "SET LANGUAGE CUSTOM.";
    case Command::ReadLanguage: return "READ_LANGUAGE.";
    case Command::Query: return "QUERY.";
    case Command::WriteLanguage: return "WRITE_LANGUAGE.";
    case Command::End: return "END.";
    }
    return "?";
}

QByteArray CommandReader::clear()
{
    lineFeedMayFollow_ = false;
    return std::exchange(pending_, {});
}

std::optional<CommandReader::Token> CommandReader::next()
{
    if (pending_.isEmpty())
        return std::nullopt;
    if (std::exchange(lineFeedMayFollow_, false) && pending_.front() == '\n') {
        pending_.remove(0, 1);
        if (pending_.isEmpty())
            return std::nullopt;
    }
    auto token = strict_ ? nextStrict() : nextLenient();
    // The cutter answers an init at once: the program waits for that answer before it sends
    // anything else, so a line feed that belongs to the init may come after it.
    if (token && token->kind == Kind::Known && token->command == Command::Init) {
        if (pending_.startsWith('\n')) {
            pending_.remove(0, 1);
            token->bytes.append('\n');
        } else {
            lineFeedMayFollow_ = pending_.isEmpty();
        }
    }
    return token;
}

std::optional<CommandReader::Token> CommandReader::nextStrict()
{
    for (const auto &[command, bytes] : kCommands) {
        if (pending_.startsWith(viewOf(bytes))) {
            Token token{Kind::Known, command, pending_.left(static_cast<qsizetype>(bytes.size()))};
            pending_.remove(0, token.bytes.size());
            return token;
        }
    }
    if (beginsAnyCommand(pending_))
        return std::nullopt;  // the rest is on its way

    if (isLetter(pending_.front())) {
        qsizetype end = 0;
        while (end < pending_.size() && end <= kLongestWord && isCommandCharacter(pending_[end]))
            ++end;
        if (end < pending_.size() && end <= kLongestWord && pending_[end] == '.') {
            Token token{Kind::Unknown, Command::Init, pending_.left(end + 1)};
            pending_.remove(0, end + 1);
            return token;
        }
        if (end == pending_.size() && end <= kLongestWord)
            return std::nullopt;  // a word whose '.' may still come
        Token token{Kind::Stray, Command::Init, pending_.left(end)};
        pending_.remove(0, end);
        return token;
    }
    // Stray bytes, up to where a command could begin.
    qsizetype end = 1;
    while (end < pending_.size() && !mayBeginCommand(pending_[end]))
        ++end;
    Token token{Kind::Stray, Command::Init, pending_.left(end)};
    pending_.remove(0, end);
    return token;
}

std::optional<CommandReader::Token> CommandReader::nextLenient()
{
    // The earliest command wins.
    qsizetype bestAt = -1;
    std::optional<std::pair<Command, std::string_view>> best;
    for (const auto &[command, bytes] : kCommands) {
        const qsizetype at = pending_.indexOf(viewOf(bytes));
        if (at >= 0 && (!best || at < bestAt)) {
            best = std::pair{command, bytes};
            bestAt = at;
        }
    }
    if (best) {
        if (bestAt > 0) {
            Token skipped{Kind::Stray, Command::Init, pending_.left(bestAt)};
            pending_.remove(0, bestAt);
            return skipped;
        }
        Token token{Kind::Known, best->first, pending_.left(static_cast<qsizetype>(best->second.size()))};
        pending_.remove(0, token.bytes.size());
        return token;
    }
    // Keep only the longest tail that may still become a command; the rest is skipped.
    qsizetype keep = std::min<qsizetype>(pending_.size(), kLongestWord);
    while (keep > 0 && !beginsAnyCommand(QByteArrayView(pending_).last(keep)))
        --keep;
    if (keep == pending_.size())
        return std::nullopt;
    Token skipped{Kind::Stray, Command::Init, pending_.left(pending_.size() - keep)};
    pending_.remove(0, skipped.bytes.size());
    return skipped;
}
