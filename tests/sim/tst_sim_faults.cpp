// The faults cutter-sim shows on request, for the program's tests of a cutter that misbehaves.

#include <cerrno>
#include <string_view>

#include <unistd.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "sim_harness.h"

namespace {

// "N" and the number: a text every item of four bytes or more can take. Appended rather than
// added to a literal, which GCC 12 at -O3 takes for an overlapping copy.
std::string NumberedText(int number)
{
    // For the largest item number used here, 213, the result is "N213", exactly four bytes.
    std::string text("N");
    text.append(std::to_string(number));
    return text;
}

// Every simulator in this file is started through this helper, so each gets the fixed pair --baud
// kFastBaud first, followed by its own arguments in the given order.
QStringList Fast(const QStringList &more)
{
    return QStringList{QStringLiteral("--baud"), kFastBaud} + more;
}

QStringList Fault(const char *fault)
{
    // Fault("silence=3") yields --baud kFastBaud --fault silence=3, with the whole fault spec
    // passed as the one argument after --fault.
    return Fast({QStringLiteral("--fault"), QLatin1String(fault)});
}

void AddLinkColumn()
{
    // Rows named serial and usb; each test reading this column passes link == LinkKind::Usb as the
    // Simulator's second argument and opens the matching side with openLink.
    QTest::addColumn<LinkKind>("link");
    QTest::newRow("serial") << LinkKind::Serial;
    QTest::newRow("usb") << LinkKind::Usb;
}

// The languages as a well-behaved cutter sends them.
QByteArray NormalLanguageText(LinkKind link)
{
    // A second simulator with no fault supplies the reference text. An empty result means it did
    // not start or no link opened, and the caller rejects that with isEmpty.
    Simulator sim(Fast({}), link == LinkKind::Usb);
    const auto talk = sim.ready() ? openLink(link, sim) : nullptr;
    return talk ? ReadLanguageText(*talk) : QByteArray();
}

Document Built(const QByteArray &text)
{
    // The bytes are viewed in place, without a copy, and built with false as the second argument.
    BuildResult built = buildDocument(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())), false);
    // A failed build gives a default-constructed Document rather than an empty optional, so
    // callers can call groupCount or itemCount on the result directly.
    return built.document ? std::move(*built.document) : Document();
}

} // namespace

// Each test starts its own Simulator with one --fault spec, talks to it over serial or USB and
// checks how the replies differ from normal ones. Commands are counted from 1, and the escape
// sequence every test sends first is command 1.
class TestSimFaults final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void silenceFromTheNthCommand_data() { AddLinkColumn(); }
    void silenceFromTheNthCommand();
    void garbageInsteadOfReplies_data() { AddLinkColumn(); }
    void garbageInsteadOfReplies();
    void repliesWithoutPrompt_data() { AddLinkColumn(); }
    void repliesWithoutPrompt();
    void longLanguageReplies_data() { AddLinkColumn(); }
    void longLanguageReplies();
    void serialHangUpInTheMiddleOfAReply();
    void usbHangUpInTheMiddleOfAReply();
    void usbRepliesWithoutCr();
    void shortUsbWrite_data();
    void shortUsbWrite();
    void keepOldItem_data();
    void keepOldItem();
};

// With silence=3, the init and SET LANGUAGE exchanges are commands 1 and 2 and still get replies.
// READ_LANGUAGE and QUERY, commands 3 and 4, are sent without error, but nothing comes back within
// 400 ms for either, so the silence lasts past the first silent command.
void TestSimFaults::silenceFromTheNthCommand()
{
    QFETCH(LinkKind, link);
    Simulator sim(Fault("silence=3"), link == LinkKind::Usb);
    QVERIFY(sim.ready());
    const auto talk = openLink(link, sim);
    QVERIFY(talk);
    QVERIFY(!talk->exchange("\x1b;@:\n").isEmpty());
    QVERIFY(!talk->exchange("SET LANGUAGE ENGLISH.").isEmpty());
    for (const char *command : {"READ_LANGUAGE.", "QUERY."}) {
        QVERIFY(talk->send(command));
        QCOMPARE(talk->collect(400), QByteArray());
    }
}

