#include <csignal>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "single_instance.h"

namespace {

const QString kTessaro = QStringLiteral(TESSARO_BIN_DIR "/tessaro");

// The user "nobody", whom a test run as root gives a folder to stand for another user.
constexpr uid_t kNobody = 65534;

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
    void aRuntimeFolderNotTheUsersAloneStopsTheStart_data();
    void aRuntimeFolderNotTheUsersAloneStopsTheStart();
    void withoutRuntimeFolderOneOfTheUsersOwnIsMade();
    void aRunningCopyThatCannotBeReachedIsSaid();

private:
    void startTessaro(QProcess &process, const QStringList &arguments = {},
                      const QProcessEnvironment &extra = {}, const QStringList &unset = {});
    // The start ends with a box that says why; `reason` is on standard error after
    // "Tessaro cannot start. ", and the process is still waiting for the box.
    void expectStartupFailure(QProcess &process, const QByteArray &reason);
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
                                      const QProcessEnvironment &extra, const QStringList &unset)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    environment.insert(extra);
    for (const QString &name : unset)
        environment.remove(name);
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
void TestSingleInstance::expectStartupFailure(QProcess &process, const QByteArray &reason)
{
    process.setReadChannel(QProcess::StandardError);
    QByteArray err;
    for (QDeadlineTimer started(20000); !err.contains("cannot start") && !started.hasExpired();) {
        process.waitForReadyRead(100);
        err += process.readAllStandardError();
    }
    process.waitForReadyRead(200);
    err += process.readAllStandardError();
    QVERIFY2(err.contains("Tessaro cannot start. " + reason), err.constData());
    // The box waits for the user; a second copy would have ended by now with status 0.
    QVERIFY(!process.waitForFinished(500));
    process.kill();
    process.waitForFinished();
}

// A start that cannot take its lock is no second copy: it says why and ends with a failure,
// instead of ending quietly as a second copy does.
void TestSingleInstance::aLockThatCannotBeMadeStopsTheStartWithAWord()
{
    QVERIFY(QDir().mkpath(SingleInstance::lockPath()));  // a folder where the lock file goes
    QProcess process;
    startTessaro(process);
    expectStartupFailure(process, "The lock file " + SingleInstance::lockPath().toLocal8Bit() + " cannot be made");
    QVERIFY(QDir().rmdir(SingleInstance::lockPath()));
}

void TestSingleInstance::aRuntimeFolderNotTheUsersAloneStopsTheStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("named");  // by XDG_RUNTIME_DIR, else found in the temporary folder
    QTest::addColumn<QByteArray>("why");
    QTest::newRow("others may enter it") << "mode 0755" << true << QByteArray("its mode is 0755, not 0700");
    QTest::newRow("a link to the user's own folder") << "link" << true << QByteArray("it is a symbolic link");
    QTest::newRow("a file") << "file" << true << QByteArray("it is not a folder");
    QTest::newRow("another user's") << "another user's" << true << QByteArray("it belongs to another user");
    // Another user made it before this user's first start: it is not used, and Tessaro says so
    // rather than ending as if another copy ran.
    QTest::newRow("not named, another user's in the temporary folder")
            << "another user's" << false << QByteArray("it belongs to another user");
}

// The lock and the socket live only in a folder that no other user can reach: else another user
// could hold the lock, or answer in Tessaro's place.
void TestSingleInstance::aRuntimeFolderNotTheUsersAloneStopsTheStart()
{
    QFETCH(QString, kind);
    QFETCH(bool, named);
    QFETCH(QByteArray, why);
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const passwd *user = ::getpwuid(::geteuid());
    QVERIFY(user);
    const QString folder = named ? temporary.filePath(QStringLiteral("runtime"))
                                 : temporary.filePath(QStringLiteral("runtime-") + QFile::decodeName(user->pw_name));
    const QByteArray name = QFile::encodeName(folder);
    if (kind == u"link") {
        QVERIFY(QDir().mkpath(temporary.filePath(QStringLiteral("real"))));
        QVERIFY(QFile::setPermissions(temporary.filePath(QStringLiteral("real")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::link(temporary.filePath(QStringLiteral("real")), folder));
    } else if (kind == u"file") {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QCOMPARE(::mkdir(name.constData(), kind == u"mode 0755" ? 0755 : 0700), 0);
        QCOMPARE(::chmod(name.constData(), kind == u"mode 0755" ? 0755 : 0700), 0);
        if (kind == u"another user's" && (::geteuid() != 0 || ::chown(name.constData(), kNobody, kNobody) != 0))
            QSKIP("only root can give a folder to another user here");
    }
    QProcessEnvironment environment;
    if (named)
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    else
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    QProcess process;
    startTessaro(process, {}, environment, named ? QStringList() : QStringList{QStringLiteral("XDG_RUNTIME_DIR")});
    expectStartupFailure(process, "The folder " + name + " for its runtime files is not this user's alone: " + why + ".");
    QVERIFY(!QFile::exists(folder + QStringLiteral("/tessaro.lock")));
}

// With no XDG_RUNTIME_DIR, the runtime files go to a folder of this user's own in the temporary
// folder, made for them, never to the temporary folder itself.
void TestSingleInstance::withoutRuntimeFolderOneOfTheUsersOwnIsMade()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    QProcess process;
    startTessaro(process, {}, environment, {QStringLiteral("XDG_RUNTIME_DIR")});
    const passwd *user = ::getpwuid(::geteuid());
    QVERIFY(user);
    const QString folder = temporary.filePath(QStringLiteral("runtime-") + QFile::decodeName(user->pw_name));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + QStringLiteral("/tessaro.socket")), 20000);
    QVERIFY(QFile::exists(folder + QStringLiteral("/tessaro.lock")));
    QCOMPARE(QFile::permissions(folder) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(folder).fileName()});
    process.kill();
    process.waitForFinished();
}

// A lock held by a living copy that does not answer (hung, or no copy of Tessaro at all): the
// start says so instead of ending as if it had brought that copy to the front.
void TestSingleInstance::aRunningCopyThatCannotBeReachedIsSaid()
{
    QLockFile held(SingleInstance::lockPath());
    QVERIFY(held.tryLock(0));
    QProcess process;
    startTessaro(process);
    expectStartupFailure(process, "Tessaro is running already, but the running copy cannot be reached");
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
