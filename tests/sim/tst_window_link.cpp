// The window's Read From Cutter, Write To Cutter, Stop and port setup against cutter-sim.

#include <QAction>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "../fake_prompter.h"
#include "link/cutter_link.h"
#include "link/kalda_usb.h"
#include "main_window.h"
#include "sim_harness.h"

class TestWindowLink final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { KaldaUsbLibrary::setLibraryFile(kUsbLibraryPath); }
    void init();
    void cleanup() { form_.reset(); }
    void readBuildsAnUntitledDocument();
    void writeBackAndRevisionMismatch();
    void stopDuringAReadChangesNothing();
    void portThatCannotBeOpened();
    void portSetupAndUsbDetection();

private:
    void makeForm(const QString &port, bool autoUsb = false);
    QAction *action(const char *name) const { return form_->findChild<QAction *>(QLatin1String(name)); }
    QString panel(int index) const
    {
        return form_->findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(index))->text();
    }

    std::unique_ptr<QTemporaryDir> dir_;
    FakePrompter::Log log_;
    std::unique_ptr<MainWindow> form_;
};

void TestWindowLink::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_->path());
    log_ = {};
}

void TestWindowLink::makeForm(const QString &port, bool autoUsb)
{
    {
        const auto settings = openSettings();
        settings->setValue(QStringLiteral("ComPort1/Port"), port);
        settings->setValue(QStringLiteral("ComPort1/BaudRate"), QStringLiteral("115200"));
        settings->setValue(QStringLiteral("ComPort1/FlowControl"), QStringLiteral("None"));
        settings->setValue(QStringLiteral("Main/Auto USB"), autoUsb ? QStringLiteral("1") : QStringLiteral("0"));
    }
    form_ = std::make_unique<MainWindow>(std::make_unique<FakePrompter>(log_));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestWindowLink::readBuildsAnUntitledDocument()
{
    Simulator sim({QStringLiteral("--baud"), kFastBaud});
    QVERIFY(sim.ready());
    makeForm(sim.devicePath());
    QCOMPARE(panel(3), QStringLiteral(" %1:115200,N,8,1,N").arg(sim.devicePath()));
    QVERIFY(form_->openCustomFile(QStringLiteral(TESSARO_TEST_DATA "/worked_example.cmf")));
    action("ToolsReadCutter")->trigger();
    QVERIFY(log_.errors.isEmpty());
    QCOMPARE(form_->document().rootText(), std::string("MD2.04"));
    QVERIFY(form_->document().groupCount() >= 20);
    QVERIFY(form_->fileName().isEmpty());
    QCOMPARE(form_->windowTitle(), QStringLiteral("Tessaro"));
    QVERIFY(!form_->isModified());
    QVERIFY(!form_->isBusy());
    QCOMPARE(panel(0), QStringLiteral(" Ready"));
    QVERIFY(panel(1).isEmpty() || panel(1).startsWith(QLatin1Char(' ')));
    QVERIFY(action("ToolsWriteCutter")->isEnabled());
}

void TestWindowLink::writeBackAndRevisionMismatch()
{
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    Simulator sim({QStringLiteral("--baud"), kFastBaud, QStringLiteral("--save"), saved});
    QVERIFY(sim.ready());
    makeForm(sim.devicePath());
    action("ToolsReadCutter")->trigger();
    action("ToolsWriteCutter")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 5000);
    QVERIFY(log_.messages.isEmpty());

    // A document of another firmware is refused with the error dialog.
    QVERIFY(form_->openCustomFile(QStringLiteral(TESSARO_TEST_DATA "/worked_example.cmf")));
    action("ToolsWriteCutter")->trigger();
    QCOMPARE(log_.messages.size(), 1);
    QVERIFY(log_.messages.constFirst().startsWith(
        QStringLiteral("Error: The custom menu data is not valid for this rom revision !")));
    QVERIFY(log_.messages.constFirst().contains(QStringLiteral("MD100")));
    QCOMPARE(panel(0), QStringLiteral(" Ready"));
}

void TestWindowLink::stopDuringAReadChangesNothing()
{
    Simulator sim({QStringLiteral("--baud"), QStringLiteral("9600")});
    QVERIFY(sim.ready());
    makeForm(sim.devicePath());
    QVERIFY(form_->openCustomFile(QStringLiteral(TESSARO_TEST_DATA "/worked_example.cmf")));
    bool busyMeanwhile = false;
    bool closeRefused = false;
    QTimer::singleShot(600, form_.get(), [&] {
        busyMeanwhile = form_->isBusy() && panel(0) == QStringLiteral(" Busy") &&
                        action("ToolsStop")->isEnabled() && !action("FileOpen")->isEnabled();
        closeRefused = !form_->close();
        action("ToolsStop")->trigger();  // Esc
    });
    action("ToolsReadCutter")->trigger();
    QVERIFY(busyMeanwhile);
    QVERIFY(closeRefused);
    QVERIFY(log_.messages.isEmpty());
    QVERIFY(log_.errors.isEmpty());
    QCOMPARE(form_->document().rootText(), std::string("MD100"));  // the tree is unchanged
    QCOMPARE(form_->windowTitle(), QStringLiteral("worked_example.cmf - Tessaro"));
    QCOMPARE(panel(0), QStringLiteral(" Ready"));
    QVERIFY(!form_->isBusy());
}

void TestWindowLink::portThatCannotBeOpened()
{
    makeForm(QStringLiteral("/dev/no-such-cutter"));
    action("ToolsReadCutter")->trigger();
    QCOMPARE(log_.errors, QStringList{"Access to communicationsport denied"});
    QVERIFY(log_.details.constFirst().contains(QStringLiteral("/dev/no-such-cutter")));
    QCOMPARE(panel(0), QStringLiteral(" Ready"));
    QCOMPARE(form_->document().nodeCount(), 1);
}

void TestWindowLink::portSetupAndUsbDetection()
{
    Simulator sim({QStringLiteral("--baud"), kFastBaud}, true);
    QVERIFY(sim.ready());
    qputenv("KALDA_USB_SOCKET", "/nonexistent");
    makeForm(QStringLiteral("COM1"), true);
    // Choosing another port and Xon/Xoff in the dialog.
    SerialSettings chosen;
    chosen.port = QStringLiteral("COM2");
    chosen.baudRate = 19200;
    chosen.flow = FlowPreset::XonXoff;
    log_.port = Prompter::PortChoice{chosen, false};
    action("ConfigPort")->trigger();
    QVERIFY(!log_.usbOffered);
    QCOMPARE(panel(3), QStringLiteral(" COM2:19200,N,8,1,S"));

    // With the cutter on USB, Auto USB reads over it.
    qputenv("KALDA_USB_SOCKET", sim.socketPath().toLocal8Bit());
    action("ToolsReadCutter")->trigger();
    QVERIFY2(log_.errors.isEmpty(), qPrintable(log_.errors.join(QLatin1Char('\n'))));
    QCOMPARE(panel(3), QStringLiteral(" USB"));
    QCOMPARE(form_->document().rootText(), std::string("MD2.04"));
    QVERIFY(!action("ConfigAutoBaud")->isEnabled());
    log_.port = std::nullopt;
    action("ConfigPort")->trigger();
    QVERIFY(log_.usbOffered);

    // The serial settings are kept for the next run.
    form_.reset();
    QCOMPARE(readSerialSettings(*openSettings()).port, QStringLiteral("COM2"));
}

QTEST_MAIN(TestWindowLink)
#include "tst_window_link.moc"