void TestSimFaults::garbageInsteadOfReplies()
{
    QFETCH(LinkKind, link);
    // With garbage=3, command 1 is the init and command 2 is the first QUERY, whose reply ending
    // in the prompt is kept as the reference. The two loop rounds are commands 3 and 4.
    Simulator sim(Fault("garbage=3"), link == LinkKind::Usb);
    QVERIFY(sim.ready());
    const auto talk = openLink(link, sim);
    QVERIFY(talk);
    QVERIFY(!talk->exchange("\x1b;@:").isEmpty());
    const QByteArray normal = talk->exchange("QUERY.");
    QVERIFY(normal.endsWith('>'));
    for (int round = 0; round < 2; ++round) {
        QVERIFY(talk->send("QUERY."));
        // Collected until the reply's length has come (a busy machine may deliver it late and
        // in pieces); a reply too long still shows, in this round or the next.
        QByteArray junk;
        const QDeadlineTimer deadline(10000);
        while (junk.size() < normal.size() + 2 && !deadline.hasExpired())
            junk += talk->collect(100);
        // The loop stops as soon as the length is reached, so bytes beyond it that arrive in the
        // same collect make the size larger and fail here.
        QCOMPARE(junk.size(), normal.size() + 2);
        QVERIFY(!junk.contains('>'));
        QVERIFY(junk.endsWith("\r\n"));
        // Without its CR LF the junk has exactly the normal reply's length, so this checks that
        // its bytes differ, not its size.
        QVERIFY(junk.chopped(2) != normal);
    }
}

void TestSimFaults::repliesWithoutPrompt()
{
    QFETCH(LinkKind, link);
    // With no-prompt=3, the second QUERY is command 3. Its reply must equal the normal one with
    // every '>' removed; for example, a normal "X\r\n>" would arrive as "X\r\n".
    Simulator sim(Fault("no-prompt=3"), link == LinkKind::Usb);
    QVERIFY(sim.ready());
    const auto talk = openLink(link, sim);
    QVERIFY(talk);
    QVERIFY(!talk->exchange("\x1b;@:").isEmpty());
    const QByteArray normal = talk->exchange("QUERY.");
    QVERIFY(normal.endsWith('>'));
    QVERIFY(talk->send("QUERY."));
    QCOMPARE(talk->collect(400), QByteArray(normal).replace('>', QByteArray()));
}

void TestSimFaults::longLanguageReplies()
{
    QFETCH(LinkKind, link);
    // The baseline comes from NormalLanguageText on the same link kind before the faulty simulator
    // starts.
    const QByteArray normal = NormalLanguageText(link);
    QVERIFY(!normal.isEmpty());
    Simulator sim(Fault("long-reply"), link == LinkKind::Usb);
    QVERIFY(sim.ready());
    const auto talk = openLink(link, sim);
    QVERIFY(talk);
    const QByteArray text = ReadLanguageText(*talk);

    // Both blocks go past the program's 8192 bytes: the cutter's own groups first, then the
    // same service groups in either, so the two languages still make a document.
    const QList<QByteArray> blocks = text.split('>');
    const QList<QByteArray> normalBlocks = normal.split('>');
    // Two '>'-terminated blocks give three pieces, the last being whatever follows the second
    // prompt.
    QCOMPARE(blocks.size(), 3);
    for (int k = 0; k < 2; ++k) {
        QVERIFY(blocks[k].size() > 8192);
        // Each long block starts with the normal block less its last four bytes, so the normal
        // groups come first and the added bytes follow them.
        QVERIFY(blocks[k].startsWith(normalBlocks[k].chopped(4)));
    }
    // Building both texts checks that the extra lines parse into additional groups, not just extra
    // bytes.
    QVERIFY(Built(text).groupCount() > Built(normal).groupCount());
}

void TestSimFaults::serialHangUpInTheMiddleOfAReply()
{
    QTemporaryDir dir;
    // The simulator is given this path with --link and keeps a symbolic link there pointing at its
    // serial device. The path lies in the temporary directory, which is removed when the test
    // ends.
    const QString link = dir.filePath(QStringLiteral("ttyKalda"));
    Simulator sim(Fast({QStringLiteral("--fault"), QStringLiteral("hangup"),
                        QStringLiteral("--link"), link}));
    QVERIFY(sim.ready());
    auto talk = OpenSerial(link);
    QVERIFY(talk);
    QVERIFY(!talk->exchange("\x1b;@:\n").isEmpty());
    QVERIFY(talk->send("READ_LANGUAGE."));
    QElapsedTimer clock;
    clock.start();
    const QByteArray half = talk->collect(5000);
    QVERIFY(clock.elapsed() < 4000);  // the line went down, the read did not just time out
    QVERIFY(!half.isEmpty());
    // No prompt has arrived yet: the reply was cut before its end.
    QVERIFY(!half.contains('>'));

    // The cutter comes back on a new device, and the link follows it.
    const QString device = sim.nextDevice(5000);
    QVERIFY(!device.isEmpty());
    // The new device must differ from the path the simulator reports, and the symbolic link must
    // already point at it before the test reopens through it.
    QVERIFY(device != sim.devicePath());
    QCOMPARE(QFileInfo(link).symLinkTarget(), device);
    talk = OpenSerial(link);
    QVERIFY(talk);
    QVERIFY(!talk->exchange("\x1b;@:\n").isEmpty());
    const QByteArray whole = talk->exchange("READ_LANGUAGE.");
    QVERIFY(whole.endsWith('>'));
    // The cut comes at half the full reply, using integer division: a 41-byte reply would have
    // been cut after 20 bytes.
    QCOMPARE(half, whole.left(whole.size() / 2));
}

