// The program's own USB transports against cutter-sim: libusb on the simulator's emulated
// device (umockdev) and a printer-class device file (the simulator's raw pseudo-terminal);
// finding and choosing the cutter; what a misbehaving or missing device ends in.
//
// libusb only sees the emulated device in a process that runs with umockdev's preload
// library, so this test starts itself again with it; UMOCKDEV_DIR is set per test to the
// test bed of the simulator at hand (the preload library reads it at every call).

#include <cstdlib>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QStandardItemModel>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "document/custom_menu_file.h"
#include "link/cutter_link.h"
#include "link/libusb_connection.h"
#include "link/printer_device_connection.h"
#include "link/usb_devices.h"
#include "link/usb_route.h"
#include "ui/port_setup_dialog.h"
#include "../test_support.h"
#include "sim_harness.h"

namespace {

// The preload library's file name. main treats it as already loaded when any part of LD_PRELOAD
// contains this text.
constexpr char kPreload[] = "libumockdev-preload.so.0";
// Directory of the golden transcripts. ReadTranscript appends the row's name and ".transcript",
// e.g. "read-usb" becomes ".../transcripts/read-usb.transcript".
const QString kTranscripts = QStringLiteral(TESSARO_TEST_DATA "/transcripts/");
const QString kCliPath = QStringLiteral(TESSARO_BIN_DIR "/tessaro-cli");

// Result of one tessaro-cli run. status stays -1 when the process did not exit normally (crashed
// or killed), so it never mixes with a real exit code such as 0, 3 or 64.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// tessaro-cli under umockdev like this test, with settings of its own in `config`.
Run RunCli(const QStringList &arguments, const QString &config, const QStringList &more = {})
{
    QProcess cli;
    // Starts from this process's own environment, so the child inherits LD_PRELOAD and the
    // UMOCKDEV_DIR set by the EmulatedCutter alive at the time, and sees the same emulated
    // devices.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QSettings in the child then reads config + "/Tessaro/Tessaro.ini", the file
    // commandLineFindsTheCutter writes its stored choices into.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    // Each extra entry is split at its first '='. "LD_LIBRARY_PATH=/x" sets LD_LIBRARY_PATH to
    // "/x"; an entry ending in '=' sets the variable to an empty value rather than removing it.
    for (const QString &setting : more)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    cli.setProcessEnvironment(environment);
    cli.start(kCliPath, arguments);
    // A child still running after 60 s is killed. The second wait then reaps it so its exit status
    // and buffered output can be read.
    if (!cli.waitForFinished(60000))
        cli.kill();
    cli.waitForFinished();
    // exitCode() only means something after a normal exit, hence -1 for a crash or a kill.
    return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1, cli.readAllStandardOutput(),
            cli.readAllStandardError()};
}

// Chooses which of the two USB connection classes Aim installs on a link.
enum class Transport { Libusb, PrinterFile };

// A simulator with an emulated USB bed, which this process sees while it lives.
class EmulatedCutter final {
public:
    // The caller's arguments follow the fast baud rate and --umockdev, so each test adds only its
    // faults, device counts or files.
    explicit EmulatedCutter(const QStringList &arguments)
        : sim_(QStringList{QStringLiteral("--baud"), kFastBaud, QStringLiteral("--umockdev")} + arguments)
    {
        // The bed's root directory is only awaited, for up to 20 s, once the simulator itself came
        // up; otherwise root_ stays empty and ready() is false.
        if (sim_.ready())
            root_ = sim_.nextAnnouncement("umockdev", 20000);
        // UMOCKDEV_DIR is process-wide, so every later libusb call here and every tessaro-cli
        // child started while this object lives uses this bed.
        if (!root_.isEmpty())
            qputenv("UMOCKDEV_DIR", QFile::encodeName(root_));
    }
    // Runs before sim_ is destroyed, so the variable is gone before the simulator stops, and the
    // next row never sees a bed without its simulator.
    ~EmulatedCutter() { qunsetenv("UMOCKDEV_DIR"); }
    // Copying is forbidden because each copy would unset the shared UMOCKDEV_DIR when destroyed,
    // while the original still needs it.
    EmulatedCutter(const EmulatedCutter &) = delete;
    EmulatedCutter &operator=(const EmulatedCutter &) = delete;

    // True only when the simulator announced a bed root, which in turn needs sim_ to have been
    // ready.
    bool ready() const { return !root_.isEmpty(); }
    Simulator &sim() { return sim_; }

private:
    Simulator sim_;
    QString root_;
};

// The bytes a transcript sends, one entry per request, and all it receives, joined.
struct Transcript {
    // One entry per request, so a request split into two writes, or two requests merged into one,
    // makes the comparison fail.
    QByteArrayList sent;
    // Replies are joined into one array, so the comparison does not depend on how many transfers
    // they arrived in; this is why the "--usb-split" rows can share the same transcript.
    QByteArray received;
};
// Lines starting with "> " are sent requests and lines starting with "< " are received bytes. Any
// other line in the file is ignored.
Transcript ReadTranscript(const QString &name)
{
    QFile file(kTranscripts + name + QStringLiteral(".transcript"));
    // qFatal aborts the whole test program, not just the current row, when a transcript is
    // missing.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the transcript %s", qPrintable(name));
    Transcript transcript;
    while (!file.atEnd()) {
        // Drops the line's last character, its newline, before the two-character prefix is
        // checked. The rest goes through Unescaped.
        const QByteArray row = file.readLine().chopped(1);
        if (row.startsWith("> "))
            transcript.sent << Unescaped(row.mid(2));
        else if (row.startsWith("< "))
            transcript.received += Unescaped(row.mid(2));
    }
    return transcript;
}

