// cutter-sim's answers to the program's commands, the same over the serial line and USB.

#include <functional>
#include <string_view>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "document/custom_menu_file.h"
#include "document/revision.h"
#include "sim_harness.h"

namespace {

// Documents are compared through their composed custom file bytes, so two documents count as equal
// when they would write the same file.
QByteArray Composed(const Document &document)
{
    return QByteArray::fromStdString(composeCustomFile(document));
}

// Builds a document from a language text as the cutter sends it. An invalid text ends the whole
// test run with qFatal, because every later step needs the document.
Document Built(const QByteArray &languageText)
{
    BuildResult built = buildDocument(
        std::string_view(languageText.constData(), static_cast<std::size_t>(languageText.size())),
        false);
    if (!built.document)
        qFatal("not a valid language text: %s", buildErrorName(built.error));
    return std::move(*built.document);
}

// Gives an empty array when the file cannot be opened, so a missing saved file never equals a
// composed document.
QByteArray ReadFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds two rows, "<name>, serial" and "<name>, usb", with the link kind as the first column. more
// then appends the remaining columns to each row, in column order.
void AddLinkRows(const char *name, const std::function<void(QTestData &)> &more = {})
{
    for (const auto &[kind, label] : {std::pair{LinkKind::Serial, "serial"},
                                      std::pair{LinkKind::Usb, "usb"}}) {
        QTestData &row = QTest::addRow("%s, %s", name, label) << kind;
        if (more)
            more(row);
    }
}

} // namespace

// Every test runs over both the serial and the USB link, except rows added on their own as serial
// only. The second Simulator argument chooses USB.
class TestSimProtocol final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtInLanguagesReadAsADocument_data();
    void builtInLanguagesReadAsADocument();
    void languagesFileReadBack_data();
    void languagesFileReadBack();
    void queryReportsRevisionAndModel_data();
    void queryReportsRevisionAndModel();
    void commandsSplitOrJoined_data();
    void commandsSplitOrJoined();
    void writeIsSavedAsComposed_data();
    void writeIsSavedAsComposed();
    void refusedWriteKeepsTheLanguage_data();
    void refusedWriteKeepsTheLanguage();
    void readBackRightAfterAWrite_data();
    void readBackRightAfterAWrite();
};

void TestSimProtocol::builtInLanguagesReadAsADocument_data()
{
    QTest::addColumn<LinkKind>("link");
    AddLinkRows("built-in");
}

void TestSimProtocol::builtInLanguagesReadAsADocument()
{
    QFETCH(LinkKind, link);
    Simulator sim({QStringLiteral("--baud"), kFastBaud}, link == LinkKind::Usb);
    QVERIFY(sim.ready());
    const auto talk = openLink(link, sim);
    QVERIFY(talk);
    const QByteArray text = ReadLanguageText(*talk);
    QVERIFY(!text.isEmpty());

    const BuildResult built = buildDocument(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())), false);
    QVERIFY2(built.document, buildErrorName(built.error));
    const Document &document = *built.document;
    // With no --revision given, the root text is the revision line "MD2.04".
    QCOMPARE(document.rootText(), std::string("MD2.04"));
    // A cutter's menus: many groups and items, some items without room for text, custom
    // texts in the cutter's 8-bit character set, and no ">" that would end a reply early.
    QVERIFY(document.groupCount() >= 20);
    QVERIFY(document.itemCount() >= 200);
    bool zeroLength = false;
    bool highCode = false;
    // Index 0 is the root. itemAt gives null for a group, so only items are checked.
    for (int index = 1; index < document.nodeCount(); ++index) {
        if (const auto *item = document.itemAt(index)) {
            zeroLength |= item->maxLength() == 0;
            for (const char c : item->customText())
                highCode |= static_cast<unsigned char>(c) >= 128;
            QVERIFY(item->englishText().find('>') == std::string_view::npos);
            QVERIFY(item->customText().find('>') == std::string_view::npos);
        }
    }
    QVERIFY(zeroLength);
    QVERIFY(highCode);
    // Each block is several kilobytes yet fits the program's 8192-byte reply buffer.
    const qsizetype separator = text.indexOf('>');
    QVERIFY(separator > 2048);
    QVERIFY(text.indexOf('>', separator + 1) - separator < 8192);
    QCOMPARE(sim.terminate(), 0);
}

