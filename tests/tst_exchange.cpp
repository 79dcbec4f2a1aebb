// XLIFF and PO out and back in, the refusals of an import, the comparison of two files, and
// the translators' own tools reading what we write.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "document/compare.h"
#include "document/po.h"
#include "document/text_import.h"
#include "document/tmx.h"
#include "document/xliff.h"
#include "test_support.h"

namespace {

// Builds one item from its display limit and English text, then sets the custom text and the typed
// text. The rows below show that an item goes out with its typed text when one is given and with
// its custom text otherwise: Offset goes out as "Versatz", and Pressure, which has no typed text,
// as "Druck".
MenuItem Item(std::int32_t maxLength, std::string_view english, std::string_view custom, std::string_view typed = {})
{
    MenuItem item(maxLength, english);
    item.setCustomText(custom);
    item.setNewText(typed);
    return item;
}

// Texts that need care: blanks at the ends, quotes and backslashes, bytes of 128..255, an item
// without room on the display, an item not translated yet and one translated only by typing.
Document ExchangeFixture()
{
    // Each MenuGroup record gives the count of item records that follow it, so Tool owns the next
    // four records and Media the next three. Groups and items are numbered together in record
    // order: Tool is node 1, Pressure 2, Offset 3, Speed 4, the item without room 5, Media 6,
    // Width 7, Size 8 and Say "hi" 9. The rows below address items by these numbers.
    auto document = Document::fromRecords(
        "MD100",
        {MenuGroup{"Tool", 4}, Item(16, "Pressure", "Druck"), Item(8, "Offset", "Offset", "Versatz"),
         Item(10, "Speed", "Speed"), Item(0, "", ""), MenuGroup{"Media \"A\\B\"", 3},
         Item(12, "Width  ", "Breite  "), Item(12, "Size", "Gr\xF6\xDF" "e"), Item(14, "Say \"hi\"", "Sag \\\"hallo\"")});
    // Every test here rests on this menu, so a menu that cannot be built stops the whole run
    // instead of failing each test in turn.
    if (!document)
        qFatal("bad fixture");
    return *document;
}

// A katakana menu in the bytes of the HD44780's ROM A00, with bytes that ROM shows nothing for
// (0x80, 0xFE), the semi-voiced mark 0xDF and the symbol 0xE0 (alpha); "Menu" is not translated.
Document JapaneseFixture()
{
    // Three items under one group of count 3, so Cutter, Menu and Odd become g1.i1, g1.i2 and
    // g1.i3 in the exported files and in the refusals checked below.
    auto document = Document::fromRecords(
        "MD100", {MenuGroup{"Menu", 3}, Item(8, "Cutter", "\xB6\xAF\xC0\xB0"), Item(8, "Menu", "Menu"),
                  Item(6, "Odd", "\x80\xFE\xDF\xE0")});
    if (!document)
        qFatal("bad fixture");
    return *document;
}

// Exports with the HD44780 table and the language "ja", so the file names that table and its texts
// are the table's characters and not Latin-1. The PO date is fixed, so two runs give the same
// bytes.
QByteArray ExportJapanese(const Document &document, bool xliff)
{
    const DisplayCharset japanese = DisplayCharset::hd44780A00();
    const ExportResult result =
        xliff ? composeXliff(document, QStringLiteral("menu.cmf"), QStringLiteral("ja"), japanese)
              : composePo(document, QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC), QStringLiteral("ja"), japanese);
    if (!result.ok())
        qFatal("export failed: %s", qPrintable(result.error));
    return result.data;
}

// Exports with the default display table and no language. The fixed PO date makes the header
// predictable, which lets poIsTheAgreedText compare a whole file byte for byte.
QByteArray Export(const Document &document, bool xliff)
{
    const ExportResult result = xliff ? composeXliff(document, QStringLiteral("menu.cmf"))
                                      : composePo(document, QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC));
    if (!result.ok())
        qFatal("export failed: %s", qPrintable(result.error));
    return result.data;
}

// The bytes every item would be written with, in order.
// `count` attributes for a start tag, each value holding "=" and ">" as a value may.
QByteArray Attributes(int count)
{
    // For count 3 this yields ` a0="=>" a1="=>" a2="=>"`. Each value holds a '=' and a '>', so a
    // reader that finds the end of the tag or counts attributes by those signs alone miscounts.
    // The rows pass kMaxXliffAttributes for the largest count that is accepted and one more for
    // the smallest that is refused.
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += " a" + QByteArray::number(i) + "=\"=>\"";
    return out;
}

QList<QByteArray> TextsToSend(const Document &document)
{
    // The item is walked through exchangeItems, so the order matches the order of the units in the
    // exported files.
    QList<QByteArray> texts;
    for (const ExchangeItem &each : exchangeItems(document))
        texts << QByteArray::fromStdString(std::string(each.item->textToSend()));
    return texts;
}

void Apply(Document &document, const ImportPlan &plan)
{
    // Only accepted texts are written. Refused and conflicting units leave their items as they
    // were, which is what an import would do with them.
    for (const ImportedText &each : plan.accepted)
        document.itemAt(each.node)->setNewText(each.text);
}

// The texts every item would be written with once `file` is imported, or the one line that says
// why the file was not taken whole.
QList<QByteArray> TextsAfterImport(Document document, const QByteArray &file)
{
    // The document is taken by value, so the caller's document stays as it was whichever of the
    // four outcomes is returned.
    const ImportPlan plan = planImport(document, file);
    // A problem comes first because it means no unit was read. After that only the first refusal
    // or conflict is reported, which is enough for a test that expects none of them.
    if (plan.problem)
        return {"problem: " + QByteArray::fromStdString(plan.problem->reason)};
    if (!plan.refused.empty())
        return {"refused: " + describeRefusal(plan.refused[0]).toUtf8()};
    if (!plan.conflicts.empty())
        return {"conflict: " + describeConflict(plan.conflicts[0]).toUtf8()};
    // This point is reached only when nothing was refused or in conflict, so each text the file
    // gave has been applied before the list is built.
    Apply(document, plan);
    return TextsToSend(document);
}

// The file as an exporter before the text at export was written would have made it: without
// those notes in all units, or in the first only.
QByteArray WithoutExportedTexts(QByteArray file, bool xliff, bool firstOnly)
{
    // The patterns are built once and reused by every row. The PO pattern takes the line's own
    // newline, and the XLIFF pattern takes the blanks before the element, so neither leaves an
    // empty line behind.
    static const QRegularExpression poNote(QStringLiteral("#\\. Text at export: [^\n]*\n"));
    static const QRegularExpression xliffNote(QStringLiteral("\\s*<note from=\"developer\" annotates=\"source\">Text at export: [^<]*</note>"));
    QString text = QString::fromUtf8(file);
    const QRegularExpression &note = xliff ? xliffNote : poNote;
    // With firstOnly only the first match is removed. That leaves one unit without its text at
    // export and all others with theirs, which is the "counted" case of threeWayImport.
    if (firstOnly) {
        const QRegularExpressionMatch found = note.match(text);
        if (found.hasMatch())
            text.remove(found.capturedStart(), found.capturedLength());
    } else {
        // The other case removes every note, which gives a file that says nothing about the texts
        // it was exported with.
        text.remove(note);
    }
    return text.toUtf8();
}

// The texts at export that the units of a file carry, in the file's order; units without an
// English text are left out, as PO files and lconvert leave them.
QStringList ExportedTexts(const QByteArray &file)
{
    // The format is told by the first non-blank byte: '<' means XLIFF, and anything else is read
    // as PO.
    const bool xml = file.trimmed().startsWith('<');
    const ParsedExchangeFile parsed = xml ? parseXliff(file) : parsePo(file);
    QStringList texts;
    for (const ExchangeUnit &unit : parsed.units) {
        // A unit is listed only when it carries a text at export and has a non-empty English text.
        // The item without room therefore counts in neither format, so a PO file and an XLIFF file
        // give lists of the same length.
        if (unit.exportedText && !unit.source.isEmpty())
            texts << *unit.exportedText;
    }
    return texts;
}

// A program of a translator's tool chain; empty when it is not installed.
QString Tool(const QString &name)
{
    // The search path comes first. The fixed Qt directory is tried only after it, for tools that
    // are installed there but are not on the path.
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty())
        return found;
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/lib/qt6/bin")});
}

