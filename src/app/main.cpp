// Tessaro: one main window per user; a second start brings the running one to the front.

#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app_settings.h"
#include "document/file_io.h"
#include "i18n/program_language.h"
#include "main_window.h"
#include "prompter.h"
#include "single_instance.h"
#include "splash.h"
#include "link/stop_signals.h"

namespace {

constexpr const char *kUsage = QT_TRANSLATE_NOOP(
    "Tessaro",
    "Usage: tessaro [FILE]\n"
    "\n"
    "Tessaro edits the custom front-panel menu language of Kalda vinyl cutters.\n"
    "FILE is a custom menu file (.cmf) to open; when Tessaro already runs, its window comes to\n"
    "the front instead and FILE is not opened.\n"
    "\n"
    "Options:\n"
    "  --help     show this text\n"
    "  --version  show the version\n");

// Answered before the application starts, so they work without a display.
std::optional<int> answerInformationOption(int argc, char *argv[])
{
    if (argc != 2)
        return std::nullopt;
    const std::string_view option = argv[1];
    if (option == "--version") {
        std::printf("tessaro %s\n", TESSARO_VERSION);
        return 0;
    }
    if (option == "--help" || option == "-h") {
        // In the language of LANGUAGE, LC_MESSAGES or LANG; the settings are the window's.
        int applicationArgc = 1;
        char *applicationArgv[] = {argv[0], nullptr};
        QCoreApplication application(applicationArgc, applicationArgv);
        installTranslations(application, QLocale::system());
        std::fputs(QCoreApplication::translate("Tessaro", kUsage).toLocal8Bit().constData(), stdout);
        return 0;
    }
    return std::nullopt;
}

// A program that cannot start says why, on standard error for a terminal and in a box for the
// desktop, and ends with a status that says it failed.
int startupFailed(const QString &reason)
{
    const QString cannotStart = QCoreApplication::translate("Tessaro", "Tessaro cannot start.");
    std::fprintf(stderr, "%s %s\n", cannotStart.toLocal8Bit().constData(), reason.toLocal8Bit().constData());
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tessaro"), cannotStart, QMessageBox::Ok);
    box.setInformativeText(reason);
    box.exec();
    return 1;
}

// The files named on the command line, as their bytes name them (Qt's own list of arguments is
// decoded in a way that changes a name that is not UTF-8). A name that cannot be taken so is
// said in a box, and then no file is opened rather than another one.
QStringList fileArguments(int argc, char *argv[])
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const std::optional<QString> name = fileNameFromBytes(bytes);
        if (!name) {
            const QString reason = QCoreApplication::translate("Tessaro", "The name %1 is not UTF-8, the only "
                                                                          "encoding of file names that Tessaro "
                                                                          "takes; rename the file.")
                                       .arg(printableName(bytes));
            std::fprintf(stderr, "%s\n", reason.toLocal8Bit().constData());
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Tessaro"), reason, QMessageBox::Ok);
            box.exec();
            return {};
        }
        files << *name;
    }
    return files;
}

int runWindow(QApplication &app, SingleInstance &instance, const QStringList &files);

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = answerInformationOption(argc, argv))
        return *status;
    // A pipe whose other end went away (the USB driver library's) is a failure the link reports;
    // the signal would end the program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    ignoreFileSizeSignal();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    QApplication::setOrganizationName(QStringLiteral("Tessaro"));
    QApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    // The desktop entry's name, so that Wayland shells find its icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("tessaro"));
    installTranslations(app, programLocale(readProgramOptions(*openSettings()).programLanguage));

    SingleInstance instance;
    if (!instance.claim()) {
        if (!instance.failure().isEmpty())
            return startupFailed(instance.failure());
        // Another copy runs: it comes to the front, and a file named here is not opened.
        QString problem;
        if (!SingleInstance::askRunningCopyToRaise(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"), &problem)) {
            return startupFailed(QCoreApplication::translate("Tessaro", "Tessaro is running already, but the "
                                                                        "running copy cannot be reached (%1). If "
                                                                        "it does not respond, end it and start "
                                                                        "Tessaro again.")
                                     .arg(problem));
        }
        return 0;
    }
    // QApplication has taken its own options out of argv by now.
    const QStringList files = fileArguments(argc, argv);
    try {
        return runWindow(app, instance, files);
    } catch (const std::exception &error) {
        return startupFailed(QString::fromLocal8Bit(error.what()));
    }
}

namespace {

int runWindow(QApplication &app, SingleInstance &instance, const QStringList &files)
{
    SplashScreen splash;
    splash.show();
    QCoreApplication::processEvents();

    MainWindow window(std::make_unique<WidgetPrompter>(), files);
    window.setSplash(&splash);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window, [&window](const QString &token) {
        // Qt's Wayland support activates with the token in the environment and then drops it;
        // under X11 the variable means nothing.
        if (!token.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", token.toLatin1());
        if (window.isMinimized())
            window.showNormal();
        window.show();
        window.raise();
        window.activateWindow();
    });
    // A logout, a shutdown or the terminal going away stops the link and closes the window as
    // Exit does.
    const auto termination = endSessionOnSignals(window);
    window.show();
    splash.raise();
    return app.exec();
}

} // namespace
