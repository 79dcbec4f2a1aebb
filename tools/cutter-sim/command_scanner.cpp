#include "command_scanner.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr std::array kCommands = {
    std::pair{Command::ReadInit, std::string_view("\x1b;@:\n")},
    std::pair{Command::WriteInit, std::string_view("\x1b;@:")},
    std::pair{Command::SetEnglish, std::string_view("SET LANGUAGE ENGLISH.")},
    std::pair{Command::SetCustom, std::string_view("SET LANGUAGE CUSTOM.")},
    std::pair{Command::ReadLanguage, std::string_view("READ_LANGUAGE.")},
    std::pair{Command::Query, std::string_view("QUERY.")},
    std::pair{Command::WriteLanguage, std::string_view("WRITE_LANGUAGE.")},
    std::pair{Command::End, std::string_view("END.")},
};

QByteArrayView viewOf(std::string_view bytes)
{
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Whether `tail` may still grow into some command.
bool startsAnyCommand(QByteArrayView tail)
{
    for (const auto &[command, bytes] : kCommands) {
        if (viewOf(bytes).startsWith(tail))
            return true;
    }
    return false;
}

} // namespace

std::string_view commandBytes(Command command)
{
    for (const auto &[known, bytes] : kCommands) {
        if (known == command)
            return bytes;
    }
    return {};
}

std::optional<CommandScanner::Found> CommandScanner::next()
{
    // The earliest command wins; of two at the same place the longer, so that the read's
    // "\x1b;@:\n" is not taken for the write's "\x1b;@:" when its line feed is already here.
    // When the line feed has not come yet the cutter answers the shorter one at once: the
    // program waits for that answer before it sends anything else, and a late line feed is
    // simply ignored.
    std::optional<std::pair<Command, std::string_view>> best;
    qsizetype bestAt = -1;
    for (const auto &[command, bytes] : kCommands) {
        const qsizetype at = pending_.indexOf(viewOf(bytes));
        if (at < 0)
            continue;
        if (!best || at < bestAt || (at == bestAt && bytes.size() > best->second.size())) {
            best = std::pair{command, bytes};
            bestAt = at;
        }
    }
    if (best) {
        Found found{best->first, pending_.left(bestAt)};
        pending_.remove(0, bestAt + static_cast<qsizetype>(best->second.size()));
        return found;
    }
    // Keep only the longest tail that may still become a command.
    qsizetype keep = std::min<qsizetype>(pending_.size(), 32);
    while (keep > 0 && !startsAnyCommand(QByteArrayView(pending_).last(keep)))
        --keep;
    pending_.remove(0, pending_.size() - keep);
    return std::nullopt;
}
