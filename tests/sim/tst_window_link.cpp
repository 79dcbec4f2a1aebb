// The window's Read From Cutter, Write To Cutter, Stop and port setup against cutter-sim.

#include <csignal>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include "../fake_prompter.h"
#include "document/custom_menu_file.h"
#include "editing/find_dialog.h"
#include "editing/kanji_keyboard.h"
#include "link/cutter_link.h"
#include "link/stop_signals.h"
#include "edit_controller.h"
#include "file_controller.h"
#include "link/cutter_link.h"
#include "link_controller.h"
#include "main_window.h"
#include "editing/document_model.h"
#include "session/document_session.h"
#include "sim_harness.h"

class TestWindowLink final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { form_.reset(); }
    void readBuildsAnUntitledDocument();
    void writeBackAndRevisionMismatch();
    void aTooLongTextIsNotSent();
    void failuresAreShown_data();
    void failuresAreShown();
    void busyChangesNothing();
    void stopDuringAReadChangesNothing();
    void portThatCannotBeOpened();
    void terminationStopsTheLinkThenCloses();
    void aChosenDeviceIsACutterFromThenOn();
    void portSetupAndUsbDetection();

private:
    void makeForm(const QString &port, bool autoUsb = false);
    // A window that has read the document of a simulated cutter that saves what is written to
    // it in `saved`; none when the simulator does not start.
    std::unique_ptr<Simulator> readFromSavingSimulator(const QString &saved);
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
        settings->setValue(QStringLiteral("Main/Verify delay"), QStringLiteral("100"));
        // USB goes through the simulated driver library, named as a user names the maker's.
        settings->setValue(QStringLiteral("Main/USB driver"), kUsbLibraryPath);
    }
    form_ = std::make_unique<MainWindow>(std::make_unique<FakePrompter>(log_));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

std::unique_ptr<Simulator> TestWindowLink::readFromSavingSimulator(const QString &saved)
{
    auto sim = std::make_unique<Simulator>(QStringList{QStringLiteral("--baud"), kFastBaud, QStringLiteral("--save"), saved});
    if (!sim->ready())
        return nullptr;
    makeForm(sim->devicePath());
    action("ToolsReadCutter")->trigger();
    return sim;
}

