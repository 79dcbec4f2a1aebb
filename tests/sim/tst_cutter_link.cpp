// The program's link against cutter-sim: reads and writes over a real pseudo-terminal and
// through the USB driver library, and what a misbehaving cutter or the user's Stop does.

#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "document/custom_menu_file.h"
#include "link/cutter_link.h"
#include "link/kalda_usb.h"
#include "../test_support.h"
#include "sim_harness.h"

namespace {

QStringList Fast(const QStringList &more = {})
{
    return QStringList{QStringLiteral("--baud"), kFastBaud} + more;
}

void AddLinkColumn()
{
    QTest::addColumn<LinkKind>("link");
    QTest::newRow("serial") << LinkKind::Serial;
    QTest::newRow("usb") << LinkKind::Usb;
}

// A link set up for `sim` as the window would after the port dialog.
void Aim(CutterLink &link, const Simulator &sim, LinkKind kind, qint32 baud = 115200)
{
    SerialSettings serial;
    serial.port = sim.devicePath();
    serial.baudRate = baud;
    serial.flow = FlowPreset::None;
    link.setSerialSettings(serial);
    link.setUseUsb(kind == LinkKind::Usb);
    qputenv("KALDA_USB_SOCKET", sim.socketPath().toLocal8Bit());
}

Document Built(const QByteArray &text)
{
    BuildResult built = buildDocument(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), true);
    if (!built.document)
        qFatal("the read did not build: %s", buildErrorName(built.error));
    return std::move(*built.document);
}

// Everything the link reports, in order, for checking what happened after a failure.
struct Watch {
    explicit Watch(CutterLink &link)
    {
        QObject::connect(&link, &CutterLink::traffic, [this](bool sent, const QByteArray &bytes) {
            if (sent)
                events << QStringLiteral("sent ") + QString::fromLatin1(bytes);
        });
        QObject::connect(&link, &CutterLink::sendingStopped,
                         [this](const QString &reason) { events << QStringLiteral("stopped ") + reason; });
        QObject::connect(&link, &CutterLink::closed, [this] { ++closed; });
    }
    // Sent bytes after sending stopped: there must be none.
    QStringList sentAfterStop() const
    {
        const qsizetype stop = events.indexOf(QRegularExpression(QStringLiteral("^stopped ")));
        QStringList after;
        for (qsizetype i = stop + 1; stop >= 0 && i < events.size(); ++i) {
            if (events[i].startsWith(QLatin1String("sent ")))
                after << events[i];
        }
        return after;
    }
    QStringList events;
    int closed = 0;
};

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestCutterLink final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { KaldaUsbLibrary::setLibraryFile(kUsbLibraryPath); }
    void readAndWriteBack_data() { AddLinkColumn(); }
    void readAndWriteBack();
    void refusesAnotherRevision_data() { AddLinkColumn(); }
    void refusesAnotherRevision();
    void refusesATextTooLongBeforeSending_data() { AddLinkColumn(); }
    void refusesATextTooLongBeforeSending();
    void faultsEndInAnOutcome_data();
    void faultsEndInAnOutcome();
    void stopEndsAReadQuietly();
    void dsrLowHoldsTheSending();
    void lineKeepsItsSettingsWhenClosed();
    void writeArrivesWholeAtTheLinesPace();
    void verificationCatchesWhatTheCutterKept_data() { AddLinkColumn(); }
    void verificationCatchesWhatTheCutterKept();
    void theLineAsTheCutterSeesIt_data();
    void theLineAsTheCutterSeesIt();
    void usbRepliesInSeveralBursts();
    void usbReplySplitAfterACr();
    void lineLostDuringTheWrite();
    void failedReopenKeepsItsReason_data() { AddLinkColumn(); }
    void failedReopenKeepsItsReason();
    void otherProgramsLocksAreRespected_data();
    void otherProgramsLocksAreRespected();
    void aSecondSessionChangesNothing();
    void aSlowLineFinishesARead();
    void portThatCannotBeOpened();
    void usbPresentAndAbsent();
    void portDescriptions_data();
    void portDescriptions();
    void serialSettingsSurviveARestart();
    void timeoutsByBaudRate_data();
    void timeoutsByBaudRate();
};

