// cutter-sim: a simulated Kalda vinyl cutter on a pseudo-terminal and, through libKaldaUSB,
// on USB. Tessaro's link is tested against it; run it with --help for what it does.

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QStringList>

#include "conversation.h"
#include "cutter.h"
#include "default_languages.h"
#include "log.h"
#include "menu_file.h"
#include "options.h"
#include "serial_line.h"
#include "signal_watch.h"
#include "umockdev_port.h"
#include "usb_port.h"

namespace {

// Usage covers bad arguments and a fault naming no item; InvalidData covers a bad menu file and
// counted violations; NoInput covers an unreadable menu file; SystemFailure covers a link that
// cannot be set up.
enum Exit { Success = 0, Usage = 64, InvalidData = 65, NoInput = 66, SystemFailure = 71 };

// The flush sends the line out at once rather than leaving it in stdout's buffer until the event
// loop ends.
void announce(const char *what, const QString &path)
{
    std::printf("%s %s\n", what, path.toLocal8Bit().constData());
    std::fflush(stdout);
}

// status matters only when menu is empty; a loaded menu always comes with Success.
struct LoadedMenu {
    std::optional<CutterMenu> menu;
    int status = Success;
};

// An empty path means the built-in menu. For a file, an unreadable one maps to NoInput and any
// other refusal to InvalidData, while notes such as cut texts are only logged, prefixed with the
// path.
LoadedMenu loadMenu(const SimOptions &options)
{
    if (options.languagesPath.isEmpty())
        return {builtInMenu()};
    MenuFileRead read = readMenuFile(options.languagesPath);
    if (!read.menu) {
        logLine(read.error);
        return {std::nullopt,
                read.failure == MenuFileRead::Failure::Unreadable ? NoInput : InvalidData};
    }
    for (const std::string &note : read.notes)
        logLine(options.languagesPath.toLocal8Bit().toStdString() + ": " + note);
    return {std::move(read.menu)};
}

int runSimulator(QCoreApplication &app, const SimOptions &options)
{
    LoadedMenu loaded = loadMenu(options);
    if (!loaded.menu)
        return loaded.status;
    // An item number equal to the item count passes; only larger ones are refused, so with 40
    // items keep-old-item=41 ends the run with Usage.
    if (const auto item = options.faults.keepOldItem; item && *item > itemCount(*loaded.menu)) {
        logLine("the fault keep-old-item=" + std::to_string(*item) + " names no item: the " +
                "languages have " + std::to_string(itemCount(*loaded.menu)) + " items");
        return Usage;
    }

    // A program that goes away in the middle of a reply must not end the cutter.
    std::signal(SIGPIPE, SIG_IGN);

    // The same strictness goes to the cutter and to every Conversation built below.
    const bool strict = !options.lenient;
    // The menu is moved out here; loaded is not used again.
    Cutter cutter(std::move(*loaded.menu),
                  CutterSettings{options.revision, options.model, options.savePath,
                                 options.faults, strict, options.verbose});
    QString error;
    // The serial link is always opened, and its failure ends the run before any USB link is set
    // up.
    SerialLine serial(options.baud, options.linkPath, options.pacedReading);
    if (!serial.open(error)) {
        logLine(error.toLocal8Bit().toStdString());
        return SystemFailure;
    }
    // Each link gets its own Conversation, and all of them share the one Cutter. The reply
    // callbacks capture locals of this function, which live until app.exec returns.
    Conversation serialTalk(cutter, LinkKind::Serial, strict, options.quietMs,
                            [&serial](const Reply &reply) { serial.send(reply); });
    QObject::connect(&serial, &SerialLine::received, &serialTalk, &Conversation::receive);
    QObject::connect(&serial, &SerialLine::closed, &serialTalk, &Conversation::linkClosed);
    // When the line is reopened, its new path is announced in the same form as at the start.
    QObject::connect(&serial, &SerialLine::reopened, &serial,
                     [](const QString &path) { announce("serial", path); });

    std::unique_ptr<UsbPort> usb;
    std::unique_ptr<Conversation> usbTalk;
    // The socket link exists only when a socket path is given; the port also gets a way to ask the
    // cutter how many commands it has taken.
    if (!options.usbSocketPath.isEmpty()) {
        usb = std::make_unique<UsbPort>(options.usbSocketPath, options.faults.shortUsbWriteFrom,
                                        [&cutter] { return cutter.commandsTaken(); },
                                        options.usbSplit, options.usbSplitPauseMs);
        usb->setSplitAfterCr(options.usbSplitAfterCr);
        if (!usb->listen(error)) {
            logLine(error.toLocal8Bit().toStdString());
            return SystemFailure;
        }
        // The Conversation is made only after listen succeeds, so a failed listen leaves nothing
        // connected.
        usbTalk = std::make_unique<Conversation>(
            cutter, LinkKind::Usb, strict, options.quietMs,
            [port = usb.get()](const Reply &reply) { port->send(reply); });
        QObject::connect(usb.get(), &UsbPort::received, usbTalk.get(), &Conversation::receive);
        QObject::connect(usb.get(), &UsbPort::closed, usbTalk.get(), &Conversation::linkClosed);
    }

    std::unique_ptr<UmockdevPort> emulated;
    std::unique_ptr<Conversation> emulatedTalk;
    // The emulated USB device takes its split, pause and fault settings through one Setup, which
    // is moved into the port.
    if (options.umockdev) {
        UmockdevPort::Setup setup;
        setup.cutters = options.umockdevCutters;
        setup.split = options.usbSplit;
        setup.pauseMs = options.usbSplitPauseMs;
        setup.refuseClaim = options.faults.usbClaimBusy;
        setup.stallFrom = options.faults.shortUsbWriteFrom;
        setup.unplugFrom = options.faults.usbUnplugFrom;
        setup.commandsTaken = [&cutter] { return cutter.commandsTaken(); };
        setup.haltFrom = options.faults.usbHaltFrom;
        setup.splitAfterCr = options.usbSplitAfterCr;
        setup.adapter = options.umockdevAdapter;
        setup.vendor = options.umockdevVendor;
        setup.product = options.umockdevProduct;
        emulated = std::make_unique<UmockdevPort>(std::move(setup));
        if (!emulated->create(error)) {
            logLine(error.toLocal8Bit().toStdString());
            return SystemFailure;
        }
        emulatedTalk = std::make_unique<Conversation>(
            cutter, LinkKind::Usb, strict, options.quietMs,
            [port = emulated.get()](const Reply &reply) { port->send(reply); });
        QObject::connect(emulated.get(), &UmockdevPort::received, emulatedTalk.get(),
                         &Conversation::receive);
        QObject::connect(emulated.get(), &UmockdevPort::closed, emulatedTalk.get(),
                         &Conversation::linkClosed);
    }

    // Protocol violations make the end a failure, whatever else went well.
    const auto exitStatus = [&cutter](bool ok) {
        // Violations are counted by the one Cutter across every link, so any of them turns even a
        // good end into InvalidData.
        const int violations = cutter.violations();
        if (violations > 0)
            logLine(std::to_string(violations) + " protocol violation" +
                    (violations == 1 ? " was" : "s were") + " counted");
        return ok && violations == 0 ? Success : InvalidData;
    };
    // A termination request passes true, so the exit status then depends only on the violation
    // count.
    SignalWatch termination;
    QObject::connect(&termination, &SignalWatch::terminationRequested, &app,
                     [&] { app.exit(exitStatus(true)); });
    // With this option the run ends at the first finished write; a write that was not taken gives
    // InvalidData.
    if (options.exitAfterWrite) {
        QObject::connect(&cutter, &Cutter::writeFinished, &app,
                         [&](bool taken) { app.exit(exitStatus(taken)); });
    }

    // The announcements come only after every link is set up, in the order serial, usb, umockdev,
    // just before the event loop starts.
    announce("serial", serial.devicePath());
    if (usb)
        announce("usb", options.usbSocketPath);
    if (emulated)
        announce("umockdev", emulated->rootDir());
    return app.exec();
}

} // namespace

// The program name is dropped before parsing. Help is checked before version, and both print to
// stdout and end with Success. A parse error prints the error, an empty line and the usage to
// stderr and ends with Usage.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    const ParsedArguments parsed = parseArguments(arguments);
    if (parsed.help) {
        std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
        return Success;
    }
    if (parsed.version) {
        std::fputs("cutter-sim " TESSARO_VERSION "\n", stdout);
        return Success;
    }
    if (!parsed.options) {
        logLine(parsed.error.toLocal8Bit().toStdString());
        std::fputc('\n', stderr);
        std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
        return Usage;
    }
    return runSimulator(app, *parsed.options);
}
