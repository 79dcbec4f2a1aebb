// cutter-sim holds the program to the protocol: what it refuses, logs and counts, what it
// takes, and what --lenient lets through.

#include <QTest>

#include "sim_harness.h"

namespace {

// A step that closes the program's side of the link and opens it again.
const QByteArray kClose = "<close>";
// An expected reply that is some language block: anything that ends with ">".
const QByteArray kAnyBlock = "<block>";
// The cutter's bare reply, which the test expects after the init and after each SET LANGUAGE
// command.
const QByteArray kPrompt = "\r\n>";
// The expected reply to QUERY.: the command echoed, one line naming the cutter, then the prompt.
const QByteArray kQuery = "QUERY.\r\n2.04 KC-60 Kalda\r\n>";

// Puts --baud kFastBaud in front of the given arguments so that every simulator here runs its line
// at that speed.
QStringList Fast(const QStringList &more = {})
{
    return QStringList{QStringLiteral("--baud"), kFastBaud} + more;
}

} // namespace

// Each row of conversations() runs twice, once strict and once with --lenient, so one table states
// both behaviours.
class TestSimStrictness final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs conversations() once for each row that this slot adds.
    void conversations_data();
    void conversations();
    void afterAWriteOnlyAnInit_data();
    void afterAWriteOnlyAnInit();

private:
    // The built-in custom language as block lines, with one text changed: a write the cutter
    // takes.
    QByteArray blockLines_;
};

void TestSimStrictness::initTestCase()
{
    // Every write in these tests sends this block, so it is built once; an empty result means the
    // helper failed and nothing else could pass.
    blockLines_ = BuiltInBlockLinesWithOneChange();
    QVERIFY(!blockLines_.isEmpty());
}

