#include "cutter_link.h"

#include <QElapsedTimer>
#include <QEventLoop>

#include "document/cut_file.h"
#include "document/revision.h"
#include "document/text_lines.h"
#include "kalda_usb.h"

namespace {

constexpr qsizetype kRxBufferSize = 8192;  // a reply and its terminating NUL must fit
constexpr int kUsbChunk = 128;
constexpr int kUsbPoll = 20;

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

// Every line of a reply followed by CR LF, as the language lines keep them.
QByteArray asLines(const QByteArray &reply)
{
    QByteArray out;
    for (const std::string_view line : splitLines(std::string_view(reply.constData(), static_cast<std::size_t>(reply.size()))))
        out.append(line.data(), static_cast<qsizetype>(line.size())).append("\r\n");
    return out;
}

} // namespace

CutterLink::CutterLink(QObject *parent)
    : QObject(parent)
{
    timeOutTimer_.setSingleShot(true);
    timeOutTimer_.setInterval(5000);
    connect(&timeOutTimer_, &QTimer::timeout, this, &CutterLink::timeOutTimer);
    connect(&port_, &QSerialPort::readyRead, this, &CutterLink::serialReadyRead);
    connect(&port_, &QSerialPort::bytesWritten, this, &CutterLink::serialBytesWritten);
    connect(&port_, &QSerialPort::errorOccurred, this, &CutterLink::serialError);
}

CutterLink::~CutterLink()
{
    KaldaUsbLibrary::closePipe(usbReadPipe_);
    KaldaUsbLibrary::closePipe(usbWritePipe_);
}

QString CutterLink::linkDescription() const
{
    if (useUsb_)
        return QStringLiteral(" USB");
    // Until a port is chosen (a first run) there is nothing to describe.
    return serial_.port.isEmpty() ? QStringLiteral(" None") : portDescription(serial_);
}

bool CutterLink::detectUsb()
{
    const int pipe = KaldaUsbLibrary::openUsbDevice(KaldaUsbLibrary::kWritePipe);
    useUsb_ = pipe >= 0;
    if (useUsb_) {
        KaldaUsbLibrary::closePipe(pipe);
        KaldaUsbLibrary::freeUsbLibrary();
    }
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
    return useUsb_ ? (usbReadPipe_ >= 0 || usbWritePipe_ >= 0) : port_.isOpen();
}

QString CutterLink::endingText(Ending ending)
{
    switch (ending) {
    case Ending::None: return {};
    case Ending::Stopped: return QStringLiteral("The exchange was stopped.");
    case Ending::TimedOut: return QStringLiteral("The cutter did not answer in time.");
    case Ending::PortError: return QStringLiteral("The port reported an error (the line was lost or hung up).");
    case Ending::ReplyTooLong: return QStringLiteral("The cutter's reply was longer than any reply it gives.");
    case Ending::NoRevision: return QStringLiteral("The cutter's answer to QUERY. holds no revision.");
    case Ending::WriteFailed: return QStringLiteral("The cutter did not take what was sent.");
    }
    return {};
}

bool CutterLink::openLink()
{
    stopped_ = false;
    ending_ = Ending::None;
    return useUsb_ ? openUsb() : openSerial();
}

bool CutterLink::openUsb()
{
    const auto pump = [this] { waitMilliseconds(0); };
    if (usbReadPipe_ < 0)
        usbReadPipe_ = KaldaUsbLibrary::openUsbDevice(KaldaUsbLibrary::kReadPipe, pump);
    if (usbWritePipe_ < 0)
        usbWritePipe_ = KaldaUsbLibrary::openUsbDevice(KaldaUsbLibrary::kWritePipe);
    if (usbReadPipe_ < 0 || usbWritePipe_ < 0) {
        Q_EMIT openFailed(QLatin1String(kUsbError),
                          QStringLiteral("The USB cutter or its driver library (libKaldaUSB) was not found."));
        return false;  // a pipe that did open stays open until closeLink
    }
    timeOutTimer_.setInterval(replyTimeout());
    usbTerminator_ = '\r';
    busy_ = true;
    Q_EMIT opened();
    return true;
}