void TestSimProtocol::languagesFileReadBack_data()
{
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QString>("file");
    AddLinkRows("demo", [](QTestData &row) { row << kDemoLanguages; });
    AddLinkRows("editing", [](QTestData &row) {
        row << QStringLiteral(TESSARO_TEST_DATA "/editing.cmf");
    });
}

void TestSimProtocol::languagesFileReadBack()
{
    QFETCH(LinkKind, link);
    QFETCH(QString, file);
    // The file's own revision line is not the cutter's: the cutter reports its own.
    Simulator sim({QStringLiteral("--baud"), kFastBaud, QStringLiteral("--languages"), file,
                   QStringLiteral("--revision"), QStringLiteral("3.17")},
                  link == LinkKind::Usb);
    QVERIFY(sim.ready());
    const auto talk = openLink(link, sim);
    QVERIFY(talk);
    const QByteArray text = ReadLanguageText(*talk);
    QVERIFY(!text.isEmpty());

    // The same file is loaded directly and given "MD3.17" as its root. The expected document then
    // carries the --revision value, not the file's own revision line.
    const LoadResult loaded = loadCustomFile(file, false);
    QVERIFY(loaded.document);
    const auto expected = Document::fromRecords("MD3.17", loaded.document->records());
    QVERIFY(expected);
    QCOMPARE(Composed(Built(text)), Composed(*expected));
}

void TestSimProtocol::queryReportsRevisionAndModel_data()
{
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("model");
    AddLinkRows("2.04, two words", [](QTestData &row) {
        row << QStringLiteral("2.04") << QStringLiteral("KC-60 Kalda");
    });
    AddLinkRows("10.1b, one word", [](QTestData &row) {
        row << QStringLiteral("10.1b") << QStringLiteral("KX1200");
    });
}

void TestSimProtocol::queryReportsRevisionAndModel()
{
    QFETCH(LinkKind, link);
    QFETCH(QString, revision);
    QFETCH(QString, model);
    Simulator sim({QStringLiteral("--baud"), kFastBaud, QStringLiteral("--revision"), revision,
                   QStringLiteral("--model"), model},
                  link == LinkKind::Usb);
    QVERIFY(sim.ready());
    const auto talk = openLink(link, sim);
    QVERIFY(talk);
    // A QUERY is sent only after the init has been answered.
    QVERIFY(!talk->exchange("\x1b;@:").isEmpty());
    const QByteArray reply = talk->exchange("QUERY.");

    // Split at LF, lines[0] is the echoed command and lines[1] is "<revision> <model>" with its
    // CR, for example "10.1b KX1200\r".
    const QList<QByteArray> lines = reply.split('\n');
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines[1], (revision + QLatin1Char(' ') + model).toLatin1() + "\r");
    QVERIFY(reply.endsWith('>'));
    const std::string_view view(reply.constData(), static_cast<std::size_t>(reply.size()));
    const std::string expected = "MD" + revision.toStdString();
    // The program takes the revision line from it.
    QCOMPARE(revisionLineOf(view), expected);
}

void TestSimProtocol::commandsSplitOrJoined_data()
{
    QTest::addColumn<LinkKind>("link");
    // In each row, the writes joined together equal the commands joined together: writes is how
    // the bytes are cut, and commands is how the simulator must read them.
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::addColumn<QList<QByteArray>>("commands");
    // The inner lambda captures writes and commands by reference, which holds because AddLinkRows
    // calls it before rows returns.
    const auto rows = [](const char *name, QList<QByteArray> writes, QList<QByteArray> commands) {
        AddLinkRows(name, [&](QTestData &row) { row << writes << commands; });
    };
    rows("split in three", {"QUE", "R", "Y."}, {"QUERY."});
    rows("two joined", {"SET LANGUAGE CUSTOM.QUERY."}, {"SET LANGUAGE CUSTOM.", "QUERY."});
    rows("joined across writes", {"\x1b;@:\nSET LANG", "UAGE ENGLISH.QU", "ERY."},
         {"\x1b;@:\n", "SET LANGUAGE ENGLISH.", "QUERY."});
    rows("read init split before its line feed", {"\x1b;@:", "\nQUERY."}, {"\x1b;@:\n", "QUERY."});
    rows("init without line feed, joined", {"\x1b;@:QUERY."}, {"\x1b;@:", "QUERY."});
    rows("init split inside", {"\x1b;", "@:", "\n", "READ_LANGUAGE."},
         {"\x1b;@:\n", "READ_LANGUAGE."});
}

