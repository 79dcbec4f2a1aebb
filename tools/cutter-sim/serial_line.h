#pragma once

#include <memory>
#include <optional>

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
    void readMaster();
    void readPaced(bool hungUp);
    bool peerHungUp() const;
    void dropUnread();
    void resumeReading();
    void checkSettings(bool atRead);
    void peerClosed();
    void watchForReopen();
    void pump();
    void hangUp();
    bool updateLink(QString &error);
    void removeLink();

    const double bytesPerSecond_;
    const QString linkPath_;
    QString devicePath_;
    UniqueFd master_;
    std::unique_ptr<QSocketNotifier> readable_;
    QTimer reopenPoll_;
    QTimer hangUpTimer_;

    // Pacing: the bytes waiting to go out, and how many of them may go at the moment.
    QByteArray outbox_;
    qsizetype hangUpAt_ = -1;  // position in outbox_ where the line hangs up
    QTimer pacer_;
    QElapsedTimer burstClock_;
    qint64 burstSent_ = 0;

    // Paced reading: how many bytes have been taken since the program's bytes began to come.
    const bool pacedReading_;
    bool readIdle_ = true;
    QElapsedTimer readClock_;
    qint64 readSinceClock_ = 0;
    QTimer readPacer_;

    const bool framingVisible_;
    std::optional<LineSettings> lastSettings_;
    bool settingsLoggedSinceOpen_ = false;
    QTimer settingsPoll_;
};