struct ToolRun {
    // The status is -1 when the tool did not exit normally, so a crash is never mistaken for one
    // of the tool's own exit codes.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun RunTool(const QString &program, const QStringList &args, const QByteArray &input = {})
{
    QProcess process;
    // The input is written at once and the write channel closed, so a tool that reads its standard
    // input sees the end of it and does not wait for more.
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    // A tool that runs for more than 60 seconds stops the whole run, instead of letting its test
    // hang.
    if (!process.waitForFinished(60000))
        qFatal("%s did not finish", qPrintable(program));
    // Standard output and standard error are read only after the process has finished, so each
    // holds all of that stream.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace

// The variable is declared in the caller's scope so the test can go on using it. The name must be
// a string literal, because it is pasted into the skip message. QSKIP ends the test function, so
// nothing after the macro runs when the tool is missing.
#define REQUIRE_TOOL(var, name)                                                                              \
    const QString var = Tool(QStringLiteral(name));                                                          \
    if (var.isEmpty())                                                                                       \
        QSKIP(name " is not installed (scripts/setup installs it)");

class TestExchange final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init before every test function and every data row. Each one therefore
        // gets a new, empty directory, and replacing the pointer removes the previous directory
        // with its files.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void exportThenImportChangesNothing_data();
    void exportThenImportChangesNothing();
    void xliffCarriesLimitsAndStates();
    void poIsTheAgreedText();
    void importTakesEditedTexts_data();
    void importTakesEditedTexts();
    void refusals_data();
    void refusals();
    void unreadableFilesChangeNothing_data();
    void unreadableFilesChangeNothing();
    void poReaderFollowsGettext();
    void entityReferencesAreRefused_data();
    void entityReferencesAreRefused();
    void otherEncodingsReadAsUtf8_data();
    void otherEncodingsReadAsUtf8();
    void placeholderCharsetIsReadAsUtf8();
    void textsFollowTheirItems_data();
    void textsFollowTheirItems();
    void unitsWithoutIdsAreFoundByEnglishText();
    void controlBytesAreNotExported();
    void languageIsDeclared();
    void compare_data();
    void compare();

    void displayCharactersBothWays_data();
    void displayCharactersBothWays();

    void ownTableComesBackAsItsBytes_data();
    void ownTableComesBackAsItsBytes();

    void msgfmtAcceptsOurPo();
    void lconvertReadsOurFilesWithoutWarnings_data();
    void lconvertReadsOurFilesWithoutWarnings();
    void poEditedByMsgfilterComesBack();
    void poRewrittenByLconvertComesBack();
    void translateToolkitCountsAsWeDo();
    void translateToolkitRoundTrips_data();
    void translateToolkitRoundTrips();
    void lconvertRoundTripOfXliff();
    void xliffIsValidAgainstTheStrictSchema();
    void threeWayImport_data();
    void threeWayImport();
    void exportedTextsComeBackExactly_data();
    void exportedTextsComeBackExactly();
    void exportedTextsSurviveTheTools_data();
    void exportedTextsSurviveTheTools();
    void tmxHoldsEveryTranslation();

private:
    // Every file a tool reads or writes lives in the current row's temporary directory, so rows
    // cannot see each other's files.
    QString path(const QString &name) const { return dir_->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestExchange::exportThenImportChangesNothing_data()
{
    QTest::addColumn<bool>("xliff");
    QTest::newRow("XLIFF") << true;
    QTest::newRow("PO") << false;
}

void TestExchange::exportThenImportChangesNothing()
{
    QFETCH(bool, xliff);
    // The texts are read before the round trip so that they can be compared with the texts after
    // it.
    Document document = ExchangeFixture();
    const auto before = TextsToSend(document);
    const QByteArray file = Export(document, xliff);
    // The unedited export is planned against the very document it was made from, so nothing should
    // be accepted, refused or in conflict.
    const ImportPlan plan = planImport(document, file);
    QVERIFY(!plan.problem);
    QCOMPARE(plan.isXliff, xliff);
    QVERIFY(plan.accepted.empty());
    QVERIFY(plan.refused.empty());
    QVERIFY(plan.conflicts.empty());
    // Every unit of the file found its item's text in place, untranslated ones included.
    const int units = static_cast<int>((xliff ? parseXliff(file) : parsePo(file)).units.size());
    QCOMPARE(plan.unchanged, units);
    Apply(document, plan);
    QCOMPARE(TextsToSend(document), before);
    // With nothing imported or refused, the summary is a single sentence.
    QCOMPARE(importSummary(plan), QStringLiteral("%1 texts unchanged.").arg(units));
}

void TestExchange::xliffCarriesLimitsAndStates()
{
    const QByteArray xliff = Export(ExchangeFixture(), true);
    QVERIFY2(xliff.contains("<xliff xmlns=\"urn:oasis:names:tc:xliff:document:1.2\" version=\"1.2\">"), xliff);
    QVERIFY(xliff.contains("<file original=\"menu.cmf\" source-language=\"en\" datatype=\"plaintext\">"));
    QVERIFY(xliff.contains("<note>Revision: MD100</note>"));
    // Inside the attribute the quotes are escaped as &quot; and the backslash stays as it is,
    // because XML gives the backslash no meaning.
    QVERIFY(xliff.contains("<group id=\"g2\" resname=\"Media &quot;A\\B&quot;\">"));
    // A translated unit is approved with its target; an untranslated one has no target at all.
    QVERIFY(xliff.contains("<trans-unit id=\"g1.i2\" resname=\"Offset\" maxwidth=\"8\" size-unit=\"char\" "
                           "xml:space=\"preserve\" approved=\"yes\">\n"
                           "          <source>Offset</source>\n"
                           "          <target state=\"translated\">Versatz</target>\n"
                           "          <note from=\"developer\">At most 8 characters, Latin-1.</note>\n"
                           "          <note from=\"developer\" annotates=\"source\">Text at export: &quot;Versatz&quot;</note>\n"
                           "        </trans-unit>"));
    // Speed goes out with its English text unchanged, so the unit has neither a target nor the
    // approved attribute. It still carries its text at export, which is "Speed".
    QVERIFY(xliff.contains("<trans-unit id=\"g1.i3\" resname=\"Speed\" maxwidth=\"10\" size-unit=\"char\" "
                           "xml:space=\"preserve\">\n"
                           "          <source>Speed</source>\n"
                           "          <note from=\"developer\">At most 10 characters, Latin-1.</note>\n"
                           "          <note from=\"developer\" annotates=\"source\">Text at export: &quot;Speed&quot;</note>\n"
                           "        </trans-unit>"));
    // The item with a limit of 0 is marked translate="no" in XLIFF, while the PO export leaves it
    // out entirely, as checked further down.
    QVERIFY(xliff.contains("<trans-unit id=\"g1.i4\" resname=\"\" maxwidth=\"0\" size-unit=\"char\" "
                           "xml:space=\"preserve\" translate=\"no\">\n"
                           "          <source></source>\n"
                           "          <note from=\"developer\" annotates=\"source\">Text at export: &quot;&quot;</note>\n"
                           "        </trans-unit>"));
    // xml:space="preserve" on each unit keeps the two trailing blanks of "Breite  " in the target.
    QVERIFY(xliff.contains("<target state=\"translated\">Breite  </target>"));
    // The Latin-1 bytes of the document go out as UTF-8, two bytes for each of the two letters.
    QVERIFY(xliff.contains("<target state=\"translated\">Gr\xC3\xB6\xC3\x9F" "e</target>"));
}

void TestExchange::poIsTheAgreedText()
{
    // The PO for the shared worked example is fixed byte for byte, header included. "Language:
    // und" comes from exporting without a language, and the date comes from the fixed time in
    // Export.
    QCOMPARE(Export(WorkedExampleTree(), false),
             QByteArray("# Menu texts of a Kalda cutter, revision MD100.\n"
                        "msgid \"\"\nmsgstr \"\"\n"
                        "\"Project-Id-Version: MD100\\n\"\n"
                        "\"PO-Revision-Date: 2026-03-01 09:30+0000\\n\"\n"
                        "\"Last-Translator: \\n\"\n"
                        "\"Language-Team: \\n\"\n"
                        "\"Language: und\\n\"\n"
                        "\"MIME-Version: 1.0\\n\"\n"
                        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                        "\"Content-Transfer-Encoding: 8bit\\n\"\n"
                        "\"X-Display-Characters: Western (ISO 8859-1)\\n\"\n\n"
                        "#. Group: Tool. At most 16 bytes on the cutter's display.\n"
                        "#. Text at export: \"Druck\"\n"
                        "#, max-length:16\n"
                        "msgctxt \"g1.i1\"\nmsgid \"Pressure\"\nmsgstr \"Druck\"\n\n"
                        "#. Group: Tool. At most 8 bytes on the cutter's display.\n"
                        "#. Text at export: \"Versatz\"\n"
                        "#, max-length:8\n"
                        "msgctxt \"g1.i2\"\nmsgid \"Offset\"\nmsgstr \"Versatz\"\n\n"
                        "#. Group: Media. At most 12 bytes on the cutter's display.\n"
                        "#. Text at export: \"Breite\"\n"
                        "#, max-length:12\n"
                        "msgctxt \"g2.i1\"\nmsgid \"Width\"\nmsgstr \"Breite\"\n\n"));
    // Quotes and backslashes are escaped, Latin-1 bytes are UTF-8, the untranslated item has an
    // empty msgstr and the item without room is left out.
    const QByteArray po = Export(ExchangeFixture(), false);
    // Speed's text equals its English text, so it goes out untranslated, with an empty msgstr.
    QVERIFY(po.contains("msgctxt \"g1.i3\"\nmsgid \"Speed\"\nmsgstr \"\"\n"));
    // The item whose limit is 0 has no entry at all, so g1.i4 appears nowhere in the PO, not even
    // in a comment.
    QVERIFY(!po.contains("g1.i4"));
    // A group comment names the group as it stands, quotes and backslash included. The limit in
    // words is that of the entry, here Say "hi" with 14.
    QVERIFY(po.contains("#. Group: Media \"A\\B\". At most 14 bytes"));
    QVERIFY(po.contains("#. Text at export: \"Sag \\\\\\\"hallo\\\"\"\n"));
    QVERIFY(po.contains("msgid \"Say \\\"hi\\\"\"\nmsgstr \"Sag \\\\\\\"hallo\\\"\"\n"));
    QVERIFY(po.contains("msgstr \"Gr\xC3\xB6\xC3\x9F" "e\"\n"));
}

void TestExchange::importTakesEditedTexts_data()
{
    // Each row replaces the `from` bytes of a fresh export with `to`, once for every occurrence,
    // and expects exactly one accepted text for the given node.
    QTest::addColumn<bool>("xliff");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("node");
    QTest::addColumn<QByteArray>("text");

    // Speed is node 4: Tool 1, Pressure 2, Offset 3.
    QTest::newRow("XLIFF, a first translation")
        << true << QByteArray("<source>Speed</source>")
        << QByteArray("<source>Speed</source><target state=\"translated\">Tempo</target>") << 4 << QByteArray("Tempo");
    QTest::newRow("XLIFF, a target without state")
        << true << QByteArray("<source>Speed</source>") << QByteArray("<source>Speed</source><target>Schnell</target>")
        << 4 << QByteArray("Schnell");
    // Inline elements are flattened to their text, so `Dr`, `u` inside mrk inside g, and `ck!`
    // join to "Druck!".
    QTest::newRow("XLIFF, inline elements give their text")
        << true << QByteArray(">Druck<") << QByteArray("><g id=\"1\">Dr<mrk mtype=\"x\">u</mrk></g>ck!<") << 2
        << QByteArray("Druck!");
    // Fifty-eight nested g elements inside a target bring the depth to exactly 64 levels, the most
    // that is read. The "one level too many" row uses 59 and is refused.
    QTest::newRow("XLIFF, inline elements 64 levels deep")
        << true << QByteArray(">Druck<") << ">" + QByteArray("<g>").repeated(58) + "Kraft" + QByteArray("</g>").repeated(58) + "<"
        << 2 << QByteArray("Kraft");
    // A combining mark after a plain letter is composed with that letter, so the import yields the
    // single Latin-1 byte \xE4 and not two characters.
    QTest::newRow("PO, decomposed as macOS writes it")
        << false << QByteArray("msgstr \"Druck\"") << QByteArray("msgstr \"Sta\xCC\x88rke\"") << 2
        << QByteArray("St\xE4rke");
    // The same decomposed form, written in XLIFF as a numeric character reference.
    QTest::newRow("XLIFF, decomposed as macOS writes it")
        << true << QByteArray(">Druck<") << QByteArray(">Sta&#x308;rke<") << 2 << QByteArray("St\xE4rke");
    // A numeric reference and the predefined entities are resolved: &#252; becomes the Latin-1
    // byte \xFC, &amp; becomes '&' and &lt; becomes '<'.
    QTest::newRow("XLIFF, Latin-1 and an entity") << true << QByteArray(">Druck<")
                                                  << QByteArray(">Dr&#252;ck &amp; &lt;<") << 2
                                                  << QByteArray("Dr\xFC" "ck & <");
    QTest::newRow("PO, a first translation")
        << false << QByteArray("msgid \"Speed\"\nmsgstr \"\"") << QByteArray("msgid \"Speed\"\nmsgstr \"Tempo\"") << 4
        << QByteArray("Tempo");
    // "Versatz!" is 8 bytes, exactly Offset's limit, so it is accepted. The refusal rows show that
    // 9 bytes are refused.
    QTest::newRow("PO, exactly the maximum length")
        << false << QByteArray("msgstr \"Versatz\"") << QByteArray("msgstr \"Versatz!\"") << 3
        << QByteArray("Versatz!");
    // The continued strings of one msgstr are joined without any separator: "" + "An" +
    // "pressdruck" gives "Anpressdruck".
    QTest::newRow("PO, over several lines") << false << QByteArray("msgstr \"Druck\"")
                                            << QByteArray("msgstr \"\"\n\"An\"\n\"pressdruck\"") << 2
                                            << QByteArray("Anpressdruck");
    // An element with the largest number of attributes that is allowed is still read. The refusal
    // case with one more attribute is among the unreadable files.
    QTest::newRow("XLIFF, an element with as many attributes as any may have")
        << true << QByteArray(">Druck<") << "><g" + Attributes(kMaxXliffAttributes) + ">Kraft</g><" << 2
        << QByteArray("Kraft");
    // A comment and a processing instruction, each holding a thousand attribute-like pairs, do not
    // count as attributes and do not reach the text, so only "Kraft" is taken.
    QTest::newRow("XLIFF, a comment and an instruction full of '='")
        << true << QByteArray(">Druck<")
        << "><!--" + QByteArray(" a=\"b\"").repeated(1000) + "--><?x" + QByteArray(" a=\"b\"").repeated(1000) +
               "?>Kraft<"
        << 2 << QByteArray("Kraft");
}

void TestExchange::importTakesEditedTexts()
{
    QFETCH(bool, xliff);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, node);
    QFETCH(QByteArray, text);
    Document document = ExchangeFixture();
    QByteArray file = Export(document, xliff);
    // The export must still contain the `from` bytes. Otherwise the replacement would change
    // nothing and the row would test the unedited file.
    QVERIFY2(file.contains(from), file);
    file.replace(from, to);
    const ImportPlan plan = planImport(document, file);
    QVERIFY(!plan.problem);
    QVERIFY(plan.refused.empty());
    QCOMPARE(plan.accepted.size(), std::size_t{1});
    QCOMPARE(plan.accepted[0].node, node);
    QCOMPARE(QByteArray::fromStdString(plan.accepted[0].text), text);
    // The units are counted in the edited file, so the number unchanged is every unit but the one
    // imported.
    const auto units = static_cast<int>((xliff ? parseXliff(file) : parsePo(file)).units.size());
    QCOMPARE(importSummary(plan), QStringLiteral("1 text imported. %1 texts unchanged.").arg(units - 1));
}

void TestExchange::refusals_data()
{
    QTest::addColumn<bool>("xliff");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("summary");

    // These are summary fragments that several rows share. Each row names the refusal line for its
    // one unit, followed by the category that the summary counts it under.
    const QString tooLong = QStringLiteral("1 too long");
    const QString control = QStringLiteral("1 with a tab, line break or control character");
    QTest::newRow("XLIFF, one byte too long") << true << QByteArray(">Versatz<") << QByteArray(">Versatz!!<")
                                              << QStringLiteral("g1.i2 (Tool: \"Offset\"): too long (9 bytes, at most 8)")
                                              << tooLong;
    QTest::newRow("PO, one byte too long") << false << QByteArray("msgstr \"Versatz\"") << QByteArray("msgstr \"Versatz!!\"")
                                           << QStringLiteral("g1.i2 (Tool: \"Offset\"): too long (9 bytes, at most 8)")
                                           << tooLong;
    // The length is counted in bytes of the display's table, not in UTF-8 bytes. "Versätzen" is 10
    // bytes of UTF-8 but 9 Latin-1 bytes, which is one over Offset's 8.
    QTest::newRow("PO, a Latin-1 letter counts one byte, not two")
        << false << QByteArray("msgstr \"Versatz\"") << QByteArray("msgstr \"Vers\xC3\xA4tzen\"")
        << QStringLiteral("g1.i2 (Tool: \"Offset\"): too long (9 bytes, at most 8)") << tooLong;
    QTest::newRow("XLIFF, '>'") << true << QByteArray(">Druck<") << QByteArray(">Dr&gt;ck<")
                                << QStringLiteral("g1.i1 (Tool: \"Pressure\"): with '>' (\"Dr>ck\")")
                                << QStringLiteral("1 with '>'");
    QTest::newRow("PO, '>'") << false << QByteArray("msgstr \"Druck\"") << QByteArray("msgstr \"Dr>ck\"")
                             << QStringLiteral("g1.i1 (Tool: \"Pressure\"): with '>' (\"Dr>ck\")")
                             << QStringLiteral("1 with '>'");
    // The euro sign is not part of ISO 8859-1, so the refusal names the character and the table.
    QTest::newRow("PO, the euro sign") << false << QByteArray("msgstr \"Druck\"") << QByteArray("msgstr \"Druck \xE2\x82\xAC\"")
                                       << QStringLiteral("g1.i1 (Tool: \"Pressure\"): € is not a character of the "
                                                         "display (Western (ISO 8859-1))")
                                       << QStringLiteral("1 with a character the display lacks");
    QTest::newRow("XLIFF, a tab") << true << QByteArray(">Druck<") << QByteArray(">Dr&#9;ck<")
                                  << QStringLiteral("g1.i1 (Tool: \"Pressure\"): with a tab (the cutter's texts hold none)")
                                  << control;
    // A raw line break inside the target is kept by xml:space="preserve" and reaches the import,
    // where it is refused like the escaped \n in PO.
    QTest::newRow("XLIFF, a line break") << true << QByteArray(">Druck<") << QByteArray(">Dr\nck<")
                                         << QStringLiteral("g1.i1 (Tool: \"Pressure\"): with a line break (the "
                                                           "cutter's texts hold none)")
                                         << control;
    QTest::newRow("PO, a line break") << false << QByteArray("msgstr \"Druck\"") << QByteArray("msgstr \"Dr\\nck\"")
                                      << QStringLiteral("g1.i1 (Tool: \"Pressure\"): with a line break (the "
                                                        "cutter's texts hold none)")
                                      << control;
    // \a is the PO escape for the bell, U+0007, which counts as a control character.
    QTest::newRow("PO, a bell") << false << QByteArray("msgstr \"Druck\"") << QByteArray("msgstr \"Dr\\ack\"")
                                << QStringLiteral("g1.i1 (Tool: \"Pressure\"): with the control character U+0007 "
                                                  "(the cutter's texts hold none)")
                                << control;
    // The id still names Pressure's unit but the English text has changed, so the file is taken to
    // come from another revision of the menu and the unit is refused.
    QTest::newRow("XLIFF, another revision")
        << true << QByteArray("<source>Pressure</source>\n          <target state=\"translated\">Druck")
        << QByteArray("<source>Force</source>\n          <target state=\"translated\">Kraft")
        << QStringLiteral("g1.i1 (Tool: \"Pressure\"): of another English text (the file has \"Force\")")
        << QStringLiteral("1 of another English text");
    QTest::newRow("PO, another revision") << false << QByteArray("msgid \"Pressure\"\nmsgstr \"Druck\"")
                                          << QByteArray("msgid \"Force\"\nmsgstr \"Kraft\"")
                                          << QStringLiteral("g1.i1 (Tool: \"Pressure\"): of another English text "
                                                            "(the file has \"Force\")")
                                          << QStringLiteral("1 of another English text");
    // A fuzzy translation is refused even though it is well formed and fits the limit.
    QTest::newRow("PO, fuzzy") << false << QByteArray("msgctxt \"g1.i1\"\nmsgid \"Pressure\"\nmsgstr \"Druck\"")
                               << QByteArray("#, fuzzy\nmsgctxt \"g1.i1\"\nmsgid \"Pressure\"\nmsgstr \"Kraft\"")
                               << QStringLiteral("g1.i1 (Tool: \"Pressure\"): marked fuzzy")
                               << QStringLiteral("1 marked fuzzy");
    // The flag is also recognised after "#=", not only after "#,".
    QTest::newRow("PO, fuzzy as a sticky flag of gettext 0.22")
        << false << QByteArray("msgctxt \"g1.i1\"\nmsgid \"Pressure\"\nmsgstr \"Druck\"")
        << QByteArray("#= fuzzy\nmsgctxt \"g1.i1\"\nmsgid \"Pressure\"\nmsgstr \"Kraft\"")
        << QStringLiteral("g1.i1 (Tool: \"Pressure\"): marked fuzzy") << QStringLiteral("1 marked fuzzy");
    // An XLIFF target counts only in the translated state, so needs-review-translation is refused
    // with its state named.
    QTest::newRow("XLIFF, still to be reviewed")
        << true << QByteArray("state=\"translated\">Druck") << QByteArray("state=\"needs-review-translation\">Kraft")
        << QStringLiteral("g1.i1 (Tool: \"Pressure\"): not marked as translated (state \"needs-review-translation\")")
        << QStringLiteral("1 not marked as translated");
    // An id that is well formed but names no item is refused, even though the entry also carries
    // an English text.
    QTest::newRow("PO, an id and an English text no item has")
        << false << QByteArray("msgctxt \"g1.i1\"\nmsgid \"Pressure\"") << QByteArray("msgctxt \"g9.i1\"\nmsgid \"Force\"")
        << QStringLiteral("g9.i1 (Tool: \"Force\"): with an id no item has") << QStringLiteral("1 with an id no item has");
    // With msgctxt removed the entry has no id, so it is looked up by its English text, and
    // "Shift" is in no item.
    QTest::newRow("PO, no id and an English text no item has")
        << false << QByteArray("msgctxt \"g1.i2\"\nmsgid \"Offset\"") << QByteArray("msgid \"Shift\"")
        << QStringLiteral("(no id) (Tool: \"Shift\"): with an English text no item has")
        << QStringLiteral("1 with an English text no item has");
    // "g+1.i1" is not taken as an id, so the unit falls back to its English text. "Force" matches
    // no item, which makes it the English-text refusal and not the unknown-id one.
    QTest::newRow("XLIFF, a group with a sign and an unknown text")
        << true << QByteArray("id=\"g1.i1\" resname=\"Pressure\" maxwidth=\"16\" size-unit=\"char\" xml:space=\"preserve\" "
                              "approved=\"yes\">\n          <source>Pressure")
        << QByteArray("id=\"g+1.i1\" resname=\"Pressure\" maxwidth=\"16\" size-unit=\"char\" xml:space=\"preserve\" "
                      "approved=\"yes\">\n          <source>Force")
        << QStringLiteral("g+1.i1 (Tool: \"Force\"): with an English text no item has")
        << QStringLiteral("1 with an English text no item has");
    // The unit that was Offset is relabelled as g1.i1, so two units claim Pressure. The first one
    // keeps its place as unchanged, and only this second one is refused as given twice.
    QTest::newRow("XLIFF, a unit given twice")
        << true << QByteArray("id=\"g1.i2\" resname=\"Offset\" maxwidth=\"8\" size-unit=\"char\" xml:space=\"preserve\" "
                              "approved=\"yes\">\n          <source>Offset</source>\n          <target state=\"translated\">Versatz")
        << QByteArray("id=\"g1.i1\" resname=\"Pressure\" maxwidth=\"8\" size-unit=\"char\" xml:space=\"preserve\" "
                      "approved=\"yes\">\n          <source>Pressure</source>\n          <target state=\"translated\">Kraft")
        << QStringLiteral("g1.i1 (Tool: \"Pressure\"): given twice") << QStringLiteral("1 given twice");
}

void TestExchange::refusals()
{
    QFETCH(bool, xliff);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, refusal);
    QFETCH(QString, summary);
    const Document document = ExchangeFixture();
    QByteArray file = Export(document, xliff);
    QVERIFY2(file.contains(from), file);
    file.replace(from, to);
    const ImportPlan plan = planImport(document, file);
    QVERIFY(!plan.problem);
    QVERIFY(plan.accepted.empty());
    QCOMPARE(plan.refused.size(), std::size_t{1});
    QCOMPARE(describeRefusal(plan.refused[0]), refusal);
    // The line is where the unit starts, so that a person finds it in the file.
    const auto changedLine = static_cast<std::size_t>(file.left(file.lastIndexOf(to)).count('\n') + 1);
    // The refusal's line may lie up to three lines above the changed text, where the unit begins,
    // or one line below it. Every row fits in that window, whether the change is in a target, in a
    // source or in an attribute.
    QVERIFY2(plan.refused[0].line + 3 >= changedLine && plan.refused[0].line <= changedLine + 1,
             qPrintable(QString::number(plan.refused[0].line)));
    // Every other unit of the file leaves its item as it is.
    const auto units = static_cast<int>((xliff ? parseXliff(file) : parsePo(file)).units.size());
    // Every unit but the refused one counts as unchanged, so the summary lists units minus one
    // unchanged before the refusal.
    QCOMPARE(importSummary(plan), QStringLiteral("%1 texts unchanged. 1 text refused: %2.").arg(units - 1).arg(summary));
}

void TestExchange::unreadableFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");  // "LINE: reason"