void TestSimProtocol::commandsSplitOrJoined()
{
    QFETCH(LinkKind, link);
    QFETCH(QList<QByteArray>, writes);
    QFETCH(QList<QByteArray>, commands);
    // Nothing of it is refused: the command after an init's line feed is not taken for a
    // stray byte, a command cut into pieces is one command.
    Simulator sim({QStringLiteral("--baud"), kFastBaud}, link == LinkKind::Usb);
    QVERIFY(sim.ready());
    const auto talk = openLink(link, sim);
    QVERIFY(talk);
    QVERIFY(!talk->exchange("\x1b;@:").isEmpty());
    // What the commands get when each is sent whole and alone.
    QByteArray expected;
    for (const QByteArray &command : commands)
        expected += talk->exchange(command);
    // One ">" per command shows that each whole command got exactly one reply.
    QCOMPARE(expected.count('>'), commands.size());

    for (const QByteArray &bytes : writes) {
        // The 30 ms pause makes the pieces reach the simulator apart instead of joined in one
        // read.
        QVERIFY(talk->send(bytes));
        QTest::qWait(30);
    }
    // The replies to the pieces must equal, byte for byte, the replies to the whole commands.
    QCOMPARE(talk->collect(300), expected);
    QCOMPARE(sim.terminate(), 0);
    QVERIFY2(!sim.errors().contains("protocol violation"), sim.errors().constData());
}

void TestSimProtocol::writeIsSavedAsComposed_data()
{
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QString>("languages");
    // closeLink chooses whether the test closes the link after the block or leaves it open, so
    // that the write must end by the line going quiet for the --quiet time.
    QTest::addColumn<bool>("closeLink");
    const auto rows = [](const char *name, const QString &languages, bool closeLink) {
        AddLinkRows(name, [&](QTestData &row) { row << languages << closeLink; });
    };
    rows("built-in, link closed", QString(), true);
    rows("built-in, line quiet", QString(), false);
    rows("demo, link closed", kDemoLanguages, true);
}

void TestSimProtocol::writeIsSavedAsComposed()
{
    QFETCH(LinkKind, link);
    QFETCH(QString, languages);
    QFETCH(bool, closeLink);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    QStringList arguments{QStringLiteral("--baud"), kFastBaud, QStringLiteral("--save"), saved,
                          QStringLiteral("--exit-after-write"), QStringLiteral("--quiet"),
                          QStringLiteral("200")};
    if (!languages.isEmpty())
        arguments << QStringLiteral("--languages") << languages;
    Simulator sim(arguments, link == LinkKind::Usb);
    QVERIFY(sim.ready());
    const auto talk = openLink(link, sim);
    QVERIFY(talk);

    // Read, edit, write back: what a user does.
    Document document = Built(ReadLanguageText(*talk));
    // Only items with room for at least 5 bytes are edited, in a cycle of four. The first gets
    // "Neu", the second its full length of 0xC4 bytes, the third a text with quotes, and the
    // fourth keeps its custom text.
    int edited = 0;
    for (int index = 1; index < document.nodeCount(); ++index) {
        MenuItem *item = document.itemAt(index);
        if (!item || item->maxLength() < 5)
            continue;
        const auto full = static_cast<std::size_t>(item->maxLength());
        switch (edited++ % 4) {
        case 0: item->setNewText("Neu"); break;
        case 1: item->setNewText(std::string(full, '\xC4')); break;  // high codes, no room left
        case 2: item->setNewText("a \"b\""); break;                 // quotes belong to the text
        default: break;                                              // the custom text stays
        }
    }
    // More than four edits means every case of the cycle has been used.
    QVERIFY(edited > 4);

    // The program's own order: init, QUERY, SET LANGUAGE CUSTOM, then WRITE_LANGUAGE and the block
    // without waiting for a reply.
    QVERIFY(!talk->exchange("\x1b;@:").isEmpty());
    QVERIFY(!talk->exchange("QUERY.").isEmpty());
    QVERIFY(!talk->exchange("SET LANGUAGE CUSTOM.").isEmpty());
    QVERIFY(talk->send("WRITE_LANGUAGE."));
    // One write per line and one for each blank line, as the program sends them.
    for (const QByteArray &line : BlockLines(document).split('\n')) {
        // Only the empty piece after the final LF is skipped. A line ending in CR is not empty and
        // is sent with its LF.
        if (!line.isEmpty())
            QVERIFY(talk->send(line + '\n'));
    }
    if (closeLink)
        talk->close();
    // --exit-after-write makes the simulator end with status 0 once the write is stored.
    QCOMPARE(sim.waitForExit(10000), 0);
    // The saved file must be exactly what composing the edited document gives.
    QCOMPARE(ReadFileBytes(saved), Composed(document));
}

