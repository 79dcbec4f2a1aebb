#include "cutter_link.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QCoreApplication>
#include <QEventLoop>

#include <sys/ioctl.h>
#include <termios.h>

#include "document/document.h"
#include "kalda_usb.h"
#include "line_preset.h"

namespace {

constexpr qsizetype kSerialChunk = 512;  // small enough that Stop is heard between chunks
constexpr int kUsbChunk = 128;
constexpr int kUsbPoll = 20;
constexpr int kLinePoll = 10;

QSerialPort::Parity toQt(Parity parity)
{
    switch (parity) {
    case Parity::Odd: return QSerialPort::OddParity;
    case Parity::Even: return QSerialPort::EvenParity;
    case Parity::Mark: return QSerialPort::MarkParity;
    case Parity::Space: return QSerialPort::SpaceParity;
    case Parity::None: break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits toQt(StopBits stopBits)
{
    switch (stopBits) {
    case StopBits::OneAndHalf: return QSerialPort::OneAndHalfStop;
    case StopBits::Two: return QSerialPort::TwoStop;
    case StopBits::One: break;
    }
    return QSerialPort::OneStop;
}

QSerialPort::FlowControl toQt(FlowPreset flow)
{
    switch (flow) {
    case FlowPreset::Hardware: return QSerialPort::HardwareControl;
    case FlowPreset::XonXoff: return QSerialPort::SoftwareControl;
    case FlowPreset::None: break;
    }
    return QSerialPort::NoFlowControl;
}

QString openErrorDetail(const QSerialPort &port, const QString &device)
{
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return QCoreApplication::translate("CutterLink", "There is no serial port %1.").arg(device);
    case QSerialPort::PermissionError:
        return QCoreApplication::translate("CutterLink",
                                           "The port %1 is in use by another program, or you may not use it: on "
                                           "Linux the user must be in the group that owns the device, usually "
                                           "dialout (log in again after joining it).")
            .arg(device);
    case QSerialPort::OpenError:
        return QCoreApplication::translate("CutterLink", "The port %1 is already open.").arg(device);
    default:
        return QStringLiteral("%1: %2").arg(device, port.errorString());
    }
}

QString usbHungUp()
{
    return QCoreApplication::translate("CutterLink", "The USB connection to the cutter was lost: the cutter went "
                                                     "away or was switched off.");
}

int seconds(int ms)
{
    return (ms + 999) / 1000;
}

} // namespace

CutterLink::CutterLink(QObject *parent)
    : QObject(parent)
    , usb_(std::make_unique<DriverLibraryConnection>([this] { waitFor(0); }))
    , dsrProbe_([this] { return portDsr(); })
{
    usb_->setStopCheck([this] { return stopRequested_; });
    wakeTimer_.setSingleShot(true);
    wakeTimer_.setTimerType(Qt::PreciseTimer);
    connect(&wakeTimer_, &QTimer::timeout, this, &CutterLink::wake);
    connect(&port_, &QSerialPort::readyRead, this, &CutterLink::serialReadyRead);
    connect(&port_, &QSerialPort::bytesWritten, this, &CutterLink::serialBytesWritten);
    connect(&port_, &QSerialPort::errorOccurred, this, &CutterLink::serialError);
}

CutterLink::~CutterLink()
{
    // Closing in the destructor calls no signals: the owner may be half gone.
    blockSignals(true);
    closeTransport(true);
}

void CutterLink::setUsbConnection(std::unique_ptr<UsbConnection> connection)
{
    usb_ = std::move(connection);
    if (usb_)
        usb_->setStopCheck([this] { return stopRequested_; });
}

QString CutterLink::linkDescription(PortName name) const
{
    if (useUsb_)
        return QStringLiteral(" USB");
    // Until a port is chosen (a first run) there is nothing to describe.
    //: no serial port is chosen yet
    return serial_.port.isEmpty() ? QLatin1Char(' ') + tr("None") : portDescription(serial_, name);
}

bool CutterLink::detectUsb()
{
    useUsb_ = usb_->isPresent();
    return useUsb_;
}

int CutterLink::replyTimeout() const
{
    if (timeoutOverride_)
        return *timeoutOverride_;
    if (useUsb_)
        return 10000;
    static constexpr qint32 rates[] = {2400, 4800, 9600, 19200, 38400};
    int j = 5;
    for (int i = 0; i < 5; ++i) {
        if (rates[i] == serial_.baudRate)
            j = i;
    }
    return (6 - j) * 10000;
}

bool CutterLink::isOpen() const
{
    return useUsb_ ? usb_->isOpen() : port_.isOpen();
}

Outcome CutterLink::read(QByteArray &languageText)
{
    CutterExchange exchange = CutterExchange::reading(useUsb_ ? LinkType::Usb : LinkType::Serial);
    const Outcome outcome = run(exchange);
    if (outcome.done())
        languageText = exchange.languageText();
    return outcome;
}

Outcome CutterLink::write(const Document &document, const DisplayCharset &charset)
{
    CutterExchange exchange = CutterExchange::writing(useUsb_ ? LinkType::Usb : LinkType::Serial, document,
                                                      {verify_, verifyDelay_}, charset);
    return run(exchange);
}

void CutterLink::stop()
{
    stopRequested_ = true;
    wake();
}

Outcome CutterLink::run(CutterExchange &exchange)
{
    stopRequested_ = false;
    portFailure_.reset();
    shownStep_.clear();
    shownPercent_ = -1;
    if (exchange.finished())
        return exchange.outcome();  // refused before it started: the link is not even opened
    QString message;
    QString detail;
    if (!openTransport(message, detail)) {
        Q_EMIT openFailed(message, detail);
        exchange.failed(Failure::CannotOpen, detail);
        return exchange.outcome();
    }
    busy_ = true;
    Q_EMIT opened();
    exchange.setSilenceLimit(replyTimeout());
    exchange_ = &exchange;
    reportProgress(exchange);
    while (!exchange.finished()) {
        carryOut(exchange);
        reportProgress(exchange);
    }
    exchange_ = nullptr;
    closeTransport(exchange.outcome().kind != Outcome::Kind::Done);
    if (busy_) {
        busy_ = false;
        Q_EMIT closed();
    }
    return exchange.outcome();
}

void CutterLink::reportProgress(const CutterExchange &exchange)
{
    if (exchange.step() != shownStep_) {
        shownStep_ = exchange.step();
        Q_EMIT stepChanged(shownStep_);
    }
    if (exchange.percent() != shownPercent_) {
        shownPercent_ = exchange.percent();
        Q_EMIT progressChanged(shownPercent_);
    }
}

void CutterLink::carryOut(CutterExchange &exchange)
{
    clock_.restart();
    switch (exchange.request().kind) {
    case Request::Kind::Send:
        if (useUsb_)
            sendUsb(exchange);
        else
            sendSerial(exchange);
        return;
    case Request::Kind::Drain:
        drain(exchange);
        return;
    case Request::Kind::Reconnect:
        reconnect(exchange);
        return;
    case Request::Kind::Finish:
        return;
    }
}

// The time since the last look goes to the exchange, which counts the cutter's silence.
void CutterLink::passTime(CutterExchange &exchange)
{
    exchange.elapsed(clock_.restart());
}

void CutterLink::deliver(CutterExchange &exchange, const QByteArray &bytes)
{
    passTime(exchange);
    exchange.received(bytes);
}

int CutterLink::nextLook(const CutterExchange &exchange) const
{
    return static_cast<int>(std::clamp<qint64>(exchange.silenceLeft() - clock_.elapsed(), 0, 1000));
}

bool CutterLink::interrupted(CutterExchange &exchange, bool countSilence)
{
    if (exchange.finished())
        return true;
    if (stopRequested_) {
        exchange.stop();
    } else if (portFailure_) {
        exchange.failed(*portFailure_, portFailureReason_);
    } else {
        if (countSilence)
            passTime(exchange);
        else
            clock_.restart();
        if (!exchange.finished())
            return false;
    }
    if (exchange.outcome().failed())
        Q_EMIT sendingStopped(exchange.outcome().reason);
    return true;
}

bool CutterLink::openTransport(QString &message, QString &detail)
{
    if (useUsb_) {
        message = tr(kUsbError);
        return usb_->open(detail);
    }
    return openSerial(message, detail);
}

bool CutterLink::openSerial(QString &message, QString &detail)
{
    closeSerial(true);
    written_.clear();
    wireFree_.setRemainingTime(0);
    message = tr(kPortDenied);
    if (serial_.port.isEmpty()) {
        detail = tr("No serial port is chosen yet: choose one with Configuration > Configure Port.");
        return false;
    }
    const QString device = devicePath(serial_.port);
    // Another program's claim is looked at before anything touches the line, and ours is held
    // before its settings change.
    switch (portLock_.acquire(device, detail)) {
    case PortLock::Result::Taken:
        break;
    case PortLock::Result::Missing:
        message = tr("The port %1 does not exist.").arg(device);
        return false;
    case PortLock::Result::Denied:
    case PortLock::Result::InUse:
    case PortLock::Result::Failed:
        return false;
    }
    presetLine(portLock_.descriptor(), serial_);
    port_.setPortName(device);
    // The settings are given before opening, so the port opens with them in one step.
    const bool configured = port_.setBaudRate(serial_.baudRate) &&
                            port_.setDataBits(static_cast<QSerialPort::DataBits>(serial_.dataBits)) &&
                            port_.setParity(toQt(serial_.parity)) && port_.setStopBits(toQt(serial_.stopBits)) &&
                            port_.setFlowControl(toQt(serial_.flow));
    if (!configured || !port_.open(QIODevice::ReadWrite)) {
        detail = openErrorDetail(port_, device);
        portLock_.release();
        return false;
    }
    // Nobody else opens the line while we hold it.
    ::ioctl(port_.handle(), TIOCEXCL);
    // What came before our first command answers nothing of ours.
    port_.clear(QSerialPort::Input);
    // DTR says we are there; RTS is the port's to drive with hardware flow and stays low
    // otherwise. A line without modem lines (a pseudo-terminal) refuses both, which is fine.
    port_.setDataTerminalReady(true);
    if (serial_.flow != FlowPreset::Hardware)
        port_.setRequestToSend(false);
    port_.clearError();
    return true;
}

// What came in and was not asked for goes. What was sent is dropped only when the exchange did
// not end well; a finished exchange has drained the port already.
void CutterLink::closeSerial(bool discardOutput)
{
    if (port_.isOpen()) {
        port_.clear(discardOutput ? QSerialPort::AllDirections : QSerialPort::Input);
        // A terminal that outlives our handle (a pseudo-terminal lives as long as its other end)
        // would otherwise stay closed to everyone, us included.
        ::ioctl(port_.handle(), TIOCNXCL);
        port_.close();
    }
    portLock_.release();
}

void CutterLink::closeTransport(bool discardOutput)
{
    if (usb_)
        usb_->close();
    closeSerial(discardOutput);
    written_.clear();
    wake();
}

void CutterLink::sendSerial(CutterExchange &exchange)
{
    const QByteArray bytes = exchange.request().bytes;
    const std::size_t request = exchange.requestNumber();
    qsizetype handed = 0;
    while (handed < bytes.size()) {
        if (interrupted(exchange))
            return;
        if (serial_.flow == FlowPreset::Hardware && !waitForDsr(exchange)) {
            if (stopRequested_ || portFailure_) {
                interrupted(exchange);
                return;
            }
            exchange.failed(Failure::TimedOut, tr("The cutter kept DSR low (not ready to receive) for %n seconds.",
                                                  nullptr, seconds(replyTimeout())));
            Q_EMIT sendingStopped(exchange.outcome().reason);
            return;
        }
        const QByteArray chunk = bytes.mid(handed, kSerialChunk);
        const qint64 accepted = port_.write(chunk);
        if (accepted <= 0 && portFailure_) {
            interrupted(exchange);
            return;
        }
        if (accepted <= 0) {
            exchange.failed(Failure::PortError, tr("The port did not take what was sent: %1").arg(port_.errorString()));
            Q_EMIT sendingStopped(exchange.outcome().reason);
            return;
        }
        written_.append(chunk.left(accepted));
        handed += accepted;
        // With its last byte handed to the port the command is out: the cutter may answer as
        // soon as that byte reaches it, even before the port has said it left (a busy machine
        // hears both at once). Bytes that come while earlier chunks are still on their way
        // answer nothing of ours: the exchange ends on them.
        if (handed >= bytes.size() && exchange.request().awaitsReply)
            exchange.sent();
        // The next chunk goes once this one has left for the line.
        while (port_.bytesToWrite() > 0 && exchange.requestNumber() == request && !interrupted(exchange))
            waitFor(nextLook(exchange));
        if (exchange.requestNumber() != request)
            return;
    }
    if (!exchange.request().awaitsReply) {
        exchange.done();
        return;
    }
    if (!exchange.requestSent())
        exchange.sent();  // a command of no bytes
    awaitSerialReply(exchange);
}

void CutterLink::awaitSerialReply(CutterExchange &exchange)
{
    // The reply moves the exchange on to its next request, which may await a reply too.
    const std::size_t request = exchange.requestNumber();
    while (exchange.requestNumber() == request && !interrupted(exchange))
        waitFor(nextLook(exchange));
}

void CutterLink::sendUsb(CutterExchange &exchange)
{
    const QByteArray bytes = exchange.request().bytes;
    if (exchange.request().awaitsReply) {
        // Whatever still waits in the reply pipe belongs to nothing we asked for.
        for (;;) {
            const std::optional<QByteArray> stale = usb_->read(kUsbChunk);
            if (!stale) {
                exchange.failed(Failure::HungUp, usbFailure(usbHungUp()));
                Q_EMIT sendingStopped(exchange.outcome().reason);
                return;
            }
            if (stale->isEmpty())
                break;
            Q_EMIT traffic(false, *stale);
            waitFor(kUsbPoll);
            if (interrupted(exchange))
                return;
        }
    }
    if (interrupted(exchange))
        return;
    const qint64 taken = usb_->write(bytes);
    if (taken > 0)
        Q_EMIT traffic(true, bytes.left(taken));
    if (taken != bytes.size()) {
        // A write cut short by Stop ends as the user asked.
        if (stopRequested_) {
            interrupted(exchange);
            return;
        }
        const QString refused = usb_->failureReason();
        const int size = static_cast<int>(bytes.size());
        exchange.failed(taken >= 0 ? Failure::ShortWrite : refused.isEmpty() ? Failure::HungUp : Failure::PortError,
                        taken >= 0 ? tr("The cutter took %1 of the %n bytes sent.", nullptr, size).arg(taken)
                                   : usbFailure(tr("The USB connection to the cutter failed while sending.")));
        Q_EMIT sendingStopped(exchange.outcome().reason);
        return;
    }
    // Let the window breathe between the lines of a block.
    waitFor(0);
    if (!exchange.request().awaitsReply) {
        if (!interrupted(exchange))
            exchange.done();
        return;
    }
    exchange.sent();
    awaitUsbReply(exchange);
}

void CutterLink::awaitUsbReply(CutterExchange &exchange)
{
    const std::size_t request = exchange.requestNumber();
    while (exchange.requestNumber() == request) {
        waitFor(kUsbPoll);
        if (interrupted(exchange))
            return;
        const std::optional<QByteArray> bytes = usb_->read(kUsbChunk);
        if (!bytes) {
            exchange.failed(Failure::HungUp, usbFailure(usbHungUp()));
            Q_EMIT sendingStopped(exchange.outcome().reason);
            return;
        }
        if (bytes->isEmpty()) {
            exchange.quiet();
        } else {
            Q_EMIT traffic(false, *bytes);
            deliver(exchange, *bytes);
        }
    }
}

// What the USB connection says went wrong, where it knows; `otherwise` where it does not.
QString CutterLink::usbFailure(const QString &otherwise) const
{
    const QString reason = usb_->failureReason();
    return reason.isEmpty() ? otherwise : reason;
}

void CutterLink::drain(CutterExchange &exchange)
{
    if (useUsb_) {
        exchange.done();  // a USB write returns once the cutter has the bytes
        return;
    }
    while (port_.bytesToWrite() > 0) {
        if (interrupted(exchange))
            return;
        waitFor(std::min(kLinePoll, nextLook(exchange)));
    }
    // Then the system's own queue: the bytes are on the wire when it is empty.
    for (;;) {
        int queued = 0;
        if (::ioctl(port_.handle(), TIOCOUTQ, &queued) == -1) {
            ::tcdrain(port_.handle());
            break;
        }
        if (queued == 0)
            break;
        if (interrupted(exchange))
            return;
        waitFor(std::min(kLinePoll, nextLook(exchange)));
    }
    // And the wire itself, which some lines do not report on: the last byte, the character in
    // the chip's shift register, and a little slack for a receiver that reads in ticks. This
    // is the line's own time, known in advance: the cutter is not silent meanwhile, it listens.
    const qint64 tail = static_cast<qint64>(std::ceil(2 * characterMs())) + kLinePoll * 2;
    QDeadlineTimer settled(std::max<qint64>(0, wireFree_.remainingTime()) + tail);
    while (!settled.hasExpired()) {
        if (interrupted(exchange, false))
            return;
        waitFor(static_cast<int>(std::min<qint64>(settled.remainingTime(), 1000)));
    }
    if (!interrupted(exchange, false))
        exchange.done();
}

void CutterLink::reconnect(CutterExchange &exchange)
{
    closeTransport(false);
    QDeadlineTimer settled(exchange.request().settleMs);
    while (!settled.hasExpired() && !stopRequested_)
        waitFor(static_cast<int>(settled.remainingTime()));
    if (stopRequested_) {
        exchange.stop();
        return;
    }
    portFailure_.reset();
    QString message;
    QString detail;
    if (!openTransport(message, detail)) {
        // A cutter switched off during the settle time, or a port another program took.
        QString why;
        if (useUsb_)
            why = tr("the USB cutter cannot be opened again. %1").arg(detail);
        else if (portLock_.systemError() != 0)
            why = tr("%1 cannot be opened again: %2.")
                      .arg(devicePath(serial_.port), QString::fromLocal8Bit(std::strerror(portLock_.systemError())));
        else
            why = detail;
        exchange.failed(Failure::CannotReopen, tr("The written language could not be read back: %1").arg(why));
        Q_EMIT sendingStopped(exchange.outcome().reason);
        return;
    }
    exchange.done();
}

bool CutterLink::waitForDsr(const CutterExchange &exchange)
{
    for (;;) {
        const std::optional<bool> dsr = dsrProbe_ ? dsrProbe_() : std::nullopt;
        if (!dsr || *dsr)
            return true;
        if (stopRequested_ || portFailure_ || clock_.elapsed() >= exchange.silenceLeft())
            return false;
        waitFor(kLinePoll);
    }
}

std::optional<bool> CutterLink::portDsr() const
{
    int status = 0;
    if (!port_.isOpen() || ::ioctl(port_.handle(), TIOCMGET, &status) == -1)
        return std::nullopt;
    return (status & TIOCM_DSR) != 0;
}

void CutterLink::waitFor(int ms)
{
    wakeTimer_.start(std::max(0, ms));
    QEventLoop loop;
    QEventLoop *const outer = waitLoop_;
    waitLoop_ = &loop;
    loop.exec();
    waitLoop_ = outer;
}

void CutterLink::wake()
{
    if (waitLoop_)
        waitLoop_->quit();
}

void CutterLink::serialReadyRead()
{
    const QByteArray bytes = port_.readAll();
    if (bytes.isEmpty())
        return;
    Q_EMIT traffic(false, bytes);
    if (exchange_)
        deliver(*exchange_, bytes);
    wake();
}

// The time one character takes on the wire: start bit, data bits, parity, stop bits.
double CutterLink::characterMs() const
{
    const double stop = serial_.stopBits == StopBits::One ? 1.0 : serial_.stopBits == StopBits::OneAndHalf ? 1.5 : 2.0;
    const double bits = 1.0 + serial_.dataBits + (serial_.parity == Parity::None ? 0.0 : 1.0) + stop;
    return 1000.0 * bits / std::max(1, serial_.baudRate);
}

void CutterLink::serialBytesWritten(qint64 count)
{
    const qint64 from = std::max<qint64>(0, wireFree_.remainingTime());
    wireFree_.setRemainingTime(from + static_cast<qint64>(std::ceil(static_cast<double>(count) * characterMs())));
    const qsizetype n = std::min<qsizetype>(count, written_.size());
    Q_EMIT traffic(true, written_.left(n));
    written_.remove(0, n);
    wake();
}

void CutterLink::serialError(QSerialPort::SerialPortError error)
{
    // Setting the modem lines fails on pseudo-terminals and some adapters: no reason to stop.
    if (error == QSerialPort::NoError || error == QSerialPort::UnsupportedOperationError ||
        error == QSerialPort::TimeoutError || !port_.isOpen() || portFailure_)
        return;
    // A line that is readable but gives nothing has been hung up; the system's message is
    // then a leftover of an earlier call and says nothing.
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError) {
        portFailure_ = Failure::HungUp;
        portFailureReason_ = tr("The line to the cutter was hung up or the port went away.");
    } else {
        portFailure_ = Failure::PortError;
        portFailureReason_ = tr("The port reported an error: %1").arg(port_.errorString());
    }
    wake();
}
