// The cutter's protocol without a port: framing of replies, the order of commands, the
// revision check, verification and every way an exchange ends, driven byte by byte.

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTest>

#include "document/custom_menu_file.h"
#include "document/document.h"
#include "link/cutter_exchange.h"
#include "link/reply_framer.h"
#include "test_support.h"

// These declarations let LinkType and Failure serve as QTest data columns read with QFETCH.
Q_DECLARE_METATYPE(LinkType)
Q_DECLARE_METATYPE(Failure)

namespace {

// The worked example is the document written in the write tests, and byte for byte the language
// text a read must produce.
const QString kWorkedExample = QStringLiteral(TESSARO_TEST_DATA "/worked_example.cmf");
const QString kTranscripts = QStringLiteral(TESSARO_TEST_DATA "/transcripts/");

constexpr char kOk[] = "\r\n>";
// The first word of the second line, 100, is the revision. It gives MD100, the worked example's
// root, so a write against this answer passes the revision check.
constexpr char kQuery[] = "QUERY.\r\n100 KC-60 Kalda\r\n>";
// Both language replies hold the same records: a group line, its items, a blank line after each
// group, then the prompt. Only the item texts differ.
constexpr char kEnglish[] = "  2 \"Tool\"\r\n 16 \"Pressure\"\r\n  8 \"Offset\"\r\n\r\n  1 \"Media\"\r\n 12 \"Width\"\r\n\r\n\r\n>";
constexpr char kCustom[] = "  2 \"Tool\"\r\n 16 \"Druck\"\r\n  8 \"Versatz\"\r\n\r\n  1 \"Media\"\r\n 12 \"Breite\"\r\n\r\n\r\n>";

Document WorkedExample()
{
    LoadResult loaded = loadCustomFile(kWorkedExample, true);
    if (!loaded.document)
        qFatal("worked_example.cmf does not load");
    return std::move(*loaded.document);
}

// The cutter's answer, once the command has gone out.
void Answer(CutterExchange &exchange, const QByteArray &reply)
{
    // sent() is called only if the exchange has not already been told, so a test may mark the send
    // itself or leave it to this helper. The reply then arrives in one piece.
    if (!exchange.requestSent())
        exchange.sent();
    exchange.received(reply);
}

// A cutter that answers every command the exchange sends, reply by reply, as a serial line
// delivers them (the whole reply at once) or over USB (the reply, then a quiet read).
// Returns the commands in the order they were sent.
QList<QByteArray> Converse(CutterExchange &exchange, LinkType link,
                           const std::function<QByteArray(const QByteArray &)> &answer)
{
    QList<QByteArray> sent;
    // The guard of 1000 turns an exchange that never finishes into a test failure instead of a
    // hang.
    for (int guard = 0; !exchange.finished() && guard < 1000; ++guard) {
        const Request &request = exchange.request();
        // Drain and reconnect requests need nothing from the fake link, so they are simply
        // reported done.
        if (request.kind != Request::Kind::Send) {
            exchange.done();
            continue;
        }
        sent << request.bytes;
        if (!request.awaitsReply) {
            exchange.done();
            continue;
        }
        Answer(exchange, answer(request.bytes));
        // Over USB, a reply is framed only once a later read finds nothing (see usbFraming), so a
        // quiet read follows every answer.
        if (link == LinkType::Usb)
            exchange.quiet();
    }
    return sent;
}

// The cutter of the worked example: `custom` is what READ_LANGUAGE. gives for the custom
// language, `query` the answer to QUERY.
std::function<QByteArray(const QByteArray &)> Cutter(QByteArray custom = kCustom, QByteArray query = kQuery)
{
    // The cutter's current language lives behind a shared pointer, because the lambda's captures
    // are const. Copies of the returned function therefore share one setting, which starts as
    // English.
    auto english = std::make_shared<bool>(true);
    return [=](const QByteArray &command) -> QByteArray {
        if (command == "SET LANGUAGE ENGLISH.")
            *english = true;
        if (command == "SET LANGUAGE CUSTOM.")
            *english = false;
        if (command == "READ_LANGUAGE.")
            return *english ? QByteArray(kEnglish) : custom;
        if (command == "QUERY.")
            return query;
        // Every other command, including each block line, gets the bare prompt.
        return kOk;
    };
}

void AddLinkColumn()
{
    QTest::addColumn<LinkType>("link");
    QTest::newRow("serial") << LinkType::Serial;
    QTest::newRow("usb") << LinkType::Usb;
}

} // namespace

