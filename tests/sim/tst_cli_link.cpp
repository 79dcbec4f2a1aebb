// tessaro-cli read and write against cutter-sim, over the serial line and USB.

#include <csignal>

#include <QDeadlineTimer>
#include <QFile>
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

Run RunCli(const QStringList &args, const QString &usbSocket = {}, int interruptAfterMs = -1)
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
        ::kill(static_cast<pid_t>(process.processId()), SIGINT);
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
    QVERIFY(run.err.contains("Access to communicationsport denied"));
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
    Simulator sim(QStringList{QStringLiteral("--baud"), kFastBaud} + faults, usb);
    QVERIFY(sim.ready());
    QTemporaryDir dir;
    const QString transcript = dir.filePath(QStringLiteral("transcript.txt"));
    const QStringList link = usb ? QStringList{QStringLiteral("--usb"), QStringLiteral("--usb-driver"), kUsbLibraryPath}
                                 : QStringList{QStringLiteral("--port"), sim.devicePath(), QStringLiteral("--baud"),
                                               QStringLiteral("115200")};
    const Run run = RunCli(QStringList{QStringLiteral("write"), QStringLiteral("--verify-delay"), QStringLiteral("100"),
                                       QStringLiteral("--transcript"), transcript} +
                               link + options + QStringList{kDemoLanguages},
                           sim.socketPath());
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

void TestCliLink::interruptStopsARead()
{
    Simulator sim({QStringLiteral("--baud"), QStringLiteral("9600")});
    QVERIFY(sim.ready());
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("never.cmf"));
    const Run run = RunCli({QStringLiteral("read"), QStringLiteral("--port"), sim.devicePath(), out}, {}, 800);
    QCOMPARE(run.status, 3);
    QVERIFY(run.err.contains("stopped"));
    QVERIFY(!QFile::exists(out));
}

QTEST_GUILESS_MAIN(TestCliLink)
#include "tst_cli_link.moc"