    const QByteArray xliff = Export(ExchangeFixture(), true);
    const QByteArray po = Export(ExchangeFixture(), false);
    // Half of the file ends inside an element. The problem is reported at the line where the bytes
    // stop, counted in the half that was kept.
    QTest::newRow("XLIFF cut short") << xliff.left(xliff.size() / 2)
                                     << QStringLiteral("%1: Premature end of document.").arg(xliff.left(xliff.size() / 2).count('\n') + 1);
    // The first </source> in the export stands on the 11th line, so the mismatched tag is reported
    // there.
    QTest::newRow("XLIFF with a stray tag") << QByteArray(xliff).replace("</source>", "</sauce>")
                                            << QStringLiteral("11: Opening and ending tag mismatch.");
    // Well-formed XML with another root is refused at the line of that root element.
    QTest::newRow("XML that is not XLIFF") << QByteArray("<?xml version=\"1.0\"?>\n<ts version=\"2.1\"/>\n")
                                           << QStringLiteral("2: this is not an XLIFF 1.2 file (its root is not "
                                                             "<xliff> of urn:oasis:names:tc:xliff:document:1.2)");
    QTest::newRow("a DOCTYPE that declares entities")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE xliff [\n<!ENTITY a \"aaaaaaaaaa\">\n"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n]>\n") + xliff.mid(xliff.indexOf("<xliff"))
        << QStringLiteral("5: the DOCTYPE declares entities, which an XLIFF file does not need");
    // Druck's msgstr is the 19th line of the export: three header lines, nine header strings, a
    // blank line, two comments, a flag line, then msgctxt and msgid.
    QTest::newRow("PO with an unclosed string") << QByteArray(po).replace("msgstr \"Druck\"", "msgstr \"Druck")
                                                << QStringLiteral("19: a string must be in double quotes");
    QTest::newRow("PO with a bad keyword") << QByteArray(po).replace("msgstr \"Druck\"", "msgstring \"Druck\"")
                                           << QStringLiteral("19: \"msgstring\" is not a PO keyword");
    // The plural entry is reported at the 17th line, the msgctxt where that entry begins, not
    // where msgid_plural was added.
    QTest::newRow("PO with plural forms")
        << QByteArray(po).replace("msgstr \"Druck\"", "msgid_plural \"Pressures\"\nmsgstr[0] \"Druck\"")
        << QStringLiteral("17: plural forms have no place in menu texts");
    // A custom menu file is read as PO here, and its first line is refused because its first word
    // is not a PO keyword.
    QTest::newRow("a custom menu file") << WorkedExampleFile()
                                        << QStringLiteral("1: \"2\" is not a PO keyword");
    // Only the header's msgid line, the second line of the file, is reported for an unknown
    // charset.
    QTest::newRow("PO in an unknown charset") << QByteArray(po).replace("charset=UTF-8", "charset=KLINGON")
                                              << QStringLiteral("2: the charset \"KLINGON\" is not known");

