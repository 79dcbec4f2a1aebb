#pragma once

#include <functional>

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QTimer>

#include "command_scanner.h"
#include "cutter.h"

// One link's side of the talk with the cutter: picks the commands out of the bytes that come
// in, passes them to the cutter and its replies back to the link, and after WRITE_LANGUAGE.
// collects the block lines until the line goes quiet or the program closes the link.
class Conversation final : public QObject {
    Q_OBJECT

public:
    using Send = std::function<void(const Reply &)>;

    Conversation(Cutter &cutter, LinkKind link, int quietMs, Send send,
                 QObject *parent = nullptr);

    void receive(QByteArrayView bytes);
    // The program closed its side of the link (or the line went down): a write ends here,
    // and half a command is forgotten.
    void linkClosed();

private:
    void collect(QByteArrayView bytes);
    void finishWrite();

    Cutter &cutter_;
    const LinkKind link_;
    const Send send_;
    CommandScanner scanner_;
    bool writing_ = false;
    QByteArray lines_;
    QTimer quiet_;
};