void TestSimFaults::usbHangUpInTheMiddleOfAReply()
{
    // With hangup=2, the init is command 1, so the first QUERY (command 2) is the one cut halfway.
    Simulator sim(Fault("hangup=2"), true);
    QVERIFY(sim.ready());
    auto talk = OpenUsb(sim.socketPath());
    QVERIFY(talk);
    QVERIFY(!talk->exchange("\x1b;@:\n").isEmpty());
    const QByteArray half = talk->exchange("QUERY.");
    QVERIFY(!half.isEmpty());
    QVERIFY(!half.contains('>'));
    // The device is gone: nothing more arrives, and a write fails instead of killing the
    // program with SIGPIPE.
    QVERIFY(!talk->send("QUERY."));
    QCOMPARE(talk->collect(100), QByteArray());

    // The same socket path takes a new connection after the hang-up, and the full QUERY reply
    // shows where the cut fell.
    talk = OpenUsb(sim.socketPath());
    QVERIFY(talk);
    QVERIFY(!talk->exchange("\x1b;@:\n").isEmpty());
    const QByteArray whole = talk->exchange("QUERY.");
    QVERIFY(whole.endsWith('>'));
    QCOMPARE(half, whole.left(whole.size() / 2));
}

void TestSimFaults::usbRepliesWithoutCr()
{
    // With usb-no-cr, one simulator serves both the USB socket and the serial device, so the
    // serial reply can serve as the reference for the USB one.
    Simulator sim(Fault("usb-no-cr"), true);
    QVERIFY(sim.ready());
    const auto usb = OpenUsb(sim.socketPath());
    QVERIFY(usb);
    const auto serial = OpenSerial(sim.devicePath());
    QVERIFY(serial);
    QCOMPARE(serial->exchange("\x1b;@:"), QByteArray("\r\n>"));
    QCOMPARE(usb->exchange("\x1b;@:"), QByteArray("\n>"));
    const QByteArray normal = serial->exchange("QUERY.");
    QVERIFY(normal.contains('\r'));  // only USB replies lose their CR
    // Every CR is removed, not only those before the prompt.
    QCOMPARE(usb->exchange("QUERY."), QByteArray(normal).replace('\r', QByteArray()));
}

void TestSimFaults::shortUsbWrite_data()
{
    // from is the number of the first command whose write the simulator refuses; with 1, the init
    // itself is refused.
    QTest::addColumn<int>("from");
    QTest::newRow("from the start") << 1;
    QTest::newRow("from the third command") << 3;
}