// Builds a Document from raw language text, passing true as buildDocument's second argument; a
// text that does not build ends the test program.
Document Built(const QByteArray &text)
{
    BuildResult built = buildDocument(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), true);
    if (!built.document)
        qFatal("the read did not build: %s", buildErrorName(built.error));
    // Moves the document out of the result, which is dropped when the function returns anyway.
    return std::move(*built.document);
}

// A link over `transport` to the emulated cutter, or to the simulator's serial line as a
// printer-class device file.
void Aim(CutterLink &link, Transport transport, Simulator &sim, int writeTimeoutMs = 10000)
{
    // USB mode is switched on before the connection is installed. Both transports are given the
    // link's usbWaitHook.
    link.setUseUsb(true);
    if (transport == Transport::PrinterFile) {
        // The printer-class path opens the simulator's device path as a device file. It gets no
        // write time-out, so writeTimeoutMs only affects libusb.
        link.setUsbConnection(std::make_unique<PrinterDeviceConnection>(sim.devicePath(), link.usbWaitHook()));
        return;
    }
    // std::nullopt names no device, so the connection makes its own choice among the cutters
    // found, as chooseUsbCutter does with an empty wish in devicesFoundAndChosen.
    auto connection = std::make_unique<LibusbConnection>(std::nullopt, link.usbWaitHook());
    connection->setWriteTimeout(writeTimeoutMs);
    link.setUsbConnection(std::move(connection));
}

} // namespace

// These declarations let Transport and Failure be QTest data columns read back with QFETCH.
Q_DECLARE_METATYPE(Transport)
Q_DECLARE_METATYPE(Failure)

class TestUsbNative final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void goldenTranscriptsHold_data();
    void goldenTranscriptsHold();
    void readAndWriteBack_data();
    void readAndWriteBack();
    void faultsEndInAnOutcome_data();
    void faultsEndInAnOutcome();
    void aStalledEndpointIsCleared();
    void stopEndsAWriteTheCutterDoesNotTake();
    void devicesFoundAndChosen_data();
    void devicesFoundAndChosen();
    void onlyACutterIsTakenForACutter_data();
    void onlyACutterIsTakenForACutter();
    void configurePortListsOtherDevicesApart();
    void deviceNamesAreChecked_data();
    void deviceNamesAreChecked();
    void permissionDetailSaysWhatToDo();
    void storedChoiceSurvivesARestart();
    void commandLineFindsTheCutter();
    void aChosenDeviceBeatsTheDriverLibrary();
    void commandLineListsAndChecks_data();
    void commandLineListsAndChecks();
};

void TestUsbNative::goldenTranscriptsHold_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("split");
    // name selects both the transcript file and whether the row reads or writes. split holds extra
    // simulator options that cut the replies into several transfers.
    QTest::newRow("read") << "read-usb" << QStringList();
    QTest::newRow("write") << "write-usb" << QStringList();
    QTest::newRow("read, replies in two transfers")
        << "read-usb" << QStringList{QStringLiteral("--usb-split"), QStringLiteral("2"),
                                     QStringLiteral("--usb-split-pause"), QStringLiteral("1")};
}

// Every byte the program sends over libusb is the transcript's, and the replies it takes are
// the cutter's, whole, whichever transfers they came in.
void TestUsbNative::goldenTranscriptsHold()
{
    QFETCH(QString, name);
    QFETCH(QStringList, split);
    // The worked example's languages and revision 100 make the simulator answer with the bytes the
    // transcripts recorded.
    EmulatedCutter cutter(QStringList{QStringLiteral("--languages"), kWorkedExamplePath, QStringLiteral("--revision"),
                                      QStringLiteral("100")} +
                          split);
    QVERIFY(cutter.ready());
    CutterLink link;
    Aim(link, Transport::Libusb, cutter.sim());
    link.setVerifyDelay(2000);
    Transcript seen;
    // Every chunk the link reports is recorded: sent chunks as separate entries, received chunks
    // joined, matching the layout ReadTranscript produces.
    connect(&link, &CutterLink::traffic, this, [&seen](bool sent, const QByteArray &bytes) {
        if (sent)
            seen.sent << bytes;
        else
            seen.received += bytes;
    });
    QByteArray text;
    Outcome outcome;
    // Any name starting with "read" reads; every other row builds the worked example and writes
    // it.
    if (name.startsWith(QLatin1String("read"))) {
        outcome = link.read(text);
    } else {
        Document document = Built(ReadFile(kWorkedExamplePath));
        // Item 3 gets a new text so the write has a change to send. The resulting bytes must match
        // those recorded in the write transcript.
        document.itemAt(3)->setNewText("Messer");
        outcome = link.write(document);
    }
    // The outcome is checked before the transcripts, so a failed exchange reports its reason
    // rather than a byte mismatch.
    QVERIFY2(outcome.done(), qPrintable(outcome.reason));
    const Transcript expected = ReadTranscript(name);
    QCOMPARE(seen.sent, expected.sent);
    QCOMPARE(seen.received, expected.received);
}

void TestUsbNative::readAndWriteBack_data()
{
    QTest::addColumn<Transport>("transport");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("libusb") << Transport::Libusb << QStringList();
    QTest::newRow("libusb, replies in three transfers")
        << Transport::Libusb << QStringList{QStringLiteral("--usb-split"), QStringLiteral("3"),
                                            QStringLiteral("--usb-split-pause"), QStringLiteral("1")};
    QTest::newRow("printer-class file") << Transport::PrinterFile << QStringList();
}