void TestSimProtocol::refusedWriteKeepsTheLanguage_data()
{
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<QByteArray>("setLanguage");
    // change edits the block lines before they are sent; accepted says whether the write must be
    // taken.
    QTest::addColumn<std::function<void(QList<QByteArray> &)>>("change");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("reason");  // what the simulator says
    using Lines = QList<QByteArray>;
    // This is the language selection for every row except the last.
    const QByteArray custom = "SET LANGUAGE CUSTOM.";
    // Line 0 is the first group's line, line 1 its first item's.
    const auto numberOf = [](const QByteArray &line) { return line.left(line.indexOf('"')); };
    const auto textOf = [](const QByteArray &line) { return line.mid(line.indexOf('"')); };
    // Rows added through row are serial only and refused.
    const auto row = [&](const char *name, std::function<void(Lines &)> change,
                         const char *reason) {
        QTest::newRow(name) << LinkKind::Serial << custom << change << false
                            << QByteArray(reason);
    };

    AddLinkRows("unchanged lines", [&](QTestData &row) {
        row << custom << std::function([](Lines &) {}) << true
            << QByteArray("write taken");
    });
    // With one item line gone, each later line stands where the item before it belongs. The first
    // of them whose maximum length differs is named.
    AddLinkRows("an item line missing", [&](QTestData &row) {
        row << custom << std::function([](Lines &lines) { lines.removeAt(1); }) << false
            << QByteArray("line 4: the text \"\\xDCberschnitt\" for item \"Blade type\" of group "
                          "\"Tool\" is sent with maximum length 12, the cutter's is 16");
    });
    // Pressure's maximum length is 16; sent as 9, the block is refused.
    row("a maximum length differs",
        [=](Lines &lines) { lines[1] = "  9 " + textOf(lines[1]); },
        "line 2: the text \"Kraft\" for item \"Pressure\" of group \"Tool\" is sent with "
        "maximum length 9");
    row("a text holds >", [=](Lines &lines) { lines[1] = numberOf(lines[1]) + "\"a>b\""; },
        "\"a>b\" for item \"Pressure\" of group \"Tool\" holds \">\"");
    // "Anpressdruck (N)x" is 17 bytes, one more than Pressure's 16.
    row("a text longer than its maximum length",
        [=](Lines &lines) { lines[1] = numberOf(lines[1]) + "\"Anpressdruck (N)x\""; },
        "\"Anpressdruck (N)x\" for item \"Pressure\" of group \"Tool\" has 17 bytes, more than "
        "its maximum length 16");
    // The tab is shown in the message as \x09.
    row("a text with a control byte",
        [=](Lines &lines) { lines[1] = numberOf(lines[1]) + "\"Kr\tft\""; },
        "\"Kr\\x09ft\" for item \"Pressure\" of group \"Tool\" holds the control byte \\x09");
    row("a group is renamed",
        [=](Lines &lines) { lines[0] = numberOf(lines[0]) + "\"Werkzeug\""; },
        "line 1: group \"Werkzeug\" is sent where the cutter has group \"Tool\"");
    // Tool has 10 items, so a count of 9 is refused.
    row("an item count differs", [=](Lines &lines) { lines[0] = "  9 " + textOf(lines[0]); },
        "line 1: group \"Tool\" is sent with 9 items, the cutter's has 10");
    // Numbers are padded to three places, as in " 16": one space less or one more is no block line
    // at all.
    row("a number padded to two places", [=](Lines &lines) { lines[1] = lines[1].mid(1); },
        "line 2: \"16 \\\"Kraft\\\"\" is no block line");
    row("a number padded to four places", [=](Lines &lines) { lines[1] = ' ' + lines[1]; },
        "line 2: \"  16 \\\"Kraft\\\"\" is no block line");
    row("a text without its closing quote", [=](Lines &lines) { lines[1].chop(1); },
        "line 2: \" 16 \\\"Kraft\" is no block line");
    row("a line ended by LF alone",
        [](Lines &lines) { lines[1] += '\n' + lines[2]; lines.removeAt(2); },
        "line 2: a LF without CR after \" 16 \\\"Kraft\\\"\"");
    row("no empty line before a group",
        [](Lines &lines) { lines.removeAt(lines.indexOf(QByteArray())); },
        "line 12: \" 10 \\\"Media\\\"\" where the cutter expects the empty line before group "
        "\"Media\"");
    row("an empty line too many", [](Lines &lines) { lines.insert(1, QByteArray()); },
        "line 2: an empty line where the cutter expects item \"Pressure\" of group \"Tool\"");
    // An extra empty line and an extra group are both refused at their first extra line, the empty
    // one.
    row("an empty line at the end", [](Lines &lines) { lines << QByteArray(); },
        "\"\" follows the cutter's last item");
    row("a group too many",
        [](Lines &lines) { lines << "" << "  1 \"Extra\"" << " 16 \"x\""; },
        "\"\" follows the cutter's last item");
    // The last line is the group line of "Empty group", so removing it ends the block before that
    // group.
    row("the last group missing", [](Lines &lines) { lines.removeLast(); },
        "the block ends after line 257, before group \"Empty group\"");
    row("no lines", [](Lines &lines) { lines.clear(); }, "no block lines came");
    // Unchanged lines are refused too when the English language is selected.
    QTest::newRow("the English language selected")
        << LinkKind::Serial << QByteArray("SET LANGUAGE ENGLISH.")
        << std::function([](Lines &) {}) << false
        << QByteArray("a write needs the custom language");
}

