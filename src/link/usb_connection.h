#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A USB cutter as the link sees it: one way for commands, one for replies. Reads never wait:
// they hand over what has come, which the link asks for in short polls.
class UsbConnection {
public:
    virtual ~UsbConnection() = default;

    // Opens both ways, emptying the reply way of what an earlier exchange left; on failure
    // says why in `detail` (for the user: what is missing and what to do).
    virtual bool open(QString &detail) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // At most `max` bytes of what has come: empty when nothing has, std::nullopt when the
    // connection failed.
    virtual std::optional<QByteArray> read(int max) = 0;
    // The number of bytes the cutter took, -1 when the connection failed.
    virtual qint64 write(QByteArrayView bytes) = 0;
    // Whether the cutter is there to be opened now (for Auto USB).
    virtual bool isPresent() = 0;
    // Why the last read or write failed, where the device said more than that it went away
    // (a stalled endpoint); empty otherwise.
    virtual QString failureReason() const { return {}; }

    // Asked while a write waits for the cutter: true ends the wait at once (the user's Stop),
    // and the write reports what the cutter took by then.
    void setStopCheck(std::function<bool()> check) { stopCheck_ = std::move(check); }

protected:
    bool stopRequested() const { return stopCheck_ && stopCheck_(); }

private:
    std::function<bool()> stopCheck_;
};
