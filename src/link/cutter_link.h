#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include "cutter_exchange.h"
#include "port_lock.h"
#include "serial_settings.h"
#include "usb_connection.h"

class Document;
class QEventLoop;

// The link to the cutter: carries the requests of an exchange (CutterExchange) out over the
// serial port or a USB connection, one at a time, and tells the exchange what came back.
// Every wait sleeps in a nested event loop woken by bytes, a timer or Stop, so the window
// stays alive while the cutter works.
class CutterLink final : public QObject {
    Q_OBJECT

public:
    explicit CutterLink(QObject *parent = nullptr);
    ~CutterLink() override;

    bool useUsb() const { return useUsb_; }
    void setUseUsb(bool on) { useUsb_ = on; }
    const SerialSettings &serialSettings() const { return serial_; }
    void setSerialSettings(const SerialSettings &settings) { serial_ = settings; }
    // What status panel 3 shows: " USB", " None" before a port is chosen, or the port.
    QString linkDescription(PortName name = PortName::Full) const;
    // Whether the USB connection finds its cutter; the link then uses USB.
    bool detectUsb();

    // A write reads the custom language back and compares it (on by default), after closing
    // the link and waiting `verifyDelay` milliseconds so that the cutter takes the block.
    bool verifyAfterWrite() const { return verify_; }
    void setVerifyAfterWrite(bool on) { verify_ = on; }
    int verifyDelay() const { return verifyDelay_; }
    void setVerifyDelay(int ms) { verifyDelay_ = ms; }

    // Both languages and the revision, as a language text in `languageText` when it went well.
    Outcome read(QByteArray &languageText);
    // `charset`: the display's characters, in which a failed verification names the texts.
    Outcome write(const Document &document, const DisplayCharset &charset = DisplayCharset());
    // Ends the exchange under way at once; it ends quietly, as Stopped.
    void stop();
    bool isOpen() const;

    // How long the cutter may stay silent while it answers: by the baud rate on the serial line
    // (60 s at 2400 down to 20 s at 38400, 10 s at any other rate), 10 s over USB. Every byte
    // of a reply starts the count again, so a long reply on a slow line finishes.
    int replyTimeout() const;
    void setReplyTimeoutForTests(std::optional<int> ms) { timeoutOverride_ = ms; }

    // The DSR line of the serial port: std::nullopt for a port without modem lines (a
    // pseudo-terminal), which counts as DSR high. Replaceable so that tests can drive it.
    using DsrProbe = std::function<std::optional<bool>()>;
    void setDsrProbe(DsrProbe probe) { dsrProbe_ = std::move(probe); }
    // The USB connection used when `useUsb` is on; the maker's driver library by default.
    void setUsbConnection(std::unique_ptr<UsbConnection> connection);
    // Where other programs' lock files are looked for; the system's lock folders by default.
    void setLockFolders(QStringList folders) { portLock_.setLockFolders(std::move(folders)); }
    // What a USB connection made for this link runs while it waits: the window stays alive.
    std::function<void()> usbWaitHook() { return [this] { waitFor(0); }; }

Q_SIGNALS:
    void opened();                          // Busy
    void closed();                          // Ready
    void stepChanged(const QString &step);  // status panel 1
    void progressChanged(int percent);
    void openFailed(const QString &message, const QString &detail);
    // Bytes that really left for the cutter, or came from it.
    void traffic(bool sent, const QByteArray &bytes);
    // Why sending stopped before everything was sent.
    void sendingStopped(const QString &reason);

private:
    Outcome run(CutterExchange &exchange);
    bool openTransport(QString &message, QString &detail);
    bool openSerial(QString &message, QString &detail);
    void closeSerial(bool discardOutput);
    void closeTransport(bool discardOutput);
    void carryOut(CutterExchange &exchange);
    void sendSerial(CutterExchange &exchange);
    void sendUsb(CutterExchange &exchange);
    void awaitSerialReply(CutterExchange &exchange);
    void awaitUsbReply(CutterExchange &exchange);
    QString usbFailure(const QString &otherwise) const;
    void drain(CutterExchange &exchange);
    void reconnect(CutterExchange &exchange);
    bool waitForDsr(const CutterExchange &exchange);
    void passTime(CutterExchange &exchange);
    void deliver(CutterExchange &exchange, const QByteArray &bytes);
    // How long a wait may sleep before it looks at the cutter's silence again.
    int nextLook(const CutterExchange &exchange) const;
    // Ends the exchange when Stop, a port failure or the cutter's silence (counted unless
    // `countSilence` is off) came; true when it did, or when it has ended already.
    bool interrupted(CutterExchange &exchange, bool countSilence = true);
    void reportProgress(const CutterExchange &exchange);

    void waitFor(int ms);
    void wake();
    void serialReadyRead();
    void serialBytesWritten(qint64 count);
    void serialError(QSerialPort::SerialPortError error);
    std::optional<bool> portDsr() const;
    double characterMs() const;

    bool useUsb_ = false;
    SerialSettings serial_;
    QSerialPort port_;
    PortLock portLock_;
    std::unique_ptr<UsbConnection> usb_;
    bool verify_ = true;
    int verifyDelay_ = 2000;
    std::optional<int> timeoutOverride_;
    DsrProbe dsrProbe_;
    QElapsedTimer clock_;  // since the cutter's silence was last counted
    QTimer wakeTimer_;
    QEventLoop *waitLoop_ = nullptr;
    CutterExchange *exchange_ = nullptr;  // the exchange under way, for the port's events
    QByteArray written_;                  // bytes handed to the port and not yet written out
    // When the last byte handed to the system has left the wire, by the line's speed: a line
    // that cannot say how much it still holds (a pseudo-terminal) is waited for this long.
    QDeadlineTimer wireFree_;
    bool stopRequested_ = false;
    std::optional<Failure> portFailure_;
    QString portFailureReason_;
    bool busy_ = false;
    QString shownStep_;
    int shownPercent_ = -1;
};

inline const char *const kPortDenied = QT_TRANSLATE_NOOP("CutterLink", "Access to communicationsport denied");
inline const char *const kUsbError = QT_TRANSLATE_NOOP("CutterLink", "USB Communication Error");