    // Nesting deep enough to overflow the stack of a reader that recurses.
    const auto lineOf = [](const QByteArray &file, const QByteArray &text) {
        // The line of the first occurrence in the unedited export. Each replacement starts at that
        // occurrence, so everything before it keeps its line number.
        return file.left(file.indexOf(text)).count('\n') + 1;
    };
    const auto nested = [](const char *open, const char *close, int depth, const QByteArray &inside) {
        return QByteArray(open).repeated(depth) + inside + QByteArray(close).repeated(depth);
    };
    const QString tooDeep = QStringLiteral("%1: nested too deeply");
    // 100,000 nested g elements are refused as too deep, and the problem is reported at the
    // target's line.
    QTest::newRow("100,000 <g> in a target")
        << QByteArray(xliff).replace(">Druck<", ">" + nested("<g>", "</g>", 100'000, "Druck") + "<")
        << tooDeep.arg(lineOf(xliff, ">Druck<"));
    // 300,000 nested groups begin on the line after <body>, which is where the depth is first
    // exceeded.
    QTest::newRow("300,000 groups")
        << QByteArray(xliff).replace("<body>\n", "<body>\n" + nested("<group>", "</group>", 300'000, "\n"))
        << tooDeep.arg(lineOf(xliff, "<body>") + 1);
    // xliff, file, body, group, trans-unit and target are 6 levels; 58 <g> make 64.
    QTest::newRow("one level too many")
        << QByteArray(xliff).replace(">Druck<", ">" + nested("<g>", "</g>", 59, "Druck") + "<")
        << tooDeep.arg(lineOf(xliff, ">Druck<"));
    // Without any DOCTYPE an undeclared entity makes the whole file unreadable. With an external
    // DTD, as in entityReferencesAreRefused, it is only a refusal of its unit.
    QTest::newRow("an entity no DTD defines") << QByteArray(xliff).replace(">Versatz<", ">Vers&eacute;tz<")
                                              << QStringLiteral("%1: Entity 'eacute' not declared.")
                                                     .arg(lineOf(xliff, ">Versatz<"));

    // A wrong byte is found where it stands, not where the decoder was at the time.
    const QByteArray badXliff = QByteArray(xliff).replace(">Breite  <", ">Breite \xFC<");
    QTest::newRow("XLIFF, not UTF-8") << badXliff
                                      << QStringLiteral("%1: not UTF-8 at byte %2")
                                             .arg(lineOf(badXliff, "\xFC"))
                                             .arg(badXliff.indexOf('\xFC') + 1);
    const QByteArray badPo = QByteArray(po).replace("msgstr \"Breite  \"", "msgstr \"Breite \xFC\"");
    QTest::newRow("PO, not UTF-8") << badPo
                                   << QStringLiteral("%1: not UTF-8 at byte %2")
                                          .arg(lineOf(badPo, "\xFC"))
                                          .arg(badPo.indexOf('\xFC') + 1);
    // Here the bad byte comes from the escape \xfc after unescaping, so no byte of the file is
    // wrong. The problem is given at the entry's first line, its msgctxt, and not at a byte
    // offset.
    QTest::newRow("PO, not UTF-8 by an escape")
        << QByteArray(po).replace("msgstr \"Breite  \"", "msgstr \"Breite \\xfc\"")
        << QStringLiteral("%1: the entry's text is not UTF-8").arg(lineOf(po, "msgctxt \"g2.i1\""));
    QTest::newRow("UTF-16 cut in the middle of a character")
        << QByteArray("\xFF\xFE<\0x\0m\0l", 9) << QStringLiteral("0: the file begins as UTF-16LE but does not go on as it");
    // After '<' comes a lone high surrogate, followed by '>' and not by a low surrogate.
    QTest::newRow("UTF-16 with half a surrogate pair")
        << QByteArray("\xFF\xFE<\0\x00\xD8>\0", 8) << QStringLiteral("0: the file begins as UTF-16LE but does not go on as it");

    // An element's attributes are counted before the XML reader takes them, which would take
    // hours over tens of thousands.
    const QString crowded =
        QStringLiteral("%1: an element with more than 256 attributes, more than any translation tool writes");
    QTest::newRow("XLIFF, an element with one attribute too many")
        << QByteArray(xliff).replace(">Druck<", "><g" + Attributes(kMaxXliffAttributes + 1) + ">Kraft</g><")
        << crowded.arg(lineOf(xliff, ">Druck<"));
    const QByteArray crowdedUnit =
        QByteArray(xliff).replace("<trans-unit id=\"g1.i2\"", "<trans-unit" + Attributes(80'000) + " id=\"g1.i2\"");
    QTest::newRow("XLIFF, 80,000 attributes on a unit")
        << crowdedUnit << crowded.arg(lineOf(xliff, "<trans-unit id=\"g1.i2\""));
    QTest::newRow("XLIFF, 80,000 attributes on the header")
        << QByteArray(xliff).replace("<header>", "<header" + Attributes(80'000) + ">")
        << crowded.arg(lineOf(xliff, "<header>"));
    // The same crowded unit, re-encoded as UTF-16LE with a byte order mark, is still caught, and
    // at the same line.
    QTest::newRow("XLIFF in UTF-16, 80,000 attributes on a unit")
        << QByteArray(QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)
                          .encode(QString::fromUtf8(crowdedUnit)))
        << crowded.arg(lineOf(xliff, "<trans-unit id=\"g1.i2\""));

    // A NUL would end the lines early and leave the entries after it out.
    QTest::newRow("PO, a NUL in a comment between two entries")
        << QByteArray(po).replace("msgctxt \"g1.i2\"", QByteArray("# \0 note\nmsgctxt \"g1.i2\"", 24))
        << QStringLiteral("%1: a NUL byte, which a PO file cannot hold").arg(lineOf(po, "msgctxt \"g1.i2\""));
    // Fifteen bytes once more, for the same reason. The NUL inside the msgstr is reported at that
    // msgstr's line.
    QTest::newRow("PO, a NUL in a text")
        << QByteArray(po).replace("msgstr \"Druck\"", QByteArray("msgstr \"Dr\0uck\"", 15))
        << QStringLiteral("%1: a NUL byte, which a PO file cannot hold").arg(lineOf(po, "msgstr \"Druck\""));

    // Nothing to import is not a success.
    const QString empty = QStringLiteral("0: the file holds no text to import");
    QTest::newRow("an empty file") << QByteArray() << empty;
    QTest::newRow("PO with only its header") << po.left(po.indexOf("#. Group")) << empty;
    // The bytes from the first <group> up to </body> are cut out, which leaves a well-formed body
    // with nothing in it.
    QTest::newRow("XLIFF without units")
        << xliff.left(xliff.indexOf("<group")) + xliff.mid(xliff.indexOf("</body>")) << empty;
}

void TestExchange::unreadableFilesChangeNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    // A broken file gives a problem and no unit at all, so nothing of it can be applied.
    const ImportPlan plan = planImport(ExchangeFixture(), file);
    QVERIFY(plan.problem);
    // The problem is printed as "line: reason" so that each row can state both in one string.
    QCOMPARE(QStringLiteral("%1: %2").arg(plan.problem->line).arg(QString::fromStdString(plan.problem->reason)),
             problem);
    // A problem never comes with accepted or refused units, so a caller that checks only these
    // lists cannot apply part of a broken file.
    QVERIFY(plan.accepted.empty());
    QVERIFY(plan.refused.empty());
}

void TestExchange::poReaderFollowsGettext()
{
    // Written by hand as gettext's tools write: escapes, continued strings, comments of every
    // kind, obsolete entries, a fuzzy entry and the header's charset.
    const QByteArray po = "# translator's comment\n"
                          "msgid \"\"\n"
                          "msgstr \"\"\n"
                          "\"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n"
                          "\n"
                          "#. Group: Tool.\n"
                          "#: somewhere:12\n"
                          "#, no-c-format\n"
                          "#| msgid \"Press\"\n"
                          "msgctxt \"g1.\"\n"
                          "\"i1\"\n"
                          "msgid \"Pres\"\n"
                          "  \"sure\"\n"
                          "msgstr \"\\104r\\x75\"\n"
                          "\"ck \\\"\\\\\"\n"
                          "#, fuzzy\n"
                          "#~ msgctxt \"g1.i2\"\n"
                          "#~ msgid \"Offset\"\n"
                          "#~ msgstr \"Obsolet\"\n"
                          "msgctxt \"g1.i3\"\n"
                          "msgid \"Speed\"\n"
                          "msgstr \"Tempo\xE4\"\n"
                          "\n"
                          "#, c-format, fuzzy\n"
                          "msgctxt \"g2.i1\"\n"
                          "msgid \"Width  \"\n"
                          "msgstr \"Weite\"\n";
    const Document document = ExchangeFixture();
    // The "#, fuzzy" before the obsolete #~ entry belongs to that entry and not to Speed, so Speed
    // is accepted. The obsolete Offset entry is neither accepted nor refused.
    const ImportPlan plan = planImport(document, po);
    QVERIFY(!plan.problem);
    QCOMPARE(plan.accepted.size(), std::size_t{2});
    QCOMPARE(plan.accepted[0].node, 2);
    // \104 is octal for 'D' and \x75 is hex for 'u', so "\104r\x75" gives "Dru". The continued
    // string "ck \"\\" adds `ck "\`, which makes `Druck "\`.
    QCOMPARE(plan.accepted[0].text, std::string("Druck \"\\"));
    QCOMPARE(plan.accepted[1].node, 4);
    QCOMPARE(plan.accepted[1].text, std::string("Tempo\xE4"));
    QCOMPARE(plan.refused.size(), std::size_t{1});
    QCOMPARE(describeRefusal(plan.refused[0]), QStringLiteral("g2.i1 (Media \"A\\B\": \"Width  \"): marked fuzzy"));
    QCOMPARE(plan.refused[0].line, std::size_t{25});
}

void TestExchange::entityReferencesAreRefused_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("in a translation") << QByteArray(">Versatz<") << QByteArray(">Vers&eacute;tz<")
                                      << QStringLiteral("g1.i2 (Tool: \"Offset\"): with an entity reference the file "
                                                        "does not define (&eacute;)");
    QTest::newRow("in an English text") << QByteArray("<source>Pressure<") << QByteArray("<source>Press&nbsp;ure<")
                                        << QStringLiteral("g1.i1 (Tool: \"Pressure\"): with an entity reference the "
                                                          "file does not define (&nbsp;)");
}

void TestExchange::entityReferencesAreRefused()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, refusal);
    const Document document = ExchangeFixture();
    // With a DTD outside the file, references stay unresolved instead of being an error.
    QByteArray file = Export(document, true).replace("?>\n<xliff", "?>\n<!DOCTYPE xliff SYSTEM \"x.dtd\">\n<xliff");
    QVERIFY(file.contains("<!DOCTYPE"));
    QVERIFY(file.contains(from));
    // Width is changed as well, to show that the units around the refused one are still accepted.
    file.replace(from, to).replace(">Breite  <", ">Weite<");
    const ImportPlan plan = planImport(document, file);
    QVERIFY(!plan.problem);
    QCOMPARE(plan.refused.size(), std::size_t{1});
    QCOMPARE(describeRefusal(plan.refused[0]), refusal);
    // The other units are taken.
    QCOMPARE(plan.accepted.size(), std::size_t{1});
    QCOMPARE(plan.accepted[0].text, std::string("Weite"));
}

void TestExchange::otherEncodingsReadAsUtf8_data()
{
    QTest::addColumn<int>("encoding");
    QTest::newRow("UTF-16LE") << int(QStringConverter::Utf16LE);
    QTest::newRow("UTF-16BE") << int(QStringConverter::Utf16BE);
    QTest::newRow("UTF-32LE") << int(QStringConverter::Utf32LE);
    QTest::newRow("UTF-32BE") << int(QStringConverter::Utf32BE);
}

void TestExchange::otherEncodingsReadAsUtf8()
{
    QFETCH(int, encoding);
    const Document document = ExchangeFixture();
    // The declaration is changed to UTF-16 to go with the new encoding, and Druck becomes a word
    // with ä, so that one letter beyond ASCII has to survive each encoding.
    const QString xliff = QString::fromUtf8(Export(document, true))
                              .replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"UTF-16\""))
                              .replace(QStringLiteral(">Druck<"), QStringLiteral(">St\u00e4rke<"));
    // With WriteBom every file starts with the byte order mark of its encoding, and the reader
    // tells the four encodings apart by that mark.
    QStringEncoder encoder(QStringConverter::Encoding(encoding), QStringConverter::Flag::WriteBom);
    const QByteArray file = encoder.encode(xliff);
    const ImportPlan plan = planImport(document, file);
    QVERIFY2(!plan.problem, plan.problem ? plan.problem->reason.c_str() : "");
    QVERIFY(plan.isXliff);
    QVERIFY(plan.refused.empty());
    QCOMPARE(plan.accepted.size(), std::size_t{1});
    QCOMPARE(plan.accepted[0].text, std::string("St\xE4rke"));
    // Each unit but the edited one is unchanged, and the UTF-8 result of the import has turned ä
    // into the Latin-1 byte \xE4.
    QCOMPARE(plan.unchanged, plan.units - 1);
}

void TestExchange::placeholderCharsetIsReadAsUtf8()
{
    const Document document = ExchangeFixture();
    // "CHARSET" is written as the charset, while the text holds an ä in UTF-8. The import reads
    // the file as UTF-8 and warns about it, instead of refusing an unknown charset.
    const QByteArray po = Export(document, false)
                              .replace("charset=UTF-8", "charset=CHARSET")
                              .replace("msgstr \"Druck\"", "msgstr \"St\xC3\xA4rke\"");
    const ImportPlan plan = planImport(document, po);
    QVERIFY(!plan.problem);
    QCOMPARE(plan.warnings.size(), std::size_t{1});
    // The warning points at the second line, the header's msgid, and is reported next to an
    // accepted text and not as a problem.
    QCOMPARE(plan.warnings[0].line, std::size_t{2});
    QCOMPARE(plan.warnings[0].reason,
             std::string("the header's charset is the placeholder \"CHARSET\": the file is read as UTF-8"));
    QCOMPARE(plan.accepted.size(), std::size_t{1});
    QCOMPARE(plan.accepted[0].text, std::string("St\xE4rke"));
}

void TestExchange::textsFollowTheirItems_data()
{
    QTest::addColumn<bool>("xliff");
    QTest::newRow("XLIFF") << true;
    QTest::newRow("PO") << false;
}

// The cutter's new firmware has an item more at the top of Tool and one less in Media: a file
// made from the old menu still gives every text whose English text is the same to its item,
// now at another place, and refuses only what really changed.
void TestExchange::textsFollowTheirItems()
{
    QFETCH(bool, xliff);
    const Document older = ExchangeFixture();
    QByteArray file = Export(older, xliff);
    // Pressure's and Size's translations are edited in place. Both pairs are given for each
    // format, and only the pair of the format in use matches.
    for (const auto &[from, to] : {std::pair<QByteArray, QByteArray>{"msgstr \"Druck\"", "msgstr \"Kraft\""},
                                   {">Druck<", ">Kraft<"},
                                   {"msgstr \"Gr\xC3\xB6\xC3\x9F" "e\"", "msgstr \"Ma\xC3\x9F\""},
                                   {">Gr\xC3\xB6\xC3\x9F" "e<", ">Ma\xC3\x9F<"}})
        file.replace(from, to);
    // In MD110 Blade is first in Tool, so Pressure becomes g1.i2. Width is gone from Media, so
    // g2.i1 is now Size, whose English text differs from the Width unit that the file still has
    // under that id.
    auto newer = Document::fromRecords(
        "MD110",
        {MenuGroup{"Tool", 5}, Item(10, "Blade", "Messer"), Item(16, "Pressure", "Druck"), Item(8, "Offset", "Offset"),
         Item(10, "Speed", "Speed"), Item(0, "", ""), MenuGroup{"Media \"A\\B\"", 2}, Item(12, "Size", "Size"),
         Item(14, "Say \"hi\"", "Sag")});
    QVERIFY(newer);
    const ImportPlan plan = planImport(*newer, file);
    QVERIFY(!plan.problem);
    QCOMPARE(plan.refused.size(), std::size_t{1});
    QCOMPARE(describeRefusal(plan.refused[0]), QStringLiteral("g2.i1 (Media \"A\\B\": \"Size\"): of another English "
                                                              "text (the file has \"Width  \")"));
    Apply(*newer, plan);
    // Say "hi" has another translation in the newer document than the one exported: it stays.
    QCOMPARE(TextsToSend(*newer), (QList<QByteArray>{"Messer", "Kraft", "Versatz", "Speed", "", "Ma\xDF", "Sag"}));
}

void TestExchange::unitsWithoutIdsAreFoundByEnglishText()
{
    auto document = Document::fromRecords("MD100", {MenuGroup{"Tool", 3}, Item(16, "Pressure", "Druck"),
                                                     Item(8, "On", "An"), Item(8, "Off", "Aus"),
                                                     MenuGroup{"Media", 2}, Item(8, "On", "An"), Item(8, "Off", "Aus")});
    QVERIFY(document);
    // As po2xliff leaves it: numbers for ids, no groups.
    const QByteArray xliff = "<?xml version=\"1.0\"?>\n"
                             "<xliff xmlns=\"urn:oasis:names:tc:xliff:document:1.1\" version=\"1.1\"><file><body>\n"
                             "<trans-unit id=\"2\"><source>Pressure</source><target>Kraft</target></trans-unit>\n"
                             "<trans-unit id=\"3\"><source>On</source><target>Ein</target></trans-unit>\n"
                             "<trans-unit id=\"4\"><source>Off</source><target>Aus</target>\n"
                             "<note from=\"developer\">Group: Media. At most 8 bytes on the cutter's display.</note>"
                             "</trans-unit>\n"
                             "</body></file></xliff>\n";
    const ImportPlan plan = planImport(*document, xliff);
    QVERIFY(!plan.problem);
    // Only Pressure is accepted, because its English text stands in a single item.
    QCOMPARE(plan.accepted.size(), std::size_t{1});
    QCOMPARE(plan.accepted[0].node, 2);
    QCOMPARE(plan.accepted[0].text, std::string("Kraft"));
    // "Off" is found in its group by the PO comment the note carries; "On" stands twice.
    QCOMPARE(plan.unchanged, 1);
    QCOMPARE(plan.refused.size(), std::size_t{1});
    QCOMPARE(describeRefusal(plan.refused[0]),
             QStringLiteral("3 (\"On\"): ambiguous: the English text \"On\" stands in 2 items"));
    // The ambiguous unit is reported at the fourth line of the string, where its trans-unit
    // begins.
    QCOMPARE(plan.refused[0].line, std::size_t{4});
    QCOMPARE(plan.matchedByEnglish, 1);
    QCOMPARE(importSummary(plan),
             QStringLiteral("1 text imported. 1 text unchanged. 1 text refused: 1 ambiguous. 1 unit without a usable id "
                            "was matched by its English text. The file does not say which texts it was exported "
                            "with, so changes made in the document since then could not be checked."));
}

void TestExchange::controlBytesAreNotExported()
{
    // The translation holds a tab, a control byte that neither format can carry.
    auto document = Document::fromRecords("MD100", {MenuGroup{"Tool", 1}, Item(16, "Pressure", "Dr\tck")});
    QVERIFY(document);
    // Both exporters are run on the same document, and each must fail the same way.
    for (const ExportResult &result :
         {composeXliff(*document, QStringLiteral("x.cmf")), composePo(*document, QDateTime::currentDateTimeUtc())}) {
        // A failed export returns no bytes at all, so nothing partial can be written.
        QVERIFY(!result.ok());
        QVERIFY(result.data.isEmpty());
        QCOMPARE(result.error,
                 QStringLiteral("g1.i1: the translation holds the control byte 0x09, which the file cannot carry"));
    }
}

void TestExchange::languageIsDeclared()
{
    const Document document = ExchangeFixture();
    // The tag is written as it is in target-language.
    const QByteArray xliff = composeXliff(document, QStringLiteral("menu.cmf"), QStringLiteral("pt-BR")).data;
    QVERIFY2(xliff.contains("<file original=\"menu.cmf\" source-language=\"en\" target-language=\"pt-BR\" "
                            "datatype=\"plaintext\">"),
             xliff);
    const QDateTime date(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    // PO's Language header gets the tag with '_' instead of '-', so pt-BR becomes pt_BR.
    QVERIFY(composePo(document, date, QStringLiteral("pt-BR")).data.contains("\"Language: pt_BR\\n\""));
    // Nothing that is not a tag reaches the file.
    QVERIFY(composePo(document, date, QStringLiteral("de\"\n")).data.contains("\"Language: und\\n\""));
    QVERIFY(!composeXliff(document, QStringLiteral("menu.cmf"), QStringLiteral("\"/>")).data.contains("target-language"));
    // Subtags are joined by '-': a language, then script, region, digits or variant, as in
    // sr-Latn-RS and de-CH-1996.
    for (const char *tag : {"de", "fr-CA", "es-419", "sr-Latn-RS", "de-CH-1996", "und"})
        QVERIFY2(isLanguageTag(QLatin1String(tag)), tag);
    // An underscore, a dangling or doubled hyphen, a blank, a letter beyond ASCII, one lone letter
    // and a word that is not a tag are each rejected.
    for (const char *tag : {"", "d", "german", "de_DE", "de-", "-de", "de DE", "de-\xC3\xA4"})
        QVERIFY2(!isLanguageTag(QString::fromUtf8(tag)), tag);
}

void TestExchange::compare_data()
{
    // The newer file is the worked example with these replacements (from, to, from, to, ...),
    // each made in both blocks where it occurs.
    QTest::addColumn<QByteArrayList>("edits");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("identical") << QByteArrayList() << QStringList();
    // The group count goes from 2 to 3, and Speed's record, with its custom text, is put before
    // Media, so it becomes Tool's third item.
    QTest::newRow("item added") << QByteArrayList{"  2 \"Tool\"", "  3 \"Tool\"", "\r\n\r\n  1 \"Media\"",
                                                  "\r\n  6 \"Speed\"\r\n\r\n  1 \"Media\""}
                                << QStringList{"item added: group \"Tool\", item 3 (\"Speed\"), at most 6 bytes, text \"Speed\""};
    // Offset's English record and its custom-text record are both removed, and the group count
    // drops to one.
    QTest::newRow("item removed")
        << QByteArrayList{"  2 \"Tool\"", "  1 \"Tool\"", "  8 \"Offset\"\r\n", "", "  8 \"Versatz\"\r\n", ""}
        << QStringList{"item removed: group \"Tool\", item 2 (\"Offset\"), at most 8 bytes, text \"Versatz\""};
    QTest::newRow("renamed") << QByteArrayList{"\"Pressure\"", "\"Force\""}
                             << QStringList{"renamed: group \"Tool\", item 1 (\"Pressure\") -> \"Force\""};
    // Only Width has the limit 12, so changing " 12 \"" affects that item alone.
    QTest::newRow("length changed") << QByteArrayList{" 12 \"", " 10 \""}
                                    << QStringList{"length changed: group \"Media\", item 1 (\"Width\") 12 -> 10"};
    QTest::newRow("text changed") << QByteArrayList{"\"Breite\"", "\"Weite\""}
                                  << QStringList{"text changed: group \"Media\", item 1 (\"Width\") \"Breite\" -> \"Weite\""};
    // One item that changes its name, its length and its text gives three lines, always in that
    // order.
    QTest::newRow("renamed, longer and translated anew")
        << QByteArrayList{" 16 \"Pressure\"", " 20 \"Force\"", " 16 \"Druck\"", " 20 \"Kraft\""}
        << QStringList{"renamed: group \"Tool\", item 1 (\"Pressure\") -> \"Force\"",
                       "length changed: group \"Tool\", item 1 (\"Pressure\") 16 -> 20",
                       "text changed: group \"Tool\", item 1 (\"Pressure\") \"Druck\" -> \"Kraft\""};
    // One item inserted at the top of a group is one line, not a change of every item below.
    QTest::newRow("item inserted at the top")
        << QByteArrayList{"  2 \"Tool\"\r\n 16 \"Pressure\"",
                          "  3 \"Tool\"\r\n 10 \"Blade\"\r\n 16 \"Pressure\"", "  2 \"Tool\"\r\n 16 \"Druck\"",
                          "  3 \"Tool\"\r\n 10 \"Messer\"\r\n 16 \"Druck\""}
        << QStringList{"item added: group \"Tool\", item 1 (\"Blade\"), at most 10 bytes, text \"Messer\""};
    // A group whose name changed counts as a different group: the old one is reported as removed
    // and the new one as added, each with its item count.
    QTest::newRow("group replaced, in order") << QByteArrayList{"\"Media\"", "\"Cut\""}
                                              << QStringList{"group removed: \"Media\" (1 items)",
                                                             "group added: \"Cut\" (1 items)"};
    QTest::newRow("revision") << QByteArrayList{"MD100", "MD110"}
                              << QStringList{"revision changed: \"MD100\" -> \"MD110\""};
}

void TestExchange::compare()
{
    QFETCH(QByteArrayList, edits);
    QFETCH(QStringList, lines);
    const QByteArray olderFile = WorkedExampleFile();
    QByteArray newerFile = olderFile;
    // The edits come in pairs of from and to. Replace acts on every occurrence, and a trailing
    // unpaired entry is never used.
    for (qsizetype k = 0; k + 1 < edits.size(); k += 2) {
        QVERIFY(newerFile.contains(edits[k]));
        newerFile.replace(edits[k], edits[k + 1]);
    }
    // Both files are read by the same reader with the same flag, so any difference comes from the
    // edits alone.
    const auto older = buildDocument(olderFile.toStdString(), true).document;
    const auto newer = buildDocument(newerFile.toStdString(), true).document;
    QVERIFY2(older && newer, newerFile);
    QStringList got;
    for (const Difference &each : compareDocuments(*older, *newer))
        got << describeDifference(each);
    QCOMPARE(got, lines);
    // Compared with itself, each file is the same.
    QVERIFY(compareDocuments(*newer, *newer).empty());
}

void TestExchange::displayCharactersBothWays_data()
{
    QTest::addColumn<bool>("xliff");
    // These are the exact bytes by which each format names its table. They are checked, removed
    // and found again below, and they fix the line of the warning.
    QTest::addColumn<QByteArray>("naming");  // where the file names its table
    QTest::newRow("XLIFF") << true << QByteArray("      <note>Display characters: Japanese LCD (HD44780 A00)</note>\n");
    QTest::newRow("PO") << false << QByteArray("\"X-Display-Characters: Japanese LCD (HD44780 A00)\\n\"\n");
}

void TestExchange::displayCharactersBothWays()
{
    QFETCH(bool, xliff);
    QFETCH(QByteArray, naming);
    const DisplayCharset japanese = DisplayCharset::hd44780A00();
    const Document document = JapaneseFixture();
    const QByteArray file = ExportJapanese(document, xliff);
    QVERIFY2(file.contains(naming), file);
    // The katakana reach the file as Unicode characters, not as the display's bytes.
    QVERIFY(file.contains("ｶｯﾀｰ"));
    // The bytes without a character go as their stand-ins, U+F780 and U+F7FE.
    QVERIFY(file.contains("\xEF\x9E\x80\xEF\x9F\xBE" "ﾟα"));
    // Only XLIFF puts the limit and the table's name into a note. PO carries them in its header
    // and comments.
    if (xliff)
        QVERIFY(file.contains("At most 8 characters, those of Japanese LCD (HD44780 A00).</note>"));

    ImportPlan plan = planImport(document, file, japanese);
    QVERIFY(!plan.problem);
    QVERIFY(plan.warnings.empty());
    QVERIFY(plan.refused.empty());
    QCOMPARE(plan.unchanged, plan.units);

    // The translator's first translation of "Menu".
    QByteArray edited = file;
    // The untranslated unit has no target in XLIFF and an empty msgstr in PO, so each format needs
    // its own bytes to add a translation.
    const QByteArray untranslated = xliff ? "<source>Menu</source>" : "msgid \"Menu\"\nmsgstr \"\"";
    QVERIFY(edited.contains(untranslated));
    edited.replace(untranslated, xliff ? "<source>Menu</source><target state=\"translated\">ﾒﾆｭｰ</target>"
                                       : "msgid \"Menu\"\nmsgstr \"ﾒﾆｭｰ\"");
    plan = planImport(document, edited, japanese);
    QVERIFY(plan.refused.empty());
    QCOMPARE(plan.accepted.size(), std::size_t{1});
    // The accepted text is the byte sequence that the table gives for these four katakana, not
    // their UTF-8.
    QCOMPARE(QByteArray::fromStdString(plan.accepted[0].text), QByteArray("\xD2\xC6\xAD\xB0"));

    // Read with the Western table, the katakana are characters the display lacks, and the
    // file says that it was made for another table.
    plan = planImport(document, edited);
    QVERIFY(!plan.problem);
    QVERIFY(plan.accepted.empty());
    QCOMPARE(plan.refused.size(), std::size_t{3});
    QCOMPARE(describeRefusal(plan.refused[0]),
             QStringLiteral("g1.i1 (Menu: \"Cutter\"): ｶ is not a character of the display (Western (ISO 8859-1))"));
    QCOMPARE(describeRefusal(plan.refused[1]),
             QStringLiteral("g1.i2 (Menu: \"Menu\"): ﾒ is not a character of the display (Western (ISO 8859-1))"));
    QCOMPARE(describeRefusal(plan.refused[2]),
             QStringLiteral("g1.i3 (Menu: \"Odd\"): U+F780 is not a character of the display (Western (ISO 8859-1))"));
    QCOMPARE(importSummary(plan), QStringLiteral("3 texts refused: 3 with a character the display lacks."));
    QCOMPARE(plan.warnings.size(), std::size_t{1});
    // The line of the note, or of the PO header.
    QCOMPARE(plan.warnings[0].line, xliff ? static_cast<std::size_t>(edited.left(edited.indexOf(naming)).count('\n') + 1)
                                          : std::size_t{2});
    QCOMPARE(QString::fromStdString(plan.warnings[0].reason),
             QStringLiteral("the file was made for the display characters \"Japanese LCD (HD44780 A00)\"; its texts are "
                            "read as \"Western (ISO 8859-1)\""));

    // A file that names no table is read as it is, with no word about it.
    plan = planImport(document, QByteArray(edited).replace(naming, ""), japanese);
    QVERIFY(plan.warnings.empty());
    QCOMPARE(plan.accepted.size(), std::size_t{1});
}

void TestExchange::ownTableComesBackAsItsBytes_data()
{
    QTest::addColumn<bool>("xliff");
    QTest::newRow("XLIFF") << true;
    QTest::newRow("PO") << false;
}

// A table of one's own may hold what the composed form of Unicode changes (a combining accent,
// which "e" takes in; the angstrom sign, which is "Å" composed), a line separator and a
// zero-width no-break space, and be named by a file name with a line break and quotes: each
// text comes back as the bytes it went out as, and the name as it is.
void TestExchange::ownTableComesBackAsItsBytes()
{
    QFETCH(bool, xliff);
    // Each line maps one byte to one Unicode character. The name holds a line break, a quote and a
    // backslash.
    const auto loaded =
        DisplayCharset::fromText("0x80 U+0301\n0x81 U+212B\n0x82 U+2028\n0x83 U+FEFF\n", QStringLiteral("odd\n\"name\\.txt"));
    QVERIFY2(loaded.charset, qPrintable(loaded.error));
    const DisplayCharset &charset = *loaded.charset;
    // Each text puts a table character where it could be changed: after "e", which the combining
    // accent could join; beside "Å", which the angstrom sign could become; between letters; and in
    // front of a letter.
    auto document = Document::fromRecords(
        "MD100", {MenuGroup{"Tool", 4}, Item(8, "Accent", "e\x80"), Item(8, "Sign", "\x81\xC5"),
                  Item(8, "Break", "a\x82" "b"), Item(8, "Space", "\x83x")});
    QVERIFY(document);
    const ExportResult exported = xliff ? composeXliff(*document, QStringLiteral("menu.cmf"), QStringLiteral("sv"), charset)
                                        : composePo(*document, QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC),
                                                    QStringLiteral("sv"), charset);
    QVERIFY(exported.ok());
    // The name's line break does not reach the file as a line break, so the note or header field
    // stays on one line. Quote and backslash are escaped as each format requires.
    QVERIFY2(exported.data.contains(xliff ? "Display characters: odd\xEF\xBF\xBD&quot;name\\.txt</note>"
                                          : "X-Display-Characters: odd\xEF\xBF\xBD\\\"name\\\\.txt\\n"),
             exported.data);
    // Read back with the same table, each text must give exactly the bytes it was written from, so
    // all four units are unchanged.
    const ImportPlan plan = planImport(*document, exported.data, charset);
    QVERIFY(!plan.problem);
    QVERIFY(plan.warnings.empty());
    QVERIFY(plan.refused.empty());
    QVERIFY(plan.accepted.empty());
    QCOMPARE(plan.unchanged, 4);
}

void TestExchange::msgfmtAcceptsOurPo()
{
    REQUIRE_TOOL(msgfmt, "msgfmt");
    WriteFile(path("menu.po"), Export(ExchangeFixture(), false));
    // With --check, msgfmt also checks the header and the format strings, and --statistics prints
    // its counts on standard error.
    const ToolRun run = RunTool(msgfmt, {"--check", "--statistics", "-o", path("menu.mo"), path("menu.po")});
    QVERIFY2(run.status == 0, run.err);
    // Pressure, Offset, Width, Size and Say are translated; Speed is not.
    QCOMPARE(run.err, QByteArray("5 translated messages, 1 untranslated message.\n"));
    // gettext's own tools keep the limit in the comment; msgcat 0.21 drops flags it does not
    // know, Weblate's max-length among them.
    REQUIRE_TOOL(msgcat, "msgcat");
    // With no -o option msgcat writes to standard output, which is searched for the comments that
    // it keeps unchanged.
    const ToolRun cat = RunTool(msgcat, {path("menu.po")});
    QVERIFY2(cat.status == 0, cat.err);
    QVERIFY2(cat.out.contains("#. Group: Tool. At most 16 bytes on the cutter's display.\n"
                              "#. Text at export: \"Druck\"\nmsgctxt \"g1.i1\""),
             cat.out);
    // Katakana, stand-ins and the header that names the table.
    WriteFile(path("ja.po"), ExportJapanese(JapaneseFixture(), false));
    const ToolRun japanese = RunTool(msgfmt, {"--check", "--statistics", "-o", path("ja.mo"), path("ja.po")});
    QVERIFY2(japanese.status == 0, japanese.err);
    QCOMPARE(japanese.err, QByteArray("2 translated messages, 1 untranslated message.\n"));
}

void TestExchange::lconvertReadsOurFilesWithoutWarnings_data()
{
    QTest::addColumn<bool>("xliff");
    QTest::newRow("XLIFF") << true;
    QTest::newRow("PO") << false;
}

void TestExchange::lconvertReadsOurFilesWithoutWarnings()
{
    QFETCH(bool, xliff);
    REQUIRE_TOOL(lconvert, "lconvert");
    const QString in = path(xliff ? "menu.xlf" : "menu.po");
    WriteFile(in, Export(ExchangeFixture(), xliff));
    // lconvert chooses each format by the file's extension, so these names alone set the
    // conversion to Qt's ts format.
    const ToolRun run = RunTool(lconvert, {"-i", in, "-o", path("menu.ts")});
    QVERIFY2(run.status == 0, run.err);
    // Both the status and the empty standard error are required, so any warning fails the row as
    // well.
    QCOMPARE(run.err, QByteArray());
    const QByteArray ts = ReadFile(path("menu.ts"));
    // What Qt Linguist shows the translator: the texts with their ids.
    QVERIFY2(ts.contains("<source>Pressure</source>"), ts);
    QVERIFY2(ts.contains("Druck"), ts);
    // Different lconvert builds may escape the quotes either way, so both forms are accepted.
    QVERIFY2(ts.contains("Sag \\&quot;hallo&quot;") || ts.contains("Sag \\\"hallo\""), ts);
}

void TestExchange::poEditedByMsgfilterComesBack()
{
    REQUIRE_TOOL(msgfilter, "msgfilter");
    const Document document = ExchangeFixture();
    WriteFile(path("menu.po"), Export(document, false));
    // A translator's batch edit: every translation in capitals.
    const ToolRun run = RunTool(msgfilter, {"--keep-header", "-i", path("menu.po"), "-o", path("edited.po"), "tr",
                                            "a-z", "A-Z"});
    QVERIFY2(run.status == 0, run.err);
    // tr maps only a to z, so ö and ß stay as they are and the backslash and quotes survive.
    // Speed's empty msgstr stays empty, so its item keeps "Speed".
    QCOMPARE(TextsAfterImport(document, ReadFile(path("edited.po"))), (QList<QByteArray>{"DRUCK", "VERSATZ", "Speed", "", "BREITE  ", "GR\xF6\xDF" "E",
                                                       "SAG \\\"HALLO\""}));
}

void TestExchange::poRewrittenByLconvertComesBack()
{
    REQUIRE_TOOL(lconvert, "lconvert");
    Document document = ExchangeFixture();
    QByteArray po = Export(document, false);
    // Speed is given a first translation before the round trip, so the file carries one change
    // that must come back.
    po.replace("msgid \"Speed\"\nmsgstr \"\"", "msgid \"Speed\"\nmsgstr \"Tempo\"");
    WriteFile(path("menu.po"), po);
    // Through Qt's own format and back, as a Qt Linguist user would hand it in.
    ToolRun run = RunTool(lconvert, {"-i", path("menu.po"), "-o", path("menu.ts")});
    QVERIFY2(run.status == 0, run.err);
    run = RunTool(lconvert, {"-i", path("menu.ts"), "-o", path("back.po")});
    QVERIFY2(run.status == 0, run.err);
    const ImportPlan plan = planImport(document, ReadFile(path("back.po")));
    QVERIFY2(!plan.problem, plan.problem ? plan.problem->reason.c_str() : "");
    QVERIFY(plan.refused.empty());
    QCOMPARE(plan.accepted.size(), std::size_t{1});
    QCOMPARE(plan.accepted[0].text, std::string("Tempo"));
    // The PO holds six units, the item without room being left out. One of them is accepted, which
    // leaves five unchanged.
    QCOMPARE(plan.unchanged, 5);
}

void TestExchange::translateToolkitCountsAsWeDo()
{
    REQUIRE_TOOL(pocount, "pocount");
    WriteFile(path("menu.po"), Export(ExchangeFixture(), false));
    WriteFile(path("menu.xlf"), Export(ExchangeFixture(), true));
    const ToolRun run = RunTool(pocount, {"--csv", path("menu.po"), path("menu.xlf")});
    QVERIFY2(run.status == 0, run.err);
    // Per file: translated messages and words, target words, fuzzy messages and words,
    // untranslated messages and words, ...
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    // The CSV header is skipped, and each file's line must give the same counts, so both formats
    // mark the same units as translated.
    for (const QByteArray &line : lines.mid(1)) {
        const QList<QByteArray> fields = line.split(',');
        QVERIFY2(fields.size() >= 9, line);
        QCOMPARE(fields[1].trimmed(), QByteArray("5"));  // Pressure, Offset, Width, Size, Say "hi"
        QCOMPARE(fields[4].trimmed(), QByteArray("0"));
        QCOMPARE(fields[6].trimmed(), QByteArray("1"));  // Speed
    }
}

void TestExchange::translateToolkitRoundTrips_data()
{
    // Our file, the tool that turns it into the other format, and the translator's edits in
    // that format (from, to, ...).
    QTest::addColumn<bool>("xliff");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QByteArrayList>("edits");

    // Each row applies the edits in pairs to the converted file. The edit strings follow the
    // layout that each converter writes.
    QTest::newRow("XLIFF, xliff2po, PO") << true << QStringLiteral("xliff2po")
                                         << QByteArrayList{"msgid \"Speed\"\nmsgstr \"\"", "msgid \"Speed\"\nmsgstr \"Tempo\"",
                                                           "msgstr \"Druck\"", "msgstr \"Kraft\""};
    QTest::newRow("PO, po2xliff, XLIFF")
        << false << QStringLiteral("po2xliff")
        << QByteArrayList{"<source>Speed</source>\n        <target></target>",
                          "<source>Speed</source>\n        <target state=\"translated\">Tempo</target>", ">Druck<",
                          ">Kraft<"};
}

// What translate-toolkit makes of our files comes back text by text: its ids are references or
// numbers, and the units are found all the same.
void TestExchange::translateToolkitRoundTrips()
{
    QFETCH(bool, xliff);
    QFETCH(QString, tool);
    QFETCH(QByteArrayList, edits);
    const QString program = Tool(tool);
    // The tool's name comes from the data row, so the macro with its literal name cannot be used
    // here.
    if (program.isEmpty())
        QSKIP("translate-toolkit is not installed (scripts/setup installs it)");
    const Document document = ExchangeFixture();
    const QString ours = path(xliff ? "ours.xlf" : "ours.po");
    WriteFile(ours, Export(document, xliff));
    const QString converted = path(xliff ? "theirs.po" : "theirs.xlf");
    const ToolRun run = RunTool(program, {"--progress=none", "-i", ours, "-o", converted});
    QVERIFY2(run.status == 0, run.err + run.out);
    // The converter must also print nothing on standard error.
    QVERIFY2(run.err.isEmpty(), run.err);
    QByteArray theirs = ReadFile(converted);
    for (qsizetype k = 0; k + 1 < edits.size(); k += 2) {
        QVERIFY2(theirs.contains(edits[k]), theirs);
        theirs.replace(edits[k], edits[k + 1]);
    }
    // Speed gets Tempo and Pressure gets Kraft, and the other texts come back as they were
    // exported, though the units now carry the converters' own ids.
    QCOMPARE(TextsAfterImport(document, theirs), (QList<QByteArray>{"Kraft", "Versatz", "Tempo", "", "Breite  ", "Gr\xF6\xDF" "e",
                                                       "Sag \\\"hallo\""}));
}

// Through Qt Linguist's format and back, as a Qt developer hands a translation in.
void TestExchange::lconvertRoundTripOfXliff()
{
    REQUIRE_TOOL(lconvert, "lconvert");
    const Document document = ExchangeFixture();
    WriteFile(path("menu.xlf"), Export(document, true));
    ToolRun run = RunTool(lconvert, {"-i", path("menu.xlf"), "-o", path("menu.ts")});
    QVERIFY2(run.status == 0, run.err);
    QByteArray ts = ReadFile(path("menu.ts"));
    // Linguist counts the translated units as finished and shows the limit.
    QCOMPARE(ts.count("<translation type=\"unfinished\">"), 1);
    QVERIFY2(ts.contains("At most 16 characters, Latin-1."), ts);
    // Speed's source is followed by a finished translation, and the empty unfinished one is then
    // removed, so the unit ends up with just one translation.
    ts.replace("<source>Speed</source>", "<source>Speed</source><translation>Tempo</translation><x/>");
    ts.replace("<translation type=\"unfinished\"></translation>", "").replace("<x/>", "");
    ts.replace(">Druck<", ">Kraft<");
    WriteFile(path("edited.ts"), ts);
    run = RunTool(lconvert, {"-i", path("edited.ts"), "-o", path("back.xlf")});
    QVERIFY2(run.status == 0, run.err);
    QCOMPARE(TextsAfterImport(document, ReadFile(path("back.xlf"))), (QList<QByteArray>{"Kraft", "Versatz", "Tempo", "", "Breite  ", "Gr\xF6\xDF" "e",
                                                       "Sag \\\"hallo\""}));
}

void TestExchange::xliffIsValidAgainstTheStrictSchema()
{
    REQUIRE_TOOL(xmllint, "xmllint");
    // The schema as Symfony's translation component ships it in Debian (scripts/setup).
    const QString schemas = QStringLiteral("/usr/share/php/Symfony/Component/Translation/Resources/schemas");
    // The schema may not be installed, and in that case the test is skipped instead of failing.
    if (!QFile::exists(schemas + QStringLiteral("/xliff-core-1.2-strict.xsd")))
        QSKIP("the XLIFF 1.2 schema is not installed (php-symfony-translation; scripts/setup installs it)");
    // The schema imports xml.xsd from the web; a catalog points xmllint at the copy beside it.
    WriteFile(path("catalog.xml"),
              "<?xml version=\"1.0\"?>\n<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n"
              "<uri name=\"http://www.w3.org/2001/xml.xsd\" uri=\"file://" + schemas.toUtf8() + "/xml.xsd\"/>\n"
              "</catalog>\n");
    const Document document = ExchangeFixture();
    // A target language is given so that the strict schema also checks target-language.
    WriteFile(path("menu.xlf"), composeXliff(document, QStringLiteral("menu.cmf"), QStringLiteral("de")).data);
    // The same with katakana, stand-ins and the note that names the table.
    WriteFile(path("ja.xlf"), ExportJapanese(JapaneseFixture(), true));
    for (const QString &file : {path("menu.xlf"), path("ja.xlf")}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // xmllint finds the catalog through XML_CATALOG_FILES, which is set only in this child's
        // copy of the environment.
        environment.insert(QStringLiteral("XML_CATALOG_FILES"), path("catalog.xml"));
        process.setProcessEnvironment(environment);
        process.start(xmllint,
                      {"--noout", "--nonet", "--schema", schemas + QStringLiteral("/xliff-core-1.2-strict.xsd"), file});
        QVERIFY(process.waitForFinished(60000));
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, err);
        // On success xmllint writes "validates" on standard error, and nothing else may be there.
        QCOMPARE(err, QByteArray(file.toUtf8() + " validates\n"));
    }
}

