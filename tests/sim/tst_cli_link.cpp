// tessaro-cli read and write against cutter-sim, over the serial line and USB.

#include <algorithm>
#include <csignal>
#include <functional>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "../test_support.h"
#include "document/custom_menu_file.h"
#include "sim_harness.h"

namespace {

const QString kCli = QStringLiteral(TESSARO_BIN_DIR "/tessaro-cli");

struct Run {
    int status = -1;
    QByteArray err;
};

// What to do once the tool's standard error holds a text.
struct OnText {
    QByteArray text;
    std::function<void()> action;
};

// With `interruptAfterMs`, `signal` goes to the tool that long after the exchange began, and
// `meanwhile` looks at it (by its process id) just before.
Run RunCli(const QStringList &args, const QString &usbSocket = {}, int interruptAfterMs = -1, int signal = SIGINT,
           const std::function<void(qint64)> &meanwhile = {}, const OnText &onText = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!usbSocket.isEmpty())
        environment.insert(QStringLiteral("KALDA_USB_SOCKET"), usbSocket);
    process.setProcessEnvironment(environment);
    process.start(kCli, args);
    if (!process.waitForStarted())
        return {};
    QByteArray err;
    if (interruptAfterMs >= 0) {
        // Ctrl+C once the exchange is under way: a busy machine may take its time to start
        // the tool, and before it listens for Ctrl+C the system's default ends it.
        process.setReadChannel(QProcess::StandardError);
        for (QDeadlineTimer started(20000); !err.contains("Initializing") && !started.hasExpired();) {
            process.waitForReadyRead(100);
            err += process.readAllStandardError();
        }
        QTest::qWait(interruptAfterMs);
        if (meanwhile)
            meanwhile(process.processId());
        ::kill(static_cast<pid_t>(process.processId()), signal);
    }
    if (onText.action) {
        process.setReadChannel(QProcess::StandardError);
        for (QDeadlineTimer deadline(60000); !err.contains(onText.text) && !deadline.hasExpired() &&
                                             process.state() == QProcess::Running;) {
            process.waitForReadyRead(100);
            err += process.readAllStandardError();
        }
        if (err.contains(onText.text))
            onText.action();
    }
    process.waitForFinished(60000);
    err += process.readAllStandardError();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, err};
}

} // namespace

class TestCliLink final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readAndWriteOverBothLinks_data();
    void readAndWriteOverBothLinks();
    void revisionMismatchAndLinkErrors();
    void failedWritesSayWhy_data();
    void failedWritesSayWhy();
    void interruptStopsARead_data();
    void interruptStopsARead();
};

void TestCliLink::readAndWriteOverBothLinks_data()
{
    QTest::addColumn<bool>("usb");
    QTest::newRow("serial") << false;
    QTest::newRow("usb") << true;
}

void TestCliLink::readAndWriteOverBothLinks()
{
    QFETCH(bool, usb);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    Simulator sim({QStringLiteral("--baud"), kFastBaud, QStringLiteral("--save"), saved}, usb);
    QVERIFY(sim.ready());
    const QStringList link = usb ? QStringList{QStringLiteral("--usb"), QStringLiteral("--usb-driver"), kUsbLibraryPath}
                                 : QStringList{QStringLiteral("--port"), sim.devicePath(), QStringLiteral("--baud"),
                                               QStringLiteral("115200")};
    const QString out = dir.filePath(QStringLiteral("read.cmf"));
    const QString transcript = dir.filePath(QStringLiteral("transcript.txt"));
    Run run = RunCli(QStringList{QStringLiteral("read")} + link + QStringList{QStringLiteral("--transcript"), transcript, out},
                 sim.socketPath());
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.contains("Reading english language"));
    const LoadResult loaded = loadCustomFile(out, true);
    QVERIFY(loaded.document);
    QCOMPARE(loaded.document->rootText(), std::string("MD2.04"));
    const QByteArray log = ReadFile(transcript);
    QVERIFY(log.contains(" > READ_LANGUAGE."));
    QVERIFY(log.contains(" < "));

    run = RunCli(QStringList{QStringLiteral("write"), QStringLiteral("--quiet"), QStringLiteral("--verify-delay"),
                             QStringLiteral("100")} +
                     link + QStringList{out},
                 sim.socketPath());
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    QVERIFY(QFile::exists(saved));
    QCOMPARE(ReadFile(saved), ReadFile(out));  // what the cutter took is what was read
}

