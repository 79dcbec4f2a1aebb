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
#include "document/custom_menu_file.h"
#include "languages.h"
#include "log.h"
#include "options.h"
#include "serial_line.h"
#include "signal_watch.h"
#include "usb_port.h"

namespace {

enum Exit { Success = 0, Usage = 64, InvalidData = 65, NoInput = 66, SystemFailure = 71 };

void announce(const char *what, const QString &path)
{
    std::printf("%s %s\n", what, path.toLocal8Bit().constData());
    std::fflush(stdout);
}

struct LoadedLanguages {
    std::optional<CutterLanguages> languages;
    int status = Success;
};

LoadedLanguages loadLanguages(const SimOptions &options)
{
    const std::string revisionLine = "MD" + options.revision;
    if (options.languagesPath.isEmpty())
        return {CutterLanguages::builtIn(revisionLine)};
    const LoadResult loaded = loadCustomFile(options.languagesPath, false);
    if (!loaded.error.isEmpty()) {
        logLine(loaded.error.toLocal8Bit().toStdString());
        return {std::nullopt, NoInput};
    }
    if (!loaded.document) {
        logLine(options.languagesPath.toLocal8Bit().toStdString() + " holds no valid languages");
        return {std::nullopt, InvalidData};
    }
    return {CutterLanguages::fromDocument(*loaded.document, revisionLine)};
}

int runSimulator(QCoreApplication &app, const SimOptions &options)
{
    LoadedLanguages loaded = loadLanguages(options);
    if (!loaded.languages)
        return loaded.status;

    // A program that goes away in the middle of a reply must not end the cutter.
    std::signal(SIGPIPE, SIG_IGN);

    Cutter cutter(std::move(*loaded.languages),
                  CutterSettings{options.revision, options.model, options.savePath,
                                 options.faults, options.verbose});
    QString error;
    SerialLine serial(options.baud, options.linkPath);
    if (!serial.open(error)) {
        logLine(error.toLocal8Bit().toStdString());
        return SystemFailure;
    }
    Conversation serialTalk(cutter, LinkKind::Serial, options.quietMs,
                            [&serial](const Reply &reply) { serial.send(reply); });
    QObject::connect(&serial, &SerialLine::received, &serialTalk, &Conversation::receive);
    QObject::connect(&serial, &SerialLine::closed, &serialTalk, &Conversation::linkClosed);
    QObject::connect(&serial, &SerialLine::reopened, &serial,
                     [](const QString &path) { announce("serial", path); });

    std::unique_ptr<UsbPort> usb;
    std::unique_ptr<Conversation> usbTalk;
    if (!options.usbSocketPath.isEmpty()) {
        usb = std::make_unique<UsbPort>(options.usbSocketPath, options.faults.shortUsbWriteFrom,
                                        [&cutter] { return cutter.commandsTaken(); });
        if (!usb->listen(error)) {
            logLine(error.toLocal8Bit().toStdString());
            return SystemFailure;
        }
        usbTalk = std::make_unique<Conversation>(
            cutter, LinkKind::Usb, options.quietMs,
            [port = usb.get()](const Reply &reply) { port->send(reply); });
        QObject::connect(usb.get(), &UsbPort::received, usbTalk.get(), &Conversation::receive);
        QObject::connect(usb.get(), &UsbPort::closed, usbTalk.get(), &Conversation::linkClosed);
    }

    SignalWatch termination;
    QObject::connect(&termination, &SignalWatch::terminationRequested, &app,
                     [&app] { app.exit(Success); });
    if (options.exitAfterWrite) {
        QObject::connect(&cutter, &Cutter::writeTaken, &app,
                         [&app](bool accepted) { app.exit(accepted ? Success : InvalidData); });
    }

    announce("serial", serial.devicePath());
    if (usb)
        announce("usb", options.usbSocketPath);
    return app.exec();
}

} // namespace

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
    if (!parsed.options) {
        logLine(parsed.error.toLocal8Bit().toStdString());
        std::fputc('\n', stderr);
        std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
        return Usage;
    }
    return runSimulator(app, *parsed.options);
}