void TestUsbNative::readAndWriteBack()
{
    QFETCH(Transport, transport);
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    // The simulator stores what it is written in this file, which is compared after the write.
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    EmulatedCutter cutter(arguments + QStringList{QStringLiteral("--save"), saved});
    QVERIFY(cutter.ready());
    CutterLink link;
    Aim(link, transport, cutter.sim());
    QByteArray text;
    const Outcome read = link.read(text);
    QVERIFY2(read.done(), qPrintable(read.reason));
    Document document = Built(text);
    // The simulator's default language: root text "MD2.04" and 213 items.
    QCOMPARE(document.rootText(), std::string("MD2.04"));
    QCOMPARE(document.itemCount(), 213);
    // The link is closed after a read, and the write below opens it again.
    QVERIFY(!link.isOpen());

    document.itemAt(2)->setNewText("Geaendert");
    link.setVerifyDelay(100);
    const Outcome written = link.write(document);
    // When the write fails, its differences are added, one per line, to the failure message.
    QVERIFY2(written.done(), qPrintable(written.reason + written.differences.join(QLatin1Char('\n'))));
    // Merges the pending new texts into the document, so composeCustomFile produces what the
    // cutter should now hold, including "Geaendert".
    document.mergeNewTexts(false);
    QCOMPARE(ReadFile(saved), QByteArray::fromStdString(composeCustomFile(document)));
    // A successful write is not enough: the simulator's log must also show no protocol violation
    // along the way.
    QVERIFY(!cutter.sim().errors().contains("protocol violation"));
}

void TestUsbNative::faultsEndInAnOutcome_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("write");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("reason");
    // An empty reason always passes contains(""), so those rows check only the failure kind and
    // that some reason is given.
    const auto row = [](const char *name, const char *fault, bool write, Failure failure, const char *reason) {
        QTest::newRow(name) << QString::fromLatin1(fault) << write << failure << QString::fromLatin1(reason);
    };
    // Each fault string is passed unchanged to the simulator's --fault option.
    row("a silent cutter", "silence=3", false, Failure::TimedOut, "");
    row("replies without CR", "usb-no-cr", false, Failure::TimedOut, "");
    row("a cutter that takes no more", "short-usb-write=2", false, Failure::ShortWrite, "took 0 of the");
    // The cutter may hold part of the block: the reason tells to write again.
    row("gone during a write", "usb-unplug=5", true, Failure::HungUp, "was lost during the write");
    row("gone halfway through a reply", "hangup", false, Failure::HungUp, "");
    row("an interface another program holds", "usb-claim-busy", false, Failure::CannotOpen,
        "is in use by another program");
}

void TestUsbNative::faultsEndInAnOutcome()
{
    QFETCH(QString, fault);
    QFETCH(bool, write);
    QFETCH(Failure, failure);
    QFETCH(QString, reason);
    EmulatedCutter cutter({QStringLiteral("--fault"), fault});
    QVERIFY(cutter.ready());
    CutterLink link;
    // Short enough for the rows that wait them out, long enough that a slow simulator on a
    // loaded machine does not end the other rows with a time-out instead of their own outcome.
    Aim(link, Transport::Libusb, cutter.sim(), 1000);
    link.setReplyTimeoutForTests(2500);
    link.setVerifyDelay(100);
    QByteArray text;
    // Write rows send the demo languages; read rows read. Either way the outcome is judged the
    // same way.
    const Outcome outcome = write ? link.write(Built(ReadFile(kDemoLanguages))) : link.read(text);
    QVERIFY2(outcome.failure == failure, qPrintable(outcome.reason));
    QVERIFY(!outcome.reason.isEmpty());
    QVERIFY2(outcome.reason.contains(reason), qPrintable(outcome.reason));
    // A failed read leaves the text untouched and empty.
    QVERIFY(text.isEmpty());
    // Every fault row must end with the link closed, whatever the failure.
    QVERIFY(!link.isOpen());
}

// The cutter stalls its command endpoint: the exchange fails with the device's reason, and the
// halt is cleared before the session ends, so the next one works.
void TestUsbNative::aStalledEndpointIsCleared()
{
    // The fault makes the simulator stall the command endpoint.
    EmulatedCutter cutter({QStringLiteral("--fault"), QStringLiteral("usb-halt=2")});
    QVERIFY(cutter.ready());
    CutterLink link;
    Aim(link, Transport::Libusb, cutter.sim(), 1000);
    link.setReplyTimeoutForTests(2500);
    QByteArray text;
    const Outcome stalled = link.read(text);
    QCOMPARE(stalled.failure, Failure::PortError);
    // The whole reason text is compared, not just a part of it.
    QCOMPARE(stalled.reason, QStringLiteral("The cutter's USB command endpoint stalled: it refused what was sent."));
    QVERIFY(!link.isOpen());
    // Waits up to 5 s for the simulator to log the clear of endpoint 0x01, since the clear can be
    // logged after read() has returned.
    QVERIFY2(cutter.sim().waitForError("usb: the halt of endpoint 0x01 was cleared", 5000), cutter.sim().errors().constData());
    // The same link reads again against the same simulator, and this time must succeed.
    const Outcome again = link.read(text);
    QVERIFY2(again.done(), qPrintable(again.reason));
}