void TestCutterLink::readAndWriteBack()
{
    QFETCH(LinkKind, link);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    Simulator sim(Fast({QStringLiteral("--save"), saved}), link == LinkKind::Usb);
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, link);
    QSignalSpy opened(&cutter, &CutterLink::opened);
    QSignalSpy closed(&cutter, &CutterLink::closed);
    QSignalSpy steps(&cutter, &CutterLink::stepChanged);
    QSignalSpy progress(&cutter, &CutterLink::progressChanged);
    QByteArray text;
    const Outcome read = cutter.read(text);
    QVERIFY2(read.done(), qPrintable(read.reason));
    Document document = Built(text);
    QCOMPARE(document.rootText(), std::string("MD2.04"));
    QVERIFY(document.groupCount() >= 20);
    QVERIFY(document.itemCount() >= 200);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(steps.constFirst().constFirst().toString(), QStringLiteral(" Initializing cutter"));
    QCOMPARE(steps.constLast().constFirst().toString(), QStringLiteral(" Reading cutter model"));
    QCOMPARE(progress.constLast().constFirst().toInt(), 100);
    QVERIFY(!cutter.isOpen());

    // One text changed and written back, verified by reading it again.
    document.itemAt(2)->setNewText("Geaendert");
    cutter.setVerifyDelay(100);
    steps.clear();
    const Outcome written = cutter.write(document);
    QVERIFY2(written.done(), qPrintable(written.reason + written.differences.join(QLatin1Char('\n'))));
    QCOMPARE(opened.size(), 2);  // Busy once for the write and its read-back
    QCOMPARE(closed.size(), 2);
    QCOMPARE(steps.constLast().constFirst().toString(), QStringLiteral(" Verifying custom language"));
    // What the cutter took is the document's custom language, byte for byte.
    document.mergeNewTexts(false);
    QCOMPARE(ReadFile(saved), QByteArray::fromStdString(composeCustomFile(document)));
}

void TestCutterLink::refusesAnotherRevision()
{
    QFETCH(LinkKind, link);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    Simulator sim(Fast({QStringLiteral("--save"), saved, QStringLiteral("--revision"),
                        QStringLiteral("3.00"), QStringLiteral("--verbose")}),
                  link == LinkKind::Usb);
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, link);
    auto document = Document::fromRecords("MD2.04", {MenuGroup("Tool", 1), MenuItem(8, "Offset")});
    const Outcome outcome = cutter.write(*document);
    QCOMPARE(outcome.failure, Failure::RevisionMismatch);
    QVERIFY(outcome.reason.endsWith(QStringLiteral("Cutter firmware version :\n\tMD3.00")));
    QVERIFY(sim.waitForError("#3 END.", 3000));  // the cutter is told the exchange is over
    // Once the cutter has seen the link closed, whatever came on it has been taken.
    QVERIFY2(sim.waitForLinkCloses(1, 10000), sim.errors().constData());
    QVERIFY(!sim.errors().contains("WRITE_LANGUAGE."));
    QVERIFY(!QFile::exists(saved));  // nothing written
    QVERIFY(!cutter.isOpen());
}

void TestCutterLink::refusesATextTooLongBeforeSending()
{
    QFETCH(LinkKind, link);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    Simulator sim(Fast({QStringLiteral("--save"), saved, QStringLiteral("--verbose")}), link == LinkKind::Usb);
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, link);
    // The cutter refuses a whole language holding a text longer than its item: it never gets one.
    auto document = Document::fromRecords("MD2.04", {MenuGroup("Tool", 2), MenuItem(8, "Offset"),
                                                     MenuItem(4, "Pressure", "Anpressdruck", false)});
    const Outcome outcome = cutter.write(*document);
    QCOMPARE(outcome.failure, Failure::TextTooLong);
    QVERIFY2(outcome.reason.contains(QStringLiteral("group \"Tool\", item 2 (\"Pressure\"): 12 bytes, at most 4")),
             qPrintable(outcome.reason));
    QVERIFY(!outcome.reason.contains(QStringLiteral("Offset")));  // only the items too long are named
    QVERIFY(!cutter.isOpen());
    // A read afterwards is the first thing the cutter hears of this link.
    QByteArray text;
    QVERIFY(cutter.read(text).done());
    QVERIFY(!sim.errors().contains("WRITE_LANGUAGE."));
    QVERIFY(!QFile::exists(saved));  // nothing written
}

