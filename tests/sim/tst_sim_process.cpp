// cutter-sim as a program: its command line, its serial device and link, its socket, the pace
// of its serial line, and libKaldaUSB.so's open_file and read without a cutter behind them.

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "sim_harness.h"

namespace {

// Outcome of one simulator run. status is the exit code of a normal exit, or -1 after a crash or a
// timeout; out and err hold everything the process wrote to stdout and stderr.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the simulator with the given arguments and waits up to 20 seconds for it to end. A run
// that does not end in time is killed and returned as a default Run: status -1 and no output.
// Every status comparison in the tests then fails instead of hanging.
Run RunSimulator(const QStringList &arguments)
{
    QProcess process;
    process.start(kSimulatorPath, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        // Waits again after the kill so that QProcess is not destroyed while the process still
        // runs.
        process.waitForFinished();
        return {};
    }
    // A crashed process has no meaningful exit code, so only a NormalExit passes exitCode through;
    // any other exit becomes -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

// Each slot runs the simulator as a separate process. A slot ending in _data supplies the rows for
// the slot of the same name without that suffix, and QTest calls the plain slot once per row.
class TestSimProcess final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void helpDescribesEveryOptionAndFault();
    void wrongUsageExits64_data();
    void wrongUsageExits64();
    void badLanguagesFile_data();
    void badLanguagesFile();
    void keepOldItemBeyondTheLastItem_data();
    void keepOldItemBeyondTheLastItem();
    void linkAndSocketAreRemovedOnExit_data();
    void linkAndSocketAreRemovedOnExit();
    void linkNeverReplacesAFile();
    void deviceCanBeOpenedAgain();
    void serialLinePacesAtTheBaudRate_data();
    void serialLinePacesAtTheBaudRate();
    void openFileWithoutSimulator_data();
    void openFileWithoutSimulator();
    void usbReadWithNothingWaitingReturnsAtOnce();
};

void TestSimProcess::helpDescribesEveryOptionAndFault()
{
    // --help must exit with 0 and print its usage text on stdout, not stderr.
    const Run run = RunSimulator({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.startsWith("Usage: cutter-sim"));
    // The words cover every option, every fault with its argument form, the socket variable, the
    // wording of the stderr messages and the exit status section. QVERIFY2 names the first word
    // that is missing.
    for (const char *word :
         {"--baud", "--link", "--usb-socket", "--languages", "--revision", "--model", "--save",
          "--quiet", "--exit-after-write", "--fault", "--verbose", "--lenient", "--usb-split",
          "--paced-reading", "silence=N", "garbage=N", "no-prompt=N", "long-reply=N",
          "hangup=N", "usb-no-cr=N", "short-usb-write=N", "keep-old-item=K", "KALDA_USB_SOCKET",
          "protocol violation", "line <baud>,<parity>,<data bits>,<stop bits>,<flow>",
          "the <serial|usb> link closed",
          "Exit status"}) {
        QVERIFY2(run.out.contains(word), word);
    }
}

void TestSimProcess::wrongUsageExits64_data()
{
    // Each row is an argument list the simulator must refuse, and a word that the first line of
    // its error must hold so that the message points at the culprit.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("complaint");
    QTest::newRow("unknown option") << QStringList{"--speed", "9600"} << QByteArray("--speed");
    QTest::newRow("stray word") << QStringList{"serial"} << QByteArray("serial");
    // A zero, a non-number, a zero fault count and a zero split are refused as out of range, not
    // as unknown options.
    QTest::newRow("baud zero") << QStringList{"--baud", "0"} << QByteArray("--baud");
    QTest::newRow("baud not a number") << QStringList{"--baud=fast"} << QByteArray("--baud");
    QTest::newRow("value missing") << QStringList{"--link"} << QByteArray("--link");
    QTest::newRow("empty value") << QStringList{"--save="} << QByteArray("--save");
    QTest::newRow("unknown fault") << QStringList{"--fault", "smoke"} << QByteArray("smoke");
    QTest::newRow("fault count zero") << QStringList{"--fault", "silence=0"}
                                      << QByteArray("silence=0");
    QTest::newRow("fault count no number") << QStringList{"--fault", "garbage=x"}
                                           << QByteArray("garbage=x");
    // A revision must be a single word, and a model must hold no ">".
    QTest::newRow("revision of two words") << QStringList{"--revision", "2 04"}
                                           << QByteArray("--revision");
    QTest::newRow("model with a prompt") << QStringList{"--model", "KC>60"}
                                         << QByteArray("--model");
    QTest::newRow("usb split in no parts") << QStringList{"--usb-split", "0"}
                                           << QByteArray("--usb-split");
    // --lenient is a bare flag, so even a value that looks true is refused.
    QTest::newRow("lenient with a value") << QStringList{"--lenient=yes"}
                                          << QByteArray("--lenient");
}

void TestSimProcess::wrongUsageExits64()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, complaint);
    const Run run = RunSimulator(arguments);
    // 64 is the status for every kind of wrong usage in these rows.
    QCOMPARE(run.status, 64);
    QVERIFY(run.out.isEmpty());  // no device was announced
    // Only the first stderr line is searched because the usage text follows it, and the usage
    // lists every option, so "--baud" would be found there for any row. If stderr has no newline,
    // indexOf gives -1 and left(-1) keeps the whole text.
    const QByteArray firstLine = run.err.left(run.err.indexOf('\n'));
    QVERIFY2(firstLine.contains(complaint), run.err.constData());
    QVERIFY(run.err.contains("Usage: cutter-sim"));
}