class TestCutterExchange final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void serialFraming_data();
    void serialFraming();
    void usbFraming_data();
    void usbFraming();
    void goldenTranscripts_data();
    void goldenTranscripts();
    void readGivesTheLanguageText_data() { AddLinkColumn(); }
    void readGivesTheLanguageText();
    void everyEndingIsAnOutcome_data();
    void everyEndingIsAnOutcome();
    void silenceCountsFromTheLastByte();
    void wrongEventsEndTheExchange_data();
    void wrongEventsEndTheExchange();
    void revisionWithAnyLineEnd_data();
    void revisionWithAnyLineEnd();
    void anotherRevisionIsRefused();
    void textsTooLongAreRefusedBeforeAnythingIsSent_data();
    void textsTooLongAreRefusedBeforeAnythingIsSent();
    void verificationFindsWhatDiffers_data();
    void verificationFindsWhatDiffers();
    void writeWithoutVerification();
    void progressOnlyGrows();
};

void TestCutterExchange::serialFraming_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<int>("status");  // after the last chunk
    QTest::addColumn<QByteArray>("reply");
    using S = ReplyFramer::Status;
    QTest::newRow("whole") << QList<QByteArray>{"\r\n>"} << int(S::Complete) << QByteArray("\r\n>");
    QTest::newRow("in pieces") << QList<QByteArray>{"QUE", "RY.\r\n1", "00\r\n", ">"} << int(S::Complete)
                               << QByteArray("QUERY.\r\n100\r\n>");
    QTest::newRow("no prompt yet") << QList<QByteArray>{"\r\n"} << int(S::Collecting) << QByteArray();
    QTest::newRow("bytes after the prompt are no reply")
        << QList<QByteArray>{"\r\n>junk"} << int(S::Complete) << QByteArray("\r\n>");
    // The framer holds at most 8191 bytes. 8190 bytes plus the prompt is 8191 and completes. 8191
    // plus the prompt is 8192 and is too long. 8191 bytes with no prompt yet already cannot end
    // within the cap.
    QTest::newRow("8191 bytes with the prompt")
        << QList<QByteArray>{QByteArray(8190, 'a'), ">"} << int(S::Complete) << QByteArray(8190, 'a') + '>';
    QTest::newRow("8192 bytes with the prompt") << QList<QByteArray>{QByteArray(8191, 'a') + '>'} << int(S::TooLong)
                                                << QByteArray();
    QTest::newRow("8191 bytes without it") << QList<QByteArray>{QByteArray(8191, 'a')} << int(S::TooLong)
                                           << QByteArray();
}

void TestCutterExchange::serialFraming()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    ReplyFramer framer(LinkType::Serial);
    ReplyFramer::Status last = ReplyFramer::Status::Collecting;
    for (const QByteArray &chunk : chunks) {
        // A chunk is fed only while the framer is still collecting; once complete or too long, it
        // expects nothing more.
        QCOMPARE(last, ReplyFramer::Status::Collecting);
        last = framer.received(chunk);
    }
    QCOMPARE(int(last), status);
    QCOMPARE(framer.quiet(), ReplyFramer::Status::Collecting);  // a serial line has no bursts
    QCOMPARE(framer.takeReply(), reply);
}

void TestCutterExchange::usbFraming_data()
{
    // Reads in order; an empty one found nothing.
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<int>("status");  // after the last read
    QTest::addColumn<QByteArray>("reply");
    using S = ReplyFramer::Status;
    // An empty read stands for quiet(). A reply ends only at a quiet read that follows bytes
    // ending in the prompt.
    QTest::newRow("one burst") << QList<QByteArray>{"\r\n>", ""} << int(S::Complete) << QByteArray("\r\n>");
    QTest::newRow("a burst of several reads")
        << QList<QByteArray>{"QUERY.\r", "\n100\r\n", ">", ""} << int(S::Complete) << QByteArray("QUERY.\r\n100\r\n>");
    QTest::newRow("quiet before the burst") << QList<QByteArray>{"", "", "\r\n>", ""} << int(S::Complete)
                                            << QByteArray("\r\n>");
    QTest::newRow("not over until a read finds nothing") << QList<QByteArray>{"\r\n>"} << int(S::Collecting)
                                                         << QByteArray();
    // A burst closed by a quiet read with no CR in it is thrown away, even one ending in the
    // prompt (as the next row shows). Framing then starts again with the next burst.
    QTest::newRow("a burst without CR is dropped")
        << QList<QByteArray>{"noise", "", "\r\n>", ""} << int(S::Complete) << QByteArray("\r\n>");
    QTest::newRow("only a burst without CR") << QList<QByteArray>{"noise>", ""} << int(S::Collecting) << QByteArray();
    // 8000 + 192 = 8192 bytes passes the 8191-byte cap before any quiet read.
    QTest::newRow("over 8191 bytes") << QList<QByteArray>{QByteArray(8000, 'a'), QByteArray(192, '\r')}
                                     << int(S::TooLong) << QByteArray();
}