void TestCutterLink::faultsEndInAnOutcome_data()
{
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("write");
    QTest::addColumn<Failure>("failure");
    const auto row = [](const char *name, LinkKind link, const char *fault, bool write, Failure failure) {
        QTest::newRow(name) << link << QString::fromLatin1(fault) << write << failure;
    };
    using L = LinkKind;
    row("serial: no answer", L::Serial, "silence=3", false, Failure::TimedOut);
    row("serial: garbage", L::Serial, "garbage", false, Failure::TimedOut);
    row("serial: no prompt", L::Serial, "no-prompt", false, Failure::TimedOut);
    row("serial: a reply too long", L::Serial, "long-reply", false, Failure::ReplyTooLong);
    row("serial: hung up", L::Serial, "hangup", false, Failure::HungUp);
    row("serial: no answer to the write", L::Serial, "silence=1", true, Failure::TimedOut);
    row("usb: no answer", L::Usb, "silence=3", false, Failure::TimedOut);
    row("usb: no CR", L::Usb, "usb-no-cr", false, Failure::TimedOut);
    row("usb: a short write", L::Usb, "short-usb-write=2", false, Failure::ShortWrite);
    row("usb: a short write in the block", L::Usb, "short-usb-write=5", true, Failure::ShortWrite);
    // The driver library's reply pipe ends: the cutter went away, whatever came before.
    row("usb: hung up", L::Usb, "hangup", false, Failure::HungUp);
    row("usb: hung up in the read-back", L::Usb, "hangup=7", true, Failure::HungUp);
}

void TestCutterLink::faultsEndInAnOutcome()
{
    QFETCH(LinkKind, link);
    QFETCH(QString, fault);
    QFETCH(bool, write);
    QFETCH(Failure, failure);
    Simulator sim(Fast({QStringLiteral("--fault"), fault}), link == LinkKind::Usb);
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, link);
    cutter.setReplyTimeoutForTests(800);
    cutter.setVerifyDelay(100);
    Watch watch(cutter);
    QByteArray text;
    const Outcome outcome = write ? cutter.write(Built(ReadFile(kDemoLanguages))) : cutter.read(text);
    QVERIFY(outcome.failed());
    QVERIFY2(outcome.failure == failure, qPrintable(outcome.reason));
    QVERIFY(!outcome.reason.isEmpty());
    QVERIFY(text.isEmpty());
    QVERIFY(!cutter.isOpen());
    QCOMPARE(watch.closed, 1);
    QCOMPARE(watch.sentAfterStop(), QStringList());
}

void TestCutterLink::stopEndsAReadQuietly()
{
    Simulator sim({QStringLiteral("--baud"), QStringLiteral("9600")});
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, LinkKind::Serial);
    QSignalSpy closed(&cutter, &CutterLink::closed);
    QTimer::singleShot(700, &cutter, &CutterLink::stop);
    QElapsedTimer clock;
    clock.start();
    QByteArray text;
    const Outcome outcome = cutter.read(text);
    QCOMPARE(outcome.kind, Outcome::Kind::Stopped);
    QVERIFY(outcome.reason.isEmpty());
    // The whole read takes over 8 seconds at 9600 baud; Stop does not wait for it.
    QVERIFY2(clock.elapsed() < 5000, "Stop did not end the wait at once");
    QCOMPARE(closed.size(), 1);
    QVERIFY(!cutter.isOpen());
    QVERIFY(text.isEmpty());
}

// With hardware flow, nothing is sent while the cutter holds DSR low.
void TestCutterLink::dsrLowHoldsTheSending()
{
    Simulator sim(Fast());
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, LinkKind::Serial);
    SerialSettings serial = cutter.serialSettings();
    serial.flow = FlowPreset::Hardware;
    cutter.setSerialSettings(serial);
    bool dsr = false;
    int asked = 0;
    cutter.setDsrProbe([&]() -> std::optional<bool> {
        ++asked;
        return dsr;
    });
    Watch watch(cutter);
    QTimer::singleShot(400, &cutter, [&] {
        QVERIFY(watch.events.isEmpty());  // held, not sent
        QVERIFY(asked > 1);
        dsr = true;
    });
    QByteArray text;
    QVERIFY(cutter.read(text).done());
    QVERIFY(!watch.events.isEmpty());

    // DSR that never rises ends the exchange at the time-out.
    dsr = false;
    cutter.setReplyTimeoutForTests(300);
    const Outcome held = cutter.read(text);
    QCOMPARE(held.failure, Failure::TimedOut);
    QVERIFY(held.reason.contains(QStringLiteral("DSR")));
}

