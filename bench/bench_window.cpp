// Times what a user waits for at the window: from the start of the process to the main window
// on screen, and from File > Open of a 20,000-item file to the tree drawn. Run it on a real X
// server (scripts/bench-window runs it under Xvfb); it prints one line per figure.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "generated_document.h"
#include "file_controller.h"
#include "main_window.h"
#include "silent_prompter.h"

namespace {

// Milliseconds since the kernel started this process, from /proc/self/stat (field 22, in clock
// ticks after boot) and the boot-time clock: covers loading the program and its libraries.
double MillisecondsSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(content.substr(content.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        fields >> field;
    const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - startSeconds) * 1000.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir config;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());

    MainWindow window(std::make_unique<SilentPrompter>());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    std::printf("start to first window shown: %.0f ms (process start, libraries and all)\n",
                MillisecondsSinceProcessStart());

    const QString path = config.filePath(QStringLiteral("big.cmf"));
    QFile file(path);
    const std::string bytes = GenerateCustomMenuFile(20000);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0)
        return 1;
    file.close();

    auto *tree = window.findChild<QTreeView *>(QStringLiteral("TreeView1"));
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        if (!window.files().openCustomFile(path))
            return 1;
        tree->expandAll();  // the worst case: every one of the 21,006 rows laid out
        tree->repaint();
        QCoreApplication::processEvents();
        const double opened = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        // Responsive: an event posted now is handled within this time.
        clock.restart();
        bool handled = false;
        QMetaObject::invokeMethod(&app, [&] { handled = true; }, Qt::QueuedConnection);
        while (!handled)
            QCoreApplication::processEvents();
        std::printf("open of 20,000 items to tree drawn (all groups expanded): %.1f ms; next event after %.2f ms\n",
                    opened, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return 0;
}
