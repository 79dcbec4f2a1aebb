#pragma once

#include <array>
#include <functional>
#include <span>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "components/notify_event.h"

// A serial port for blocking reads and writes on the caller's thread: opens one of COM1 to
// COM4 with the line settings, flow control and time-outs of its properties. Settings changed
// while the port is open take effect at the next open().
//
// Every failure throws a ComponentError (components/component_error.h) whose message ends
// with the system's error number, e.g. "Unable to open com port : 2".
class SerialPortComponent final : public QObject {
    Q_OBJECT
    Q_PROPERTY(BaudRate baudRate READ baudRate WRITE setBaudRate)
    Q_PROPERTY(PortType port READ port WRITE setPort)
    Q_PROPERTY(Parity parity READ parity WRITE setParity)
    Q_PROPERTY(StopBits stopBits READ stopBits WRITE setStopBits)
    Q_PROPERTY(FlowControl flowControl READ flowControl WRITE setFlowControl)
    Q_PROPERTY(int dataBits READ dataBits WRITE setDataBits)
    Q_PROPERTY(quint32 timeoutReadInterval READ timeoutReadInterval WRITE setTimeoutReadInterval)
    Q_PROPERTY(quint32 timeoutReadMultiplier READ timeoutReadMultiplier WRITE setTimeoutReadMultiplier)
    Q_PROPERTY(quint32 timeoutReadConstant READ timeoutReadConstant WRITE setTimeoutReadConstant)
    Q_PROPERTY(quint32 timeoutWriteMultiplier READ timeoutWriteMultiplier WRITE setTimeoutWriteMultiplier)
    Q_PROPERTY(quint32 timeoutWriteConstant READ timeoutWriteConstant WRITE setTimeoutWriteConstant)
    Q_PROPERTY(char eventChar READ eventChar WRITE setEventChar)
    Q_PROPERTY(Events events READ events WRITE setEvents)
    Q_PROPERTY(bool enableDtr READ enableDtr WRITE setEnableDtr)
    Q_PROPERTY(bool abortOnError READ abortOnError WRITE setAbortOnError)
    Q_PROPERTY(qint32 queueSizeOutput READ queueSizeOutput WRITE setQueueSizeOutput)
    Q_PROPERTY(qint32 queueSizeInput READ queueSizeInput WRITE setQueueSizeInput)

public:
    enum class PortType { COM1, COM2, COM3, COM4 };
    Q_ENUM(PortType)
    enum class BaudRate {
        Baud110, Baud300, Baud600, Baud1200, Baud2400, Baud4800, Baud9600,
        Baud14400, Baud19200, Baud38400, Baud56000, Baud57600, Baud115200,
    };
    Q_ENUM(BaudRate)
    enum class Parity { None, Odd, Even, Mark, Space };
    Q_ENUM(Parity)
    enum class StopBits { One, OneAndHalf, Two };
    Q_ENUM(StopBits)
    enum class FlowControl { None, RtsCts, XonXoff };
    Q_ENUM(FlowControl)
    enum class Event {
        RxChar = 0x001, TxEmpty = 0x002, RxFlag = 0x004, Ring = 0x008, Break = 0x010,
        Cts = 0x020, Dsr = 0x040, Error = 0x080, Rlsd = 0x100,
    };
    Q_DECLARE_FLAGS(Events, Event)
    Q_FLAG(Events)

    // Told the number of bytes waiting.
    using RxCharHandler = std::function<void(QObject *sender, int count)>;

    explicit SerialPortComponent(QObject *parent = nullptr);
    // Closes the port, without calling onClose: the owner may be half gone by now.
    ~SerialPortComponent() override;

    // Closes the port (calling onClose), opens it with the current settings, calls onOpen.
    // Whatever step fails, the port is left closed.
    void open();
    // Closes the port if it is open; calls onClose either way.
    void close();
    bool isOpen() const { return open_; }

    // Writes all of `buffer` and returns its size. Fails when a write takes nothing within the
    // write time-outs.
    qsizetype write(std::span<const char> buffer);
    // Writes the bytes of `text`; an empty text returns 0 without touching the port.
    qsizetype writeString(const QByteArray &text);
    // Reads what comes within the read time-outs, at most the buffer's size; 0 when nothing came.
    qsizetype read(std::span<char> buffer);
    // Reads at most `count` bytes over the first bytes of `text`, whose length stays as it is.
    qsizetype readString(QByteArray &text, qsizetype count);
    // Bytes waiting in the receive and transmit queues.
    int bytesWaitingIn() const;
    int bytesWaitingOut() const;
    // Throws away what waits in the receive or the transmit queue.
    void purgeInput();
    void purgeOutput();

    // The device opened for `port`: /dev/ttyS0 to /dev/ttyS3 for COM1 to COM4 unless the owner
    // names another (a USB adapter, a pseudo-terminal).
    QString devicePath(PortType port) const;
    void setDevicePath(PortType port, const QString &path);