void TestCutterExchange::usbFraming()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    ReplyFramer framer(LinkType::Usb);
    ReplyFramer::Status last = ReplyFramer::Status::Collecting;
    for (const QByteArray &read : reads) {
        QVERIFY(last != ReplyFramer::Status::TooLong);
        // A finished reply is taken before the next read, as the exchange does, so the framer
        // starts empty again.
        if (last == ReplyFramer::Status::Complete)
            framer.takeReply();
        last = read.isEmpty() ? framer.quiet() : framer.received(read);
    }
    QCOMPARE(int(last), status);
    QCOMPARE(framer.takeReply(), reply);
}

void TestCutterExchange::goldenTranscripts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<LinkType>("link");
    QTest::newRow("read over serial") << "read-serial" << LinkType::Serial;
    QTest::newRow("read over usb") << "read-usb" << LinkType::Usb;
    QTest::newRow("write over serial") << "write-serial" << LinkType::Serial;
    QTest::newRow("write over usb") << "write-usb" << LinkType::Usb;
    QTest::newRow("a doubled prompt over serial") << "read-doubled-prompt" << LinkType::Serial;
}

// Every byte the program sends, and what it does with the link, in order: a change of one
// byte on the wire fails this.
void TestCutterExchange::goldenTranscripts()
{
    QFETCH(QString, name);
    QFETCH(LinkType, link);
    QFile file(kTranscripts + name + QStringLiteral(".transcript"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The name decides the direction: names starting with "read" drive a read, and all others
    // drive a write of the worked example.
    const bool reading = name.startsWith(QLatin1String("read"));
    Document document = WorkedExample();
    // This changed item text gives the write transcripts something to send besides the custom
    // texts.
    document.itemAt(3)->setNewText("Messer");
    CutterExchange exchange = reading ? CutterExchange::reading(link) : CutterExchange::writing(link, document, {});

    int number = 0;
    QString failure;  // "! reason": how the exchange ends, when it fails
    while (!file.atEnd()) {
        // chopped(1) drops the newline ending each row, so every row, including the last, must end
        // with one.
        const QByteArray row = file.readLine().chopped(1);
        ++number;
        const QByteArray where = name.toLatin1() + ".transcript:" + QByteArray::number(number);
        if (row.startsWith('#'))
            continue;
        // Most prefixes are two characters long, so content is the rest of the row; ">? " has
        // three and is cut on its own.
        const QByteArray content = row.mid(2);
        // Row kinds: "! reason" is the failure the exchange must end with; ">? bytes" checks the
        // current request without completing it; "< bytes" is a chunk of reply; "~" is a read that
        // found nothing. The rows handled below are requests the link carries out.
        if (row.startsWith("! ")) {
            failure = QString::fromUtf8(content);
        } else if (row.startsWith(">? ")) {
            // The request being handed to the line, not all of it gone yet.
            QVERIFY2(exchange.request().kind == Request::Kind::Send, where.constData());
            QCOMPARE(exchange.request().bytes, Unescaped(row.mid(3)));
        } else if (row.startsWith("< ")) {
            QVERIFY2(exchange.awaitingReply(), where.constData());
            exchange.received(Unescaped(content));
        } else if (row == "~") {
            exchange.quiet();
        } else {
            // The request the link carries out next: the one before is over (its reply
            // came whole, or it needed none).
            const Request &request = exchange.request();
            if (row.startsWith("> ")) {
                QVERIFY2(request.kind == Request::Kind::Send, where.constData());
                QCOMPARE(request.bytes, Unescaped(content));
            } else if (row == "= drain") {
                QVERIFY2(request.kind == Request::Kind::Drain, where.constData());
            } else if (row.startsWith("= reconnect ")) {
                QVERIFY2(request.kind == Request::Kind::Reconnect, where.constData());
                // content has already lost two characters, so mid(10) skips "reconnect " and
                // leaves the settle time compared with settleMs.
                QCOMPARE(request.settleMs, content.mid(10).toInt());
            } else {
                QFAIL(where.constData());
            }
            // A request that awaits a reply stays current after sent(), so the "<" rows that
            // follow feed it; any other request is done at once.
            if (request.awaitsReply)
                exchange.sent();
            else
                exchange.done();
        }
    }
    QVERIFY(exchange.finished());
    if (!failure.isEmpty()) {
        QVERIFY(exchange.outcome().failed());
        QCOMPARE(exchange.outcome().reason, failure);
        return;
    }
    QVERIFY2(exchange.outcome().done(), qPrintable(exchange.outcome().reason));
    QCOMPARE(exchange.percent(), 100);
    // A read must end with exactly the bytes of the worked example file.
    if (reading) {
        const QByteArray text = exchange.languageText();
        QFile expected(kWorkedExample);
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(text, expected.readAll());
    }
}

void TestCutterExchange::readGivesTheLanguageText()
{
    QFETCH(LinkType, link);
    CutterExchange exchange = CutterExchange::reading(link);
    const QList<QByteArray> sent = Converse(exchange, link, Cutter());
    // A read sets English, reads, sets the custom language, reads again, asks for the revision,
    // and ends; both links must send these same commands.
    QCOMPARE(sent, (QList<QByteArray>{"\x1b;@:\n", "SET LANGUAGE ENGLISH.", "READ_LANGUAGE.", "SET LANGUAGE CUSTOM.",
                                      "READ_LANGUAGE.", "QUERY.", "END."}));
    QVERIFY(exchange.outcome().done());
    // The language text built into a document must have the QUERY. revision, MD100, as its root,
    // and must compose to the same file as the worked example.
    const BuildResult built = buildDocument(
        std::string_view(exchange.languageText().constData(), static_cast<std::size_t>(exchange.languageText().size())),
        true);
    QVERIFY(built.document);
    QCOMPARE(built.document->rootText(), std::string("MD100"));
    QCOMPARE(composeCustomFile(*built.document), composeCustomFile(WorkedExample()));
}

void TestCutterExchange::everyEndingIsAnOutcome_data()
{
    // At the `at`-th request of a write, the link reports `event`; after it the exchange
    // must be finished with the outcome given, nothing more to send.
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("kind");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("reason");
    using K = Outcome::Kind;
    // at counts the requests answered or done before the event. As the reasons show, 0 is the
    // first command and 1 is QUERY.; the row names tell where the later counts fall.
    QTest::newRow("no answer to init") << 0 << "timeout" << int(K::Failed) << Failure::TimedOut
                                       << "The cutter did not answer \"ESC;@:\" within 40 seconds.";
    QTest::newRow("no answer to QUERY.") << 1 << "timeout" << int(K::Failed) << Failure::TimedOut
                                         << "The cutter did not answer \"QUERY.\" within 40 seconds.";
    QTest::newRow("a block line does not leave") << 5 << "timeout" << int(K::Failed) << Failure::TimedOut
                                                 << "The line did not take what was sent within 40 seconds.";
    // Outside the block, the link's own reason "gone" is kept; in the block, or while it drains,
    // it is replaced by the warning to write again.
    QTest::newRow("hung up before the block") << 2 << "hangup" << int(K::Failed) << Failure::HungUp << "gone";
    // The cutter holds what reached it of the block: the user must know to write again.
    QTest::newRow("hung up in the block")
        << 6 << "hangup" << int(K::Failed) << Failure::HungUp
        << "The line to the cutter was lost during the write: the cutter may now hold only part of the custom "
           "language. Write it again.";
    QTest::newRow("hung up while the block drains")
        << 10 << "hangup" << int(K::Failed) << Failure::HungUp
        << "The line to the cutter was lost during the write: the cutter may now hold only part of the custom "
           "language. Write it again.";
    QTest::newRow("hung up in the read-back") << 13 << "hangup" << int(K::Failed) << Failure::HungUp << "gone";
    QTest::newRow("short write in the block") << 4 << "short" << int(K::Failed) << Failure::ShortWrite << "short";
    // Stopping is its own outcome kind, with no failure and an empty reason.
    QTest::newRow("stopped in the block") << 7 << "stop" << int(K::Stopped) << Failure::None << "";
    QTest::newRow("stopped while settling") << 11 << "stop" << int(K::Stopped) << Failure::None << "";
    QTest::newRow("cannot reopen") << 11 << "cannot open" << int(K::Failed) << Failure::CannotReopen << "no port";
    // A single 9000-byte reply is past the framer's 8191-byte cap.
    QTest::newRow("a reply far too long") << 1 << "long" << int(K::Failed) << Failure::ReplyTooLong
                                          << "The cutter's reply to \"QUERY.\" was longer than any reply it gives.";
}

void TestCutterExchange::everyEndingIsAnOutcome()
{
    QFETCH(int, at);
    QFETCH(QString, event);
    QFETCH(int, kind);
    QFETCH(Failure, failure);
    QFETCH(QString, reason);
    CutterExchange exchange = CutterExchange::writing(LinkType::Serial, WorkedExample(), {});
    const auto cutter = Cutter();
    // The fake cutter answers each request that awaits a reply, and the others are completed, so
    // exactly at requests are over before the event.
    for (int n = 0; n < at; ++n) {
        QVERIFY(!exchange.finished());
        const Request &request = exchange.request();
        if (request.awaitsReply)
            Answer(exchange, cutter(request.bytes));
        else
            exchange.done();
    }
    QVERIFY(!exchange.finished());
    // The number given to timedOut is the one the reason reports in seconds.
    if (event == QLatin1String("timeout"))
        exchange.timedOut(40);
    else if (event == QLatin1String("hangup"))
        exchange.failed(Failure::HungUp, QStringLiteral("gone"));
    else if (event == QLatin1String("short"))
        exchange.failed(Failure::ShortWrite, QStringLiteral("short"));
    else if (event == QLatin1String("cannot open"))
        exchange.failed(Failure::CannotReopen, QStringLiteral("no port"));
    else if (event == QLatin1String("long"))
        Answer(exchange, QByteArray(9000, 'x'));
    else
        exchange.stop();
    QVERIFY(exchange.finished());
    QCOMPARE(int(exchange.outcome().kind), kind);
    QCOMPARE(exchange.outcome().failure, failure);
    QCOMPARE(exchange.outcome().reason, reason);
    // Late events change nothing.
    exchange.received(kOk);
    exchange.done();
    exchange.timedOut(1);
    QVERIFY(exchange.finished());
    QCOMPARE(exchange.outcome().failure, failure);
}

// A slow line brings a long reply a few bytes at a time: the limit is on the cutter's silence,
// not on the whole reply, which the reply cap still bounds.
void TestCutterExchange::silenceCountsFromTheLastByte()
{
    CutterExchange exchange = CutterExchange::reading(LinkType::Serial);
    // The silence limit is in milliseconds: 1000 here is reported below as 1 seconds.
    exchange.setSilenceLimit(1000);
    // The first two requests, the first command and SET LANGUAGE ENGLISH., get the bare prompt.
    exchange.sent();
    Answer(exchange, kOk);
    exchange.sent();
    Answer(exchange, kOk);
    exchange.sent();  // READ_LANGUAGE.
    const QByteArray english(kEnglish);
    // The English reply arrives 8 bytes at a time, with 900 ms before each piece, always under the
    // 1000 ms limit. The final byte, the prompt, is held back, so the reply never completes.
    for (qsizetype at = 0; at + 1 < english.size(); at += 8) {
        exchange.elapsed(900);
        exchange.received(english.mid(at, std::min<qsizetype>(8, english.size() - 1 - at)));
    }
    QVERIFY2(!exchange.finished(), qPrintable(exchange.outcome().reason));
    // The last piece restarted the count, so the full 1000 ms remain; 999 ms more leaves the
    // exchange running, and one more ends it.
    QCOMPARE(exchange.silenceLeft(), 1000);
    exchange.elapsed(999);
    QVERIFY(!exchange.finished());
    exchange.elapsed(1);
    QVERIFY(exchange.finished());
    QCOMPARE(exchange.outcome().failure, Failure::TimedOut);
    QCOMPARE(exchange.outcome().reason, QStringLiteral("The cutter did not answer \"READ_LANGUAGE.\" within 1 seconds."));

    // Bytes that keep coming never end past the reply cap.
    CutterExchange endless = CutterExchange::reading(LinkType::Serial);
    endless.setSilenceLimit(1000);
    endless.sent();
    // Each 100-byte piece arrives within 500 ms, so silence never ends this loop. After 82 pieces,
    // 8200 bytes pass the 8191-byte cap, well within the 100 pieces allowed.
    for (int i = 0; i < 100 && !endless.finished(); ++i) {
        endless.elapsed(500);
        endless.received(QByteArray(100, 'a'));
    }
    QCOMPARE(endless.outcome().failure, Failure::ReplyTooLong);

    // A new request starts the count again; bytes nobody asked for do not.
    CutterExchange writing = CutterExchange::writing(LinkType::Serial, WorkedExample(), {});
    writing.setSilenceLimit(1000);
    // 900 ms pass before anything is sent. Sending starts a fresh count, so 1000 ms remain once
    // the first reply is in.
    writing.elapsed(900);
    writing.sent();
    Answer(writing, kOk);
    QCOMPARE(writing.silenceLeft(), 1000);
    writing.sent();
    Answer(writing, kQuery);
    writing.sent();
    Answer(writing, kOk);
    // After three answered requests, the fourth, WRITE_LANGUAGE., expects no reply.
    QVERIFY(!writing.awaitingReply());  // WRITE_LANGUAGE.
    writing.elapsed(900);
    // Unrequested bytes do not restart the count: 900 of the 1000 ms are gone, so 100 remain.
    writing.received("noise");
    QCOMPARE(writing.silenceLeft(), 100);
}

void TestCutterExchange::wrongEventsEndTheExchange_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("done while a reply is awaited") << "done";
    QTest::newRow("quiet before the command was sent") << "quiet";
    QTest::newRow("sent twice") << "sent";
}

// An event the exchange cannot be at is the link's fault: a debug build stops on it at once,
// a release build ends the exchange with a reason instead of going on out of step.
void TestCutterExchange::wrongEventsEndTheExchange()
{
    QFETCH(QString, event);
    // The wrong event runs in a forked child, so a debug build's assertion kills only the child,
    // and the parent checks how the child ended.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The child dies quietly: the test's own crash report is for the test.
        std::signal(SIGABRT, SIG_DFL);
        // Messages are swallowed too, keeping the child's output out of the test log.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        CutterExchange exchange = CutterExchange::reading(LinkType::Usb);
        if (event == QLatin1String("done")) {
            exchange.sent();
            exchange.done();
        } else if (event == QLatin1String("quiet")) {
            exchange.quiet();
        } else {
            exchange.sent();
            exchange.sent();
        }
        // The child exits with 0 only if the exchange finished out of step, with a reason blaming
        // a fault in the program itself; otherwise it exits with 1.
        const bool refused = exchange.finished() && exchange.outcome().failure == Failure::OutOfStep &&
                             exchange.outcome().reason.contains(QStringLiteral("a fault in Tessaro"));
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
#ifdef QT_NO_DEBUG
    // A release build must exit normally with 0; a debug build must die by SIGABRT from its
    // assertion.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
#else
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT, "a debug build asserts");
#endif
}

