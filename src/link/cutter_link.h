#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QTimer>

#include "document/document.h"
#include "serial_settings.h"

class QEventLoop;

// A connection to the cutter over the serial port or USB: open, exchange commands and data,
// close. Everything runs on the calling (GUI) thread; a wait runs a nested event loop that
// sleeps until bytes, a timer or Stop arrive.
class CutterLink final : public QObject {
    Q_OBJECT

public:
    explicit CutterLink(QObject *parent = nullptr);
    ~CutterLink() override;

    bool useUsb() const { return useUsb_; }
    void setUseUsb(bool on) { useUsb_ = on; }
    const SerialSettings &serialSettings() const { return serial_; }
    void setSerialSettings(const SerialSettings &settings) { serial_ = settings; }
    // What status panel 3 shows: " USB" or the serial port's description.
    QString linkDescription() const;

    // Chooses USB when its device can be opened, else the serial port.
    bool detectUsb();

    bool openLink();
    void closeLink();
    bool isOpen() const;
    bool sendCommand(const QByteArray &command);
    bool sendData(const QByteArray &data);
    bool sendText(std::string_view text) { return sendData(QByteArray(text.data(), static_cast<qsizetype>(text.size()))); }
    // Stop: the running wait ends and the exchange fails quietly.
    void stop();
    bool stopped() const { return stopped_; }

    // Reads both languages and the revision: the language text a document is built from.
    std::optional<QByteArray> readLanguages();
    // Writes the document's custom language after the revision check; true when it was
    // sent to the end.
    bool writeCustomLanguage(const Document &document);

    const QByteArray &response() const { return response_; }
    // Why the last exchange ended early, for a user who asks (the window shows nothing).
    enum class Ending { None, Stopped, TimedOut, PortError, ReplyTooLong, NoRevision, WriteFailed };
    Ending ending() const { return ending_; }
    static QString endingText(Ending ending);
    // The time a reply may take, by baud rate (serial) or 10 s (USB); tests may shorten it.
    int replyTimeout() const;
    void setReplyTimeoutForTests(std::optional<int> ms) { timeoutOverride_ = ms; }

Q_SIGNALS:
    void opened();                         // Busy
    void closed();                         // Ready
    void stepChanged(const QString &step); // status panel 1
    void progressChanged(int percent);
    // The link could not be opened: the message box text and what the system said.
    void openFailed(const QString &message, const QString &detail);
    // The document belongs to another firmware: the error dialog's text.
    void revisionMismatch(const QString &text);
    // Every byte that goes over the link, for a transcript.
    void traffic(bool sent, const QByteArray &bytes);

private:
    bool openSerial();
    bool openUsb();
    void serialReadyRead();
    void serialBytesWritten();
    void serialError(QSerialPort::SerialPortError error);
    void timeOutTimer();
    void armTimeOut();
    void disarmTimeOut();
    // Sleeps in an event loop until `done` holds or the exchange stops.
    void waitUntil(const std::function<bool()> &done);
    void waitMilliseconds(int ms);
    void wake();
    bool sendCommandSerial(const QByteArray &command);
    bool sendCommandUsb(const QByteArray &command);
    QByteArray readUsb();
    void setStep(const QString &step, std::optional<int> progress = std::nullopt);

    bool useUsb_ = false;
    SerialSettings serial_;
    QSerialPort port_;
    QTimer timeOutTimer_;
    std::optional<int> timeoutOverride_;
    QEventLoop *waitLoop_ = nullptr;
    bool stopped_ = false;
    bool rxDone_ = false;
    bool txDone_ = false;
    bool overflow_ = false;
    QByteArray rxBuffer_;  // the serial reply being collected, never more than 8191 bytes
    QByteArray response_;
    int usbReadPipe_ = -1;
    int usbWritePipe_ = -1;
    char usbTerminator_ = '\r';
    bool busy_ = false;
    Ending ending_ = Ending::None;
};

// The message for a serial port that cannot be opened, and why.
inline const char *const kPortDenied = "Access to communicationsport denied";
inline const char *const kUsbError = "USB Communication Error";