void TestCliLink::revisionMismatchAndLinkErrors()
{
    Simulator sim({QStringLiteral("--baud"), kFastBaud});
    QVERIFY(sim.ready());
    Run run = RunCli({QStringLiteral("write"), QStringLiteral("--port"), sim.devicePath(), kWorkedExamplePath});
    QCOMPARE(run.status, 1);
    QVERIFY(run.err.contains("The custom menu data is not valid for this rom revision !"));

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("never.cmf"));
    run = RunCli({QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("/dev/no-such-cutter"), out});
    QCOMPARE(run.status, 3);
    QVERIFY2(run.err.contains("The port /dev/no-such-cutter does not exist. Check that the cable"), run.err.constData());
    QVERIFY(!QFile::exists(out));
    run = RunCli({QStringLiteral("read"), QStringLiteral("--usb"), QStringLiteral("--usb-driver"), kUsbLibraryPath, out},
                 QStringLiteral("/nonexistent"));
    QCOMPARE(run.status, 3);
    QVERIFY(run.err.contains("USB Communication Error"));
    for (const QStringList &wrong : {QStringList{QStringLiteral("read"), out},
                                     QStringList{QStringLiteral("read"), QStringLiteral("--usb"), QStringLiteral("--port"),
                                                 sim.devicePath(), out},
                                     QStringList{QStringLiteral("write"), QStringLiteral("--port")},
                                     QStringList{QStringLiteral("read"), QStringLiteral("--port"), sim.devicePath(),
                                                 QStringLiteral("--flow"), QStringLiteral("sideways"), out}})
        QCOMPARE(RunCli(wrong).status, 64);
    // A speed the port cannot run at is named as such, before the port is touched.
    run = RunCli({QStringLiteral("read"), QStringLiteral("--port"), sim.devicePath(), QStringLiteral("--baud"),
                  QStringLiteral("12345"), out});
    QCOMPARE(run.status, 64);
    QVERIFY2(run.err.contains("tessaro-cli: --baud: 12345 is not a speed the serial port runs at; it takes 50, 75, "),
             run.err.constData());
    QVERIFY(!sim.errors().contains("cutter-sim: line 12345"));
}

void TestCliLink::failedWritesSayWhy_data()
{
    QTest::addColumn<bool>("usb");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no block line goes") << true << QStringList{"--fault", "short-usb-write=5"} << QStringList() << 3
                                        << QByteArray("Writing to the cutter failed. The cutter took 0 of the");
    // The demo's groups do not fit the simulated cutter's, which keeps its own texts.
    QTest::newRow("refused block") << false << QStringList() << QStringList() << 1
                                   << QByteArray("differs from what was written");
    QTest::newRow("refused block, not verified") << false << QStringList() << QStringList{"--no-verify"} << 0
                                                 << QByteArray("Custom language written: ");
    // The cutter is switched off during the settle time (the simulator ends as it begins; the
    // settle time leaves this test room to end it on a busy machine).
    QTest::newRow("no read-back over serial")
        << false << QStringList() << QStringList{"--verify-delay", "3000"} << 3
        << QByteArray("cutter-port cannot be opened again: No such file or directory.");
    QTest::newRow("no read-back over usb")
        << true << QStringList() << QStringList{"--verify-delay", "3000"} << 3
        << QByteArray("Writing to the cutter failed. The written language could not be read back: the USB cutter "
                      "cannot be opened again.");
    QTest::newRow("hung up in the read-back over usb")
        << true << QStringList{"--fault", "hangup=7"} << QStringList() << 3
        << QByteArray("Writing to the cutter failed. The USB connection to the cutter was lost");
}