// The port does not put back the settings it found: the tail of a write cannot go out at
// another speed, and the line stays as the cutter expects it.
void TestCutterLink::lineKeepsItsSettingsWhenClosed()
{
    Simulator sim(Fast());
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, LinkKind::Serial);
    SerialSettings serial = cutter.serialSettings();
    serial.parity = Parity::Even;
    serial.stopBits = StopBits::Two;
    cutter.setSerialSettings(serial);
    QByteArray text;
    QVERIFY(cutter.read(text).done());
    QVERIFY(!cutter.isOpen());
    const Fd line(::open(sim.devicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK));
    QVERIFY(line.fd >= 0);
    termios settings{};
    QCOMPARE(::tcgetattr(line.fd, &settings), 0);
    QCOMPARE(::cfgetospeed(&settings), speed_t(B115200));
    // A pseudo-terminal keeps no parity and no word size (always eight bits); the stop bits
    // and the flow control it keeps.
    QCOMPARE(settings.c_cflag & (CSTOPB | CRTSCTS), tcflag_t(CSTOPB));
}

// A cutter that reads no faster than its line: the port drains before it closes, so the whole
// block arrives and the read-back finds it.
void TestCutterLink::writeArrivesWholeAtTheLinesPace()
{
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    Simulator sim({QStringLiteral("--baud"), QStringLiteral("38400"), QStringLiteral("--paced-reading"),
                   QStringLiteral("--save"), saved});
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, LinkKind::Serial, 38400);
    cutter.setVerifyDelay(100);
    QByteArray text;
    QVERIFY(cutter.read(text).done());
    Document document = Built(text);
    document.itemAt(2)->setNewText("Paced");
    const Outcome outcome = cutter.write(document);
    QVERIFY2(outcome.done(), qPrintable(outcome.reason));
    QVERIFY2(!sim.errors().contains("not yet through it"), sim.errors().constData());
    document.mergeNewTexts(false);
    QCOMPARE(ReadFile(saved), QByteArray::fromStdString(composeCustomFile(document)));
}

void TestCutterLink::verificationCatchesWhatTheCutterKept()
{
    QFETCH(LinkKind, link);
    Simulator sim(Fast({QStringLiteral("--fault"), QStringLiteral("keep-old-item=2")}), link == LinkKind::Usb);
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, link);
    cutter.setVerifyDelay(100);
    QByteArray text;
    QVERIFY(cutter.read(text).done());
    Document document = Built(text);
    document.itemAt(2)->setNewText("Neu eins");
    document.itemAt(3)->setNewText("Neu zwei");
    const Outcome outcome = cutter.write(document);
    QCOMPARE(outcome.failure, Failure::VerificationDiffers);
    QCOMPARE(outcome.differences,
             QStringList{QStringLiteral("group \"Tool\", item 2 (\"Offset\"): sent \"Neu zwei\", the cutter holds \"Versatz\"")});
}

void TestCutterLink::theLineAsTheCutterSeesIt_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("flow");
    QTest::addColumn<QByteArray>("seen");  // a pseudo-terminal shows no parity and no word size
    QTest::newRow("19200, two stop bits, Xon/Xoff") << 19200 << int(StopBits::Two) << int(FlowPreset::XonXoff)
                                                    << QByteArray("line 19200,-,-,2,S");
    QTest::newRow("115200, hardware") << 115200 << int(StopBits::One) << int(FlowPreset::Hardware)
                                      << QByteArray("line 115200,-,-,1,H");
    QTest::newRow("2400, none") << 2400 << int(StopBits::One) << int(FlowPreset::None)
                                << QByteArray("line 2400,-,-,1,N");
}

// The program sets on the line what the port settings say.
void TestCutterLink::theLineAsTheCutterSeesIt()
{
    QFETCH(int, baud);
    QFETCH(int, stopBits);
    QFETCH(int, flow);
    QFETCH(QByteArray, seen);
    Simulator sim(Fast());
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, LinkKind::Serial);
    SerialSettings serial = cutter.serialSettings();
    serial.baudRate = baud;
    serial.stopBits = static_cast<StopBits>(stopBits);
    serial.flow = static_cast<FlowPreset>(flow);
    cutter.setSerialSettings(serial);
    cutter.setReplyTimeoutForTests(2000);
    QByteArray text;
    cutter.read(text);
    QVERIFY2(sim.waitForError(seen, 3000), sim.errors().constData());
}