// A cutter that takes nothing keeps a write waiting for its whole time-out (10 s); Stop ends it
// at once, and the transfer is called back before the device closes.
void TestUsbNative::stopEndsAWriteTheCutterDoesNotTake()
{
    EmulatedCutter cutter({QStringLiteral("--fault"), QStringLiteral("short-usb-write=2")});
    QVERIFY(cutter.ready());
    CutterLink link;
    // The 10000 ms write time-out is what Stop has to cut short.
    Aim(link, Transport::Libusb, cutter.sim(), 10000);
    QElapsedTimer sinceStop;
    // The timer only fires if read() keeps processing this thread's events while it waits.
    // sinceStop starts just before link.stop().
    QTimer::singleShot(500, &link, [&] {
        sinceStop.start();
        link.stop();
    });
    QByteArray text;
    const Outcome outcome = link.read(text);
    QCOMPARE(outcome.kind, Outcome::Kind::Stopped);
    // Proves the timer fired, so Stop was called during the read and not after it.
    QVERIFY(sinceStop.isValid());
    // Under 5000 ms, half the write time-out, so the write did not simply run out of time.
    QVERIFY2(sinceStop.elapsed() < 5000, qPrintable(QString::number(sinceStop.elapsed())));
    qInfo("Stop ended the waiting write after %lld ms", static_cast<long long>(sinceStop.elapsed()));
    QVERIFY(!link.isOpen());
}

void TestUsbNative::devicesFoundAndChosen_data()
{
    QTest::addColumn<int>("cutters");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("detail");
    // With no cutter, nothing is chosen and the reason explains why.
    QTest::newRow("none") << 0 << QString() << QString() << "No USB cutter was found";
    QTest::newRow("one") << 1 << QString() << "1209:c0de:KC60-0001" << QString();
    // The second device's id (1209:c0df) is not on the list of cutters: only named is it taken.
    QTest::newRow("two, none chosen") << 2 << QString() << "1209:c0de:KC60-0001" << QString();
    QTest::newRow("two, one chosen") << 2 << "1209:c0df" << "1209:c0df:KC60-0002" << QString();
    // A wish with a serial must match the serial too. "KC60-9999" in the last row matches no
    // connected device, so nothing is chosen.
    QTest::newRow("two, by serial") << 2 << "1209:c0de:KC60-0001" << "1209:c0de:KC60-0001" << QString();
    QTest::newRow("the chosen one absent") << 1 << "1209:c0de:KC60-9999" << QString() << "is not connected";
}

// Only devices with a vendor or printer-class interface and one bulk endpoint each way are
// cutters (the test bed always holds a keyboard too).
void TestUsbNative::devicesFoundAndChosen()
{
    QFETCH(int, cutters);
    QFETCH(QString, wanted);
    QFETCH(QString, chosen);
    QFETCH(QString, detail);
    // The bed holds this many emulated cutters.
    EmulatedCutter bed({QStringLiteral("--umockdev-devices"), QString::number(cutters)});
    QVERIFY(bed.ready());
    const std::vector<UsbCutterInfo> found = listUsbCutters();
    // The count equals the number of cutters, so the keyboard is left out of the list.
    QCOMPARE(int(found.size()), cutters);
    if (cutters > 0) {
        QCOMPARE(found.front().label(), QStringLiteral("USB: Kalda KC-60 Cutter (1209:c0de, bus 1 device 2)"));
        // The node path is built from the bus and device numbers, three digits each: bus 1, device
        // 2 gives /dev/bus/usb/001/002.
        QCOMPARE(found.front().nodePath(), QStringLiteral("/dev/bus/usb/001/002"));
        // An empty string means usbOpenProblem finds nothing against opening this device.
        QCOMPARE(usbOpenProblem(found.front()), QString());
        QVERIFY(found.front().known);
    }
    // The second device is listed but not known, and it is chosen only by the "two, one chosen"
    // row, which names it.
    if (cutters > 1)
        QVERIFY(!found[1].known);
    if (cutters > 1)
        QCOMPARE(found[1].label(), QStringLiteral("USB: Kalda KC-60 Cutter (1209:c0df, bus 1 device 3)"));

    QString error;
    const std::optional<UsbDeviceId> wish =
        wanted.isEmpty() ? std::nullopt : parseUsbDeviceId(wanted, error);
    QString why;
    const std::optional<UsbCutterInfo> choice = chooseUsbCutter(found, wish, why);
    QCOMPARE(choice ? choice->id.toText() : QString(), chosen);
    // Rows with an empty detail pass by contains(""), so only the failing rows check their text.
    QVERIFY2(why.contains(detail), qPrintable(why));

    // Auto USB finds the cutter exactly when an open would choose one.
    CutterLink link;
    // A connection given the same wish must find a device exactly when chooseUsbCutter picked one.
    // No wait hook is passed here.
    link.setUsbConnection(std::make_unique<LibusbConnection>(wish));
    QCOMPARE(link.detectUsb(), choice.has_value());
}