void TestSimProcess::badLanguagesFile_data()
{
    // Rows pair the file contents with the expected exit status. An absent file gives 66; a file
    // that exists but does not parse gives 65.
    QTest::addColumn<QByteArray>("contents");  // empty: no file at all
    QTest::addColumn<int>("status");
    QTest::newRow("missing") << QByteArray() << 66;
    // A group line's number is its item count, so "  1" announces the single item that follows,
    // but the ">" line that ends a block never comes.
    QTest::newRow("no separator") << QByteArray("  1 \"Tool\"\r\n 16 \"Pressure\"\r\n") << 65;
    // Both blocks and the closing revision line are present, but each group line announces 2 items
    // and only one item line follows it.
    QTest::newRow("counts differ")
        << QByteArray("  2 \"Tool\"\r\n 16 \"Pressure\"\r\n\r\n\r\n>\r\n  2 \"Tool\"\r\n"
                      " 16 \"Druck\"\r\n\r\n\r\n>\r\nMD1\r\n")
        << 65;
}

void TestSimProcess::badLanguagesFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, status);
    // The temporary directory, with any file written into it, is removed when the test function
    // returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("languages.cmf"));
    if (!contents.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    const Run run = RunSimulator({QStringLiteral("--languages"), path});
    QCOMPARE(run.status, status);
    QVERIFY(run.out.isEmpty());
    // The error must name the file by its path, encoded to 8 bits the way QFile::encodeName does
    // it.
    QVERIFY(run.err.contains(QFile::encodeName(path)));
}

void TestSimProcess::keepOldItemBeyondTheLastItem_data()
{
    // keep-old-item=K must name an item that exists in the loaded languages. The built-in
    // languages have 213 items and the worked example has 3, so 214 and 4 are each the first
    // number out of range.
    QTest::addColumn<QString>("languages");  // empty: the built-in ones
    QTest::addColumn<int>("item");
    QTest::addColumn<QByteArray>("complaint");
    QTest::newRow("built-in") << QString() << 214 << QByteArray("have 213 items");
    QTest::newRow("worked example") << QStringLiteral(TESSARO_TEST_DATA "/worked_example.cmf")
                                    << 4 << QByteArray("have 3 items");
}

void TestSimProcess::keepOldItemBeyondTheLastItem()
{
    QFETCH(QString, languages);
    QFETCH(int, item);
    QFETCH(QByteArray, complaint);
    // The item number is formatted into the fault argument, for example "keep-old-item=214".
    QStringList arguments{QStringLiteral("--fault"), QStringLiteral("keep-old-item=%1").arg(item)};
    if (!languages.isEmpty())
        arguments << QStringLiteral("--languages") << languages;
    const Run run = RunSimulator(arguments);
    QCOMPARE(run.status, 64);
    QVERIFY(run.out.isEmpty());
    // The error names the fault exactly as given and then states how many items the languages
    // have.
    QVERIFY2(run.err.contains("keep-old-item=" + QByteArray::number(item)), run.err.constData());
    QVERIFY2(run.err.contains(complaint), run.err.constData());
}