void TestWindowLink::readBuildsAnUntitledDocument()
{
    Simulator sim({QStringLiteral("--baud"), kFastBaud});
    QVERIFY(sim.ready());
    makeForm(sim.devicePath());
    QCOMPARE(panel(3), QStringLiteral(" %1:115200,N,8,1,N").arg(QFileInfo(sim.devicePath()).fileName()));
    QVERIFY(form_->files().openCustomFile(QStringLiteral(TESSARO_TEST_DATA "/worked_example.cmf")));
    form_->activateWindow();
    form_->findChild<QTreeView *>(QStringLiteral("TreeView1"))->setFocus();
    QTRY_VERIFY(form_->findChild<QTreeView *>(QStringLiteral("TreeView1"))->hasFocus());
    action("ToolsReadCutter")->trigger();
    QVERIFY(log_.errors.isEmpty());
    QCOMPARE(form_->session().document().rootText(), std::string("MD2.04"));
    QVERIFY(form_->session().document().groupCount() >= 20);
    QVERIFY(form_->session().fileName().isEmpty());
    QCOMPARE(form_->windowHandle()->title(), QStringLiteral("Tessaro"));
    QVERIFY(!form_->session().isModified());
    QVERIFY(!form_->session().isBusy());
    QCOMPARE(panel(0), QStringLiteral(" Ready"));
    // The keyboard is back in the tree, where it was before the read: the arrow keys work.
    auto *tree = form_->findChild<QTreeView *>(QStringLiteral("TreeView1"));
    QCOMPARE(QApplication::focusWidget(), tree);
    QVERIFY(panel(1).isEmpty() || panel(1).startsWith(QLatin1Char(' ')));
    QVERIFY(action("ToolsWriteCutter")->isEnabled());

    // The untitled document is saved under a name the user gives: Ctrl+S asks for one.
    QVERIFY(action("FileSave")->isEnabled());
    log_.paths = {dir_->filePath(QStringLiteral("cutter.cmf"))};
    QTest::keyClick(tree, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(log_.fileDialogs, QStringList{"Save Custom Menu File As"});
    QVERIFY(QFileInfo(dir_->filePath(QStringLiteral("cutter.cmf"))).size() > 0);
    QCOMPARE(form_->windowHandle()->title(), QStringLiteral("cutter.cmf - Tessaro"));
    QVERIFY(!action("FileSave")->isEnabled());
}

void TestWindowLink::writeBackAndRevisionMismatch()
{
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    const auto sim = readFromSavingSimulator(saved);
    QVERIFY(sim);
    action("ToolsWriteCutter")->trigger();
    QVERIFY(QFile::exists(saved));
    QVERIFY(log_.messages.isEmpty());
    QVERIFY(log_.errors.isEmpty());
    QCOMPARE(panel(1), QStringLiteral(" Custom language written and verified: 213 items."));

    // A document of another firmware is refused with the error dialog.
    QVERIFY(form_->files().openCustomFile(QStringLiteral(TESSARO_TEST_DATA "/worked_example.cmf")));
    action("ToolsWriteCutter")->trigger();
    QCOMPARE(log_.messages.size(), 1);
    QVERIFY(log_.messages.constFirst().startsWith(
        QStringLiteral("Error: The custom menu data is not valid for this rom revision !")));
    QVERIFY(log_.messages.constFirst().contains(QStringLiteral("MD100")));
    QCOMPARE(panel(0), QStringLiteral(" Ready"));
}

void TestWindowLink::aTooLongTextIsNotSent()
{
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    const auto sim = readFromSavingSimulator(saved);
    QVERIFY(sim);
    DocumentSession &session = form_->session();
    const Document &document = session.document();
    int node = 1;
    while (!document.itemAt(node) || document.itemAt(node)->maxLength() <= 0)
        ++node;
    const std::string tooLong(static_cast<std::size_t>(document.itemAt(node)->maxLength()) + 1, 'x');
    session.changeTexts(QStringLiteral("Edit"), {{node, tooLong}});

    log_.choices = {0};  // Go To
    action("ToolsWriteCutter")->trigger();
    QCOMPARE(log_.messages.size(), 1);
    QVERIFY(log_.messages.constFirst().startsWith(QStringLiteral("Error: Nothing is written to the cutter.")));
    QVERIFY2(log_.messages.constFirst().contains(QStringLiteral(": %1 bytes, at most %2 [&Go To]")
                                                     .arg(tooLong.size())
                                                     .arg(tooLong.size() - 1)),
             qPrintable(log_.messages.constFirst()));
    QVERIFY(!QFile::exists(saved));  // nothing went to the cutter
    QCOMPARE(form_->editing().selectedNode(), node);
    QCOMPARE(panel(0), QStringLiteral(" Ready"));

    // One byte less, and it goes.
    session.changeTexts(QStringLiteral("Edit"), {{node, tooLong.substr(1)}});
    action("ToolsWriteCutter")->trigger();
    QVERIFY2(log_.messages.size() == 1, qPrintable(log_.messages.join(QLatin1Char('\n'))));
    QVERIFY(QFile::exists(saved));
    QVERIFY(panel(1).startsWith(QStringLiteral(" Custom language written and verified")));
}

void TestWindowLink::failuresAreShown_data()
{
    QTest::addColumn<QStringList>("simulator");
    QTest::addColumn<int>("baud");         // the port's; 0: the fast one of the other tests
    QTest::addColumn<int>("verifyDelay");  // 0: the short one of the other tests
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::newRow("a cutter that stops answering")
        << QStringList{QStringLiteral("--fault"), QStringLiteral("silence=2")} << 0 << 0 << "ToolsReadCutter"
        << "Reading from the cutter failed." << "The cutter did not answer \"SET LANGUAGE ENGLISH.\" within 1 seconds.";
    // The demo's groups do not fit the simulated cutter's, which keeps its own texts: only the
    // read-back shows it.
    QTest::newRow("a cutter that refuses the block")
        << QStringList{} << 0 << 0 << "ToolsWriteCutter" << "Writing to the cutter failed."
        << "The custom language read back from the cutter differs from what was written";
    // The line drops once WRITE_LANGUAGE. is taken, while the block is still on its way.
    QTest::newRow("a line lost during the write")
        << QStringList{QStringLiteral("--baud"), QStringLiteral("9600"), QStringLiteral("--paced-reading"),
                       QStringLiteral("--fault"), QStringLiteral("hangup=4")}
        << 9600 << 0 << "ToolsWriteCutter" << "Writing to the cutter failed."
        << "The line to the cutter was lost during the write: the cutter may now hold only part of the custom "
           "language. Write it again.";
    // The simulator ends as the read-back begins: the link cannot be opened again.
    QTest::newRow("a cutter switched off before the read-back")
        << QStringList{} << 0 << 300 << "ToolsWriteCutter"
        << "Writing to the cutter failed." << "The written language could not be read back: ";
}

void TestWindowLink::failuresAreShown()
{
    QFETCH(QStringList, simulator);
    QFETCH(int, baud);
    QFETCH(int, verifyDelay);
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    // The port by a name of its own, which goes with the simulator: a pseudo-terminal's number
    // is given again at once to the next one made, by any program.
    const QString port = dir_->filePath(QStringLiteral("cutter-port"));
    Simulator sim(QStringList{QStringLiteral("--baud"), kFastBaud, QStringLiteral("--link"), port} + simulator);
    QVERIFY(sim.ready());
    makeForm(port);
    form_->cutterLink().link().setReplyTimeoutForTests(1000);
    if (baud > 0) {
        SerialSettings serial = form_->cutterLink().link().serialSettings();
        serial.baudRate = baud;
        form_->cutterLink().link().setSerialSettings(serial);
    }
    if (verifyDelay > 0)
        form_->cutterLink().link().setVerifyDelay(verifyDelay);
    if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("switched off"))) {
        connect(&form_->cutterLink().link(), &CutterLink::stepChanged, this, [&sim](const QString &step) {
            if (step == QLatin1String(" Verifying custom language"))
                sim.terminate();
        });
    }
    QVERIFY(form_->files().openCustomFile(kDemoLanguages));
    action(command.toLatin1().constData())->trigger();
    QCOMPARE(log_.errors, QStringList{text});
    QVERIFY2(log_.details.constFirst().startsWith(detail), qPrintable(log_.details.constFirst()));
    QCOMPARE(panel(1), QLatin1Char(' ') + text);
    QCOMPARE(panel(0), QStringLiteral(" Ready"));
    QCOMPARE(form_->session().document().rootText(), std::string("MD2.04"));  // the demo, unchanged
    QCOMPARE(form_->session().fileName(), kDemoLanguages);
}

