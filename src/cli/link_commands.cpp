#include "link_commands.h"

#include "cli_common.h"

#include <csignal>
#include <cstdio>
#include <optional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>

#include "document/custom_menu_file.h"
#include "link/cutter_link.h"
#include "link/line_preset.h"
#include "link/stop_signals.h"
#include "link/usb_route.h"

namespace {


constexpr const char *kLinkUsage =
    "Usage: tessaro-cli read  LINK [--quiet] [--transcript FILE] OUT.cmf\n"
    "       tessaro-cli write LINK [--quiet] [--transcript FILE] [--no-verify] [--verify-delay MS] FILE.cmf\n"
    "LINK:  --port DEVICE [--baud N] [--flow none|hardware|xonxoff]   (COM1..COM4 are /dev/ttyS0..3)\n"
    "       --usb [--usb-driver PATH] | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN\n"
    "       (--usb alone: the USB device chosen in the window, else the driver library when it is\n"
    "       installed, else the only known cutter connected; --usb-device never uses the library)\n";

struct LinkOptions {
    std::optional<SerialSettings> serial;
    bool usb = false;
    QString usbDriver;
    QString usbDevice;
    UsbRoute usbRoute;
    bool quiet = false;
    bool verify = true;
    int verifyDelay = 2000;
    QString transcript;
    QString file;
};

std::optional<LinkOptions> parseOptions(const QStringList &args)
{
    LinkOptions options;
    SerialSettings serial;
    serial.flow = FlowPreset::None;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (arg == QLatin1String("--port")) {
            const auto port = value();
            if (!port)
                return std::nullopt;
            serial.port = *port;
        } else if (arg == QLatin1String("--baud")) {
            const auto baud = value();
            bool ok = false;
            serial.baudRate = baud ? baud->toInt(&ok) : 0;
            if (!ok || serial.baudRate <= 0)
                return std::nullopt;
            if (const QString problem = baudRateProblem(serial.baudRate); !problem.isEmpty()) {
                printError(QStringLiteral("tessaro-cli: --baud: ") + problem);
                return std::nullopt;
            }
        } else if (arg == QLatin1String("--flow")) {
            const auto flow = value();
            if (!flow)
                return std::nullopt;
            if (*flow == QLatin1String("none"))
                serial.flow = FlowPreset::None;
            else if (*flow == QLatin1String("hardware"))
                serial.flow = FlowPreset::Hardware;
            else if (*flow == QLatin1String("xonxoff"))
                serial.flow = FlowPreset::XonXoff;
            else
                return std::nullopt;
        } else if (arg == QLatin1String("--usb")) {
            options.usb = true;
        } else if (arg == QLatin1String("--usb-driver")) {
            const auto driver = value();
            if (!driver)
                return std::nullopt;
            options.usbDriver = *driver;
        } else if (arg == QLatin1String("--usb-device")) {
            const auto device = value();
            if (!device)
                return std::nullopt;
            options.usbDevice = *device;
            options.usb = true;
        } else if (arg == QLatin1String("--quiet")) {
            options.quiet = true;
        } else if (arg == QLatin1String("--no-verify")) {
            options.verify = false;
        } else if (arg == QLatin1String("--verify-delay")) {
            const auto delay = value();
            bool ok = false;
            options.verifyDelay = delay ? delay->toInt(&ok) : -1;
            if (!ok || options.verifyDelay < 0)
                return std::nullopt;
        } else if (arg == QLatin1String("--transcript")) {
            const auto file = value();
            if (!file)
                return std::nullopt;
            options.transcript = *file;
        } else if (arg.startsWith(QLatin1String("--")) || !options.file.isEmpty()) {
            return std::nullopt;
        } else {
            options.file = arg;
        }
    }
    if (!serial.port.isEmpty())
        options.serial = serial;
    // Exactly one link, and a file.
    if (options.usb == options.serial.has_value() || options.file.isEmpty())
        return std::nullopt;
    return options;
}

// How --usb reaches the cutter: the driver library named, the device named (checked), or the
// device chosen in the window. False, having said why, for a device that is no valid choice.
bool resolveUsbRoute(LinkOptions &options)
{
    QString error;
    if (!options.usbDevice.isEmpty()) {
        const auto device = parseUsbDeviceChoice(options.usbDevice, error);
        if (!device) {
            printError(QStringLiteral("--usb-device: ") + error);
            return false;
        }
        options.usbRoute.device = *device;
    } else {
        const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tessaro"),
                                 QStringLiteral("Tessaro"));
        options.usbRoute = readUsbRoute(settings, error);
        if (!error.isEmpty())
            printError(error);
    }
    if (!options.usbDriver.isEmpty()) {
        if (!options.usbDevice.isEmpty()) {
            printError(QStringLiteral("--usb-driver and --usb-device exclude each other: the driver library cannot be "
                                      "told which device to use."));
            return false;
        }
        // The library named here is the user's choice over a device chosen in the window.
        options.usbRoute.device = {};
        options.usbRoute.driverFile = options.usbDriver;
    }
    return true;
}