void TestCutterExchange::revisionWithAnyLineEnd_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<bool>("accepted");
    // Only revision 100 matches the worked example's root MD100, and whether lines end in CR LF,
    // LF or CR alone must not matter.
    QTest::newRow("CR LF") << QByteArray("QUERY.\r\n100 KC-60 Kalda\r\n>") << true;
    QTest::newRow("LF") << QByteArray("QUERY.\n100 KC-60 Kalda\n>") << true;
    QTest::newRow("CR") << QByteArray("QUERY.\r100 KC-60 Kalda\r>") << true;
    // The revision is cut before a prompt that follows it directly.
    QTest::newRow("revision right before the prompt") << QByteArray("QUERY.\r\n100>") << true;
    QTest::newRow("another revision, CR") << QByteArray("QUERY.\r101 KC-60\r>") << false;
}

// The write takes the revision from the QUERY. answer exactly as the read does.
void TestCutterExchange::revisionWithAnyLineEnd()
{
    QFETCH(QByteArray, query);
    QFETCH(bool, accepted);
    // {false, 0}, as in writeWithoutVerification, leaves out the read-back, so acceptance shows in
    // whether WRITE_LANGUAGE. goes out.
    CutterExchange write = CutterExchange::writing(LinkType::Serial, WorkedExample(), {false, 0});
    const QList<QByteArray> sent = Converse(write, LinkType::Serial, Cutter(kCustom, query));
    QCOMPARE(sent.contains("WRITE_LANGUAGE."), accepted);
    QCOMPARE(write.outcome().done(), accepted);

    CutterExchange read = CutterExchange::reading(LinkType::Serial);
    Converse(read, LinkType::Serial, Cutter(kCustom, query));
    QVERIFY(read.outcome().done());
    // A read takes the same revision and ends its language text with it: MD100 when accepted,
    // MD101 for the other revision.
    QCOMPARE(read.languageText().endsWith(accepted ? "MD100\r\n" : "MD101\r\n"), true);
}

