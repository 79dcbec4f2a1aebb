#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include <QByteArray>
#include <QByteArrayView>

// The commands the cutter knows. They come without line ends, so the cutter picks them out of
// the byte stream, however the stream was cut into reads.
enum class Command {
    ReadInit,      // "\x1b;@:\n", the first command of a read
    WriteInit,     // "\x1b;@:", the first command of a write
    SetEnglish,    // "SET LANGUAGE ENGLISH."
    SetCustom,     // "SET LANGUAGE CUSTOM."
    ReadLanguage,  // "READ_LANGUAGE."
    Query,         // "QUERY."
    WriteLanguage, // "WRITE_LANGUAGE.", followed by the block lines
    End,           // "END."
};

std::string_view commandBytes(Command command);

class CommandScanner final {
public:
    struct Found {
        Command command;
        QByteArray skipped;  // bytes before the command that belong to no command
    };

    void append(QByteArrayView bytes) { pending_.append(bytes); }
    // The next complete command, if the bytes so far hold one. Bytes that can no longer
    // become part of a command are dropped.
    std::optional<Found> next();
    // Whatever follows the last command found: the start of a block after WRITE_LANGUAGE.
    QByteArray takeRest() { return std::exchange(pending_, {}); }
    void clear() { pending_.clear(); }

private:
    QByteArray pending_;
};