bool CutterLink::openSerial()
{
    if (port_.isOpen())
        closeLink();
    txDone_ = false;
    rxDone_ = false;
    rxBuffer_.clear();
    timeOutTimer_.setInterval(replyTimeout());
    const QString device = devicePath(serial_.port);
    port_.setPortName(device);
    const bool configured = port_.setBaudRate(serial_.baudRate) && port_.setDataBits(static_cast<QSerialPort::DataBits>(serial_.dataBits)) &&
                            port_.setParity(toQt(serial_.parity)) && port_.setStopBits(toQt(serial_.stopBits)) &&
                            port_.setFlowControl(toQt(serial_.flow));
    if (serial_.port.isEmpty() || !configured || !port_.open(QIODevice::ReadWrite)) {
        const QString detail = serial_.port.isEmpty()
                                   ? QStringLiteral("No serial port is chosen yet: choose one with Configuration > Configure Port.")
                                   : openErrorDetail(port_, device);
        Q_EMIT openFailed(QLatin1String(kPortDenied), detail);
        return false;
    }
    busy_ = true;
    Q_EMIT opened();
    return true;
}

void CutterLink::closeLink()
{
    txDone_ = true;
    rxDone_ = true;
    disarmTimeOut();
    if (useUsb_) {
        KaldaUsbLibrary::closePipe(usbReadPipe_);
        KaldaUsbLibrary::closePipe(usbWritePipe_);
        usbReadPipe_ = -1;
        usbWritePipe_ = -1;
    } else if (port_.isOpen()) {
        // What came in and was not asked for goes. What we sent is dropped only when the
        // exchange was stopped: a finished write has left us already, but the line may still
        // be carrying its last bytes to the cutter.
        port_.clear(stopped_ ? QSerialPort::AllDirections : QSerialPort::Input);
        port_.close();
        response_.clear();
    }
    wake();
    if (busy_) {
        busy_ = false;
        Q_EMIT closed();
    }
}

void CutterLink::stop()
{
    if (!stopped_ && ending_ == Ending::None)
        ending_ = Ending::Stopped;
    stopped_ = true;
    wake();
}

void CutterLink::timeOutTimer()
{
    if (!stopped_)
        ending_ = Ending::TimedOut;
    stopped_ = true;
    rxDone_ = true;
    wake();
}

void CutterLink::armTimeOut()
{
    timeOutTimer_.start();
}

void CutterLink::disarmTimeOut()
{
    timeOutTimer_.stop();
}

void CutterLink::wake()
{
    if (waitLoop_)
        waitLoop_->quit();
}

void CutterLink::waitUntil(const std::function<bool()> &done)
{
    while (!done() && !stopped_) {
        QEventLoop loop;
        QEventLoop *const outer = waitLoop_;
        waitLoop_ = &loop;
        loop.exec();
        waitLoop_ = outer;
    }
}

void CutterLink::waitMilliseconds(int ms)
{
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &CutterLink::wake);
    do {
        timer.start(std::max<qint64>(0, ms - clock.elapsed()));
        QEventLoop loop;
        QEventLoop *const outer = waitLoop_;
        waitLoop_ = &loop;
        loop.exec();
        waitLoop_ = outer;
    } while (clock.elapsed() < ms && !stopped_);
}

void CutterLink::serialReadyRead()
{
    const QByteArray bytes = port_.readAll();
    if (bytes.isEmpty())
        return;
    Q_EMIT traffic(false, bytes);
    if (rxBuffer_.size() + bytes.size() >= kRxBufferSize) {
        // A reply this long is no reply of the cutter's: the exchange ends, nothing is kept.
        overflow_ = true;
        ending_ = Ending::ReplyTooLong;
        rxBuffer_.clear();
        stopped_ = true;
        rxDone_ = true;
        wake();
        return;
    }
    rxBuffer_.append(bytes);
    if (rxBuffer_.contains('>')) {
        response_ = rxBuffer_;
        disarmTimeOut();
        rxDone_ = true;
        rxBuffer_.clear();
        wake();
    }
}