void TestCutterExchange::anotherRevisionIsRefused()
{
    CutterExchange exchange = CutterExchange::writing(LinkType::Usb, WorkedExample(), {});
    const QList<QByteArray> sent =
        Converse(exchange, LinkType::Usb, Cutter(kCustom, "QUERY.\r\n300 KC-60 Kalda\r\n>"));
    // The cutter is told the conversation is over; nothing of the block goes.
    QCOMPARE(sent, (QList<QByteArray>{"\x1b;@:", "QUERY.", "END."}));
    QCOMPARE(exchange.outcome().failure, Failure::RevisionMismatch);
    // The reason names the document's revision and then the cutter's, each on its own line after a
    // tab.
    QCOMPARE(exchange.outcome().reason,
             QStringLiteral("The custom menu data is not valid for this rom revision !\n\nCustom menu data "
                            "version :\n\tMD100\n\nCutter firmware version :\n\tMD300"));

    // "Kalda Cutter", the root of no document, never passes; nor does a QUERY. answer
    // without a revision.
    CutterExchange empty = CutterExchange::writing(LinkType::Serial, Document(), {});
    // The matching answer 100 is given here, so the refusal comes from the empty document's root
    // alone.
    Converse(empty, LinkType::Serial, Cutter());
    QCOMPARE(empty.outcome().failure, Failure::RevisionMismatch);
    CutterExchange silent = CutterExchange::writing(LinkType::Serial, WorkedExample(), {});
    // "QUERY.>" has no line after the echo, so no revision can be read, yet the exchange still
    // sends END. last.
    QCOMPARE(Converse(silent, LinkType::Serial, Cutter(kCustom, "QUERY.>")).constLast(), QByteArray("END."));
    QCOMPARE(silent.outcome().failure, Failure::NoRevision);
}

