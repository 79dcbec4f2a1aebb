#include "cutter_link.h"

#include <algorithm>
#include <cmath>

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
        return QStringLiteral("There is no serial port %1.").arg(device);
    case QSerialPort::PermissionError:
        return QStringLiteral("The port %1 is in use by another program, or you may not use it: on Linux "
                              "the user must be in the group that owns the device, usually dialout "
                              "(log in again after joining it).")
            .arg(device);
    case QSerialPort::OpenError:
        return QStringLiteral("The port %1 is already open.").arg(device);
    default:
        return QStringLiteral("%1: %2").arg(device, port.errorString());
    }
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
}

QString CutterLink::linkDescription(PortName name) const
{
    if (useUsb_)
        return QStringLiteral(" USB");
    // Until a port is chosen (a first run) there is nothing to describe.
    return serial_.port.isEmpty() ? QStringLiteral(" None") : portDescription(serial_, name);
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

Outcome CutterLink::write(const Document &document)
{
    CutterExchange exchange = CutterExchange::writing(useUsb_ ? LinkType::Usb : LinkType::Serial, document,
                                                      {verify_, verifyDelay_});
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
    QString message;
    QString detail;
    if (!openTransport(message, detail)) {
        Q_EMIT openFailed(message, detail);
        exchange.failed(Failure::CannotOpen, detail);
        return exchange.outcome();
    }
    busy_ = true;
    Q_EMIT opened();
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
    const QDeadlineTimer deadline(replyTimeout());
    switch (exchange.request().kind) {
    case Request::Kind::Send:
        if (useUsb_)
            sendUsb(exchange, deadline);
        else
            sendSerial(exchange, deadline);
        return;
    case Request::Kind::Drain:
        drain(exchange, deadline);
        return;
    case Request::Kind::Reconnect:
        reconnect(exchange);
        return;
    case Request::Kind::Finish:
        return;
    }
}

bool CutterLink::interrupted(CutterExchange &exchange, const QDeadlineTimer &deadline)
{
    if (stopRequested_) {
        exchange.stop();
    } else if (portFailure_) {
        exchange.failed(*portFailure_, portFailureReason_);
    } else if (deadline.hasExpired()) {
        exchange.timedOut(seconds(replyTimeout()));
    } else {
        return false;
    }
    if (exchange.outcome().failed())
        Q_EMIT sendingStopped(exchange.outcome().reason);
    return true;
}

bool CutterLink::openTransport(QString &message, QString &detail)
{
    if (useUsb_) {
        message = QLatin1String(kUsbError);
        return usb_->open(detail);
    }
    message = QLatin1String(kPortDenied);
    return openSerial(detail);
}

bool CutterLink::openSerial(QString &detail)
{
    if (port_.isOpen())
        port_.close();
    written_.clear();
    wireFree_.setRemainingTime(0);
    if (serial_.port.isEmpty()) {
        detail = QStringLiteral("No serial port is chosen yet: choose one with Configuration > Configure Port.");
        return false;
    }
    const QString device = devicePath(serial_.port);
    presetLine(device, serial_);
    port_.setPortName(device);
    // The settings are given before opening, so the port opens with them in one step.
    const bool configured = port_.setBaudRate(serial_.baudRate) &&
                            port_.setDataBits(static_cast<QSerialPort::DataBits>(serial_.dataBits)) &&
                            port_.setParity(toQt(serial_.parity)) && port_.setStopBits(toQt(serial_.stopBits)) &&
                            port_.setFlowControl(toQt(serial_.flow));
    if (!configured || !port_.open(QIODevice::ReadWrite)) {
        detail = openErrorDetail(port_, device);
        return false;
    }
    // DTR says we are there; RTS is the port's to drive with hardware flow and stays low
    // otherwise. A line without modem lines (a pseudo-terminal) refuses both, which is fine.
    port_.setDataTerminalReady(true);
    if (serial_.flow != FlowPreset::Hardware)
        port_.setRequestToSend(false);
    port_.clearError();
    return true;
}

void CutterLink::closeTransport(bool discardOutput)
{
    if (usb_)
        usb_->close();
    if (port_.isOpen()) {
        // What came in and was not asked for goes. What was sent is dropped only when the
        // exchange did not end well; a finished exchange has drained the port already.
        port_.clear(discardOutput ? QSerialPort::AllDirections : QSerialPort::Input);
        port_.close();
    }
    written_.clear();
    wake();
}

void CutterLink::sendSerial(CutterExchange &exchange, const QDeadlineTimer &deadline)
{
    const QByteArray bytes = exchange.request().bytes;
    const std::size_t request = exchange.requestNumber();
    qsizetype handed = 0;
    while (handed < bytes.size()) {
        if (interrupted(exchange, deadline))
            return;
        if (serial_.flow == FlowPreset::Hardware && !waitForDsr(deadline)) {
            if (stopRequested_ || portFailure_) {
                interrupted(exchange, deadline);
                return;
            }
            exchange.failed(Failure::TimedOut, QStringLiteral("The cutter kept DSR low (not ready to receive) for %1 seconds.")
                                                   .arg(seconds(replyTimeout())));
            Q_EMIT sendingStopped(exchange.outcome().reason);
            return;
        }
        const QByteArray chunk = bytes.mid(handed, kSerialChunk);
        const qint64 accepted = port_.write(chunk);
        if (accepted <= 0) {
            exchange.failed(Failure::PortError,
                            QStringLiteral("The port did not take what was sent: %1").arg(port_.errorString()));
            Q_EMIT sendingStopped(exchange.outcome().reason);
            return;
        }
        written_.append(chunk.left(accepted));
        handed += accepted;
        // The next chunk goes once this one has left for the line.
        while (port_.bytesToWrite() > 0 && exchange.requestNumber() == request && !interrupted(exchange, deadline))
            waitFor(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 1000)));
        if (exchange.requestNumber() != request)
            return;  // the reply came already, or the exchange ended
    }
    if (exchange.request().awaitsReply)
        awaitSerialReply(exchange, deadline);
    else
        exchange.done();
}

