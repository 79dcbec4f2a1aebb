#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QTimer>

#include "command_reader.h"
#include "cutter.h"

// One link's side of the talk with the cutter: reads the commands out of the bytes that come
// in, holds them to the order the cutter expects, passes them to the cutter and its replies
// back to the link, and after WRITE_LANGUAGE. collects the block lines until the line goes
// quiet or the program closes the link.
//
// A conversation begins with the init command; after END., after a write and after the link
// closed, only an init may come. Strict, the cutter refuses everything else; lenient, it takes
// any command at any time and ignores bytes that are no command.
class Conversation final : public QObject {
    Q_OBJECT

public:
    using Send = std::function<void(const Reply &)>;

    Conversation(Cutter &cutter, LinkKind link, bool strict, int quietMs, Send send,
                 QObject *parent = nullptr);

    void receive(QByteArrayView bytes);
    // The program closed its side of the link (or the line went down): a write ends here, and
    // the next open begins a new conversation.
    void linkClosed();

private:
    enum class Phase { NotBegun, Open, Ended, Written };

    void handle(const CommandReader::Token &token);
    std::optional<std::string> outOfOrder(Command command) const;
    void startWrite(bool refused);
    void collect(QByteArrayView bytes);
    void finishWrite();

    Cutter &cutter_;
    const LinkKind link_;
    const bool strict_;
    const Send send_;
    CommandReader reader_;
    Phase phase_ = Phase::NotBegun;
    bool writing_ = false;
    bool writeRefused_ = false;
    QByteArray lines_;
    QTimer quiet_;
};