// While the cutter has the document, neither Find Next nor the kanji keyboard nor Undo All
// changes the selection's texts or the document.
void TestWindowLink::busyChangesNothing()
{
    Simulator sim({QStringLiteral("--baud"), QStringLiteral("9600")});
    QVERIFY(sim.ready());
    makeForm(sim.devicePath());
    QVERIFY(form_->files().openCustomFile(kDemoLanguages));
    action("ViewKanji")->trigger();
    action("EditFind")->trigger();
    auto *keyboard = form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg"));
    auto *find = form_->findChild<FindDialog *>();
    QVERIFY(keyboard && find);
    const QByteArray before = QByteArray::fromStdString(composeCustomFile(form_->session().document()));
    auto *newText = form_->findChild<QPlainTextEdit *>(QStringLiteral("edtNew"));
    const QString typed = newText->toPlainText();
    bool disabledMeanwhile = false;
    QString refusal;
    QTimer::singleShot(600, form_.get(), [&] {
        disabledMeanwhile = !keyboard->isEnabled() && !find->isEnabled();
        keyboard->keyButton(10)->click();
        Q_EMIT find->findNext();  // as its Find Next button does
        refusal = panel(1);
        form_->editing().undoAll();
        action("ToolsStop")->trigger();
    });
    action("ToolsReadCutter")->trigger();
    QVERIFY2(disabledMeanwhile, qPrintable(log_.errors.join(QLatin1Char(' ')) + log_.details.join(QLatin1Char(' '))));
    QCOMPARE(refusal, QStringLiteral(" Not while the cutter is busy: wait, or press Stop."));
    QCOMPARE(newText->toPlainText(), typed);
    QCOMPARE(QByteArray::fromStdString(composeCustomFile(form_->session().document())), before);
    QVERIFY(!form_->session().isModified());
    QVERIFY(keyboard->isEnabled());
    QVERIFY(find->isEnabled());
}