void TestCutterLink::usbRepliesInSeveralBursts()
{
    Simulator sim(Fast({QStringLiteral("--usb-split"), QStringLiteral("3")}), true);
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, LinkKind::Usb);
    QByteArray text;
    const Outcome outcome = cutter.read(text);
    QVERIFY2(outcome.done(), qPrintable(outcome.reason));
    QCOMPARE(Built(text).rootText(), std::string("MD2.04"));
}

// A reply the cutter sends as a line and then, after a pause, the rest: the link takes the burst
// that holds a CR as the reply at the next quiet read, as the driver's polling does, and what
// comes after it belongs to no command. The read then never passes for a whole one.
void TestCutterLink::usbReplySplitAfterACr()
{
    Simulator sim(Fast({QStringLiteral("--usb-split-at-cr"), QStringLiteral("--usb-split-pause"), QStringLiteral("200")}),
                  true);
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, LinkKind::Usb);
    QByteArrayList replies;
    QByteArray burst;
    connect(&cutter, &CutterLink::traffic, this, [&](bool sent, const QByteArray &bytes) {
        if (!sent)
            burst += bytes;
        else if (!burst.isEmpty())
            replies << std::exchange(burst, {});
    });
    QByteArray text;
    const Outcome outcome = cutter.read(text);
    // The init's "\r\n>" came as "\r" and, 200 ms later, "\n>": the first burst was its reply.
    QVERIFY(replies.size() >= 2);
    QCOMPARE(replies.constFirst(), QByteArray("\r"));
    const bool whole = outcome.done() && buildDocument(std::string_view(text.constData(), std::size_t(text.size())),
                                                       true).document.has_value();
    QVERIFY2(!whole, "a read of replies cut after their first line passed for a whole one");
}

// The serial line drops once WRITE_LANGUAGE. is taken, while the block is on its way: the
// cutter may hold part of it, and the reason says so.
void TestCutterLink::lineLostDuringTheWrite()
{
    Simulator sim({QStringLiteral("--baud"), QStringLiteral("9600"), QStringLiteral("--paced-reading"),
                   QStringLiteral("--fault"), QStringLiteral("hangup=4")});
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, LinkKind::Serial, 9600);
    cutter.setVerifyDelay(100);
    const Outcome outcome = cutter.write(Built(ReadFile(kDemoLanguages)));
    QVERIFY2(outcome.failure == Failure::HungUp, qPrintable(outcome.reason));
    QCOMPARE(outcome.reason, QStringLiteral("The line to the cutter was lost during the write: the cutter may now hold "
                                            "only part of the custom language. Write it again."));
    QVERIFY(!cutter.isOpen());
}

// The cutter is switched off during the settle time: the read-back cannot open the link again,
// and the outcome says so with the system's reason.
void TestCutterLink::failedReopenKeepsItsReason()
{
    QFETCH(LinkKind, link);
    // The port by a name of its own, which goes with the simulator: a pseudo-terminal's number
    // is given again at once to the next one made, by any program.
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("cutter-port"));
    Simulator sim(Fast({QStringLiteral("--link"), device}), link == LinkKind::Usb);
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, link);
    SerialSettings serial = cutter.serialSettings();
    serial.port = device;
    cutter.setSerialSettings(serial);
    cutter.setVerifyDelay(300);
    connect(&cutter, &CutterLink::stepChanged, this, [&sim](const QString &step) {
        if (step == QLatin1String(" Verifying custom language"))
            sim.terminate();
    });
    const Outcome outcome = cutter.write(Built(ReadFile(kDemoLanguages)));
    QVERIFY2(outcome.failure == Failure::CannotReopen, qPrintable(outcome.reason));
    const QString expected = link == LinkKind::Serial
                                 ? QStringLiteral("The written language could not be read back: %1 cannot be opened again: "
                                                  "No such file or directory.")
                                       .arg(device)
                                 : QStringLiteral("The written language could not be read back: the USB cutter cannot be "
                                                  "opened again. The USB cutter or its driver library (libKaldaUSB) was "
                                                  "not found.");
    QCOMPARE(outcome.reason, expected);
    QVERIFY(!cutter.isOpen());
}

