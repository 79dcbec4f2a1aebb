#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include <QByteArray>
#include <QByteArrayView>

// The commands the cutter knows. They come without line ends; only the init command may be
// followed by a line feed, which belongs to it.
enum class Command {
    Init,           // "\x1b;@:", with or without its "\n": begins a conversation
    SetEnglish,     // "SET LANGUAGE ENGLISH."
    SetCustom,      // "SET LANGUAGE CUSTOM."
    ReadLanguage,   // "READ_LANGUAGE."
    Query,          // "QUERY."
    WriteLanguage,  // "WRITE_LANGUAGE.", followed by the block lines
    End,            // "END."
};

const char *commandName(Command command);

// Cuts the bytes that come in into commands, however the stream was cut into reads.
//
// Strict, as the cutter reads: commands follow each other with nothing between them. Bytes
// that cannot begin a command are stray; a word of command characters up to a '.' that is no
// command of the cutter's is an unknown command. Both come out as what they are, for the
// cutter to refuse.
//
// Lenient: commands are picked out of the stream wherever they are, and whatever lies between
// them comes out as stray bytes to be ignored.
class CommandReader final {
public:
    enum class Kind { Known, Unknown, Stray };
    struct Token {
        Kind kind = Kind::Stray;
        Command command = Command::Init;  // for Kind::Known
        QByteArray bytes;                 // as they came
    };

    explicit CommandReader(bool strict) : strict_(strict) {}

    void append(QByteArrayView bytes) { pending_.append(bytes); }
    // The next command or refusal the bytes so far make, if they make one yet.
    std::optional<Token> next();
    // What follows the last token: the start of a block after WRITE_LANGUAGE.
    QByteArray takeRest() { return std::exchange(pending_, {}); }
    // Forgets what is pending, as when the link closes; returns it.
    QByteArray clear();

private:
    std::optional<Token> nextStrict();
    std::optional<Token> nextLenient();

    const bool strict_;
    QByteArray pending_;
    // An init without its line feed was the last command: a line feed next belongs to it.
    bool lineFeedMayFollow_ = false;
};
