#include <csignal>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "single_instance.h"

namespace {

const QString kTessaro = QStringLiteral(TESSARO_BIN_DIR "/tessaro");

} // namespace

class TestSingleInstance final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void secondCopyRaisesTheFirstAndEnds_data();
    void secondCopyRaisesTheFirstAndEnds();
    void lockOfADeadCopyIsTakenOver();
    void aLockThatCannotBeMadeStopsTheStartWithAWord();

private:
    void startTessaro(QProcess &process, const QStringList &arguments = {},
                      const QProcessEnvironment &extra = {});
    QTemporaryDir runtime_;
    QTemporaryDir config_;
};

void TestSingleInstance::initTestCase()
{
    QVERIFY(runtime_.isValid());
    QVERIFY(config_.isValid());
    // The lock and the socket live in the user's runtime folder; this test has its own.
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
}

void TestSingleInstance::init()
{
    QFile::remove(SingleInstance::lockPath());
}

void TestSingleInstance::startTessaro(QProcess &process, const QStringList &arguments,
                                      const QProcessEnvironment &extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    process.start(kTessaro, arguments);
    QVERIFY(process.waitForStarted());
}

// The token a desktop gives a start (Wayland lets a window come forward only with one) goes
// to the running copy; a token that could change the request is no token.
void TestSingleInstance::secondCopyRaisesTheFirstAndEnds_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("handedOn");
    QTest::newRow("no token") << QString() << QString();
    QTest::newRow("a token") << QStringLiteral("weston-7f3a_9:b.c") << QStringLiteral("weston-7f3a_9:b.c");
    QTest::newRow("with a space") << QStringLiteral("a raise") << QString();
    QTest::newRow("with a line end") << QStringLiteral("a\nraise") << QString();
    QTest::newRow("too long") << QString(513, QLatin1Char('t')) << QString();
}

void TestSingleInstance::secondCopyRaisesTheFirstAndEnds()
{
    QFETCH(QString, token);
    QFETCH(QString, handedOn);
    SingleInstance first;
    QVERIFY(first.claim());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QVERIFY(QFile::exists(SingleInstance::serverPath()));

    // Another claim while the first holds the name fails.
    SingleInstance again;
    QVERIFY(!again.claim());

    // A real second start, with a file to open: it asks the first copy to come to the front
    // and ends at once, without a window and without opening the file.
    QProcessEnvironment environment;
    if (!token.isNull())
        environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
    QProcess second;
    startTessaro(second, {QStringLiteral(TESSARO_TEST_DATA "/worked_example.cmf")}, environment);
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE(raised.size(), 1);
    QCOMPARE(raised.constFirst().constFirst().toString(), handedOn);
}

void TestSingleInstance::lockOfADeadCopyIsTakenOver()
{
    QProcess crashed;
    startTessaro(crashed);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(SingleInstance::serverPath()), 15000);
    ::kill(static_cast<pid_t>(crashed.processId()), SIGKILL);
    QVERIFY(crashed.waitForFinished());
    QVERIFY(QFile::exists(SingleInstance::lockPath()));  // left behind

    SingleInstance next;
    QVERIFY(next.claim());
    QVERIFY(SingleInstance::askRunningCopyToRaise());
}

// A start that cannot take its lock is no second copy: it says why and ends with a failure,
// instead of ending quietly as a second copy does.
void TestSingleInstance::aLockThatCannotBeMadeStopsTheStartWithAWord()
{
    QVERIFY(QDir().mkpath(SingleInstance::lockPath()));  // a folder where the lock file goes
    QProcess process;
    startTessaro(process);
    process.setReadChannel(QProcess::StandardError);
    QByteArray err;
    for (QDeadlineTimer started(20000); !err.contains("cannot start") && !started.hasExpired();) {
        process.waitForReadyRead(100);
        err += process.readAllStandardError();
    }
    QVERIFY2(err.contains("Tessaro cannot start. The lock file " + SingleInstance::lockPath().toLocal8Bit() +
                          " cannot be made"),
             err.constData());
    // The box waits for the user; a second copy would have ended by now with status 0.
    QVERIFY(!process.waitForFinished(500));
    process.kill();
    process.waitForFinished();
    QVERIFY(QDir().rmdir(SingleInstance::lockPath()));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