void TestSimStrictness::conversations_data()
{
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QList<QByteArray>>("steps");    // then WRITE_LANGUAGE. and the block
    QTest::addColumn<QList<QByteArray>>("strict");   // the reply to each step
    QTest::addColumn<QList<QByteArray>>("lenient");  // the same with --lenient
    QTest::addColumn<QByteArray>("refused");         // empty: nothing is
    QTest::addColumn<bool>("strictWrite");           // whether the write is taken
    QTest::addColumn<bool>("lenientWrite");
    using Bytes = QList<QByteArray>;
    // Adds one row per link kind and appends "serial" or "usb" to the name so that row names stay
    // unique, e.g. "an unknown command, usb".
    const auto row = [](const char *name, const QList<LinkKind> &links, const Bytes &steps,
                        const Bytes &strict, const Bytes &lenient, const char *refused,
                        bool strictWrite, bool lenientWrite) {
        for (const LinkKind link : links) {
            QTest::addRow("%s, %s", name, link == LinkKind::Serial ? "serial" : "usb")
                << link << steps << strict << lenient << QByteArray(refused) << strictWrite
                << lenientWrite;
        }
    };
    const QList<LinkKind> serial{LinkKind::Serial};
    const QList<LinkKind> both{LinkKind::Serial, LinkKind::Usb};

    // What the program does: a read, then a write after the link was opened again.
    const Bytes read{"\x1b;@:\n", "SET LANGUAGE ENGLISH.", "READ_LANGUAGE.", "SET LANGUAGE CUSTOM.",
                     "READ_LANGUAGE.", "QUERY.", "END."};
    // END. expects an empty reply, which the test checks as nothing arriving within 300 ms.
    const Bytes readReplies{kPrompt, kPrompt, kAnyBlock, kPrompt, kAnyBlock, kQuery, ""};
    const Bytes write{"\x1b;@:", "QUERY.", "SET LANGUAGE CUSTOM."};
    const Bytes writeReplies{kPrompt, kQuery, kPrompt};
    // An empty string stands in the reply lists for the close step so that they line up with the
    // steps; the close branch never reads it. Nothing is refused here, so both runs must exit 0.
    row("the program's read and write", both, read + Bytes{kClose} + write,
        readReplies + Bytes{""} + writeReplies, readReplies + Bytes{""} + writeReplies, "", true,
        true);
    // A second init in the middle of a conversation is answered with a prompt and counts as no
    // violation.
    row("an init again inside a conversation", serial,
        {"\x1b;@:", "SET LANGUAGE ENGLISH.", "\x1b;@:\n", "SET LANGUAGE CUSTOM."},
        {kPrompt, kPrompt, kPrompt, kPrompt}, {kPrompt, kPrompt, kPrompt, kPrompt}, "", true, true);

    // Bytes that are no command.
    row("an unknown command", both, {"\x1b;@:", "SET LANGUAGE FRENCH.", "SET LANGUAGE CUSTOM."},
        {kPrompt, "", kPrompt}, {kPrompt, "", kPrompt},
        "refused \"SET LANGUAGE FRENCH.\": the cutter knows no such command", true, true);
    row("a command in small letters", serial, {"\x1b;@:", "query.", "SET LANGUAGE CUSTOM."},
        {kPrompt, "", kPrompt}, {kPrompt, "", kPrompt},
        "refused \"query.\": the cutter knows no such command", true, true);
    row("a stray byte between commands", both, {"\x1b;@:", "\r", "SET LANGUAGE CUSTOM."},
        {kPrompt, "", kPrompt}, {kPrompt, "", kPrompt},
        "refused \"\\r\": a byte outside a command", true, true);
    // The read above shows that a lone LF after the init is taken, but CR LF is refused.
    row("CR LF after the init", serial, {"\x1b;@:\r\n", "SET LANGUAGE CUSTOM."},
        {kPrompt, kPrompt}, {kPrompt, kPrompt}, "refused \"\\r\\n\": bytes outside a command",
        true, true);
    row("bytes before the init", serial, {"at\x1b;@:", "SET LANGUAGE CUSTOM."},
        {kPrompt, kPrompt}, {kPrompt, kPrompt}, "refused \"at\": bytes outside a command", true,
        true);
    // An LF is taken only after an init, not after any other command.
    row("a line feed after a command that is no init", serial,
        {"\x1b;@:", "SET LANGUAGE CUSTOM.\n"}, {kPrompt, kPrompt}, {kPrompt, kPrompt},
        "refused \"\\n\": a byte outside a command", true, true);

    // Commands out of order.
    row("a command before the init", both,
        {"SET LANGUAGE CUSTOM.", "\x1b;@:", "SET LANGUAGE CUSTOM."}, {"", kPrompt, kPrompt},
        {kPrompt, kPrompt, kPrompt},
        "refused \"SET LANGUAGE CUSTOM.\": no conversation has begun", true, true);
    // Here the lists differ: strict mode stays silent after END., but lenient mode answers the
    // QUERY. it would refuse.
    row("END. then a command", serial,
        {"\x1b;@:", "END.", "QUERY.", "\x1b;@:", "SET LANGUAGE CUSTOM."},
        {kPrompt, "", "", kPrompt, kPrompt}, {kPrompt, "", kQuery, kPrompt, kPrompt},
        "refused \"QUERY.\": after END. only an init command may come", true, true);
    // As after END., closing the link ends the conversation; only lenient mode answers the QUERY.
    // before the next init.
    row("a command after the link was closed", both,
        {"\x1b;@:", "SET LANGUAGE CUSTOM.", kClose, "QUERY.", "\x1b;@:", "SET LANGUAGE CUSTOM."},
        {kPrompt, kPrompt, "", "", kPrompt, kPrompt},
        {kPrompt, kPrompt, "", kQuery, kPrompt, kPrompt},
        "refused \"QUERY.\": no conversation has begun", true, true);
    // The partial command gets no reply in either mode.
    row("half a command as the link closes", both,
        {"\x1b;@:", "QUE", kClose, "\x1b;@:", "SET LANGUAGE CUSTOM."},
        {kPrompt, "", "", kPrompt, kPrompt}, {kPrompt, "", "", kPrompt, kPrompt},
        "refused \"QUE\": the link closed in the middle of a command", true, true);

    // Writes without the custom language selected after their own init.
    const char *noCustom = "refused \"WRITE_LANGUAGE.\": a write needs the custom language";
    // The write is refused in both modes, so both runs exit 65.
    row("a write without SET LANGUAGE CUSTOM.", both, {"\x1b;@:", "QUERY."}, {kPrompt, kQuery},
        {kPrompt, kQuery}, noCustom, false, false);
    // Lenient mode keeps the custom selection across END., so only it takes the write.
    row("custom selected in an earlier conversation", both,
        {"\x1b;@:", "SET LANGUAGE CUSTOM.", "END.", "\x1b;@:", "QUERY."},
        {kPrompt, kPrompt, "", kPrompt, kQuery}, {kPrompt, kPrompt, "", kPrompt, kQuery},
        noCustom, false, true);
    // Lenient mode also keeps the selection across a closed link.
    row("custom selected before the link was closed", serial,
        {"\x1b;@:", "SET LANGUAGE CUSTOM.", kClose, "\x1b;@:"}, {kPrompt, kPrompt, "", kPrompt},
        {kPrompt, kPrompt, "", kPrompt}, noCustom, false, true);
    // Selecting English undoes the custom selection in both modes.
    row("custom, then English selected", serial,
        {"\x1b;@:", "SET LANGUAGE CUSTOM.", "SET LANGUAGE ENGLISH."}, {kPrompt, kPrompt, kPrompt},
        {kPrompt, kPrompt, kPrompt}, noCustom, false, false);
    // With no steps, WRITE_LANGUAGE. is the first thing sent on the link.
    row("a write before the init", serial, {}, {}, {},
        "refused \"WRITE_LANGUAGE.\": no conversation has begun", false, false);
}