// A memory of the translations for any translation tool: translate-toolkit counts in it what we
// do, and xmllint finds it well-formed.
void TestExchange::tmxHoldsEveryTranslation()
{
    const QByteArray tmx = composeTmx(ExchangeFixture(), QStringLiteral("de")).data;
    // The header is checked from the very first byte, including the version that the build
    // defines.
    QVERIFY2(tmx.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tmx version=\"1.4\">\n  <header "
                            "creationtool=\"Tessaro\" creationtoolversion=\"" TESSARO_VERSION "\" segtype=\"phrase\" "
                            "o-tmf=\"Tessaro\" adminlang=\"en\" srclang=\"en\" datatype=\"plaintext\">"),
             tmx);
    // Say "hi" is g2.i3. Its unit holds the group, the text at export and the English and German
    // segments, with each quote escaped as &quot;.
    QVERIFY(tmx.contains("    <tu tuid=\"g2.i3\">\n      <prop type=\"x-group\">Media &quot;A\\B&quot;</prop>\n"
                         "      <prop type=\"x-tessaro-base\">Text at export: &quot;Sag \\\\\\&quot;hallo\\&quot;&quot;</prop>\n"
                         "      <tuv xml:lang=\"en\"><seg>Say &quot;hi&quot;</seg></tuv>\n"
                         "      <tuv xml:lang=\"de\"><seg>Sag \\&quot;hallo&quot;</seg></tuv>\n    </tu>\n"));
    QVERIFY(tmx.contains("<seg>Breite  </seg>"));
    // Untranslated units are left out of the memory, so Speed's English text appears nowhere in
    // it.
    QVERIFY(!tmx.contains("Speed"));  // not translated
    QVERIFY(tmx.contains("<prop type=\"x-display-characters\">Western (ISO 8859-1)</prop>"));
    const QByteArray japanese = composeTmx(JapaneseFixture(), QStringLiteral("ja"), DisplayCharset::hd44780A00()).data;
    QVERIFY2(japanese.contains("<prop type=\"x-display-characters\">Japanese LCD (HD44780 A00)</prop>"), japanese);
    QVERIFY(japanese.contains("<tuv xml:lang=\"ja\"><seg>ｶｯﾀｰ</seg></tuv>"));
    REQUIRE_TOOL(xmllint, "xmllint");
    WriteFile(path("menu.tmx"), tmx);
    const ToolRun lint = RunTool(xmllint, {"--noout", "--nonet", path("menu.tmx")});
    QVERIFY2(lint.status == 0 && lint.err.isEmpty(), lint.err);
    REQUIRE_TOOL(pocount, "pocount");
    const ToolRun count = RunTool(pocount, {"--csv", path("menu.tmx")});
    QVERIFY2(count.status == 0, count.err);
    // The last line of the CSV output is the line for the memory file.
    const QList<QByteArray> fields = count.out.trimmed().split('\n').constLast().split(',');
    QVERIFY2(fields.size() >= 9, count.out);
    // Five units are counted as translated, the same five as in the PO and XLIFF exports.
    QCOMPARE(fields[1].trimmed(), QByteArray("5"));
    QCOMPARE(fields[8].trimmed(), QByteArray("5"));
}