void TestSimProtocol::refusedWriteKeepsTheLanguage()
{
    QFETCH(LinkKind, link);
    QFETCH(QByteArray, setLanguage);
    QFETCH(std::function<void(QList<QByteArray> &)>, change);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, reason);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.cmf"));
    Simulator sim({QStringLiteral("--baud"), kFastBaud, QStringLiteral("--save"), saved},
                  link == LinkKind::Usb);
    QVERIFY(sim.ready());
    auto talk = openLink(link, sim);
    QVERIFY(talk);
    QVERIFY(!talk->exchange("\x1b;@:\n").isEmpty());
    QVERIFY(!talk->exchange("SET LANGUAGE CUSTOM.").isEmpty());
    const QByteArray before = talk->exchange("READ_LANGUAGE.");
    // A block read back ends with its last line's CR LF, an empty line's CR LF, a further CR LF
    // and the prompt.
    QVERIFY(before.endsWith("\r\n\r\n>"));

    // The custom block as read, in the lines the program would send, with new texts.
    QByteArray block = before.chopped(7);  // without the last line's CR LF and the ending
    // Only the custom block holds "Druck", so after an accepted write "Kraft" appears in the saved
    // file exactly once.
    block.replace("\"Druck\"", "\"Kraft\"");
    // The CR is chopped from each line, giving the lines as the program holds them before sending
    // each with CR LF.
    QList<QByteArray> lines = block.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    change(lines);

    QVERIFY(!talk->exchange(setLanguage).isEmpty());
    QVERIFY(talk->send("WRITE_LANGUAGE."));
    for (const QByteArray &line : lines)
        QVERIFY(talk->send(line + "\r\n"));
    talk->close();
    // The message states the reason; "write refused" appears exactly when the row expects a
    // refusal.
    QVERIFY2(sim.waitForError(reason, 10000), sim.errors().constData());
    QCOMPARE(sim.errors().contains("write refused"), !accepted);

    // A new connection reads the custom language back to see what the write left behind.
    talk = openLink(link, sim);
    QVERIFY(talk);
    QVERIFY(!talk->exchange("\x1b;@:\n").isEmpty());
    QVERIFY(!talk->exchange("SET LANGUAGE CUSTOM.").isEmpty());
    const QByteArray after = talk->exchange("READ_LANGUAGE.");
    if (accepted) {
        // When accepted, the read back is the lines sent, each ended by CR LF, followed by the
        // block's ending.
        QCOMPARE(after, lines.join("\r\n") + "\r\n\r\n\r\n>");
        QCOMPARE(ReadFileBytes(saved).count("\"Kraft\""), 1);
    } else {
        // When refused, the language is as it was and no file is saved.
        QCOMPARE(after, before);
        QVERIFY(!QFile::exists(saved));
    }
    // A block the cutter refuses is no protocol violation; a write it was not asked for
    // properly is.
    const bool violation = setLanguage != "SET LANGUAGE CUSTOM.";
    // Status 65 goes with a protocol violation, and 0 with a refused block.
    QCOMPARE(sim.terminate(), violation ? 65 : 0);
}