void TestCutterLink::otherProgramsLocksAreRespected_data()
{
    QTest::addColumn<QString>("form");     // "lockdev", "qt", "flock"
    QTest::addColumn<bool>("alive");       // whether the owner still runs
    QTest::addColumn<bool>("viaLink");     // the port named through a symbolic link
    QTest::addColumn<QString>("program");  // Qt's form: the program the file names
    QTest::addColumn<QString>("host");     // Qt's form: the host it names; empty for this one
    QTest::addColumn<bool>("refused");
    const QString owner = QStringLiteral("sleep");
    QTest::newRow("lockdev form, owner running") << "lockdev" << true << false << QString() << QString() << true;
    QTest::newRow("lockdev form, owner gone") << "lockdev" << false << false << QString() << QString() << false;
    QTest::newRow("Qt's form, owner running") << "qt" << true << false << owner << QString() << true;
    QTest::newRow("Qt's form, owner gone") << "qt" << false << false << owner << QString() << false;
    // The file names another program than the one running under its PID now: the PID was given
    // again, and the lock is stale.
    QTest::newRow("Qt's form, its PID taken by another program") << "qt" << true << false << "minicom" << QString()
                                                                 << false;
    QTest::newRow("Qt's form, another host") << "qt" << false << false << owner << "elsewhere" << true;
    QTest::newRow("lockdev form of the device a link names") << "lockdev" << true << true << QString() << QString()
                                                             << true;
    QTest::newRow("a flock on the device") << "flock" << true << false << QString() << QString() << true;
}

// Another program's claim on the port, in each form programs make one, is refused with its
// owner named, and its lock file stays as it was; a lock whose owner is gone claims nothing.
void TestCutterLink::otherProgramsLocksAreRespected()
{
    QFETCH(QString, form);
    QFETCH(bool, alive);
    QFETCH(bool, viaLink);
    QFETCH(QString, program);
    QFETCH(QString, host);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("cutter-port"));
    Simulator sim(Fast(viaLink ? QStringList{QStringLiteral("--link"), link} : QStringList{}));
    QVERIFY(sim.ready());
    const QString device = sim.devicePath();  // /dev/pts/N
    QProcess owner;
    owner.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(owner.waitForStarted());
    QFile pidMax(QStringLiteral("/proc/sys/kernel/pid_max"));
    QVERIFY(pidMax.open(QIODevice::ReadOnly));
    const qint64 gone = pidMax.readAll().trimmed().toLongLong();  // no process has this number
    const qint64 pid = alive ? owner.processId() : gone;

    const QString folder = dir.filePath(QStringLiteral("lock"));
    QVERIFY(QDir().mkpath(folder));
    QString lockFile;
    QByteArray content;
    Fd held;
    if (form == QLatin1String("lockdev")) {
        lockFile = folder + QStringLiteral("/LCK..") + QFileInfo(device).fileName();
        content = QByteArray::number(pid).rightJustified(10, ' ') + '\n';
    } else if (form == QLatin1String("qt")) {
        lockFile = folder + QStringLiteral("/LCK..") + device.mid(5).replace(QLatin1Char('/'), QLatin1Char('_'));
        content = QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' +
                  (host.isEmpty() ? QSysInfo::machineHostName() : host).toUtf8() + '\n';
    } else {
        held.fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(held.fd >= 0);
        QCOMPARE(::flock(held.fd, LOCK_EX | LOCK_NB), 0);
    }
    if (!lockFile.isEmpty())
        WriteFile(lockFile, content);

    CutterLink cutter;
    Aim(cutter, sim, LinkKind::Serial);
    if (viaLink) {
        SerialSettings serial = cutter.serialSettings();
        serial.port = link;
        cutter.setSerialSettings(serial);
    }
    cutter.setLockFolders({folder});
    QSignalSpy failed(&cutter, &CutterLink::openFailed);
    QByteArray text;
    const Outcome outcome = cutter.read(text);
    QCOMPARE(outcome.failure, refused ? Failure::CannotOpen : Failure::None);
    if (refused) {
        const qint64 holder = form == QLatin1String("flock") ? QCoreApplication::applicationPid() : pid;
        const QString named = viaLink ? link : device;
        const QString owner = host.isEmpty() ? QStringLiteral("%1 is in use by process %2 (").arg(named).arg(holder)
                                             : QStringLiteral("%1 is in use by process %2 on the host %3.")
                                                   .arg(named).arg(holder).arg(host);
        QVERIFY2(outcome.reason.startsWith(owner), qPrintable(outcome.reason));
        QCOMPARE(failed.constFirst().at(0).toString(), QStringLiteral("Access to communicationsport denied"));
        if (!lockFile.isEmpty())
            QVERIFY2(!sim.errors().contains("cutter-sim: line "), "the line was touched");
    }
    if (!lockFile.isEmpty()) {
        QVERIFY(QFile::exists(lockFile));
        QCOMPARE(ReadFile(lockFile), content);
    }
    owner.kill();
    owner.waitForFinished();
}