void TestUsbNative::onlyACutterIsTakenForACutter_data()
{
    QTest::addColumn<QStringList>("bed");
    QTest::addColumn<QString>("added");   // the user's "USB cutter IDs"
    QTest::addColumn<QString>("wanted");  // --usb-device, or empty for the automatic choice
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("detail");  // why the open fails; empty: it reads
    // adapter is a bed with no cutter and only the serial adapter. both is the default bed plus
    // the adapter. unknown gives the cutter an id that is not on the cutter list.
    const QStringList adapter{QStringLiteral("--umockdev-devices"), QStringLiteral("0"),
                              QStringLiteral("--umockdev-adapter")};
    const QStringList both{QStringLiteral("--umockdev-adapter")};
    const QStringList unknown{QStringLiteral("--umockdev-id"), QStringLiteral("16c0:05dc")};
    // The automatic choice finds no cutter, and the reason lists the adapter as another connected
    // device.
    QTest::newRow("an adapter alone") << adapter << QString() << QString() << QString()
                                      << "Other USB devices are connected (USB: FTDI FT232R USB UART (0403:6001, bus 1 device 7))";
    QTest::newRow("an adapter named")
        << adapter << QString() << "0403:6001" << "0403:6001:A50285BI"
        << "FTDI FT232R USB UART (0403:6001, bus 1 device 7) is used by the kernel driver ftdi_sio: it is a serial "
           "adapter; choose its /dev/ttyUSB port instead.";
    QTest::newRow("an adapter added to the cutters")
        << adapter << "0403:6001" << QString() << "0403:6001:A50285BI" << "is used by the kernel driver ftdi_sio";
    QTest::newRow("the adapter beside the cutter") << both << QString() << QString() << "1209:c0de:KC60-0001" << QString();
    QTest::newRow("a cutter of unknown id") << unknown << QString() << QString() << QString() << "No USB cutter was found";
    QTest::newRow("a cutter of unknown id, added")
        << unknown << "16c0:05dc" << QString() << "16c0:05dc:KC60-0001" << QString();
    QTest::newRow("a cutter of unknown id, named") << unknown << QString() << "16c0:05dc" << "16c0:05dc:KC60-0001" << QString();
}

// Only a device on the list of cutters is taken without being named; a device a kernel driver
// holds (a USB-serial adapter) is never claimed, detached or sent anything, even when named.
void TestUsbNative::onlyACutterIsTakenForACutter()
{
    QFETCH(QStringList, bed);
    QFETCH(QString, added);
    QFETCH(QString, wanted);
    QFETCH(QString, chosen);
    QFETCH(QString, detail);
    EmulatedCutter cutter(bed);
    QVERIFY(cutter.ready());
    QString error;
    // The user's added ids; an empty added gives an empty list, so only the known ids count.
    const QList<UsbDeviceId> ids = parseUsbCutterIds(added.isEmpty() ? QStringList() : QStringList{added}, error);
    const std::optional<UsbDeviceId> wish = wanted.isEmpty() ? std::nullopt : parseUsbDeviceId(wanted, error);
    QString why;
    // The added ids widen the list that both listUsbCutters and the connection below use, so the
    // two choices should agree.
    const std::optional<UsbCutterInfo> choice = chooseUsbCutter(listUsbCutters(ids), wish, why);
    QCOMPARE(choice ? choice->id.toText() : QString(), chosen);

    CutterLink link;
    link.setUsbConnection(std::make_unique<LibusbConnection>(wish, link.usbWaitHook(), ids));
    QCOMPARE(link.detectUsb(), choice.has_value());
    // USB is switched on by hand here because Aim is not used; the connection above already
    // carries the wish and ids.
    link.setUseUsb(true);
    QByteArray text;
    const Outcome outcome = link.read(text);
    // An empty detail means the open should succeed and the read complete.
    if (detail.isEmpty()) {
        QVERIFY2(outcome.done(), qPrintable(outcome.reason));
    } else {
        QCOMPARE(outcome.failure, Failure::CannotOpen);
        QVERIFY2(outcome.reason.contains(detail), qPrintable(outcome.reason));
    }
    const QByteArray log = cutter.sim().errors();
    // The simulator logs any claim, detach or transfer aimed at the adapter. None may appear, even
    // in the rows that name the adapter or add its id.
    for (const char *request : {"usb adapter: claim", "usb adapter: detach", "usb adapter: transfer"})
        QVERIFY2(!log.contains(request), log.constData());
}

// Configure Port offers the cutters, then, under a heading that cannot be chosen, the devices
// that only look like one; a device the user added is a cutter.
void TestUsbNative::configurePortListsOtherDevicesApart()
{
    EmulatedCutter bed({QStringLiteral("--umockdev-adapter")});
    QVERIFY(bed.ready());
    // Builds a fresh dialog for each list of added ids and reads back the combo box. Disabled
    // items, the headings, are marked "(heading) " so the comparison shows which rows cannot be
    // chosen.
    const auto offered = [](const QList<UsbDeviceId> &added) {
        PortSetupDialog dialog(SerialSettings{}, true, [] { return true; }, false);
        dialog.offerUsbDevices(QString(), added);
        auto *list = dialog.findChild<QComboBox *>(QStringLiteral("cbUsbDevice"));
        QStringList rows;
        for (int i = 0; i < list->count(); ++i) {
            const bool enabled = qobject_cast<QStandardItemModel *>(list->model())->item(i)->isEnabled();
            rows << (enabled ? QString() : QStringLiteral("(heading) ")) + list->itemText(i);
        }
        return rows;
    };
    const QString cutter = QStringLiteral("USB: Kalda KC-60 Cutter (1209:c0de, bus 1 device 2)");
    const QString adapter = QStringLiteral("USB: FTDI FT232R USB UART (0403:6001, bus 1 device 7)");
    // Without added ids, the adapter sits after a disabled "Other USB devices:" heading.
    QCOMPARE(offered({}), (QStringList{QStringLiteral("The only USB cutter connected"), cutter,
                                       QStringLiteral("(heading) Other USB devices:"), adapter}));
    // Once the adapter's id is added, the heading goes and the adapter follows the cutter as an
    // ordinary row.
    QCOMPARE(offered({UsbDeviceId{0x0403, 0x6001, {}}}),
             (QStringList{QStringLiteral("The only USB cutter connected"), cutter, adapter}));
}