void TestCutterExchange::textsTooLongAreRefusedBeforeAnythingIsSent_data()
{
    QTest::addColumn<QList<int>>("lengths");  // the new texts' lengths for Pressure (16), Offset (8), Width (12)
    QTest::addColumn<QStringList>("named");
    // The limits are inclusive: Pressure's 16 fits and 19 does not. In the next row, 9 and 13 are
    // each one byte over.
    QTest::newRow("one too long") << QList<int>{19, 8, 12}
                                  << QStringList{"group \"Tool\", item 1 (\"Pressure\"): 19 bytes, at most 16"};
    QTest::newRow("two too long") << QList<int>{16, 9, 13}
                                  << QStringList{"group \"Tool\", item 2 (\"Offset\"): 9 bytes, at most 8",
                                                 "group \"Media\", item 1 (\"Width\"): 13 bytes, at most 12"};
    QTest::newRow("every text fits") << QList<int>{16, 8, 12} << QStringList();
}

// The cutter refuses a whole language holding a text longer than its item: such a write ends
// before its first request, naming each item; one that fits starts as always.
void TestCutterExchange::textsTooLongAreRefusedBeforeAnythingIsSent()
{
    QFETCH(QList<int>, lengths);
    QFETCH(QStringList, named);
    Document document = WorkedExample();
    // Nodes 2, 3 and 5 are the three items, in the order of the column comment.
    const int nodes[] = {2, 3, 5};
    for (int k = 0; k < 3; ++k)
        document.itemAt(nodes[k])->setNewText(std::string(static_cast<std::size_t>(lengths[k]), 'x'));
    const CutterExchange exchange = CutterExchange::writing(LinkType::Serial, document, {});
    // A write holding any text that is too long is finished as soon as it is built; otherwise its
    // first request is a send.
    QCOMPARE(exchange.finished(), !named.isEmpty());
    if (named.isEmpty()) {
        QCOMPARE(exchange.request().kind, Request::Kind::Send);
        return;
    }
    QCOMPARE(exchange.outcome().failure, Failure::TextTooLong);
    // The first line of the reason is not checked; each later line names one item, in document
    // order.
    const QStringList lines = exchange.outcome().reason.split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(1), named);
}