// This macro provides main without a GUI application. The moc output is included because
// TestExchange is a Q_OBJECT declared in this file. The member functions that follow are ordinary
// definitions, which may come after it.
QTEST_GUILESS_MAIN(TestExchange)
#include "tst_exchange.moc"

void TestExchange::threeWayImport_data()
{
    QTest::addColumn<bool>("xliff");
    QTest::addColumn<int>("changedNode");     // changed in the document after the export; 0 for none
    QTest::addColumn<QByteArray>("changedTo");
    QTest::addColumn<QByteArray>("fileFrom");  // the translator's edit, from and to a text; empty for none
    QTest::addColumn<QByteArray>("fileTo");
    QTest::addColumn<int>("withoutExportedTexts");  // 0: the file as exported; 1: none in the first unit; 2: none at all
    QTest::addColumn<QList<QByteArray>>("texts");   // every item's text after the import
    QTest::addColumn<QStringList>("conflicts");
    QTest::addColumn<QString>("note");  // a sentence the summary holds; empty for none

    // These are the texts after an unedited import, by position in TextsToSend: index 0 is
    // Pressure (node 2), 3 the item without room, 4 Width (node 7) and 6 Say "hi" (node 9).
    const QList<QByteArray> exported{"Druck", "Versatz", "Speed", "", "Breite  ", "Gr\xF6\xDF" "e", "Sag \\\"hallo\""};
    // Each row changes a single text of that list, for example with(0, "Kraft") for Pressure.
    const auto with = [&](int index, const QByteArray &text) {
        QList<QByteArray> texts = exported;
        texts[index] = text;
        return texts;
    };
    const QString old = QStringLiteral("The file does not say which texts it was exported with");
    const QString one = QStringLiteral("1 unit does not say which text it was exported with");
    // Pressure is node 2, Width node 7, Say "hi" node 9.
    for (const bool xliff : {false, true}) {
        // The same target text is written as each format writes it, so a row needs to state its
        // text only once.
        const auto target = [xliff](const QByteArray &text) {
            return xliff ? ">" + text + "</target>" : "msgstr \"" + text + "\"";
        };
        // Each row name starts with its format, so the two loop passes add distinct rows.
        const auto row = [xliff](const char *name) -> QTestData & {
            return QTest::addRow("%s, %s", xliff ? "XLIFF" : "PO", name) << xliff;
        };
        row("unchanged since the export: imported") << 0 << QByteArray() << target("Druck") << target("Kraft") << 0
                                                    << with(0, "Kraft") << QStringList() << QString();
        // The document has moved from Druck to Andruck since the export, and the file moves from
        // Druck to Kraft. Neither side wins: the document's text stays, and the unit is a
        // conflict.
        row("changed in the document: a conflict") << 2 << QByteArray("Andruck") << target("Druck") << target("Kraft")
                                                   << 0 << with(0, "Andruck")
                                                   << QStringList{"g1.i1 (Tool: \"Pressure\"): changed in the document "
                                                                  "since the export (document: \"Andruck\", file: "
                                                                  "\"Kraft\")"}
                                                   << QString();
        // The file still holds its text at export, so the newer text of the document stays and
        // nothing conflicts.
        row("file as exported: the newer text stays") << 2 << QByteArray("Andruck") << QByteArray() << QByteArray() << 0
                                                      << with(0, "Andruck") << QStringList() << QString();
        row("file and document agree") << 2 << QByteArray("Andruck") << target("Druck") << target("Andruck") << 0
                                       << with(0, "Andruck") << QStringList() << QString();
        // Blanks at the end and quotes with backslashes must come back exactly to be recognised.
        row("blanks kept: unchanged since the export") << 0 << QByteArray() << target("Breite  ") << target("Weite")
                                                       << 0 << with(4, "Weite") << QStringList() << QString();
        row("quotes and backslashes: a conflict")
            << 9 << QByteArray("Sag ja") << target(xliff ? "Sag \\&quot;hallo&quot;" : "Sag \\\\\\\"hallo\\\"")
            << target("Hallo!") << 0 << with(6, "Sag ja")
            << QStringList{"g2.i3 (Media \"A\\B\": \"Say \"hi\"\"): changed in the document since the export "
                           "(document: \"Sag ja\", file: \"Hallo!\")"}
            << QString();
        // Without any texts at export the import is two-way: Kraft replaces the document's newer
        // Andruck, and the summary says why no check was possible.
        row("file without texts at export: imported as before, with a note")
            << 2 << QByteArray("Andruck") << target("Druck") << target("Kraft") << 2 << with(0, "Kraft")
            << QStringList() << old;
        // With only the first unit's note removed, Pressure is imported in the same two-way
        // fashion, and the summary counts one such unit.
        row("first unit without its text at export: imported, counted")
            << 2 << QByteArray("Andruck") << target("Druck") << target("Kraft") << 1 << with(0, "Kraft")
            << QStringList() << one;
    }
}