void TestUsbNative::deviceNamesAreChecked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("error");
    QTest::newRow("vendor:product") << "1209:c0de" << "1209:c0de" << QString();
    // Vendor and product are stored in lower case, while the serial keeps its case:
    // "1209:C0DE:KC60-0001" is stored as "1209:c0de:KC60-0001".
    QTest::newRow("upper case, serial") << "1209:C0DE:KC60-0001" << "1209:c0de:KC60-0001" << QString();
    QTest::newRow("three digits") << "1209:c0d" << QString() << "4 + 4 hex digits";
    QTest::newRow("not hex") << "12g9:c0de" << QString() << "4 + 4 hex digits";
    QTest::newRow("a rule in the serial") << "1209:c0de:x\", MODE=\"0666" << QString() << "printable ASCII";
    // A line break inside the id part breaks the 4 + 4 hex digit form. A trailing line feed is
    // rejected the same way, or as a non-printable character when it ends a serial.
    QTest::newRow("a line break") << "1209:c0de\nSUBSYSTEM" << QString() << "4 + 4 hex digits";
    QTest::newRow("a final line feed") << "1209:c0de\n" << QString() << "4 + 4 hex digits";
    QTest::newRow("a serial with a final line feed") << "1209:c0de:KC60\n" << QString() << "printable ASCII";
    // Device-file choices must lie under /dev/usb/. A path that climbs out with ".." is rejected
    // with the path quoted, and a missing file under /dev/usb gets its own message.
    QTest::newRow("a file elsewhere") << "/dev/null" << QString() << "under /dev/usb/";
    QTest::newRow("out of /dev/usb") << "/dev/usb/../null" << QString() << "/dev/usb/../null";
    QTest::newRow("no such file") << "/dev/usb/lp-none" << QString() << "There is no device file";
}

void TestUsbNative::deviceNamesAreChecked()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, error);
    QString why;
    // A choice is either an id or a device file; toText gives the stored form, and an empty string
    // when nothing was accepted.
    const std::optional<UsbDeviceChoice> choice = parseUsbDeviceChoice(text, why);
    QCOMPARE(choice ? choice->toText() : QString(), stored);
    QVERIFY2(why.contains(error), qPrintable(why));
    // The udev rule uses only vendor and product, so "1209:c0de" and "1209:C0DE:KC60-0001" both
    // give this same line, with the serial left out.
    if (choice && choice->id) {
        QCOMPARE(udevRuleLine(*choice->id),
                 QStringLiteral("SUBSYSTEM==\"usb\", ENV{DEVTYPE}==\"usb_device\", ATTR{idVendor}==\"1209\", "
                                "ATTR{idProduct}==\"c0de\", MODE=\"0660\", GROUP=\"plugdev\", TAG+=\"uaccess\""));
    }
}

void TestUsbNative::permissionDetailSaysWhatToDo()
{
    QTemporaryDir dir;
    // An empty regular file in a temporary directory is given as the node.
    const QString node = dir.filePath(QStringLiteral("002"));
    WriteFile(node, {});
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(node).constData(), &status), 0);
    // The file's real group is looked up with stat and getgrgid, so the detail must name that
    // group by its name.
    const group *owner = ::getgrgid(status.st_gid);
    QVERIFY(owner);
    const QString detail = usbPermissionDetail(node, UsbDeviceId{0x1209, 0xc0de, QStringLiteral("KC60-0001")});
    QVERIFY2(detail.contains(node), qPrintable(detail));
    QVERIFY2(detail.contains(QStringLiteral("the group %1").arg(QString::fromLocal8Bit(owner->gr_name))), qPrintable(detail));
    // The rule in the detail is built without the serial, although the id passed in has one.
    QVERIFY(detail.contains(udevRuleLine(UsbDeviceId{0x1209, 0xc0de, {}})));
    QVERIFY(detail.contains(QStringLiteral("tessaro-cli usb-rule 1209:c0de")));
}

void TestUsbNative::storedChoiceSurvivesARestart()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Tessaro.ini"));
    const UsbDeviceChoice chosen{UsbDeviceId{0x1209, 0xc0df, QStringLiteral("KC60-0002")}, {}};
    {
        QSettings settings(file, QSettings::IniFormat);
        storeUsbDevice(settings, chosen);
    }
    QSettings again(file, QSettings::IniFormat);
    // The choice is stored under "Main/USB device" in its text form, serial included.
    QCOMPARE(again.value(QStringLiteral("Main/USB device")).toString(), QStringLiteral("1209:c0df:KC60-0002"));
    QString error;
    const UsbRoute route = readUsbRoute(again, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(route.device, chosen);

    // The stored choice finds its cutter among two after the restart.
    EmulatedCutter bed({QStringLiteral("--umockdev-devices"), QStringLiteral("2")});
    QVERIFY(bed.ready());
    CutterLink link;
    // The restored id is the second device's, which is not on the list of cutters, yet it is found
    // because it is named.
    link.setUsbConnection(std::make_unique<LibusbConnection>(route.device.id));
    QVERIFY(link.detectUsb());

    // A stored value that was tampered with is not used.
    again.setValue(QStringLiteral("Main/USB device"), QStringLiteral("1209:c0de:a b"));
    // A rejected stored value gives an empty choice and an error naming the allowed characters.
    QCOMPARE(readUsbRoute(again, error).device, UsbDeviceChoice{});
    QVERIFY(error.contains(QStringLiteral("printable ASCII")));
}