void TestCutterExchange::verificationFindsWhatDiffers_data()
{
    QTest::addColumn<QByteArray>("readBack");
    QTest::addColumn<QStringList>("differences");
    QTest::addColumn<bool>("japanese");  // the display's characters are those of the Japanese ROM
    // kCustom is what the worked example sends, so reading it back finds no difference.
    QTest::newRow("the same") << QByteArray(kCustom) << QStringList() << false;
    QTest::newRow("an item kept its old text")
        << QByteArray("  2 \"Tool\"\r\n 16 \"Druck\"\r\n  8 \"Offset\"\r\n\r\n  1 \"Media\"\r\n 12 \"Breite\"\r\n\r\n\r\n>")
        << QStringList{QStringLiteral("group \"Tool\", item 2 (\"Offset\"): sent \"Versatz\", the cutter holds \"Offset\"")} << false;
    // The message shows the read-back bytes through the display charset chosen below, which here
    // is the Japanese one.
    QTest::newRow("an old text in the display's characters")
        << QByteArray("  2 \"Tool\"\r\n 16 \"Druck\"\r\n  8 \"\xB5\xCC\xBE\xAF\xC4\"\r\n\r\n  1 \"Media\"\r\n 12 \"Breite\"\r\n\r\n\r\n>")
        << QStringList{QStringLiteral("group \"Tool\", item 2 (\"Offset\"): sent \"Versatz\", the cutter holds \"ｵﾌｾｯﾄ\"")}
        << true;
    // A change in the number alone is reported as a different maximum length, not a different
    // text.
    QTest::newRow("another maximum length")
        << QByteArray("  2 \"Tool\"\r\n 16 \"Druck\"\r\n  8 \"Versatz\"\r\n\r\n  1 \"Media\"\r\n 10 \"Breite\"\r\n\r\n\r\n>")
        << QStringList{QStringLiteral("group \"Media\", item 1 (\"Width\"): sent with maximum length 12, the cutter holds 10")} << false;
    // Records count both groups and items: Tool, Druck and Versatz make 3 read back, against the 5
    // sent (two groups and three items).
    QTest::newRow("a group fewer")
        << QByteArray("  2 \"Tool\"\r\n 16 \"Druck\"\r\n  8 \"Versatz\"\r\n\r\n\r\n>")
        << QStringList{QStringLiteral("the cutter holds 3 records, 5 were sent")} << false;
    // Without its closing blank lines the reply breaks off, and the count is of the records read
    // before that point.
    QTest::newRow("broken off")
        << QByteArray("  2 \"Tool\"\r\n 16 \"Druck\"\r\n>")
        << QStringList{QStringLiteral("the custom language read back breaks off after 2 of 5 records")} << false;
}

