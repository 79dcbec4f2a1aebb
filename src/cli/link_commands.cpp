/*
 * Runs the read and write commands, which move the custom language between a file and the cutter
 * over a serial port or USB. parseOptions turns the arguments into a LinkOptions and demands
 * exactly one link and one file. resolveUsbRoute then settles how USB reaches the cutter, and
 * commandOptions joins both steps and answers --help. A Session connects a CutterLink to the stop
 * signals, to progress printing and to an optional timed transcript; it must be started before its
 * link reads or writes. Session::failure turns a failed exchange into a message and an exit
 * status.
 */
#include "link_commands.h"

#include "cli_common.h"

#include <csignal>
#include <cstdio>
#include <optional>

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>

#include "document/custom_menu_file.h"
#include "link/cutter_link.h"
#include "link/line_preset.h"
#include "link/stop_signals.h"
#include "link/usb_route.h"

namespace {


// Translated where it is printed.
constexpr const char *kLinkUsage = QT_TRANSLATE_NOOP(
    "CliCommands",
    "Usage: tessaro-cli read  LINK [--quiet] [--transcript FILE] OUT.cmf\n"
    "       tessaro-cli write LINK [--quiet] [--transcript FILE] [--no-verify] [--verify-delay MS] FILE.cmf\n"
    "LINK:  --port DEVICE [--baud N] [--flow none|hardware|xonxoff]   (COM1..COM4 are /dev/ttyS0..3)\n"
    "       --usb [--usb-driver PATH] | --usb-device VID:PID[:SERIAL] | --usb-device /dev/usb/lpN\n"
    "       (--usb alone: the USB device chosen in the window, else the driver library when it is\n"
    "       installed, else the only known cutter connected; --usb-device never uses the library)\n");

// What the file of `command` is called in its usage.
QString fileName(const QString &command)
{
    // Only "read" gets OUT.cmf, because it writes the file; any other command, write included,
    // gets FILE.cmf.
    return command == u"read" ? QStringLiteral("OUT.cmf") : QStringLiteral("FILE.cmf");
}

// serial is set only when --port gave a port, and usb is set by --usb or by --usb-device. usbRoute
// is not filled by parsing but later by resolveUsbRoute. verifyDelay is in milliseconds and stays
// 2000 unless --verify-delay is given.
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

// The options of read or write (`command`); a wrong one is said at once, as usageError() says it.
std::optional<LinkOptions> parseOptions(const QString &command, const QStringList &args)
{
    LinkOptions options;
    // The serial settings are collected aside and kept only when --port named a port, so --baud or
    // --flow alone make no serial link. Flow starts as none when --flow is not given.
    SerialSettings serial;
    serial.flow = FlowPreset::None;
    // Prints the one-line refusal and gives the empty result, so every error path ends the parse
    // at once.
    const auto wrong = [](const QString &argument, const QString &why) -> std::optional<LinkOptions> {
        usageError(argument, why);
        return std::nullopt;
    };
    // `refusal` says with %1 what `value` is not.
    const auto notA = [](const QString &value, const QString &refusal) { return refusal.arg(value); };
    // After the first "--", every argument is taken as the file, even one that starts with a dash;
    // a second "--" is then a file name too.
    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == u"--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        // A lone "-" is a file name, not an option. Only one file is allowed: a second one is
        // refused rather than replacing the first.
        if (optionsEnded || !arg.startsWith(u'-') || arg == u"-") {
            if (!options.file.isEmpty())
                return wrong(arg, QCoreApplication::translate("CliCommands", "one argument too many for %1 LINK %2")
                                      .arg(command, fileName(command)));
            options.file = arg;
            continue;
        }
        // An option that takes a value takes the next argument even when it starts with a dash, so
        // in "--port --usb" the text "--usb" becomes the port.
        const bool takesValue = arg == u"--port" || arg == u"--baud" || arg == u"--flow" || arg == u"--usb-driver" ||
                                arg == u"--usb-device" || arg == u"--verify-delay" || arg == u"--transcript";
        if (takesValue && i + 1 >= args.size())
            return wrong(arg, QCoreApplication::translate("CliCommands", "a value must follow it"));
        const QString value = takesValue ? args[++i] : QString();
        bool number = false;
        if (arg == QLatin1String("--port")) {
            serial.port = value;
        } else if (arg == QLatin1String("--baud")) {
            // The checks run in order: not a number, then not positive, then baudRateProblem.
            // "abc" fails the first check, and "0" passes it but fails the second.
            serial.baudRate = value.toInt(&number);
            if (!number)
                return wrong(arg, notA(value, QCoreApplication::translate("CliCommands", "\"%1\" is not a number")));
            if (serial.baudRate <= 0)
                return wrong(
                    arg, notA(value, QCoreApplication::translate("CliCommands", "\"%1\" is not a positive number")));
            if (const QString problem = baudRateProblem(serial.baudRate); !problem.isEmpty())
                return wrong(arg, problem);
        } else if (arg == QLatin1String("--flow")) {
            if (value == QLatin1String("none"))
                serial.flow = FlowPreset::None;
            else if (value == QLatin1String("hardware"))
                serial.flow = FlowPreset::Hardware;
            else if (value == QLatin1String("xonxoff"))
                serial.flow = FlowPreset::XonXoff;
            else
                return wrong(arg, notA(value, QCoreApplication::translate("CliCommands",
                                                                          "\"%1\" is not none, hardware or xonxoff")));
        } else if (arg == QLatin1String("--usb")) {
            options.usb = true;
        } else if (arg == QLatin1String("--usb-driver")) {
            options.usbDriver = value;
        } else if (arg == QLatin1String("--usb-device")) {
            // --usb-device implies --usb, so together with --port it is refused below as a second
            // link.
            options.usbDevice = value;
            options.usb = true;
        } else if (arg == QLatin1String("--quiet")) {
            options.quiet = true;
        } else if (arg == QLatin1String("--no-verify")) {
            options.verify = false;
        } else if (arg == QLatin1String("--verify-delay")) {
            // 0 is accepted and means no wait before reading back; only negative values and
            // non-numbers are refused.
            options.verifyDelay = value.toInt(&number);
            if (!number)
                return wrong(arg, notA(value, QCoreApplication::translate("CliCommands", "\"%1\" is not a number")));
            if (options.verifyDelay < 0)
                return wrong(arg, notA(value, QCoreApplication::translate(
                                                  "CliCommands", "\"%1\" is not a number of milliseconds, 0 or more")));
        } else if (arg == QLatin1String("--transcript")) {
            options.transcript = value;
        } else {
            // Anything else that starts with a dash is refused here, naming the command it was
            // given to.
            return wrong(arg, QCoreApplication::translate("CliCommands", "%1 has no such option").arg(command));
        }
    }
    if (!serial.port.isEmpty())
        options.serial = serial;
    // Exactly one link, and a file.
    if (!options.usb && !options.serial)
        return wrong(command, QCoreApplication::translate("CliCommands", "LINK is missing (--port DEVICE or --usb)"));
    if (options.usb && options.serial)
        return wrong(QStringLiteral("--port"),
                     QCoreApplication::translate("CliCommands", "only one link may be given, and --usb is given too"));
    if (options.file.isEmpty())
        return wrong(command, QCoreApplication::translate("CliCommands", "%1 is missing").arg(fileName(command)));
    return options;
}