// A write that did not reach the cutter whole never looks like one that did: the exit
// status, the reason, and a transcript that ends where sending stopped.
void TestCliLink::failedWritesSayWhy()
{
    QFETCH(bool, usb);
    QFETCH(QStringList, faults);
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    // The port by a name of its own, which goes with the simulator: a pseudo-terminal's number
    // is given again at once to the next one made, by any program.
    const QString port = dir.filePath(QStringLiteral("cutter-port"));
    Simulator sim(QStringList{QStringLiteral("--baud"), kFastBaud, QStringLiteral("--link"), port} + faults, usb);
    QVERIFY(sim.ready());
    const QString transcript = dir.filePath(QStringLiteral("transcript.txt"));
    const QStringList link = usb ? QStringList{QStringLiteral("--usb"), QStringLiteral("--usb-driver"), kUsbLibraryPath}
                                 : QStringList{QStringLiteral("--port"), port, QStringLiteral("--baud"),
                                               QStringLiteral("115200")};
    const Run run = RunCli(QStringList{QStringLiteral("write"), QStringLiteral("--verify-delay"), QStringLiteral("100"),
                                       QStringLiteral("--transcript"), transcript} +
                               link + options + QStringList{kDemoLanguages},
                           sim.socketPath(), -1, SIGINT, {},
                           QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("no read-back"))
                               ? OnText{"Verifying custom language", [&sim] { sim.terminate(); }}
                               : OnText{});
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message), run.err.constData());
    const QByteArray log = ReadFile(transcript);
    const qsizetype stopped = log.indexOf(" ! sending stopped: ");
    if (status == 3 && faults.contains(QStringLiteral("short-usb-write=5"))) {
        QVERIFY(stopped > 0);
        QVERIFY2(!log.mid(stopped).contains(" > "), log.mid(stopped).constData());  // nothing after it
        QVERIFY(!log.contains(" >   9 \"Speed\""));  // the block never went
    }
    if (status == 1) {
        QVERIFY(run.err.contains("\n  group \""));  // every difference, one a line
        QVERIFY(log.contains(" > READ_LANGUAGE."));  // read back after the write
    }
}

void TestCliLink::interruptStopsARead_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+C") << int(SIGINT);
    QTest::newRow("SIGTERM, as at a shutdown") << int(SIGTERM);
    QTest::newRow("SIGHUP, the terminal gone") << int(SIGHUP);
}

// A signal that ends the tool stops the exchange as Ctrl+C does: the port is closed and its
// lock file removed, the tool says so and ends with the link's status. A pipe whose reader went
// away (SIGPIPE) never ends it.
void TestCliLink::interruptStopsARead()
{
    QFETCH(int, signal);
    Simulator sim({QStringLiteral("--baud"), QStringLiteral("9600")});
    QVERIFY(sim.ready());
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("never.cmf"));
    // The lock file Qt's serial port makes, in the first lock folder it may write to.
    const QString lockName = QStringLiteral("LCK..") + sim.devicePath().mid(5).replace(QLatin1Char('/'), QLatin1Char('_'));
    QStringList lockFiles;
    for (const QString &folder : {QStringLiteral("/var/lock"), QStringLiteral("/run/lock"), QStringLiteral("/tmp"),
                                  QStringLiteral("/var/tmp"), QDir::tempPath()})
        lockFiles << QDir(folder).filePath(lockName);
    bool locked = false;
    bool pipeIgnored = false;
    const Run run = RunCli({QStringLiteral("read"), QStringLiteral("--port"), sim.devicePath(), out}, {}, 800, signal,
                           [&](qint64 pid) {
                               locked = std::any_of(lockFiles.begin(), lockFiles.end(),
                                                    [](const QString &file) { return QFile::exists(file); });
                               const QByteArray status = ReadFile(QStringLiteral("/proc/%1/status").arg(pid));
                               const qsizetype at = status.indexOf("SigIgn:");
                               const quint64 ignored = status.mid(at + 7, status.indexOf('\n', at) - at - 7).trimmed().toULongLong(nullptr, 16);
                               pipeIgnored = at >= 0 && (ignored & (quint64(1) << (SIGPIPE - 1))) != 0;
                           });
    QCOMPARE(run.status, 3);
    QVERIFY2(run.err.contains("Reading from the cutter failed. The exchange was stopped."), run.err.constData());
    QVERIFY(!QFile::exists(out));
    QVERIFY(pipeIgnored);
    if (QFileInfo(QStringLiteral("/var/lock")).isWritable())
        QVERIFY(locked);  // there was one to be left behind
    for (const QString &file : lockFiles)
        QVERIFY2(!QFile::exists(file), qPrintable(file));
}

QTEST_GUILESS_MAIN(TestCliLink)
#include "tst_cli_link.moc"