// While one session reads, a second one on the same port is refused before it changes the line.
void TestCutterLink::aSecondSessionChangesNothing()
{
    Simulator sim({QStringLiteral("--baud"), QStringLiteral("9600")});
    QVERIFY(sim.ready());
    CutterLink first;
    Aim(first, sim, LinkKind::Serial, 9600);
    CutterLink second;
    Aim(second, sim, LinkKind::Serial, 2400);
    Outcome secondOutcome;
    QTimer::singleShot(700, &first, [&] {
        QByteArray ignored;
        secondOutcome = second.read(ignored);
        first.stop();
    });
    QByteArray text;
    QCOMPARE(first.read(text).kind, Outcome::Kind::Stopped);
    QCOMPARE(secondOutcome.failure, Failure::CannotOpen);
    QVERIFY2(secondOutcome.reason.contains(QStringLiteral("is in use by")), qPrintable(secondOutcome.reason));
    QVERIFY(!sim.errors().contains("line 2400"));
    QVERIFY(!second.isOpen());
}

// At 1200 baud a language block takes longer than the time the cutter may stay silent; the
// read finishes, since each byte that comes starts that time again.
void TestCutterLink::aSlowLineFinishesARead()
{
    Simulator sim({QStringLiteral("--baud"), QStringLiteral("1200"), QStringLiteral("--paced-reading"),
                   QStringLiteral("--languages"), kWorkedExamplePath, QStringLiteral("--revision"), QStringLiteral("100")});
    QVERIFY(sim.ready());
    CutterLink cutter;
    Aim(cutter, sim, LinkKind::Serial, 1200);
    QCOMPARE(cutter.replyTimeout(), 10000);
    // The whole time scaled down: each READ_LANGUAGE. reply takes about a second at 1200 baud.
    cutter.setReplyTimeoutForTests(500);
    QByteArray text;
    const Outcome outcome = cutter.read(text);
    QVERIFY2(outcome.done(), qPrintable(outcome.reason));
    QCOMPARE(text, ReadFile(kWorkedExamplePath));
}

void TestCutterLink::portThatCannotBeOpened()
{
    CutterLink cutter;
    SerialSettings serial;
    serial.port = QStringLiteral("/dev/no-such-cutter");
    cutter.setSerialSettings(serial);
    QSignalSpy failed(&cutter, &CutterLink::openFailed);
    QSignalSpy opened(&cutter, &CutterLink::opened);
    QByteArray text;
    const Outcome outcome = cutter.read(text);
    QCOMPARE(outcome.failure, Failure::CannotOpen);
    QCOMPARE(outcome.reason, failed.constFirst().at(1).toString());
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.constFirst().at(0).toString(), QStringLiteral("The port /dev/no-such-cutter does not exist."));
    QCOMPARE(opened.size(), 0);

    // No port chosen yet (a first run).
    cutter.setSerialSettings({});
    QCOMPARE(cutter.read(text).failure, Failure::CannotOpen);
    QVERIFY(failed.constLast().at(1).toString().contains(QStringLiteral("Configure Port")));
}

void TestCutterLink::usbPresentAndAbsent()
{
    CutterLink cutter;
    qputenv("KALDA_USB_SOCKET", "/nonexistent/socket");
    QVERIFY(!cutter.detectUsb());
    QCOMPARE(cutter.linkDescription().left(1), QStringLiteral(" "));
    QVERIFY(!KaldaUsbLibrary::isLibraryLoaded());
    cutter.setUseUsb(true);
    QSignalSpy failed(&cutter, &CutterLink::openFailed);
    QByteArray text;
    QCOMPARE(cutter.read(text).failure, Failure::CannotOpen);
    QCOMPARE(failed.constFirst().at(0).toString(), QStringLiteral("USB Communication Error"));

    Simulator sim(Fast(), true);
    QVERIFY(sim.ready());
    qputenv("KALDA_USB_SOCKET", sim.socketPath().toLocal8Bit());
    QVERIFY(cutter.detectUsb());
    QCOMPARE(cutter.linkDescription(), QStringLiteral(" USB"));
    QVERIFY(!KaldaUsbLibrary::isLibraryLoaded());  // the presence test unloads it again

    // A library given by a relative name is never looked for in the current folder.
    KaldaUsbLibrary::setLibraryFile(QStringLiteral("libKaldaUSB.so"));
    QVERIFY(!cutter.detectUsb());
    KaldaUsbLibrary::setLibraryFile(kUsbLibraryPath);
}