// How --usb reaches the cutter: the driver library named, the device named (checked), or the
// device chosen in the window. False, having said why, for a device that is no valid choice.
bool resolveUsbRoute(LinkOptions &options)
{
    QString error;
    // With --usb-device its text is parsed and checked, and the window's stored choice is not read
    // at all.
    if (!options.usbDevice.isEmpty()) {
        const auto device = parseUsbDeviceChoice(options.usbDevice, error);
        if (!device) {
            usageError(QStringLiteral("--usb-device"), error);
            return false;
        }
        options.usbRoute.device = *device;
    } else {
        // Without --usb-device, the route the window stored in the user's Tessaro settings (INI
        // format) is used. A problem reading it is printed, but the command goes on with whatever
        // route readUsbRoute returned.
        const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tessaro"),
                                 QStringLiteral("Tessaro"));
        options.usbRoute = readUsbRoute(settings, error);
        if (!error.isEmpty())
            printError(error);
    }
    if (!options.usbDriver.isEmpty()) {
        // The driver library cannot be pointed at a device, so naming both is refused;
        // commandOptions then exits with Usage.
        if (!options.usbDevice.isEmpty()) {
            printError(QCoreApplication::translate("CliCommands",
                                                   "--usb-driver and --usb-device exclude each other: the "
                                                   "driver library cannot be told which device to use."));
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
    // Example: the bytes "OK", CR, LF and byte 7 become "OK\r\n\x07". Hex is lower case and padded
    // to two digits. A literal backslash is doubled, so it cannot be mistaken for the start of an
    // escape.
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

// One exchange's set-up: the link, progress, transcript and Ctrl+C. The tool's main() has made
// the application whose event loop the link runs in.
struct Session {
    // Every setting and connection of the link is made in start(), which must run before read() or
    // write().
    CutterLink link;
    // Ctrl+C stops the exchange: nothing more is sent, the port is closed and its lock removed.
    // SIGTERM (a shutdown, a service manager) and SIGHUP (the terminal went away) do the same.
    StopSignals stops{SIGINT, SIGTERM, SIGHUP};
    // Opened only when --transcript names a file, and then truncated, so an older transcript is
    // replaced, not appended to.
    QFile transcript;
    // Started in start(), so each transcript row is timed from the set-up of the exchange.
    QElapsedTimer clock;
    // Filled by the openFailed signal during the exchange; failure() prefers it when the outcome
    // is CannotOpen, because it carries the detail.
    QString openError;

    // Returns false, having printed why, only when the transcript cannot be opened; the caller
    // then exits with FileError before any byte is sent.
    bool start(const LinkOptions &options)
    {
        clock.start();
        QObject::connect(&stops, &StopSignals::caught, &link, &CutterLink::stop);
        // A USB connection is built only for a USB link, and serial settings are passed only when
        // --port was given; the parser ensures one of the two.
        if (options.usb)
            link.setUsbConnection(makeUsbConnection(options.usbRoute, link.usbWaitHook()));
        link.setUseUsb(options.usb);
        link.setVerifyAfterWrite(options.verify);
        link.setVerifyDelay(options.verifyDelay);
        if (options.serial)
            link.setSerialSettings(*options.serial);
        if (!options.quiet) {
            // Progress steps go to standard error, trimmed, so standard output stays free; --quiet
            // leaves this connection out.
            QObject::connect(&link, &CutterLink::stepChanged, [](const QString &step) { printError(step.trimmed()); });
        }
        QObject::connect(&link, &CutterLink::openFailed, [this](const QString &message, const QString &detail) {
            // A message that ends in a full stop gets a space, any other gets a colon. "Cannot
            // open port." with "busy" gives "Cannot open port. busy", while "Cannot open port"
            // gives "Cannot open port: busy".
            openError = message + (message.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(": ")) + detail;
        });
        if (!options.transcript.isEmpty()) {
            transcript.setFileName(options.transcript);
            if (!transcript.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                printError(QCoreApplication::translate("CliCommands", "Cannot write file \"%1\". %2")
                               .arg(options.transcript, transcript.errorString()));
                return false;
            }
            // Bytes are recorded only when a transcript file is given: sent bytes are marked " >
            // ", received ones " < ", and a stop of sending " ! ".
            QObject::connect(&link, &CutterLink::traffic, [this](bool sent, const QByteArray &bytes) {
                writeRow(sent ? " > " : " < ", escaped(bytes));
            });
            QObject::connect(&link, &CutterLink::sendingStopped, [this](const QString &reason) {
                writeRow(" ! ", "sending stopped: " + reason.toLocal8Bit());
            });
        }
        return true;
    }

    // One row holds the seconds since start() with three decimals, the direction and the text. A
    // sent "AB" 1.5 s after the start gives "1.500 > AB". Each row is flushed at once, so the file
    // holds every row up to the moment the exchange ends.
    void writeRow(const char *direction, const QByteArray &text)
    {
        transcript.write(QByteArray::number(static_cast<double>(clock.nsecsElapsed()) / 1e9, 'f', 3) + direction +
                         text + "\n");
        transcript.flush();
    }

    // Says why the exchange failed; the exit status: 1 for a write the cutter refused or holds
    // differently, or one refused for a text too long, 3 for the link. A Stop (Ctrl+C) says so too: the tool has no other way.
    int failure(const Outcome &outcome, const QString &what)
    {
        // A stop is checked first and counts as a link failure, whatever else the outcome holds.
        if (outcome.kind == Outcome::Kind::Stopped) {
            printError(what + QLatin1Char(' ') +
                       QCoreApplication::translate("CliCommands", "The exchange was stopped."));
            return LinkError;
        }
        // A revision mismatch or a text too long prints only its reason, without the "failed"
        // lead-in, and counts as invalid data.
        if (outcome.failure == Failure::RevisionMismatch || outcome.failure == Failure::TextTooLong) {
            printError(outcome.reason);
            return InvalidData;
        }
        // The message captured from openFailed is used only when it was emitted; otherwise the
        // outcome's own reason is printed below.
        if (outcome.failure == Failure::CannotOpen && !openError.isEmpty()) {
            printError(openError);
            return LinkError;
        }
        printError(what + QLatin1Char(' ') + outcome.reason);
        // The differences found when reading back are listed one per line, indented two spaces,
        // under the failure line.
        for (const QString &difference : outcome.differences)
            printError(QStringLiteral("  ") + difference);
        // Of the remaining failures, only a read-back that differs is invalid data; the others are
        // link failures.
        return outcome.failure == Failure::VerificationDiffers ? InvalidData : LinkError;
    }
};

// The options of read or write (`command`) with the USB route resolved; none where the command
// ends here instead, with `exit`: its usage was asked for, or the arguments are wrong.
std::optional<LinkOptions> commandOptions(const QString &command, const QStringList &args, int &exit)
{
    // Help is checked before parsing, so "read --help" shows the usage even without a link or a
    // file.
    if (asksForHelp(args)) {
        printUsage(QCoreApplication::translate("CliCommands", kLinkUsage));
        exit = Success;
        return std::nullopt;
    }
    auto options = parseOptions(command, args);
    // The USB route is resolved only for a USB link; a failure in either step ends the command
    // with Usage, its reason already printed.
    if (!options || (options->usb && !resolveUsbRoute(*options))) {
        exit = Usage;
        return std::nullopt;
    }
    return options;
}

} // namespace

int readCommand(const QStringList &args)
{
    int exit = Success;
    const auto options = commandOptions(QStringLiteral("read"), args, exit);
    if (!options)
        return exit;
    Session session;
    // The session is started only after the options were accepted, so a bad argument never touches
    // the link or the transcript.
    if (!session.start(*options))
        return FileError;
    QByteArray text;
    const Outcome outcome = session.link.read(text);
    if (!outcome.done())
        return session.failure(outcome, QCoreApplication::translate("CliCommands", "Reading from the cutter failed."));
    // The cutter's answer is parsed as a file's contents would be; if it is no language text, it
    // is shown in the error and OUT is not written.
    BuildResult built = buildDocument(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), true);
    if (!built.document) {
        //: where a language text that is not valid came from, in place of a file's name
        printInvalidData(QCoreApplication::translate("CliCommands", "the cutter's answer"), text);
        return InvalidData;
    }
    // The second field is initNewField, as in the save command, so each item's new text starts as
    // its custom text. OUT is written only after both the read and the parse succeeded.
    const FileResult saved = saveCustomFile(*built.document, options->file, SaveOptions{false, true});
    if (!saved.ok()) {
        printError(saved.error);
        return FileError;
    }
    return Success;
}

int writeCommand(const QStringList &args)
{
    int exit = Success;
    const auto options = commandOptions(QStringLiteral("write"), args, exit);
    if (!options)
        return exit;
    // The file is opened before the session starts, so an unreadable or invalid file fails with
    // its own status before the link is touched.
    const Opened loaded = openDocument(options->file);
    if (!loaded.document)
        return loaded.status;
    Session session;
    if (!session.start(*options))
        return FileError;
    const Outcome outcome = session.link.write(*loaded.document);
    if (!outcome.done())
        return session.failure(outcome, QCoreApplication::translate("CliCommands", "Writing to the cutter failed."));
    // The closing line goes to standard error and says "verified" only when reading back was on.
    if (!options->quiet) {
        const int items = loaded.document->itemCount();
        printError(
            options->verify
                ? QCoreApplication::translate("CliCommands", "Custom language written and verified: %n items.", nullptr,
                                              items)
                : QCoreApplication::translate("CliCommands", "Custom language written: %n items.", nullptr, items));
    }
    return Success;
}