void CutterLink::serialBytesWritten()
{
    if (port_.bytesToWrite() == 0) {
        txDone_ = true;
        wake();
    }
}

void CutterLink::serialError(QSerialPort::SerialPortError error)
{
    // Setting the modem lines fails on pseudo-terminals and some adapters: no reason to stop.
    if (error == QSerialPort::NoError || error == QSerialPort::UnsupportedOperationError ||
        error == QSerialPort::TimeoutError || !port_.isOpen())
        return;
    rxDone_ = true;
    txDone_ = true;
    if (ending_ == Ending::None)
        ending_ = Ending::PortError;
    stop();
}

bool CutterLink::sendCommand(const QByteArray &command)
{
    return useUsb_ ? sendCommandUsb(command) : sendCommandSerial(command);
}

bool CutterLink::sendCommandSerial(const QByteArray &command)
{
    rxDone_ = false;
    txDone_ = false;
    Q_EMIT traffic(true, command);
    port_.write(command);
    armTimeOut();
    waitUntil([this] { return rxDone_; });
    if (stopped_) {
        disarmTimeOut();
        closeLink();
    }
    return !stopped_;
}

QByteArray CutterLink::readUsb()
{
    const QByteArray bytes = KaldaUsbLibrary::readPipe(usbReadPipe_, kUsbChunk);
    if (!bytes.isEmpty())
        Q_EMIT traffic(false, bytes);
    return bytes;
}

bool CutterLink::sendCommandUsb(const QByteArray &command)
{
    rxDone_ = false;
    txDone_ = false;
    armTimeOut();
    // Whatever is still waiting in the read pipe belongs to nothing we asked for.
    while (!readUsb().isEmpty() && !stopped_)
        waitMilliseconds(kUsbPoll);
    if (stopped_) {
        disarmTimeOut();
        return false;
    }
    Q_EMIT traffic(true, command);
    if (KaldaUsbLibrary::writePipe(usbWritePipe_, command) != command.size()) {
        ending_ = Ending::WriteFailed;
        disarmTimeOut();
        return false;
    }
    for (;;) {
        // A reply is one burst: it starts with the first read that returns bytes and ends
        // with the first that returns none.
        QByteArray burst;
        while (burst.isEmpty() && !stopped_) {
            waitMilliseconds(kUsbPoll);
            burst = readUsb();
        }
        waitMilliseconds(kUsbPoll);
        for (QByteArray more = readUsb(); !more.isEmpty() && !stopped_; more = readUsb()) {
            burst.append(more);
            waitMilliseconds(kUsbPoll);
        }
        if (stopped_) {
            disarmTimeOut();
            return false;
        }
        response_ = burst;
        if (response_.contains(usbTerminator_))
            break;
        // A burst without CR is not a reply; the next one starts it anew.
    }
    disarmTimeOut();
    return !stopped_;
}

bool CutterLink::sendData(const QByteArray &data)
{
    rxDone_ = false;
    txDone_ = false;
    if (useUsb_) {
        waitMilliseconds(0);
        Q_EMIT traffic(true, data);
        const qint64 written = KaldaUsbLibrary::writePipe(usbWritePipe_, data);
        waitMilliseconds(0);
        return written == data.size() && !stopped_;
    }
    if (stopped_) {
        closeLink();
        return false;
    }
    if (timeOutTimer_.interval() > 0)
        armTimeOut();
    // Chunks of 512 bytes, with the event loop turning between them, so Stop stays quick.
    qsizetype written = 0;
    while (written < data.size() && !stopped_) {
        const QByteArray chunk = data.mid(written, 512);
        Q_EMIT traffic(true, chunk);
        const qint64 accepted = port_.write(chunk);
        if (accepted <= 0)
            break;
        written += accepted;
        waitMilliseconds(0);
    }
    waitUntil([this] { return txDone_ || port_.bytesToWrite() == 0; });
    if (stopped_)
        closeLink();
    disarmTimeOut();
    return !stopped_ && written == data.size();
}

