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
// while the port is open take effect at the next Open.
//
// Every failure throws an EComponentError (components/component_error.h) whose message ends
// with the system's error number, e.g. "Unable to open com port : 2".
class TDComm final : public QObject {
    Q_OBJECT
    Q_PROPERTY(TBaudRate BaudRate READ BaudRate WRITE SetBaudRate)
    Q_PROPERTY(TPortType Port READ Port WRITE SetPort)
    Q_PROPERTY(TParity Parity READ Parity WRITE SetParity)
    Q_PROPERTY(TStopBits StopBits READ StopBits WRITE SetStopBits)
    Q_PROPERTY(TFlowControl FlowControl READ FlowControl WRITE SetFlowControl)
    Q_PROPERTY(int DataBits READ DataBits WRITE SetDataBits)
    Q_PROPERTY(quint32 TimeoutReadInterval READ TimeoutReadInterval WRITE SetTimeoutReadInterval)
    Q_PROPERTY(quint32 TimeoutReadMultiplier READ TimeoutReadMultiplier WRITE SetTimeoutReadMultiplier)
    Q_PROPERTY(quint32 TimeoutReadConstant READ TimeoutReadConstant WRITE SetTimeoutReadConstant)
    Q_PROPERTY(quint32 TimeoutWriteMultiplier READ TimeoutWriteMultiplier WRITE SetTimeoutWriteMultiplier)
    Q_PROPERTY(quint32 TimeoutWriteConstant READ TimeoutWriteConstant WRITE SetTimeoutWriteConstant)
    Q_PROPERTY(char EventChar READ EventChar WRITE SetEventChar)
    Q_PROPERTY(TEvents Events READ Events WRITE SetEvents)
    Q_PROPERTY(bool EnableDTR READ EnableDTR WRITE SetEnableDTR)
    Q_PROPERTY(bool AbortOnError READ AbortOnError WRITE SetAbortOnError)
    Q_PROPERTY(qint32 QueueSizeOutput READ QueueSizeOutput WRITE SetQueueSizeOutput)
    Q_PROPERTY(qint32 QueueSizeInput READ QueueSizeInput WRITE SetQueueSizeInput)

public:
    enum class TPortType { COM1, COM2, COM3, COM4 };
    Q_ENUM(TPortType)
    enum class TBaudRate {
        br___110, br___300, br___600, br__1200, br__2400, br__4800, br__9600,
        br_14400, br_19200, br_38400, br_56000, br_57600, br115200,
    };
    Q_ENUM(TBaudRate)
    enum class TParity { prNone, prOdd, prEven, prMark, prSpace };
    Q_ENUM(TParity)
    enum class TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
    Q_ENUM(TStopBits)
    enum class TFlowControl { fcNone, fcRtsCts, fcXonXoff };
    Q_ENUM(TFlowControl)
    enum class TEvent {
        evRxChar = 0x001, evTxEmpty = 0x002, evRxFlag = 0x004, evRing = 0x008, evBreak = 0x010,
        evCTS = 0x020, evDSR = 0x040, evError = 0x080, evRLSD = 0x100,
    };
    Q_DECLARE_FLAGS(TEvents, TEvent)
    Q_FLAG(TEvents)

    // Told the number of bytes waiting.
    using TRxCharEvent = std::function<void(QObject *sender, int count)>;

    explicit TDComm(QObject *parent = nullptr);
    // Closes the port, without calling OnClose: the owner may be half gone by now.
    ~TDComm() override;

    // Closes the port (calling OnClose), opens it with the current settings, calls OnOpen.
    // Whatever step fails, the port is left closed.
    void Open();
    // Closes the port if it is open; calls OnClose either way.
    void Close();
    bool IsOpen() const { return FOpen; }

    // Writes all of `buffer` and returns its size. Fails when a write takes nothing within the
    // write time-outs.
    qsizetype Write(std::span<const char> buffer);
    // Writes the bytes of `text`; an empty text returns 0 without touching the port.
    qsizetype WriteString(const QByteArray &text);
    // Reads what comes within the read time-outs, at most the buffer's size; 0 when nothing came.
    qsizetype Read(std::span<char> buffer);
    // Reads at most `count` bytes over the first bytes of `text`, whose length stays as it is.
    qsizetype ReadString(QByteArray &text, qsizetype count);
    // Bytes waiting in the receive and transmit queues.
    int InQue() const;
    int OutQue() const;
    // Throws away what waits in the receive or the transmit queue.
    void PurgeIn();
    void PurgeOut();

    // The device opened for `port`: /dev/ttyS0 to /dev/ttyS3 for COM1 to COM4 unless the owner
    // names another (a USB adapter, a pseudo-terminal).
    QString DevicePath(TPortType port) const;
    void SetDevicePath(TPortType port, const QString &path);