void TestCutterExchange::verificationFindsWhatDiffers()
{
    QFETCH(QByteArray, readBack);
    QFETCH(QStringList, differences);
    QFETCH(bool, japanese);
    // The cutter answers with its languages first, then with what it holds after the write.
    CutterExchange exchange = CutterExchange::writing(
        LinkType::Serial, WorkedExample(),
        {true, 50}, japanese ? DisplayCharset::hd44780A00() : DisplayCharset::western());
    // The options turn verification on, so the custom language read back, here readBack, is
    // compared with what was sent.
    const QList<QByteArray> sent = Converse(exchange, LinkType::Serial, Cutter(readBack));
    QCOMPARE(sent.constLast(), QByteArray("END."));  // a polite goodbye either way
    QCOMPARE(exchange.outcome().differences, differences);
    // The write is done only when nothing differs; otherwise it fails with one entry per
    // difference.
    QCOMPARE(exchange.outcome().done(), differences.isEmpty());
    if (!differences.isEmpty()) {
        QCOMPARE(exchange.outcome().failure, Failure::VerificationDiffers);
        QVERIFY(exchange.outcome().reason.contains(QStringLiteral("differs from what was written")));
    }
}

void TestCutterExchange::writeWithoutVerification()
{
    CutterExchange exchange = CutterExchange::writing(LinkType::Serial, WorkedExample(), {false, 0});
    QList<Request::Kind> kinds;
    while (!exchange.finished()) {
        kinds << exchange.request().kind;
        if (exchange.request().awaitsReply) {
            Answer(exchange, Cutter()(exchange.request().bytes));
        } else {
            exchange.done();
        }
    }
    QVERIFY(exchange.outcome().done());
    // The worked example holds 3 items.
    QCOMPARE(exchange.itemCount(), 3);
    // The block, then the line drains: no read-back, no END. after the block.
    QCOMPARE(kinds.constLast(), Request::Kind::Drain);
    // Without verification there is no reconnect for a read-back.
    QVERIFY(!kinds.contains(Request::Kind::Reconnect));
}

void TestCutterExchange::progressOnlyGrows()
{
    CutterExchange exchange = CutterExchange::writing(LinkType::Serial, WorkedExample(), {});
    // Each distinct step is recorded once, in the order first seen, starting with the step shown
    // before any request.
    QStringList steps{exchange.step()};
    int percent = exchange.percent();
    const auto cutter = Cutter();
    while (!exchange.finished()) {
        if (exchange.request().awaitsReply)
            Answer(exchange, cutter(exchange.request().bytes));
        else
            exchange.done();
        // The percentage must never fall from one request to the next.
        QVERIFY(exchange.percent() >= percent);
        percent = exchange.percent();
        if (steps.constLast() != exchange.step())
            steps << exchange.step();
    }
    QCOMPARE(percent, 100);
    // Every step text begins with a space.
    QCOMPARE(steps, (QStringList{QStringLiteral(" Initializing cutter"), QStringLiteral(" Reading cutter model"),
                                 QStringLiteral(" Writing custom language"), QStringLiteral(" Verifying custom language")}));
}

QTEST_GUILESS_MAIN(TestCutterExchange)
#include "tst_cutter_exchange.moc"