void CutterLink::setStep(const QString &step, std::optional<int> progress)
{
    if (!step.isNull())
        Q_EMIT stepChanged(step);
    if (progress)
        Q_EMIT progressChanged(*progress);
}

std::optional<QByteArray> CutterLink::readLanguages()
{
    overflow_ = false;
    setStep(QStringLiteral(" Initializing cutter"), 0);
    setStep({}, 5);
    if (!sendCommand(QByteArrayLiteral("\x1b;@:\n")))
        return std::nullopt;
    setStep({}, 10);
    if (!sendCommand(QByteArrayLiteral("SET LANGUAGE ENGLISH.")))
        return std::nullopt;
    setStep(QStringLiteral(" Reading english language"), 15);
    if (!sendCommand(QByteArrayLiteral("READ_LANGUAGE.")))
        return std::nullopt;
    setStep({}, 20);
    QByteArray text = asLines(response_);
    setStep({}, 50);
    if (!sendCommand(QByteArrayLiteral("SET LANGUAGE CUSTOM.")))
        return std::nullopt;
    setStep(QStringLiteral(" Reading custom language"), 55);
    if (!sendCommand(QByteArrayLiteral("READ_LANGUAGE.")))
        return std::nullopt;
    setStep({}, 60);
    text += asLines(response_);
    setStep(QStringLiteral(" Reading cutter model"), 90);
    if (!sendCommand(QByteArrayLiteral("QUERY.")))
        return std::nullopt;
    // The revision stands on the reply's second line; a reply without one is no answer.
    if (splitLines(std::string_view(response_.constData(), static_cast<std::size_t>(response_.size()))).size() < 2) {
        ending_ = Ending::NoRevision;
        return std::nullopt;
    }
    const std::string revision =
        revisionLineOfRead(std::string_view(response_.constData(), static_cast<std::size_t>(response_.size())));
    text += QByteArray::fromStdString(revision) + "\r\n";
    setStep({}, 95);
    sendText("END.");
    setStep({}, 100);
    return text;
}

bool CutterLink::writeCustomLanguage(const Document &document)
{
    setStep(QStringLiteral(" Initializing cutter"), 0);
    setStep({}, 5);
    if (!sendCommand(QByteArrayLiteral("\x1b;@:")))
        return false;
    setStep(QStringLiteral(" Reading cutter model"), 10);
    if (!sendCommand(QByteArrayLiteral("QUERY.")))
        return false;
    const std::string cutter =
        revisionLineOfWrite(std::string_view(response_.constData(), static_cast<std::size_t>(response_.size())));
    if (cutter != document.rootText()) {
        const auto latin1 = [](const std::string &s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); };
        Q_EMIT revisionMismatch(QStringLiteral("The custom menu data is not valid for this rom revision !\n\n"
                                               "Custom menu data version :\n\t%1\n\nCutter firmware version :\n\t%2")
                                    .arg(latin1(document.rootText()), latin1(cutter)));
        sendText("END.");
        setStep({}, 100);
        return false;
    }
    setStep({}, 15);
    if (!sendCommand(QByteArrayLiteral("SET LANGUAGE CUSTOM.")))
        return false;
    setStep(QStringLiteral(" Writing custom language"), 20);
    if (!sendText("WRITE_LANGUAGE."))
        return false;
    const std::vector<std::string> lines = customLanguageBlockLines(document);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        sendText(lines[i]);  // a line that fails does not end the loop
        setStep({}, 20 + static_cast<int>(80 * (i + 1) / lines.size()));
    }
    setStep({}, 100);
    return !stopped_;
}
