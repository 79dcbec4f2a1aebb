#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include "cutter.h"
#include "unique_fd.h"

// The cutter's USB connection as libKaldaUSB offers it: two pipes, each one end of a socket
// pair whose other end stays here. The library asks for a pipe on the listening socket and
// gets its descriptor passed back.
//
//   PIPE00, the cutter's output: non-blocking on the program's side, so a read with nothing
//           waiting returns -1 with EAGAIN at once. A reply goes out in one write, so the
//           program finds it whole as one burst; or, split, in parts with pauses between
//           them, each a burst of its own.
//   PIPE01, the cutter's input: what the program writes is read here and passed on.
//
// The newest open PIPE00 gets the replies; commands from every open PIPE01 count.
class UsbPort final : public QObject {
    Q_OBJECT

public:
    // `commandsTaken` tells how many commands the cutter has taken, for the short-write fault
    // (`stallFrom`: the command pipe takes nothing more once that command is due). Each reply
    // goes out in up to `split` parts, `pauseMs` apart.
    UsbPort(QString socketPath, std::optional<int> stallFrom, std::function<int()> commandsTaken,
            int split, int pauseMs, QObject *parent = nullptr);
    ~UsbPort() override;

    bool listen(QString &error);
    // Each reply in two parts, cut right after its first CR (--usb-split-at-cr).
    void setSplitAfterCr(bool on) { splitAfterCr_ = on; }
    void send(const Reply &reply);

Q_SIGNALS:
    void received(const QByteArray &bytes);
    // A command pipe closed, or the connection hung up.
    void closed();

private:
    struct Request;
    struct ReplyPipe;
    struct CommandPipe;

    // One burst of a reply, and whether the connection hangs up after it.
    struct Part {
        QByteArray bytes;
        bool hangUpAfter = false;
    };

    void accept();
    void sendNextPart();
    void deliver(const QByteArray &bytes);
    void readRequest(Request *request);
    void grant(Request &request);
    void readCommands(CommandPipe *pipe);
    void drainCommands(CommandPipe &pipe);
    void watchReplyPipe(ReplyPipe *pipe);
    void flush(ReplyPipe &pipe);
    bool stallDue() const;
    void stallAll();
    void stall(CommandPipe &pipe);
    void hangUp();
    template <typename Pipe>
    void retire(Pipe &pipe);
    void schedulePrune();

    const QString socketPath_;
    const std::optional<int> stallFrom_;
    const std::function<int()> commandsTaken_;
    UniqueFd listener_;
    std::unique_ptr<QSocketNotifier> acceptable_;
    std::vector<std::unique_ptr<Request>> requests_;
    std::vector<std::unique_ptr<ReplyPipe>> replyPipes_;
    std::vector<std::unique_ptr<CommandPipe>> commandPipes_;
    QTimer stallPoll_;
    const int split_;
    bool splitAfterCr_ = false;
    std::deque<Part> parts_;
    QTimer partPause_;
};