void TestSimProcess::linkAndSocketAreRemovedOnExit_data()
{
    // Both signals must end the program in the same clean way.
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestSimProcess::linkAndSocketAreRemovedOnExit()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("ttyKalda"));
    const QString socket = dir.filePath(QStringLiteral("kalda.sock"));
    // A link left behind by an earlier run is replaced.
    QVERIFY(QFile::link(QStringLiteral("/dev/pts/no-such-device"), link));

    QProcess process;
    process.start(kSimulatorPath,
                  {QStringLiteral("--link"), link, QStringLiteral("--usb-socket"), socket});
    // The simulator announces itself on stdout with a line "serial <device>" and then a line "usb
    // <socket>".
    QVERIFY(process.waitForReadyRead(20000));
    // The loop ends only once a whole line is buffered. The verification also passes when
    // waitForReadyRead times out but a line has already arrived.
    while (!process.canReadLine() || process.bytesAvailable() < 5)
        QVERIFY(process.waitForReadyRead(20000) || process.canReadLine());
    const QByteArray serialLine = process.readLine().trimmed();
    QVERIFY(serialLine.startsWith("serial /dev/"));
    // mid(7) drops "serial " (7 bytes), so "serial /dev/pts/3" gives "/dev/pts/3".
    const QString device = QString::fromLocal8Bit(serialLine.mid(7));
    while (!process.canReadLine())
        QVERIFY(process.waitForReadyRead(20000));
    QCOMPARE(process.readLine().trimmed(), QFile::encodeName(QStringLiteral("usb ") + socket));

    // The link now points at the pseudo-terminal that was just announced, not at the stale target.
    QCOMPARE(QFileInfo(link).symLinkTarget(), device);
    QVERIFY(QFileInfo(device).exists());
    QVERIFY(QFileInfo::exists(socket));

    ::kill(static_cast<pid_t>(process.processId()), signal);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // isSymLink is false only once the link itself is gone; a dangling link left behind would
    // still be a symlink.
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(!QFileInfo::exists(socket));
}

// A --link path that already holds a regular file makes the program exit with 71 and leaves the
// file untouched, both its type and its content.
void TestSimProcess::linkNeverReplacesAFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    const Run run = RunSimulator({QStringLiteral("--link"), path});
    QCOMPARE(run.status, 71);
    QVERIFY(QFile::exists(path));
    QVERIFY(!QFileInfo(path).isSymLink());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
}

void TestSimProcess::deviceCanBeOpenedAgain()
{
    // The program opens the port for each connection and closes it after.
    Simulator sim({QStringLiteral("--baud"), kFastBaud, QStringLiteral("--verbose")});
    QVERIFY(sim.ready());
    QByteArray first;
    // Three connections in a row on the same device.
    for (int connection = 0; connection < 3; ++connection) {
        const auto talk = OpenSerial(sim.devicePath());
        QVERIFY(talk);
        // Each connection is a conversation of its own, begun by an init.
        QCOMPARE(talk->exchange("\x1b;@:"), QByteArray("\r\n>"));
        const QByteArray reply = talk->exchange("QUERY.");
        QVERIFY(reply.endsWith('>'));
        if (connection == 0)
            first = reply;
        // Each connection gets the first connection's QUERY reply byte for byte, so nothing from
        // an earlier connection shows up in a later one.
        QCOMPARE(reply, first);
        // A command whose reply the program no longer waits for: once the cutter has seen the
        // device closed, the rest of the reply is dropped, not left for the next connection.
        // (A program that opens the device again at once may still find the end of a reply
        // in flight, as over a cable.)
        QVERIFY(talk->send("READ_LANGUAGE."));
        // Serial commands are counted across connections, three per connection (init, QUERY,
        // READ_LANGUAGE). READ_LANGUAGE is therefore #3 on connection 0, #6 on connection 1 and #9
        // on connection 2.
        const QByteArray answered = "serial #" + QByteArray::number(3 * connection + 3) + " READ_LANGUAGE.";
        QVERIFY2(sim.waitForError(answered, 10000), sim.errors().constData());
        talk->close();
        // The connection is finished only after the simulator has counted connection + 1 closes of
        // the link.
        QVERIFY2(sim.waitForLinkCloses(connection + 1, 10000), sim.errors().constData());
    }
    QCOMPARE(sim.terminate(), 0);
}