void TestExchange::threeWayImport()
{
    QFETCH(bool, xliff);
    QFETCH(int, changedNode);
    QFETCH(QByteArray, changedTo);
    QFETCH(QByteArray, fileFrom);
    QFETCH(QByteArray, fileTo);
    QFETCH(int, withoutExportedTexts);
    QFETCH(QList<QByteArray>, texts);
    QFETCH(QStringList, conflicts);
    QFETCH(QString, note);
    Document document = ExchangeFixture();
    QByteArray file = Export(document, xliff);
    if (withoutExportedTexts > 0)
        file = WithoutExportedTexts(file, xliff, withoutExportedTexts == 1);
    if (!fileFrom.isEmpty()) {
        // The text must occur exactly once, so the edit reaches one unit and no comment or other
        // unit.
        QVERIFY2(file.count(fileFrom) == 1, file);
        file.replace(fileFrom, fileTo);
    }
    // The document is changed after the export, so the texts at export in the file are the older
    // ones.
    if (changedNode > 0)
        document.itemAt(changedNode)->setNewText(changedTo.toStdString());

    const ImportPlan plan = planImport(document, file);
    QVERIFY2(!plan.problem, plan.problem ? plan.problem->reason.c_str() : "");
    QVERIFY(plan.refused.empty());
    QStringList described;
    for (const ConflictingUnit &each : plan.conflicts)
        described << describeConflict(each);
    QCOMPARE(described, conflicts);
    // Every unit of the file is counted once.
    const auto units = (xliff ? parseXliff(file) : parsePo(file)).units.size();
    QCOMPARE(static_cast<std::size_t>(plan.units), units);
    // Every unit falls into exactly one of the four outcomes, so the four counts add up to the
    // units read from the file.
    QCOMPARE(plan.accepted.size() + static_cast<std::size_t>(plan.unchanged) + plan.conflicts.size() +
                 plan.refused.size(),
             units);
    const QString summary = importSummary(plan);
    // A row without a note must produce no sentence about texts at export, and a row with one must
    // produce its sentence.
    QVERIFY2(note.isEmpty() ? !summary.contains(QStringLiteral("exported with")) : summary.contains(note),
             qPrintable(summary));
    // The summary mentions conflicts exactly when the plan has any.
    QCOMPARE(summary.contains(QStringLiteral("changed in the document since the export")), !conflicts.isEmpty());
    Apply(document, plan);
    QCOMPARE(TextsToSend(document), texts);
}

