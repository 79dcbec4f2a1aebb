#pragma once

#include <memory>
#include <optional>

#include <sys/types.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include "cutter.h"
#include "line_settings.h"
#include "unique_fd.h"

// The cutter's serial line: the master side of a pseudo-terminal whose slave device the
// program opens as its serial port. What the cutter sends goes out at the line's speed, a
// few bytes every 10 ms, as it would arrive over a real cable. With paced reading what the
// program sends comes in at that speed too, and what has not come through when the program
// closes the device is lost. The line's settings, as the program set them, are logged
// whenever they change and at the first read after the device was opened.
//
// The program's opens and closes of the device are watched with inotify, so a close is seen
// even when the program opens the device again at once: the bytes it sent before the close
// belong to the old connection, what it sends after the new open to the new one.
class SerialLine final : public QObject {
    Q_OBJECT

public:
    // `linkPath`, when not empty, is kept as a symbolic link to the current device.
    SerialLine(int baud, QString linkPath, bool pacedReading, QObject *parent = nullptr);
    ~SerialLine() override;

    // Opens a new pseudo-terminal; false with `error` set when that fails.
    bool open(QString &error);
    QString devicePath() const { return devicePath_; }

    void send(const Reply &reply);

Q_SIGNALS:
    void received(const QByteArray &bytes);
    // The program closed the device, or the line hung up.
    void closed();
    // After a hang-up the line is back on a new device.
    void reopened(const QString &devicePath);

private:
    // What the program did with the device since the last look, in order.
    struct DeviceEvents {
        bool opened = false;            // the device went from closed to open
        bool closed = false;            // ... from open to closed
        bool openedAfterClose = false;  // and was opened again after that
    };

    void service();
    QByteArray drainMaster();
    DeviceEvents takeDeviceEvents();
    // Reads the watch's waiting events into `seen`; false when none was waiting.
    struct SeenEvents {
        bool open = false;
        bool close = false;
        bool openAfterClose = false;
    };
    bool readDeviceEvents(SeenEvents &seen);
    void beginConnection();
    void endConnection();
    void take(const QByteArray &bytes);
    void passDue();
    void checkSettings(bool atRead);
    void pump();
    void hangUp();
    bool updateLink(QString &error);
    void removeLink();

    const double bytesPerSecond_;
    const QString linkPath_;
    QString devicePath_;
    UniqueFd master_;
    std::unique_ptr<QSocketNotifier> readable_;
    // The cutter's own hold on the device: the program's closes show up in the watch alone,
    // and what the program left unread in the device can be thrown away.
    UniqueFd device_;
    UniqueFd deviceWatch_;  // inotify on the device
    std::unique_ptr<QSocketNotifier> watchReadable_;
    dev_t deviceNumber_ = 0;
    int programOpens_ = 0;  // the program's open descriptors of the device
    QTimer hangUpTimer_;

    // Pacing: the bytes waiting to go out, and how many of them may go at the moment.
    QByteArray outbox_;
    qsizetype hangUpAt_ = -1;  // position in outbox_ where the line hangs up
    QTimer pacer_;
    QElapsedTimer burstClock_;
    qint64 burstSent_ = 0;

    // Paced reading: the bytes the program sent that are still on the wire, and how many have
    // come through since the wire began to carry them.
    const bool pacedReading_;
    QByteArray inbox_;
    QElapsedTimer inboxClock_;
    qint64 passedSinceClock_ = 0;
    QTimer inboxPacer_;

    const bool framingVisible_;
    std::optional<LineSettings> lastSettings_;
    bool settingsLoggedSinceOpen_ = false;
    QTimer settingsPoll_;
};