void TestSimProcess::serialLinePacesAtTheBaudRate_data()
{
    QTest::addColumn<int>("baud");
    QTest::newRow("9600") << 9600;
    QTest::newRow("19200") << 19200;
}

void TestSimProcess::serialLinePacesAtTheBaudRate()
{
    QFETCH(int, baud);
    Simulator sim({QStringLiteral("--baud"), QString::number(baud), QStringLiteral("--languages"),
                   kDemoLanguages});
    QVERIFY(sim.ready());
    const QByteArray device = QFile::encodeName(sim.devicePath());
    // Non-blocking, so a read returns at once and poll does the waiting. O_NOCTTY keeps the pty
    // from becoming the test's controlling terminal.
    Fd port{::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK)};
    QVERIFY(port.fd >= 0);

    // A language reply, timed as it arrives.
    QCOMPARE(::write(port.fd, "\x1b;@:", 4), ssize_t(4));
    QByteArray prompt;
    // The whole init reply is read up to its prompt, so that nothing left over is counted in the
    // timed reply.
    while (!prompt.endsWith('>')) {
        pollfd watched{port.fd, POLLIN, 0};
        QVERIFY(::poll(&watched, 1, 5000) == 1);
        char buffer[16];
        const ssize_t n = ::read(port.fd, buffer, sizeof buffer);
        QVERIFY(n > 0);
        prompt.append(buffer, n);
    }
    QElapsedTimer clock;
    // The clock starts right after the command is written, so every arrival is timed from the
    // command.
    QCOMPARE(::write(port.fd, "READ_LANGUAGE.", 14), ssize_t(14));
    clock.start();
    QByteArray reply;
    QList<std::pair<qsizetype, double>> arrivals;  // bytes so far, seconds
    // The loop gives up after 10 seconds. The 100 ms poll keeps it checking the clock when nothing
    // arrives.
    while (!reply.endsWith('>') && clock.elapsed() < 10000) {
        pollfd watched{port.fd, POLLIN, 0};
        ::poll(&watched, 1, 100);
        char buffer[4096];
        const ssize_t n = ::read(port.fd, buffer, sizeof buffer);
        if (n > 0) {
            reply.append(buffer, n);
            // Each entry records the total bytes received so far and the seconds since the
            // command.
            arrivals.append({reply.size(), clock.nsecsElapsed() * 1e-9});
        }
    }
    QVERIFY(reply.endsWith('>'));
    // The reply must be large enough to time: at 9600 baud, 500 bytes already take 500 * 10 / 9600
    // ≈ 0.52 s.
    QVERIFY(reply.size() > 500);

    // Ten bits a byte: the reply, and its first half, never come faster than the line carries
    // them, and in many small pieces, not in one lump. How close to the line's time it comes
    // is bench_link's to measure; here a bound far from it only says that it is paced at all.
    const double seconds = reply.size() * 10.0 / baud;
    const double took = arrivals.last().second;
    // An entry at half the size always exists, because the last entry's total equals reply.size().
    const auto half = std::find_if(arrivals.begin(), arrivals.end(),
                                   [&](const auto &a) { return a.first >= reply.size() / 2; });
    const QByteArray timing = QByteArray::number(took) + " s for " +
                              QByteArray::number(reply.size()) + " bytes, half after " +
                              QByteArray::number(half->second) + " s";
    // Allows 2% slack below the line's time for the whole reply and for its first half; the upper
    // bound is five times the line's time.
    QVERIFY2(took >= seconds * 0.98, timing.constData());
    QVERIFY2(half->second >= seconds / 2 * 0.98, timing.constData());
    QVERIFY2(took < seconds * 5, timing.constData());
    // More than ten separate arrivals shows that the reply came piece by piece.
    QVERIFY2(arrivals.size() > 10, timing.constData());
}