void TestExchange::exportedTextsComeBackExactly_data()
{
    QTest::addColumn<bool>("xliff");
    QTest::newRow("PO") << false;
    QTest::newRow("XLIFF") << true;
}

// What each item would be written with at the export, as the display's characters: blanks at
// both ends, quotes and backslashes, Latin-1 and a note's own words.
void TestExchange::exportedTextsComeBackExactly()
{
    QFETCH(bool, xliff);
    Document document = ExchangeFixture();
    // Speed (node 4) gets blanks at both ends, a backslash, quotes and the very words that start a
    // note, so the text has to be read by its quoting and not by searching for the prefix.
    document.itemAt(4)->setNewText(" \\\" Text at export: \"x\\ ");
    QStringList expected;
    // The expected list is built in unit order, skipping the item without an English text, just as
    // ExportedTexts skips such units.
    for (const ExchangeItem &each : exchangeItems(document)) {
        if (!each.item->englishText().empty())
            expected << DisplayCharset().toUnicode(each.item->textToSend());
    }
    QCOMPARE(ExportedTexts(Export(document, xliff)), expected);
    // The translation memory carries it as a property of each unit.
    const QByteArray tmx = composeTmx(document).data;
    QVERIFY2(tmx.contains("<prop type=\"x-tessaro-base\">Text at export: &quot;Sag \\\\\\&quot;hallo\\&quot;&quot;</prop>"),
             tmx);
}

void TestExchange::exportedTextsSurviveTheTools_data()
{
    // Our file and the commands a translator runs on it, each with its input, then its output
    // (%1 is our file, %2 the one after, %3 a file between).
    QTest::addColumn<bool>("xliff");
    QTest::addColumn<QList<QStringList>>("commands");
    // Puts the tool's name in front of its arguments. The placeholders are filled in only when the
    // command runs.
    const auto file = [](const char *tool, QStringList args) { return QStringList{QLatin1String(tool)} + args; };
    QTest::newRow("msgcat") << false << QList<QStringList>{file("msgcat", {"%1", "-o", "%2"})};
    QTest::newRow("msgmerge with itself") << false << QList<QStringList>{file("msgmerge", {"-q", "%1", "%1", "-o", "%2"})};
    // %4 is a second export of the same document in PO, so msgmerge merges our file with a fresh
    // reference.
    QTest::newRow("msgmerge with a new export") << false
                                                << QList<QStringList>{file("msgmerge", {"-q", "%1", "%4", "-o", "%2"})};
    QTest::newRow("po2xliff then xliff2po")
        << false
        << QList<QStringList>{file("po2xliff", {"--progress=none", "-i", "%1", "-o", "%3.xlf"}),
                              file("xliff2po", {"--progress=none", "-i", "%3.xlf", "-o", "%2"})};
    QTest::newRow("po2xliff") << false
                              << QList<QStringList>{file("po2xliff", {"--progress=none", "-i", "%1", "-o", "%2"})};
    QTest::newRow("xliff2po") << true
                              << QList<QStringList>{file("xliff2po", {"--progress=none", "-i", "%1", "-o", "%2"})};
    // lconvert chooses each format by extension, so the .xlf and .po suffixes decide every step.
    QTest::newRow("lconvert PO to XLIFF to PO")
        << false
        << QList<QStringList>{file("lconvert", {"-i", "%1", "-o", "%3.xlf"}),
                              file("lconvert", {"-i", "%3.xlf", "-o", "%2.po"})};
    QTest::newRow("lconvert XLIFF to PO") << true << QList<QStringList>{file("lconvert", {"-i", "%1", "-o", "%2.po"})};
    QTest::newRow("lconvert XLIFF to XLIFF") << true
                                             << QList<QStringList>{file("lconvert", {"-i", "%1", "-o", "%2.xlf"})};
}

// The texts at export come back from the translators' tools exactly, and the import still
// keeps newer work: after the tools, a text changed in the document is a conflict and one that
// was not is imported.
void TestExchange::exportedTextsSurviveTheTools()
{
    QFETCH(bool, xliff);
    QFETCH(QList<QStringList>, commands);
    Document document = ExchangeFixture();
    // Width (node 7) gets blanks at both ends, a backslash and quotes before the export, so the
    // tools have to carry such a text back exactly.
    document.itemAt(7)->setNewText(" \\\"Weite\" ");
    const QByteArray exported = Export(document, xliff);
    const QString ours = path(xliff ? "ours.xlf" : "ours.po");
    WriteFile(ours, exported);
    // This is the fresh export that %4 names. It is written for every row, though only one row
    // uses it.
    WriteFile(path("again.po"), Export(document, false));
    QString result = path("theirs");
    for (const QStringList &command : commands) {
        const QString program = Tool(command.first());
        if (program.isEmpty())
            QSKIP(qPrintable(command.first() + QStringLiteral(" is not installed (scripts/setup installs it)")));
        QStringList args;
        for (const QString &arg : command.mid(1)) {
            args << QString(arg).replace(QStringLiteral("%1"), ours).replace(QStringLiteral("%2"), path("theirs"))
                        .replace(QStringLiteral("%3"), path("between")).replace(QStringLiteral("%4"), path("again.po"));
        }
        // The file of the last command whose output is %2 is read back. For lconvert this includes
        // the extension that chose its format.
        if (command.last().startsWith(QStringLiteral("%2")))
            result = args.last();
        const ToolRun run = RunTool(program, args);
        QVERIFY2(run.status == 0, run.err + run.out);
    }
    const QByteArray theirs = ReadFile(result);
    // Each tool must return the texts at export of all units, in order, as they were written.
    QCOMPARE(ExportedTexts(theirs), ExportedTexts(exported));

    // The translator changed Pressure and Size; the document changed Size and Width meanwhile.
    QByteArray edited = theirs;
    // Each pair is replaced once for each format's form, and only the form of the tool's output
    // format matches.
    for (const QByteArray &from : {QByteArray(">Druck<"), QByteArray("msgstr \"Druck\""),
                                   QByteArray(">Gr\xC3\xB6\xC3\x9F" "e<"), QByteArray("msgstr \"Gr\xC3\xB6\xC3\x9F" "e\"")})
        edited.replace(from, QByteArray(from).replace("Druck", "Kraft").replace("Gr\xC3\xB6\xC3\x9F" "e", "Ma\xC3\x9F"));
    // Width and Size change in the document after the export. Width is left alone by the
    // translator, and Size is edited on both sides.
    document.itemAt(7)->setNewText("Breite!");
    document.itemAt(8)->setNewText("Format");
    const ImportPlan plan = planImport(document, edited);
    QVERIFY2(!plan.problem, plan.problem ? plan.problem->reason.c_str() : "");
    QVERIFY(plan.refused.empty());
    QCOMPARE(plan.accepted.size(), std::size_t{1});
    QCOMPARE(plan.accepted[0].text, std::string("Kraft"));
    // Width's text at export came back exactly: the file still has it, so the newer text stays.
    QStringList conflicts;
    for (const ConflictingUnit &each : plan.conflicts)
        conflicts << each.documentText + QStringLiteral(" / ") + each.fileText;
    // Size is the only conflict: the document holds Format and the file Maß. Pressure is the only
    // accepted text.
    QCOMPARE(conflicts, QStringList{QStringLiteral("Format / Ma\u00DF")});
}