    TBaudRate BaudRate() const { return FBaudRate; }
    void SetBaudRate(TBaudRate rate) { FBaudRate = rate; }
    TPortType Port() const { return FPort; }
    void SetPort(TPortType port) { FPort = port; }
    TParity Parity() const { return FParity; }
    void SetParity(TParity parity) { FParity = parity; }
    TStopBits StopBits() const { return FStopBits; }
    void SetStopBits(TStopBits stopBits) { FStopBits = stopBits; }
    TFlowControl FlowControl() const { return FFlowControl; }
    void SetFlowControl(TFlowControl flowControl) { FFlowControl = flowControl; }
    int DataBits() const { return FDataBits; }
    // Kept within 5 to 8.
    void SetDataBits(int dataBits);

    // Time-outs in milliseconds, as a Windows port takes them: a read waits at most
    // multiplier x bytes asked + constant in all, and at most the interval between two bytes
    // once one has come (0: no limit). Multiplier and constant both 0: no overall limit; in
    // addition the interval at 0xFFFFFFFF: return at once with what is there.
    quint32 TimeoutReadInterval() const { return FTimeouts.readInterval; }
    void SetTimeoutReadInterval(quint32 ms) { FTimeouts.readInterval = ms; }
    quint32 TimeoutReadMultiplier() const { return FTimeouts.readMultiplier; }
    void SetTimeoutReadMultiplier(quint32 ms) { FTimeouts.readMultiplier = ms; }
    quint32 TimeoutReadConstant() const { return FTimeouts.readConstant; }
    void SetTimeoutReadConstant(quint32 ms) { FTimeouts.readConstant = ms; }
    quint32 TimeoutWriteMultiplier() const { return FTimeouts.writeMultiplier; }
    void SetTimeoutWriteMultiplier(quint32 ms) { FTimeouts.writeMultiplier = ms; }
    quint32 TimeoutWriteConstant() const { return FTimeouts.writeConstant; }
    void SetTimeoutWriteConstant(quint32 ms) { FTimeouts.writeConstant = ms; }

    // Kept for owners that set them; a POSIX terminal has no event character, event mask,
    // abort-on-error mode or queue sizes to ask for, so Open does not pass them on.
    char EventChar() const { return FEventChar; }
    void SetEventChar(char eventChar) { FEventChar = eventChar; }
    TEvents Events() const { return FEvents; }
    void SetEvents(TEvents events) { FEvents = events; }
    bool AbortOnError() const { return FAbortOnError; }
    void SetAbortOnError(bool abort) { FAbortOnError = abort; }
    qint32 QueueSizeOutput() const { return FQueueSizeOutput; }
    void SetQueueSizeOutput(qint32 size) { FQueueSizeOutput = size; }
    qint32 QueueSizeInput() const { return FQueueSizeInput; }
    void SetQueueSizeInput(qint32 size) { FQueueSizeInput = size; }

    // DTR is raised while the port is open (unless flow control decides it).
    bool EnableDTR() const { return FEnableDTR; }
    void SetEnableDTR(bool enable) { FEnableDTR = enable; }

    TNotifyEvent OnOpen;
    TNotifyEvent OnClose;
    // Kept for owners that set them: this component watches no line events and calls none.
    TRxCharEvent OnRxChar;
    TNotifyEvent OnTxEmpty;
    TNotifyEvent OnBreak;
    TNotifyEvent OnRing;
    TNotifyEvent OnCTS;
    TNotifyEvent OnDSR;
    TNotifyEvent OnRLSD;
    TNotifyEvent OnRxFlag;
    TNotifyEvent OnError;

private:
    struct TTimeouts {
        quint32 readInterval = 100;
        quint32 readMultiplier = 20;
        quint32 readConstant = 5000;
        quint32 writeMultiplier = 20;
        quint32 writeConstant = 5000;
    };

    void CreateHandle();
    void SetupState();
    void SetModemLines();
    void ApplyTimeouts();
    void DestroyHandle();
    bool ValidHandle() const { return FHandle != -1; }
    // One write as the system does it: as much as goes within the write time-outs.
    qsizetype WriteOnce(std::span<const char> buffer);

    int FHandle = -1;
    bool FOpen = false;
    std::array<QString, 4> devicePaths_;

    TBaudRate FBaudRate = TBaudRate::br__9600;
    TPortType FPort = TPortType::COM1;
    TParity FParity = TParity::prNone;
    TStopBits FStopBits = TStopBits::sbOneStopBit;
    TFlowControl FFlowControl = TFlowControl::fcNone;
    int FDataBits = 8;
    TTimeouts FTimeouts;
    // The time-outs in force: those of the last Open.
    TTimeouts activeTimeouts_;
    char FEventChar = '\n';
    TEvents FEvents{TEvent::evRxChar, TEvent::evTxEmpty, TEvent::evRxFlag, TEvent::evRing, TEvent::evBreak,
                    TEvent::evCTS,    TEvent::evDSR,     TEvent::evError,  TEvent::evRLSD};
    bool FEnableDTR = true;
    bool FAbortOnError = false;
    qint32 FQueueSizeOutput = 8192;
    qint32 FQueueSizeInput = 8192;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TDComm::TEvents)