void TestSimProtocol::readBackRightAfterAWrite_data()
{
    QTest::addColumn<LinkKind>("link");
    AddLinkRows("closed and opened again at once");
}

void TestSimProtocol::readBackRightAfterAWrite()
{
    QFETCH(LinkKind, link);
    Simulator sim({QStringLiteral("--baud"), kFastBaud}, link == LinkKind::Usb);
    QVERIFY(sim.ready());
    auto talk = openLink(link, sim);
    QVERIFY(talk);
    Document document = Built(ReadLanguageText(*talk));
    // END. closes the first conversation before the rounds begin.
    QVERIFY(talk->send("END."));
    // The program closes the link after a write and opens it again at once to read the
    // custom language back: the close ends the write, however soon the next bytes come.
    for (int round = 1; round <= 10; ++round) {
        talk->close();
        talk = openLink(link, sim);
        QVERIFY(talk);
        // Each round writes a new text, for example "Runde 3", so reading back the previous
        // round's text would not match.
        document.itemAt(2)->setNewText("Runde " + std::to_string(round));
        QCOMPARE(talk->exchange("\x1b;@:"), QByteArray("\r\n>"));
        QCOMPARE(talk->exchange("SET LANGUAGE CUSTOM."), QByteArray("\r\n>"));
        QVERIFY(talk->send("WRITE_LANGUAGE."));
        // This time the whole block goes in one send right after the command.
        QVERIFY(talk->send(BlockLines(document)));
        talk->close();
        talk = openLink(link, sim);
        QVERIFY(talk);
        const QByteArray text = ReadLanguageText(*talk);
        QVERIFY2(!text.isEmpty(), sim.errors().constData());
        // After the merge, the document's custom text is what the round wrote, and it is compared
        // with the text read back.
        document.mergeNewTexts(false);
        QCOMPARE(Built(text).itemAt(2)->customText(), document.itemAt(2)->customText());
        QVERIFY(talk->send("END."));
    }
    QCOMPARE(sim.terminate(), 0);
    // Each of the ten writes must have been taken.
    QCOMPARE(sim.errors().count("write taken"), 10);
}

QTEST_GUILESS_MAIN(TestSimProtocol)
#include "tst_sim_protocol.moc"