void TestSimStrictness::conversations()
{
    QFETCH(LinkKind, link);
    QFETCH(QList<QByteArray>, steps);
    QFETCH(QList<QByteArray>, strict);
    QFETCH(QList<QByteArray>, lenient);
    QFETCH(QByteArray, refused);
    QFETCH(bool, strictWrite);
    QFETCH(bool, lenientWrite);
    // A row whose lists do not match its steps fails here rather than indexing past the end of
    // replies.
    QCOMPARE(strict.size(), steps.size());
    QCOMPARE(lenient.size(), steps.size());

    // Each mode gets a fresh simulator, so no state from the strict run reaches the lenient one.
    for (const bool isLenient : {false, true}) {
        const QList<QByteArray> &replies = isLenient ? lenient : strict;
        const bool taken = isLenient ? lenientWrite : strictWrite;
        QStringList arguments = Fast({QStringLiteral("--exit-after-write")});
        if (isLenient)
            arguments << QStringLiteral("--lenient");
        Simulator sim(arguments, link == LinkKind::Usb);
        QVERIFY(sim.ready());
        auto talk = openLink(link, sim);
        QVERIFY(talk);
        // waitForLinkCloses takes a running total, so the second close in a row waits for 2.
        qsizetype closes = 0;
        for (qsizetype k = 0; k < steps.size(); ++k) {
            const QByteArray what = (isLenient ? "lenient, step " : "strict, step ") +
                                    QByteArray::number(k + 1);
            // A close step opens a new link, and the steps that follow use that new link.
            if (steps[k] == kClose) {
                talk->close();
                QVERIFY2(sim.waitForLinkCloses(++closes, 10000), what.constData());
                talk = openLink(link, sim);
                QVERIFY(talk);
            } else if (replies[k].isEmpty()) {
                // An empty expected reply means silence: the test sends, then requires that
                // nothing arrives within 300 ms.
                QVERIFY(talk->send(steps[k]));
                QVERIFY2(talk->collect(300).isEmpty(), what.constData());
            } else if (replies[k] == kAnyBlock) {
                // A language block ends with an empty line and then the prompt.
                QVERIFY2(talk->exchange(steps[k]).endsWith("\r\n\r\n>"), what.constData());
            } else {
                QCOMPARE(talk->exchange(steps[k]), replies[k]);
            }
        }
        QVERIFY(talk->send("WRITE_LANGUAGE."));
        QVERIFY(talk->send(blockLines_));
        // Closing the link ends the write; with --exit-after-write the simulator then exits.
        talk->close();

        // A protocol violation fails the run, even when the write itself is taken.
        const bool violation = !isLenient && !refused.isEmpty();
        // Exit code 0 only when the write was taken and no violation was counted. For example,
        // "custom selected in an earlier conversation" exits 65 when strict (refused) and 0 when
        // lenient (taken). "An unknown command" exits 65 when strict (violation) and 0 when
        // lenient.
        QCOMPARE(sim.waitForExit(10000), taken && !violation ? 0 : 65);
        const QByteArray errors = sim.errors();
        QVERIFY2(errors.contains(taken ? "write taken" : "write refused"), errors.constData());
        // A lenient run must never log a protocol violation, even when it refused bytes.
        QCOMPARE(errors.contains("protocol violation"), violation);
        // The refusal text is checked only in strict runs.
        if (violation)
            QVERIFY2(errors.contains(refused), errors.constData());
    }
}

void TestSimStrictness::afterAWriteOnlyAnInit_data()
{
    QTest::addColumn<LinkKind>("link");
    QTest::newRow("serial") << LinkKind::Serial;
    QTest::newRow("usb") << LinkKind::Usb;
}

void TestSimStrictness::afterAWriteOnlyAnInit()
{
    QFETCH(LinkKind, link);
    // With --quiet 200 the write ends when the line goes quiet, so the same link can be used
    // afterwards.
    Simulator sim(Fast({QStringLiteral("--quiet"), QStringLiteral("200")}),
                  link == LinkKind::Usb);
    QVERIFY(sim.ready());
    const auto talk = openLink(link, sim);
    QVERIFY(talk);
    QCOMPARE(talk->exchange("\x1b;@:"), kPrompt);
    QCOMPARE(talk->exchange("SET LANGUAGE CUSTOM."), kPrompt);
    QVERIFY(talk->send("WRITE_LANGUAGE."));
    QVERIFY(talk->send(blockLines_));
    // The line goes quiet: the write ends without the link being closed.
    QVERIFY2(sim.waitForError("write taken", 5000), sim.errors().constData());

    QVERIFY(talk->send("QUERY."));
    // No --lenient here, so this QUERY. is refused without a reply and counted.
    QVERIFY(talk->collect(300).isEmpty());
    QVERIFY(sim.waitForError("refused \"QUERY.\": after a write only an init command may come",
                             5000));
    // A new conversation on the same link.
    QCOMPARE(talk->exchange("\x1b;@:"), kPrompt);
    QCOMPARE(talk->exchange("SET LANGUAGE CUSTOM."), kPrompt);
    // The reply is exactly the written lines followed by the block ending, so the earlier write
    // was kept.
    QCOMPARE(talk->exchange("READ_LANGUAGE."), blockLines_ + "\r\n\r\n>");
    // Exit code 65 because of the one refused QUERY.; the log must report exactly one violation.
    QCOMPARE(sim.terminate(), 65);
    QVERIFY(sim.errors().contains("1 protocol violation was counted"));
}

// The tests need an event loop but no GUI.
QTEST_GUILESS_MAIN(TestSimStrictness)
#include "tst_sim_strictness.moc"