    BaudRate baudRate() const { return baudRate_; }
    void setBaudRate(BaudRate rate) { baudRate_ = rate; }
    PortType port() const { return port_; }
    void setPort(PortType port) { port_ = port; }
    Parity parity() const { return parity_; }
    void setParity(Parity parity) { parity_ = parity; }
    StopBits stopBits() const { return stopBits_; }
    void setStopBits(StopBits stopBits) { stopBits_ = stopBits; }
    FlowControl flowControl() const { return flowControl_; }
    void setFlowControl(FlowControl flowControl) { flowControl_ = flowControl; }
    int dataBits() const { return dataBits_; }
    // Kept within 5 to 8.
    void setDataBits(int dataBits);

    // Time-outs in milliseconds, as a Windows port takes them: a read waits at most
    // multiplier x bytes asked + constant in all, and at most the interval between two bytes
    // once one has come (0: no limit). Multiplier and constant both 0: no overall limit; in
    // addition the interval at 0xFFFFFFFF: return at once with what is there.
    quint32 timeoutReadInterval() const { return timeouts_.readInterval; }
    void setTimeoutReadInterval(quint32 ms) { timeouts_.readInterval = ms; }
    quint32 timeoutReadMultiplier() const { return timeouts_.readMultiplier; }
    void setTimeoutReadMultiplier(quint32 ms) { timeouts_.readMultiplier = ms; }
    quint32 timeoutReadConstant() const { return timeouts_.readConstant; }
    void setTimeoutReadConstant(quint32 ms) { timeouts_.readConstant = ms; }
    quint32 timeoutWriteMultiplier() const { return timeouts_.writeMultiplier; }
    void setTimeoutWriteMultiplier(quint32 ms) { timeouts_.writeMultiplier = ms; }
    quint32 timeoutWriteConstant() const { return timeouts_.writeConstant; }
    void setTimeoutWriteConstant(quint32 ms) { timeouts_.writeConstant = ms; }

    // Kept for owners that set them; a POSIX terminal has no event character, event mask,
    // abort-on-error mode or queue sizes to ask for, so open() does not pass them on.
    char eventChar() const { return eventChar_; }
    void setEventChar(char eventChar) { eventChar_ = eventChar; }
    Events events() const { return events_; }
    void setEvents(Events events) { events_ = events; }
    bool abortOnError() const { return abortOnError_; }
    void setAbortOnError(bool abort) { abortOnError_ = abort; }
    qint32 queueSizeOutput() const { return queueSizeOutput_; }
    void setQueueSizeOutput(qint32 size) { queueSizeOutput_ = size; }
    qint32 queueSizeInput() const { return queueSizeInput_; }
    void setQueueSizeInput(qint32 size) { queueSizeInput_ = size; }

    // DTR is raised while the port is open (unless flow control decides it).
    bool enableDtr() const { return enableDtr_; }
    void setEnableDtr(bool enable) { enableDtr_ = enable; }

    NotifyHandler onOpen;
    NotifyHandler onClose;
    // Kept for owners that set them: this component watches no line events and calls none.
    RxCharHandler onRxChar;
    NotifyHandler onTxEmpty;
    NotifyHandler onBreak;
    NotifyHandler onRing;
    NotifyHandler onCts;
    NotifyHandler onDsr;
    NotifyHandler onRlsd;
    NotifyHandler onRxFlag;
    NotifyHandler onError;

private:
    struct Timeouts {
        quint32 readInterval = 100;
        quint32 readMultiplier = 20;
        quint32 readConstant = 5000;
        quint32 writeMultiplier = 20;
        quint32 writeConstant = 5000;
    };

    void openDevice();
    void applyLineState();
    void applyModemLines();
    void applyTimeouts();
    void closeDevice();
    bool hasDevice() const { return fd_ != -1; }
    // One write as the system does it: as much as goes within the write time-outs.
    qsizetype writeOnce(std::span<const char> buffer);

    int fd_ = -1;
    bool open_ = false;
    std::array<QString, 4> devicePaths_;

    BaudRate baudRate_ = BaudRate::Baud9600;
    PortType port_ = PortType::COM1;
    Parity parity_ = Parity::None;
    StopBits stopBits_ = StopBits::One;
    FlowControl flowControl_ = FlowControl::None;
    int dataBits_ = 8;
    Timeouts timeouts_;
    // The time-outs in force: those of the last open.
    Timeouts activeTimeouts_;
    char eventChar_ = '\n';
    Events events_{Event::RxChar, Event::TxEmpty, Event::RxFlag, Event::Ring, Event::Break,
                    Event::Cts,    Event::Dsr,     Event::Error,  Event::Rlsd};
    bool enableDtr_ = true;
    bool abortOnError_ = false;
    qint32 queueSizeOutput_ = 8192;
    qint32 queueSizeInput_ = 8192;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SerialPortComponent::Events)