void TestWindowLink::stopDuringAReadChangesNothing()
{
    Simulator sim({QStringLiteral("--baud"), QStringLiteral("9600")});
    QVERIFY(sim.ready());
    makeForm(sim.devicePath());
    QVERIFY(form_->files().openCustomFile(QStringLiteral(TESSARO_TEST_DATA "/worked_example.cmf")));
    bool busyMeanwhile = false;
    bool closeRefused = false;
    QTimer::singleShot(600, form_.get(), [&] {
        busyMeanwhile = form_->session().isBusy() && panel(0) == QStringLiteral(" Busy") &&
                        action("ToolsStop")->isEnabled() && !action("FileOpen")->isEnabled();
        closeRefused = !form_->close();
        action("ToolsStop")->trigger();  // Esc
    });
    action("ToolsReadCutter")->trigger();
    QVERIFY(busyMeanwhile);
    QVERIFY(closeRefused);
    QVERIFY(log_.messages.isEmpty());
    QVERIFY(log_.errors.isEmpty());
    QCOMPARE(form_->session().document().rootText(), std::string("MD100"));  // the tree is unchanged
    QCOMPARE(form_->windowHandle()->title(), QStringLiteral("worked_example.cmf - Tessaro"));
    QCOMPARE(panel(0), QStringLiteral(" Ready"));
    QVERIFY(!form_->session().isBusy());
}

void TestWindowLink::portThatCannotBeOpened()
{
    makeForm(QStringLiteral("/dev/no-such-cutter"));
    action("ToolsReadCutter")->trigger();
    // Not a refusal of access: the port is not there.
    QCOMPARE(log_.errors, QStringList{"The port /dev/no-such-cutter does not exist."});
    QVERIFY(log_.details.constFirst().contains(QStringLiteral("Configure Port")));
    QCOMPARE(panel(0), QStringLiteral(" Ready"));
    QCOMPARE(form_->session().document().nodeCount(), 1);
}

// A logout (SIGTERM) during a read: the read stops as on Stop, without a message, and the
// window then closes as on Exit.
void TestWindowLink::terminationStopsTheLinkThenCloses()
{
    Simulator sim({QStringLiteral("--baud"), QStringLiteral("9600")});
    QVERIFY(sim.ready());
    makeForm(sim.devicePath());
    StopSignals termination({SIGTERM});
    connect(&termination, &StopSignals::caught, form_.get(), &MainWindow::endSession);
    bool busyMeanwhile = false;
    QTimer::singleShot(600, form_.get(), [&] {
        busyMeanwhile = form_->session().isBusy();
        ::raise(SIGTERM);
    });
    action("ToolsReadCutter")->trigger();
    QVERIFY(busyMeanwhile);
    QVERIFY(!form_->session().isBusy());
    QVERIFY(!form_->cutterLink().link().isOpen());
    QTRY_VERIFY(!form_->isVisible());
    QVERIFY(log_.errors.isEmpty());
    QVERIFY(log_.messages.isEmpty());
}

// A USB device chosen in Configure Port that Tessaro does not know joins the setting "USB cutter
// IDs", so that Auto USB takes it from then on; a known one adds nothing.
void TestWindowLink::aChosenDeviceIsACutterFromThenOn()
{
    makeForm(QStringLiteral("COM1"));
    SerialSettings serial;
    serial.port = QStringLiteral("COM1");
    log_.port = Prompter::PortChoice{serial, true, QStringLiteral("16c0:05dc:A1")};
    action("ConfigPort")->trigger();
    log_.port = Prompter::PortChoice{serial, true, QStringLiteral("1209:c0de")};
    action("ConfigPort")->trigger();
    form_.reset();
    const auto settings = openSettings();
    QCOMPARE(settings->value(QStringLiteral("Main/USB device")).toString(), QStringLiteral("1209:c0de"));
    QCOMPARE(settings->value(QStringLiteral("Main/USB cutter IDs")).toStringList(), QStringList{"16c0:05dc"});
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
    log_.port = Prompter::PortChoice{chosen, false, {}};
    action("ConfigPort")->trigger();
    QVERIFY(!log_.usbOffered);
    QCOMPARE(panel(3), QStringLiteral(" COM2:19200,N,8,1,S"));

    // With the cutter on USB, Auto USB reads over it.
    qputenv("KALDA_USB_SOCKET", sim.socketPath().toLocal8Bit());
    action("ToolsReadCutter")->trigger();
    QVERIFY2(log_.errors.isEmpty(), qPrintable(log_.errors.join(QLatin1Char('\n'))));
    QCOMPARE(panel(3), QStringLiteral(" USB"));
    QCOMPARE(form_->session().document().rootText(), std::string("MD2.04"));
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