void TestSimFaults::shortUsbWrite()
{
    QFETCH(int, from);
    Simulator sim(Fast({QStringLiteral("--fault"), QStringLiteral("short-usb-write=%1").arg(from)}),
                  true);
    QVERIFY(sim.ready());
    // The variable is set to this simulator's socket before the two pipes are opened. Replies and
    // commands travel on separate descriptors.
    qputenv("KALDA_USB_SOCKET", sim.socketPath().toLocal8Bit());
    const Fd replies{UsbOpenFile("PIPE00")};
    const Fd commands{UsbOpenFile("PIPE01")};
    QVERIFY(replies.fd >= 0 && commands.fd >= 0);

    const QByteArray init = "\x1b;@:";
    const QByteArray command = "QUERY.";
    // Commands before from are written in full and each must get a reply: command 1 is the init,
    // later ones are QUERY. With from 1 this loop does not run.
    for (int number = 1; number < from; ++number) {
        const QByteArray &bytes = number == 1 ? init : command;
        QCOMPARE(::write(commands.fd, bytes.constData(), static_cast<std::size_t>(bytes.size())),
                 ssize_t(bytes.size()));
        char reply[256];
        ssize_t got = -1;
        // The loop polls up to 250 times, 20 ms apart (about 5 s in all), for a reply. A read of 0
        // or -1 counts as not yet, and qWait keeps Qt's events running between polls.
        for (int poll = 0; poll < 250 && got <= 0; ++poll) {
            QTest::qWait(20);
            got = ::read(replies.fd, reply, sizeof reply);
        }
        QVERIFY(got > 0);
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        QElapsedTimer clock;
        clock.start();
        // errno is cleared so that an EAGAIN left over from an earlier call cannot pass the check.
        errno = 0;
        // The refused command is the 6 bytes of QUERY. Both attempts must fail with EAGAIN, so the
        // refusal is not a one-off.
        QCOMPARE(::write(commands.fd, command.constData(), 6), ssize_t(-1));
        QCOMPARE(errno, EAGAIN);
        QVERIFY(clock.elapsed() < 1000);  // the write does not hang the program
    }
}

void TestSimFaults::keepOldItem_data()
{
    QTest::addColumn<LinkKind>("link");
    // item counts items from 1 in the order the document lists them, with groups not counted; 213
    // is the last one, matching the item count checked in the test.
    QTest::addColumn<int>("item");
    QTest::newRow("serial, the first item") << LinkKind::Serial << 1;
    QTest::newRow("usb, the second group's second item") << LinkKind::Usb << 12;
    QTest::newRow("serial, the last item") << LinkKind::Serial << 213;
}

void TestSimFaults::keepOldItem()
{
    QFETCH(LinkKind, link);
    QFETCH(int, item);
    // With keep-old-item=K, the simulator takes the written custom language but leaves item K's
    // text as it was.
    Simulator sim(Fast({QStringLiteral("--fault"), QStringLiteral("keep-old-item=%1").arg(item)}),
                  link == LinkKind::Usb);
    QVERIFY(sim.ready());
    auto talk = openLink(link, sim);
    QVERIFY(talk);
    const Document before = Built(ReadLanguageText(*talk));
    // The document has 213 items, so every row's item number, up to 213, exists.
    QCOMPARE(before.itemCount(), 213);

    // A new text for every item that has room for one.
    Document edited = before;
    int number = 0;
    std::string kept;
    // Index 0 is skipped, and itemAt returns null for nodes that are not items, so number counts
    // items only, in the same order as the data rows.
    for (int index = 1; index < edited.nodeCount(); ++index) {
        MenuItem *menuItem = edited.itemAt(index);
        if (!menuItem)
            continue;
        if (++number == item)
            kept = std::string(menuItem->customText());
        if (menuItem->maxLength() >= 4)
            menuItem->setNewText(NumberedText(number));
    }
    QVERIFY(kept != NumberedText(item));  // the fault shows as a difference
    QVERIFY(!talk->exchange("\x1b;@:").isEmpty());
    QVERIFY(!talk->exchange("SET LANGUAGE CUSTOM.").isEmpty());
    QVERIFY(talk->send("WRITE_LANGUAGE."));
    QVERIFY(talk->send(BlockLines(edited)));
    talk->close();
    // The simulator reports the finished write in its error text; if the wait times out, that text
    // is printed.
    QVERIFY2(sim.waitForError("write taken", 10000), sim.errors().constData());

    // The read-back has every new text but the one of item K, which is what it was.
    talk = openLink(link, sim);
    QVERIFY(talk);
    const Document after = Built(ReadLanguageText(*talk));
    // Folding the new texts into the custom ones lets edited serve as the expected read-back, item
    // by item.
    edited.mergeNewTexts(false);
    // An equal node count shows that the write changed texts, not the structure.
    QCOMPARE(after.nodeCount(), edited.nodeCount());
    number = 0;
    for (int index = 1; index < after.nodeCount(); ++index) {
        const MenuItem *read = after.itemAt(index);
        if (!read)
            continue;
        const std::string_view expected =
            ++number == item ? std::string_view(kept) : edited.itemAt(index)->customText();
        QCOMPARE(read->customText(), expected);
    }
    // The simulator also names the item it kept in its error text.
    QVERIFY(sim.errors().contains("fault keep-old-item: item " + QByteArray::number(item)));
}

QTEST_GUILESS_MAIN(TestSimFaults)
#include "tst_sim_faults.moc"