// Bytes as a person reads them in a transcript: printable ASCII as it is, the rest escaped.
QByteArray escaped(const QByteArray &bytes)
{
    QByteArray out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\\')
            out += "\\\\";
        else if (u >= 32 && u < 127)
            out += c;
        else
            out += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
    }
    return out;
}

// One exchange's set-up: the application, the link, progress, transcript and Ctrl+C.
struct Session {
    int argc = 1;
    char name[12] = "tessaro-cli";
    char *argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    CutterLink link;
    // Ctrl+C stops the exchange: nothing more is sent, the port is closed and its lock removed.
    // SIGTERM (a shutdown, a service manager) and SIGHUP (the terminal went away) do the same.
    StopSignals stops{SIGINT, SIGTERM, SIGHUP};
    QFile transcript;
    QElapsedTimer clock;
    QString openError;

    bool start(const LinkOptions &options)
    {
        clock.start();
        QObject::connect(&stops, &StopSignals::caught, &link, &CutterLink::stop);
        if (options.usb)
            link.setUsbConnection(makeUsbConnection(options.usbRoute, link.usbWaitHook()));
        link.setUseUsb(options.usb);
        link.setVerifyAfterWrite(options.verify);
        link.setVerifyDelay(options.verifyDelay);
        if (options.serial)
            link.setSerialSettings(*options.serial);
        if (!options.quiet) {
            QObject::connect(&link, &CutterLink::stepChanged, [](const QString &step) { printError(step.trimmed()); });
        }
        QObject::connect(&link, &CutterLink::openFailed, [this](const QString &message, const QString &detail) {
            openError = message + (message.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(": ")) + detail;
        });
        if (!options.transcript.isEmpty()) {
            transcript.setFileName(options.transcript);
            if (!transcript.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                printError(QStringLiteral("Cannot write file \"%1\". %2").arg(options.transcript, transcript.errorString()));
                return false;
            }
            QObject::connect(&link, &CutterLink::traffic, [this](bool sent, const QByteArray &bytes) {
                writeRow(sent ? " > " : " < ", escaped(bytes));
            });
            QObject::connect(&link, &CutterLink::sendingStopped, [this](const QString &reason) {
                writeRow(" ! ", "sending stopped: " + reason.toLocal8Bit());
            });
        }
        return true;
    }

    void writeRow(const char *direction, const QByteArray &text)
    {
        transcript.write(QByteArray::number(static_cast<double>(clock.nsecsElapsed()) / 1e9, 'f', 3) + direction +
                         text + "\n");
        transcript.flush();
    }

    // Says why the exchange failed; the exit status: 1 for a write the cutter refused or holds
    // differently, 3 for the link. A Stop (Ctrl+C) says so too: the tool has no other way.
    int failure(const Outcome &outcome, const QString &what)
    {
        if (outcome.kind == Outcome::Kind::Stopped) {
            printError(what + QStringLiteral(" The exchange was stopped."));
            return LinkError;
        }
        if (outcome.failure == Failure::RevisionMismatch) {
            printError(outcome.reason);
            return InvalidData;
        }
        if (outcome.failure == Failure::CannotOpen && !openError.isEmpty()) {
            printError(openError);
            return LinkError;
        }
        printError(what + QLatin1Char(' ') + outcome.reason);
        for (const QString &difference : outcome.differences)
            printError(QStringLiteral("  ") + difference);
        return outcome.failure == Failure::VerificationDiffers ? InvalidData : LinkError;
    }
};

} // namespace

int readCommand(const QStringList &args)
{
    auto options = parseOptions(args);
    if (!options) {
        std::fputs(kLinkUsage, stderr);
        return Usage;
    }
    if (options->usb && !resolveUsbRoute(*options))
        return Usage;
    Session session;
    if (!session.start(*options))
        return FileError;
    QByteArray text;
    const Outcome outcome = session.link.read(text);
    if (!outcome.done())
        return session.failure(outcome, QStringLiteral("Reading from the cutter failed."));
    BuildResult built = buildDocument(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), true);
    if (!built.document) {
        printInvalidData(QStringLiteral("the cutter's answer"), text);
        return InvalidData;
    }
    const FileResult saved = saveCustomFile(*built.document, options->file, SaveOptions{false, true});
    if (!saved.ok()) {
        printError(saved.error);
        return FileError;
    }
    return Success;
}

int writeCommand(const QStringList &args)
{
    auto options = parseOptions(args);
    if (!options) {
        std::fputs(kLinkUsage, stderr);
        return Usage;
    }
    if (options->usb && !resolveUsbRoute(*options))
        return Usage;
    const Opened loaded = openDocument(options->file);
    if (!loaded.document)
        return loaded.status;
    Session session;
    if (!session.start(*options))
        return FileError;
    const Outcome outcome = session.link.write(*loaded.document);
    if (!outcome.done())
        return session.failure(outcome, QStringLiteral("Writing to the cutter failed."));
    if (!options->quiet) {
        const int items = loaded.document->itemCount();
        printError(options->verify ? QStringLiteral("Custom language written and verified: %1 items.").arg(items)
                                   : QStringLiteral("Custom language written: %1 items.").arg(items));
    }
    return Success;
}
