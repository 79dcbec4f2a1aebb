// The window's start as main() makes it: the splash, then the window with the file named on the
// command line.

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "main_window.h"
#include "prompter.h"
#include "splash.h"

class TestStartup final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void errorBoxOfTheStartIsNotCoveredBySplash_data();
    void errorBoxOfTheStartIsNotCoveredBySplash();
};

void TestStartup::errorBoxOfTheStartIsNotCoveredBySplash_data()
{
    QTest::addColumn<QString>("file");  // below the test's folder
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("a folder") << "folder.cmf" << QByteArray();
    QTest::newRow("not a language text") << "garbage.cmf" << QByteArray("\x01\x02 garbage >");
}

// The box about the file named on the command line comes while the splash would still stand,
// on top of everything: the splash goes first, and the box can be answered.
void TestStartup::errorBoxOfTheStartIsNotCoveredBySplash()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("config")));
    const QString path = dir.filePath(file);
    if (content.isEmpty()) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile garbage(path);
        QVERIFY(garbage.open(QIODevice::WriteOnly) && garbage.write(content) == content.size());
    }

    SplashScreen splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // The box is modal and waits for an answer: a timer looks at it and answers.
    bool boxSeen = false;
    bool splashWithBox = true;
    bool boxEnabled = false;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (!box || !box->isVisible())
                continue;
            boxSeen = true;
            splashWithBox = splash.isVisible();
            boxEnabled = box->isEnabled() && box->button(QMessageBox::Ok) && box->button(QMessageBox::Ok)->isEnabled();
            box->button(QMessageBox::Ok)->click();
        }
    });
    look.start(50);
    MainWindow window(std::make_unique<WidgetPrompter>(), {path});
    window.setSplash(&splash);
    window.show();
    splash.raise();
    QTRY_VERIFY_WITH_TIMEOUT(boxSeen, 10000);
    QVERIFY(!splashWithBox);
    QVERIFY(boxEnabled);
    QTRY_VERIFY_WITH_TIMEOUT(window.isEnabled(), 10000);
    QVERIFY(!splash.isVisible());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