void TestCutterLink::timeoutsByBaudRate_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<int>("timeout");
    QTest::newRow("2400") << 2400 << false << 60000;
    QTest::newRow("9600") << 9600 << false << 40000;
    QTest::newRow("38400") << 38400 << false << 20000;
    QTest::newRow("other") << 115200 << false << 10000;
    QTest::newRow("usb") << 9600 << true << 10000;
}

void TestCutterLink::timeoutsByBaudRate()
{
    QFETCH(int, baud);
    QFETCH(bool, usb);
    QFETCH(int, timeout);
    CutterLink cutter;
    SerialSettings serial;
    serial.baudRate = baud;
    cutter.setSerialSettings(serial);
    cutter.setUseUsb(usb);
    QCOMPARE(cutter.replyTimeout(), timeout);
}

void TestCutterLink::portDescriptions_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("flow");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("device");
    QTest::newRow("design values") << "COM1" << 9600 << int(Parity::None) << int(StopBits::One)
                                   << int(FlowPreset::Hardware) << " COM1:9600,N,8,1,H" << "/dev/ttyS0";
    QTest::newRow("Xon/Xoff on COM2") << "COM2" << 19200 << int(Parity::None) << int(StopBits::One)
                                      << int(FlowPreset::XonXoff) << " COM2:19200,N,8,1,S" << "/dev/ttyS1";
    QTest::newRow("a device path") << "/dev/ttyUSB0" << 38400 << int(Parity::Even) << int(StopBits::Two)
                                   << int(FlowPreset::None) << " /dev/ttyUSB0:38400,E,8,2,N" << "/dev/ttyUSB0";
    QTest::newRow("one and a half") << "com4" << 2400 << int(Parity::Mark) << int(StopBits::OneAndHalf)
                                    << int(FlowPreset::None) << " com4:2400,M,8,1.5,N" << "/dev/ttyS3";
}

void TestCutterLink::portDescriptions()
{
    QFETCH(QString, port);
    QFETCH(int, baud);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(int, flow);
    QFETCH(QString, description);
    QFETCH(QString, device);
    SerialSettings serial;
    serial.port = port;
    serial.baudRate = baud;
    serial.parity = static_cast<Parity>(parity);
    serial.stopBits = static_cast<StopBits>(stopBits);
    serial.flow = static_cast<FlowPreset>(flow);
    QCOMPARE(portDescription(serial), description);
    QCOMPARE(devicePath(port), device);
}

void TestCutterLink::serialSettingsSurviveARestart()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
    // A first run: no port, 9600 8N1.
    const SerialSettings first = readSerialSettings(settings);
    QVERIFY(first.port.isEmpty());
    QCOMPARE(first.baudRate, 9600);
    SerialSettings chosen;
    chosen.port = QStringLiteral("/dev/ttyUSB1");
    chosen.baudRate = 250000;  // not one of the dialog's: kept as a custom rate
    chosen.parity = Parity::Odd;
    chosen.stopBits = StopBits::Two;
    chosen.dataBits = 7;
    chosen.flow = FlowPreset::XonXoff;
    writeSerialSettings(settings, chosen);
    QCOMPARE(settings.value(QStringLiteral("ComPort1/CustomBaudRate")).toInt(), 250000);
    QCOMPARE(readSerialSettings(settings), chosen);
    chosen.baudRate = 19200;
    writeSerialSettings(settings, chosen);
    QVERIFY(!settings.contains(QStringLiteral("ComPort1/CustomBaudRate")));
    QCOMPARE(readSerialSettings(settings), chosen);
}

QTEST_GUILESS_MAIN(TestCutterLink)
#include "tst_cutter_link.moc"