void CutterLink::awaitSerialReply(CutterExchange &exchange, const QDeadlineTimer &deadline)
{
    // The reply moves the exchange on to its next request, which may await a reply too.
    const std::size_t request = exchange.requestNumber();
    while (exchange.requestNumber() == request && !interrupted(exchange, deadline))
        waitFor(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 1000)));
}

void CutterLink::sendUsb(CutterExchange &exchange, const QDeadlineTimer &deadline)
{
    const QByteArray bytes = exchange.request().bytes;
    if (exchange.request().awaitsReply) {
        // Whatever still waits in the reply pipe belongs to nothing we asked for.
        for (;;) {
            const std::optional<QByteArray> stale = usb_->read(kUsbChunk);
            if (!stale) {
                exchange.failed(Failure::HungUp, QStringLiteral("The USB connection to the cutter failed."));
                return;
            }
            if (stale->isEmpty())
                break;
            Q_EMIT traffic(false, *stale);
            waitFor(kUsbPoll);
            if (interrupted(exchange, deadline))
                return;
        }
    }
    if (interrupted(exchange, deadline))
        return;
    const qint64 taken = usb_->write(bytes);
    if (taken > 0)
        Q_EMIT traffic(true, bytes.left(taken));
    if (taken != bytes.size()) {
        exchange.failed(taken < 0 ? Failure::HungUp : Failure::ShortWrite,
                        taken < 0 ? QStringLiteral("The USB connection to the cutter failed while sending.")
                                  : QStringLiteral("The cutter took %1 of the %2 bytes sent.").arg(taken).arg(bytes.size()));
        Q_EMIT sendingStopped(exchange.outcome().reason);
        return;
    }
    // Let the window breathe between the lines of a block.
    waitFor(0);
    if (exchange.request().awaitsReply)
        awaitUsbReply(exchange, deadline);
    else if (!interrupted(exchange, deadline))
        exchange.done();
}

void CutterLink::awaitUsbReply(CutterExchange &exchange, const QDeadlineTimer &deadline)
{
    const std::size_t request = exchange.requestNumber();
    while (exchange.requestNumber() == request) {
        waitFor(kUsbPoll);
        if (interrupted(exchange, deadline))
            return;
        const std::optional<QByteArray> bytes = usb_->read(kUsbChunk);
        if (!bytes) {
            exchange.failed(Failure::HungUp, QStringLiteral("The USB connection to the cutter failed."));
            return;
        }
        if (bytes->isEmpty()) {
            exchange.quiet();
        } else {
            Q_EMIT traffic(false, *bytes);
            exchange.received(*bytes);
        }
    }
}

void CutterLink::drain(CutterExchange &exchange, const QDeadlineTimer &deadline)
{
    if (useUsb_) {
        exchange.done();  // a USB write returns once the cutter has the bytes
        return;
    }
    while (port_.bytesToWrite() > 0) {
        if (interrupted(exchange, deadline))
            return;
        waitFor(kLinePoll);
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
        if (interrupted(exchange, deadline))
            return;
        waitFor(kLinePoll);
    }
    // And the wire itself, which some lines do not report on: the last byte, the character in
    // the chip's shift register, and a little slack for a receiver that reads in ticks.
    const qint64 tail = static_cast<qint64>(std::ceil(2 * characterMs())) + kLinePoll * 2;
    QDeadlineTimer settled(std::max<qint64>(0, wireFree_.remainingTime()) + tail);
    while (!settled.hasExpired()) {
        if (interrupted(exchange, deadline))
            return;
        waitFor(static_cast<int>(settled.remainingTime()));
    }
    if (!interrupted(exchange, deadline))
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
        exchange.failed(Failure::CannotOpen,
                        QStringLiteral("The link could not be opened again to read the custom language back: %1").arg(detail));
        return;
    }
    exchange.done();
}

bool CutterLink::waitForDsr(const QDeadlineTimer &deadline)
{
    for (;;) {
        const std::optional<bool> dsr = dsrProbe_ ? dsrProbe_() : std::nullopt;
        if (!dsr || *dsr)
            return true;
        if (stopRequested_ || portFailure_ || deadline.hasExpired())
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
        exchange_->received(bytes);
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
        portFailureReason_ = QStringLiteral("The line to the cutter was hung up or the port went away.");
    } else {
        portFailure_ = Failure::PortError;
        portFailureReason_ = QStringLiteral("The port reported an error: %1").arg(port_.errorString());
    }
    wake();
}