// read and write --usb take the only cutter, or the one the window chose, or the one named.
void TestUsbNative::commandLineFindsTheCutter()
{
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    const QString out = dir.filePath(QStringLiteral("read.cmf"));
    const QString config = dir.filePath(QStringLiteral("config"));
    {
        EmulatedCutter cutter({QStringLiteral("--save"), saved});
        QVERIFY(cutter.ready());
        // --usb with a single cutter needs no name and no stored choice.
        Run run = RunCli({QStringLiteral("read"), QStringLiteral("--usb"), QStringLiteral("--quiet"), out}, config);
        QVERIFY2(run.status == 0, run.err.constData());
        QCOMPARE(loadCustomFile(out, true).document->rootText(), std::string("MD2.04"));
        run = RunCli({QStringLiteral("write"), QStringLiteral("--usb"), QStringLiteral("--verify-delay"),
                      QStringLiteral("100"), out},
                     config);
        QVERIFY2(run.status == 0, run.err.constData());
        QVERIFY(run.err.contains("Custom language written and verified: 213 items."));
        QCOMPARE(ReadFile(saved), ReadFile(out));  // what the cutter took is what was read
    }
    EmulatedCutter two({QStringLiteral("--umockdev-devices"), QStringLiteral("2")});
    QVERIFY(two.ready());
    const QString never = dir.filePath(QStringLiteral("never.cmf"));
    // Both are cutters once the user has added the second one's id.
    {
        // The same file the child reads through XDG_CONFIG_HOME.
        QSettings settings(config + QStringLiteral("/Tessaro/Tessaro.ini"), QSettings::IniFormat);
        storeUsbCutterIds(settings, {UsbDeviceId{0x1209, 0xc0df, {}}});
    }
    Run run = RunCli({QStringLiteral("read"), QStringLiteral("--usb"), never}, config);
    // Exit status 3 is what these runs return for a USB communication error. The missing "never"
    // file at the end shows that no output was written.
    QCOMPARE(run.status, 3);
    QVERIFY2(run.err.contains("USB Communication Error: 2 USB cutters are connected"), run.err.constData());
    // Naming the first device with its serial settles the choice between the two.
    run = RunCli({QStringLiteral("read"), QStringLiteral("--usb-device"), QStringLiteral("1209:c0de:KC60-0001"),
                  QStringLiteral("--quiet"), out},
                 config);
    QVERIFY2(run.status == 0, run.err.constData());
    // The window's choice, as it stores it.
    {
        QSettings settings(config + QStringLiteral("/Tessaro/Tessaro.ini"), QSettings::IniFormat);
        // The stored choice has no serial, and --usb without a name then follows it.
        storeUsbDevice(settings, UsbDeviceChoice{UsbDeviceId{0x1209, 0xc0de, {}}, {}});
    }
    run = RunCli({QStringLiteral("read"), QStringLiteral("--usb"), QStringLiteral("--quiet"), out}, config);
    QVERIFY2(run.status == 0, run.err.constData());
    QVERIFY(!QFile::exists(never));
}

// With the maker's library installed (and finding no cutter), a device named on the command
// line is still reached as named; --usb alone goes through the library.
void TestUsbNative::aChosenDeviceBeatsTheDriverLibrary()
{
    EmulatedCutter cutter({});
    QVERIFY(cutter.ready());
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("read.cmf"));
    // LD_LIBRARY_PATH makes the library in TESSARO_LIB_DIR loadable by the child; the second entry
    // sets its variable to an empty value.
    const QStringList library{QStringLiteral("LD_LIBRARY_PATH=" TESSARO_LIB_DIR), QStringLiteral("KALDA_USB_SOCKET=")};
    Run run = RunCli({QStringLiteral("read"), QStringLiteral("--usb-device"), QStringLiteral("1209:c0de"),
                      QStringLiteral("--quiet"), out},
                     dir.path(), library);
    QVERIFY2(run.status == 0, run.err.constData());
    QCOMPARE(loadCustomFile(out, true).document->rootText(), std::string("MD2.04"));
    run = RunCli({QStringLiteral("read"), QStringLiteral("--usb"), QStringLiteral("--quiet"), out}, dir.path(), library);
    // --usb alone goes through the library, which finds no cutter: status 3, and the error names
    // the library.
    QCOMPARE(run.status, 3);
    QVERIFY2(run.err.contains("libKaldaUSB"), run.err.constData());
    // Naming a device together with --usb-driver is a usage error, exit status 64.
    run = RunCli({QStringLiteral("read"), QStringLiteral("--usb-device"), QStringLiteral("1209:c0de"),
                  QStringLiteral("--usb-driver"), kUsbLibraryPath, out},
                 dir.path());
    QCOMPARE(run.status, 64);
    QVERIFY2(run.err.contains("exclude each other"), run.err.constData());
}