void TestSimProcess::openFileWithoutSimulator_data()
{
    // Rows give what the socket variable holds, the name opened, and the errno that UsbOpenFile
    // must leave.
    QTest::addColumn<QString>("socket");  // what KALDA_USB_SOCKET holds; empty: not set
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("error");
    // With the variable unset, even a valid name fails with ENODEV. A socket path that does not
    // exist gives ENOENT.
    QTest::newRow("no variable") << QString() << QByteArray("PIPE00") << ENODEV;
    QTest::newRow("no such socket") << QStringLiteral("missing.sock") << QByteArray("PIPE01")
                                    << ENOENT;
    QTest::newRow("socket of a cutter that went")
        << QStringLiteral("stale.sock") << QByteArray("PIPE00") << ECONNREFUSED;
    // With the same stale socket, PIPE02 gets ENOENT instead of ECONNREFUSED, so the name is
    // checked on its own, apart from the socket.
    QTest::newRow("other name") << QStringLiteral("stale.sock") << QByteArray("PIPE02") << ENOENT;
}

void TestSimProcess::openFileWithoutSimulator()
{
    QFETCH(QString, socket);
    QFETCH(QByteArray, name);
    QFETCH(int, error);
    QTemporaryDir dir;
    // With an empty socket name this is just the directory's path, and it goes unused because the
    // variable is unset.
    const QString path = dir.filePath(socket);
    if (socket == QLatin1String("stale.sock")) {
        // A socket file whose listener has gone, as a killed cutter-sim leaves it.
        Fd listener{::socket(AF_UNIX, SOCK_STREAM, 0)};
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray encoded = QFile::encodeName(path);
        // qstrncpy cuts the path to fit sun_path and always ends it with a NUL.
        qstrncpy(address.sun_path, encoded.constData(), sizeof address.sun_path);
        const auto *bound = reinterpret_cast<const sockaddr *>(&address);
        QCOMPARE(::bind(listener.fd, bound, sizeof address), 0);
    }
    if (socket.isEmpty())
        qunsetenv("KALDA_USB_SOCKET");
    else
        qputenv("KALDA_USB_SOCKET", QFile::encodeName(path));
    // errno is cleared so that the check sees only what UsbOpenFile set.
    errno = 0;
    QCOMPARE(UsbOpenFile(name.constData()), -1);
    QCOMPARE(errno, error);
}

void TestSimProcess::usbReadWithNothingWaitingReturnsAtOnce()
{
    // As in the protocol tests, true as the second argument asks for the USB link.
    Simulator sim({}, true);
    QVERIFY(sim.ready());
    qputenv("KALDA_USB_SOCKET", QFile::encodeName(sim.socketPath()));
    // PIPE00 carries replies and PIPE01 carries commands, as the reads and the write below use
    // them.
    const Fd replies{UsbOpenFile("PIPE00")};
    const Fd commands{UsbOpenFile("PIPE01")};
    QVERIFY(replies.fd >= 0 && commands.fd >= 0);

    const auto readsNothingAtOnce = [&] {
        char buffer[128];
        QElapsedTimer clock;
        clock.start();
        errno = 0;
        // Passes only if the read fails with EAGAIN in under 200 ms.
        const ssize_t n = ::read(replies.fd, buffer, sizeof buffer);
        // Nothing is on its way, so a read that waited would wait for ever.
        return n == -1 && errno == EAGAIN && clock.elapsed() < 200;
    };
    QVERIFY(readsNothingAtOnce());
    // After a reply has been read, the pipe is empty again.
    QCOMPARE(::write(commands.fd, "\x1b;@:QUERY.", 10), ssize_t(10));
    QByteArray reply;
    // Up to 100 tries 20 ms apart, about 2 s, until both prompts are in.
    for (int attempt = 0; attempt < 100 && reply.count('>') < 2; ++attempt) {
        QTest::qWait(20);
        char buffer[128];
        const ssize_t n = ::read(replies.fd, buffer, sizeof buffer);
        if (n > 0)
            reply.append(buffer, n);
    }
    // The init reply "\r\n>" comes first, then the QUERY reply, which begins with the command
    // echoed on a line of its own.
    QVERIFY(reply.startsWith("\r\n>QUERY.\r\n"));
    QVERIFY(readsNothingAtOnce());
}

QTEST_GUILESS_MAIN(TestSimProcess)
#include "tst_sim_process.moc"
