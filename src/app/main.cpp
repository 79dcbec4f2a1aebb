// Tessaro: one main window per user; a second start brings the running one to the front.

#include <QApplication>
#include <QTimer>

#include "main_window.h"
#include "prompter.h"
#include "single_instance.h"
#include "splash.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    QApplication::setOrganizationName(QStringLiteral("Tessaro"));
    QApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));

    SingleInstance instance;
    if (!instance.claim()) {
        // Another copy runs: it comes to the front, and a file named here is not opened.
        SingleInstance::askRunningCopyToRaise();
        return 0;
    }

    SplashScreen splash;
    splash.show();
    QCoreApplication::processEvents();

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    MainWindow window(std::make_unique<WidgetPrompter>(), arguments);
    window.setSplash(&splash);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window, [&window] {
        if (window.isMinimized())
            window.showNormal();
        window.show();
        window.raise();
        window.activateWindow();
    });
    window.show();
    splash.raise();
    return app.exec();
}