void TestUsbNative::commandLineListsAndChecks_data()
{
    QTest::addColumn<QStringList>("bed");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    const QStringList list{QStringLiteral("usb-list")};
    const auto devices = [](int n) { return QStringList{QStringLiteral("--umockdev-devices"), QString::number(n)}; };
    const QStringList adapter = devices(0) << QStringLiteral("--umockdev-adapter");
    // Printed above every device that is found but not treated as a cutter.
    const QByteArray otherHeading("Other USB devices (used only when named with --usb-device, or added to the setting "
                                  "\"USB cutter IDs\"):\n");
    QTest::newRow("no cutter") << devices(0) << list << 0 << QByteArray("No USB cutter was found.\n") << QByteArray();
    // The second cutter's id is not on the list, so usb-list puts it under the other heading,
    // though it can be opened.
    QTest::newRow("two cutters")
        << devices(2) << list << 0
        << "USB: Kalda KC-60 Cutter (1209:c0de, bus 1 device 2) --usb-device 1209:c0de:KC60-0001: can be "
           "opened\n" + otherHeading + "USB: Kalda KC-60 Cutter (1209:c0df, bus 1 device 3) --usb-device 1209:c0df:KC60-0002: "
           "can be opened\n"
        << QByteArray();
    QTest::newRow("an adapter")
        << adapter << list << 0
        << "No USB cutter was found.\n" + otherHeading +
               "USB: FTDI FT232R USB UART (0403:6001, bus 1 device 7) --usb-device 0403:6001:A50285BI: cannot be opened. "
               "FTDI FT232R USB UART (0403:6001, bus 1 device 7) is used by the kernel driver ftdi_sio: it is a serial "
               "adapter; choose its /dev/ttyUSB port instead.\n"
        << QByteArray();
    QTest::newRow("--usb with an adapter")
        << adapter << QStringList{QStringLiteral("read"), QStringLiteral("--usb"), QStringLiteral("out.cmf")} << 3
        << QByteArray() << QByteArray("USB Communication Error: No USB cutter was found");
    QTest::newRow("--usb-device of an adapter")
        << adapter
        << QStringList{QStringLiteral("read"), QStringLiteral("--usb-device"), QStringLiteral("0403:6001"),
                       QStringLiteral("out.cmf")}
        << 3 << QByteArray() << QByteArray("is used by the kernel driver ftdi_sio: it is a serial adapter");
    // An upper-case id is accepted and the rule is printed in lower case.
    QTest::newRow("a rule")
        << devices(0) << QStringList{QStringLiteral("usb-rule"), QStringLiteral("1209:C0DE")} << 0
        << QByteArray("SUBSYSTEM==\"usb\", ENV{DEVTYPE}==\"usb_device\", ATTR{idVendor}==\"1209\", "
                      "ATTR{idProduct}==\"c0de\", MODE=\"0660\", GROUP=\"plugdev\", TAG+=\"uaccess\"\n")
        << QByteArray();
    // A trailing quote fails the hex check and gives the usage status 64.
    QTest::newRow("a rule for no device") << devices(0) << QStringList{QStringLiteral("usb-rule"), QStringLiteral("1209:c0de\"")}
                                          << 64 << QByteArray() << QByteArray("4 + 4 hex digits");
    QTest::newRow("a device file elsewhere")
        << devices(0) << QStringList{QStringLiteral("read"), QStringLiteral("--usb-device"), QStringLiteral("/dev/null"),
                            QStringLiteral("out.cmf")}
        << 64 << QByteArray() << QByteArray("--usb-device: /dev/null is no USB printer-class device");
}

void TestUsbNative::commandLineListsAndChecks()
{
    QFETCH(QStringList, bed);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    EmulatedCutter emulated(bed);
    QVERIFY(emulated.ready());
    QTemporaryDir dir;
    // A fresh config directory for each row, so no stored choice or added id leaks between rows.
    const Run run = RunCli(arguments, dir.path());
    QCOMPARE(run.status, status);
    // Standard output is compared exactly, while standard error only has to contain the expected
    // text.
    QCOMPARE(run.out, out);
    QVERIFY2(run.err.contains(err), run.err.constData());
    const QByteArray log = emulated.sim().errors();
    // Whatever the command, the adapter must never be claimed, detached or sent a transfer.
    for (const char *request : {"usb adapter: claim", "usb adapter: detach", "usb adapter: transfer"})
        QVERIFY2(!log.contains(request), log.constData());
}

// Runs itself again under umockdev's preload library when it is not there yet.
int main(int argc, char *argv[])
{
    // Only the first start lacks the preload; the restarted process finds it and goes on to run
    // the tests.
    if (!qEnvironmentVariable("LD_PRELOAD").contains(QLatin1String(kPreload))) {
        const QByteArray before = qgetenv("LD_PRELOAD");
        // The preload goes first, and any earlier entries are kept after a space.
        qputenv("LD_PRELOAD", before.isEmpty() ? QByteArray(kPreload) : QByteArray(kPreload) + ' ' + before);
        // The sanitizer's run time then is not the first library loaded, which is fine here.
        const QByteArray asan = qgetenv("ASAN_OPTIONS");
        // Adds the option with ':' after any existing ASan options, or sets it alone when there
        // are none.
        qputenv("ASAN_OPTIONS", asan.isEmpty() ? QByteArray("verify_asan_link_order=0")
                                               : asan + ":verify_asan_link_order=0");
        ::execv("/proc/self/exe", argv);
        // Reached only when execv failed.
        std::perror("tst_usb_native: cannot start again with umockdev");
        return 1;
    }
    // A QApplication is needed because configurePortListsOtherDevicesApart builds a dialog with
    // widgets.
    QApplication app(argc, argv);
    TestUsbNative test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_usb_native.moc"
