// XLIFF and PO out and back in, the refusals of an import, the comparison of two files, and
// the translators' own tools reading what we write.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "document/compare.h"
#include "document/po.h"
#include "document/text_import.h"
#include "document/xliff.h"
#include "test_support.h"

namespace {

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
    auto document = Document::fromRecords(
        "MD100",
        {MenuGroup{"Tool", 4}, Item(16, "Pressure", "Druck"), Item(8, "Offset", "Offset", "Versatz"),
         Item(10, "Speed", "Speed"), Item(0, "", ""), MenuGroup{"Media \"A\\B\"", 3},
         Item(12, "Width  ", "Breite  "), Item(12, "Size", "Gr\xF6\xDF" "e"), Item(14, "Say \"hi\"", "Sag \\\"hallo\"")});
    if (!document)
        qFatal("bad fixture");
    return *document;
}

QByteArray Export(const Document &document, bool xliff)
{
    const ExportResult result = xliff ? composeXliff(document, QStringLiteral("menu.cmf"))
                                      : composePo(document, QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC));
    if (!result.ok())
        qFatal("export failed: %s", qPrintable(result.error));
    return result.data;
}

// The bytes every item would be written with, in order.
QList<QByteArray> TextsToSend(const Document &document)
{
    QList<QByteArray> texts;
    for (const ExchangeItem &each : exchangeItems(document))
        texts << QByteArray::fromStdString(std::string(each.item->textToSend()));
    return texts;
}

void Apply(Document &document, const ImportPlan &plan)
{
    for (const ImportedText &each : plan.accepted)
        document.itemAt(each.node)->setNewText(each.text);
}

// A program of a translator's tool chain; empty when it is not installed.
QString Tool(const QString &name)
{
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty())
        return found;
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/lib/qt6/bin")});
}

struct ToolRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun RunTool(const QString &program, const QStringList &args, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        qFatal("%s did not finish", qPrintable(program));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

} // namespace

#define REQUIRE_TOOL(var, name)                                                                              \
    const QString var = Tool(QStringLiteral(name));                                                          \
    if (var.isEmpty())                                                                                       \
        QSKIP(name " is not installed (scripts/setup installs it)");

class TestExchange final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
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
    void controlBytesAreNotExported();
    void compare_data();
    void compare();

    void msgfmtAcceptsOurPo();
    void lconvertReadsOurFilesWithoutWarnings_data();
    void lconvertReadsOurFilesWithoutWarnings();
    void poEditedByMsgfilterComesBack();
    void poRewrittenByLconvertComesBack();
    void translateToolkitReadsOurFiles();

private:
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
    Document document = ExchangeFixture();
    const auto before = TextsToSend(document);
    const ImportPlan plan = planImport(document, Export(document, xliff));
    QVERIFY(!plan.problem);
    QCOMPARE(plan.isXliff, xliff);
    QVERIFY(plan.accepted.empty());
    QVERIFY(plan.refused.empty());
    // Every unit that carries a translation found its item's text in place.
    QCOMPARE(plan.unchanged, xliff ? 6 : 5);
    Apply(document, plan);
    QCOMPARE(TextsToSend(document), before);
    QCOMPARE(importSummary(plan), QStringLiteral("0 texts imported."));
}

void TestExchange::xliffCarriesLimitsAndStates()
{
    const QByteArray xliff = Export(ExchangeFixture(), true);
    QVERIFY2(xliff.contains("<xliff xmlns=\"urn:oasis:names:tc:xliff:document:1.2\" version=\"1.2\">"), xliff);
    QVERIFY(xliff.contains("<file original=\"menu.cmf\" source-language=\"en\" datatype=\"plaintext\">"));
    QVERIFY(xliff.contains("<note>Revision: MD100</note>"));
    QVERIFY(xliff.contains("<group id=\"g2\" resname=\"Media &quot;A\\B&quot;\">"));
    QVERIFY(xliff.contains("<trans-unit id=\"g1.i2\" resname=\"Offset\" maxwidth=\"8\" size-unit=\"byte\" "
                           "xml:space=\"preserve\">\n"
                           "          <source>Offset</source>\n"
                           "          <target state=\"translated\">Versatz</target>"));
    QVERIFY(xliff.contains("<target state=\"needs-translation\">Speed</target>"));
    QVERIFY(xliff.contains("<trans-unit id=\"g1.i4\" resname=\"\" maxwidth=\"0\" size-unit=\"byte\" "
                           "xml:space=\"preserve\" translate=\"no\">"));
    QVERIFY(xliff.contains("<target state=\"translated\">Breite  </target>"));
    QVERIFY(xliff.contains("<target state=\"translated\">Gr\xC3\xB6\xC3\x9F" "e</target>"));
}

void TestExchange::poIsTheAgreedText()
{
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
                        "\"Content-Transfer-Encoding: 8bit\\n\"\n\n"
                        "#. Group: Tool. At most 16 bytes on the cutter's display.\n"
                        "msgctxt \"g1.i1\"\nmsgid \"Pressure\"\nmsgstr \"Druck\"\n\n"
                        "#. Group: Tool. At most 8 bytes on the cutter's display.\n"
                        "msgctxt \"g1.i2\"\nmsgid \"Offset\"\nmsgstr \"Versatz\"\n\n"
                        "#. Group: Media. At most 12 bytes on the cutter's display.\n"
                        "msgctxt \"g2.i1\"\nmsgid \"Width\"\nmsgstr \"Breite\"\n\n"));
    // Quotes and backslashes are escaped, Latin-1 bytes are UTF-8, the untranslated item has an
    // empty msgstr and the item without room is left out.
    const QByteArray po = Export(ExchangeFixture(), false);
    QVERIFY(po.contains("msgctxt \"g1.i3\"\nmsgid \"Speed\"\nmsgstr \"\"\n"));
    QVERIFY(!po.contains("g1.i4"));
    QVERIFY(po.contains("#. Group: Media \"A\\B\". At most 14 bytes"));
    QVERIFY(po.contains("msgid \"Say \\\"hi\\\"\"\nmsgstr \"Sag \\\\\\\"hallo\\\"\"\n"));
    QVERIFY(po.contains("msgstr \"Gr\xC3\xB6\xC3\x9F" "e\"\n"));
}

void TestExchange::importTakesEditedTexts_data()
{
    QTest::addColumn<bool>("xliff");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("node");
    QTest::addColumn<QByteArray>("text");

    // Speed is node 4: Tool 1, Pressure 2, Offset 3.
    QTest::newRow("XLIFF, a first translation")
        << true << QByteArray("<target state=\"needs-translation\">Speed</target>")
        << QByteArray("<target state=\"translated\">Tempo</target>") << 4 << QByteArray("Tempo");
    QTest::newRow("XLIFF, a target without state")
        << true << QByteArray("<target state=\"needs-translation\">Speed</target>")
        << QByteArray("<target>Schnell</target>") << 4 << QByteArray("Schnell");
    QTest::newRow("XLIFF, Latin-1 and an entity") << true << QByteArray(">Druck<")
                                                  << QByteArray(">Dr&#252;ck &amp; &lt;<") << 2
                                                  << QByteArray("Dr\xFC" "ck & <");
    QTest::newRow("PO, a first translation")
        << false << QByteArray("msgid \"Speed\"\nmsgstr \"\"") << QByteArray("msgid \"Speed\"\nmsgstr \"Tempo\"") << 4
        << QByteArray("Tempo");
    QTest::newRow("PO, exactly the maximum length")
        << false << QByteArray("msgstr \"Versatz\"") << QByteArray("msgstr \"Versatz!\"") << 3
        << QByteArray("Versatz!");
    QTest::newRow("PO, over several lines") << false << QByteArray("msgstr \"Druck\"")
                                            << QByteArray("msgstr \"\"\n\"An\"\n\"pressdruck\"") << 2
                                            << QByteArray("Anpressdruck");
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
    QVERIFY2(file.contains(from), file);
    file.replace(from, to);
    const ImportPlan plan = planImport(document, file);
    QVERIFY(!plan.problem);
    QVERIFY(plan.refused.empty());
    QCOMPARE(plan.accepted.size(), std::size_t{1});
    QCOMPARE(plan.accepted[0].node, node);
    QCOMPARE(QByteArray::fromStdString(plan.accepted[0].text), text);
    QCOMPARE(importSummary(plan), QStringLiteral("1 text imported."));
}

void TestExchange::refusals_data()
{
    QTest::addColumn<bool>("xliff");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("summary");

    const QString tooLong = QStringLiteral("1 too long");
    QTest::newRow("XLIFF, one byte too long") << true << QByteArray(">Versatz<") << QByteArray(">Versatz!!<")
                                              << QStringLiteral("g1.i2: too long (9 bytes, at most 8)") << tooLong;
    QTest::newRow("PO, one byte too long") << false << QByteArray("\"Versatz\"") << QByteArray("\"Versatz!!\"")
                                           << QStringLiteral("g1.i2: too long (9 bytes, at most 8)") << tooLong;
    QTest::newRow("PO, a Latin-1 letter counts one byte, not two")
        << false << QByteArray("\"Versatz\"") << QByteArray("\"Vers\xC3\xA4tzen\"")
        << QStringLiteral("g1.i2: too long (9 bytes, at most 8)") << tooLong;
    QTest::newRow("XLIFF, '>'") << true << QByteArray(">Druck<") << QByteArray(">Dr&gt;ck<")
                                << QStringLiteral("g1.i1: with '>' (\"Dr>ck\")") << QStringLiteral("1 with '>'");
    QTest::newRow("PO, '>'") << false << QByteArray("\"Druck\"") << QByteArray("\"Dr>ck\"")
                             << QStringLiteral("g1.i1: with '>' (\"Dr>ck\")") << QStringLiteral("1 with '>'");
    QTest::newRow("PO, the euro sign") << false << QByteArray("\"Druck\"") << QByteArray("\"Druck \xE2\x82\xAC\"")
                                       << QStringLiteral("g1.i1: with a character outside Latin-1 (U+20AC)")
                                       << QStringLiteral("1 with a character outside Latin-1");
    QTest::newRow("XLIFF, a tab") << true << QByteArray(">Druck<") << QByteArray(">Dr&#9;ck<")
                                  << QStringLiteral("g1.i1: with a character outside Latin-1 (U+0009)")
                                  << QStringLiteral("1 with a character outside Latin-1");
    QTest::newRow("XLIFF, another revision")
        << true << QByteArray("<source>Pressure</source>\n          <target state=\"translated\">Druck")
        << QByteArray("<source>Force</source>\n          <target state=\"translated\">Kraft")
        << QStringLiteral("g1.i1: of another English text (the file has \"Force\")")
        << QStringLiteral("1 of another English text");
    QTest::newRow("PO, another revision") << false << QByteArray("msgid \"Pressure\"\nmsgstr \"Druck\"")
                                          << QByteArray("msgid \"Force\"\nmsgstr \"Kraft\"")
                                          << QStringLiteral("g1.i1: of another English text (the file has \"Force\")")
                                          << QStringLiteral("1 of another English text");
    QTest::newRow("PO, fuzzy") << false << QByteArray("msgctxt \"g1.i1\"\nmsgid \"Pressure\"\nmsgstr \"Druck\"")
                               << QByteArray("#, fuzzy\nmsgctxt \"g1.i1\"\nmsgid \"Pressure\"\nmsgstr \"Kraft\"")
                               << QStringLiteral("g1.i1: not marked as translated")
                               << QStringLiteral("1 not marked as translated");
    QTest::newRow("XLIFF, still to be reviewed")
        << true << QByteArray("state=\"translated\">Druck") << QByteArray("state=\"needs-review-translation\">Kraft")
        << QStringLiteral("g1.i1: not marked as translated") << QStringLiteral("1 not marked as translated");
    QTest::newRow("PO, an id no item has") << false << QByteArray("msgctxt \"g1.i1\"") << QByteArray("msgctxt \"g9.i1\"")
                                           << QStringLiteral("g9.i1: with an id no item has")
                                           << QStringLiteral("1 with an id no item has");
    QTest::newRow("PO, an id with a sign") << false << QByteArray("msgctxt \"g1.i2\"") << QByteArray("msgctxt \"g1.i-1\"")
                                           << QStringLiteral("g1.i-1: with an id no item has")
                                           << QStringLiteral("1 with an id no item has");
    QTest::newRow("XLIFF, a group with a sign") << true << QByteArray("id=\"g1.i1\"") << QByteArray("id=\"g+1.i1\"")
                                                << QStringLiteral("g+1.i1: with an id no item has")
                                                << QStringLiteral("1 with an id no item has");
    QTest::newRow("XLIFF, an id given twice") << true << QByteArray("id=\"g1.i2\"") << QByteArray("id=\"g1.i1\"")
                                              << QStringLiteral("g1.i1: given twice")
                                              << QStringLiteral("1 given twice");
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
    QVERIFY2(plan.refused[0].line + 3 >= changedLine && plan.refused[0].line <= changedLine + 1,
             qPrintable(QString::number(plan.refused[0].line)));
    QCOMPARE(importSummary(plan), QStringLiteral("0 texts imported, 1 refused: ") + summary);
}

void TestExchange::unreadableFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");  // "LINE: reason"

    const QByteArray xliff = Export(ExchangeFixture(), true);
    const QByteArray po = Export(ExchangeFixture(), false);
    QTest::newRow("XLIFF cut short") << xliff.left(xliff.size() / 2)
                                     << QStringLiteral("%1: Premature end of document.").arg(xliff.left(xliff.size() / 2).count('\n') + 1);
    QTest::newRow("XLIFF with a stray tag") << QByteArray(xliff).replace("</source>", "</sauce>")
                                            << QStringLiteral("10: Opening and ending tag mismatch.");
    QTest::newRow("XML that is not XLIFF") << QByteArray("<?xml version=\"1.0\"?>\n<ts version=\"2.1\"/>\n")
                                           << QStringLiteral("2: this is not an XLIFF 1.2 file (its root is not "
                                                             "<xliff> of urn:oasis:names:tc:xliff:document:1.2)");
    QTest::newRow("a DOCTYPE that declares entities")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE xliff [\n<!ENTITY a \"aaaaaaaaaa\">\n"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n]>\n") + xliff.mid(xliff.indexOf("<xliff"))
        << QStringLiteral("5: the DOCTYPE declares entities, which an XLIFF file does not need");
    QTest::newRow("PO with an unclosed string") << QByteArray(po).replace("msgstr \"Druck\"", "msgstr \"Druck")
                                                << QStringLiteral("16: a string must be in double quotes");
    QTest::newRow("PO with a bad keyword") << QByteArray(po).replace("msgstr \"Druck\"", "msgstring \"Druck\"")
                                           << QStringLiteral("16: \"msgstring\" is not a PO keyword");
    QTest::newRow("PO with plural forms")
        << QByteArray(po).replace("msgstr \"Druck\"", "msgid_plural \"Pressures\"\nmsgstr[0] \"Druck\"")
        << QStringLiteral("14: plural forms have no place in menu texts");
    QTest::newRow("a custom menu file") << WorkedExampleFile()
                                        << QStringLiteral("1: \"2\" is not a PO keyword");
    QTest::newRow("PO in an unknown charset") << QByteArray(po).replace("charset=UTF-8", "charset=KLINGON")
                                              << QStringLiteral("2: the charset \"KLINGON\" is not known");
}

void TestExchange::unreadableFilesChangeNothing()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    // A broken file gives a problem and no unit at all, so nothing of it can be applied.
    const ImportPlan plan = planImport(ExchangeFixture(), file);
    QVERIFY(plan.problem);
    QCOMPARE(QStringLiteral("%1: %2").arg(plan.problem->line).arg(QString::fromStdString(plan.problem->reason)),
             problem);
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
    const ImportPlan plan = planImport(document, po);
    QVERIFY(!plan.problem);
    QCOMPARE(plan.accepted.size(), std::size_t{2});
    QCOMPARE(plan.accepted[0].node, 2);
    QCOMPARE(plan.accepted[0].text, std::string("Druck \"\\"));
    QCOMPARE(plan.accepted[1].node, 4);
    QCOMPARE(plan.accepted[1].text, std::string("Tempo\xE4"));
    QCOMPARE(plan.refused.size(), std::size_t{1});
    QCOMPARE(describeRefusal(plan.refused[0]), QStringLiteral("g2.i1: not marked as translated"));
    QCOMPARE(plan.refused[0].line, std::size_t{25});
}

void TestExchange::controlBytesAreNotExported()
{
    auto document = Document::fromRecords("MD100", {MenuGroup{"Tool", 1}, Item(16, "Pressure", "Dr\tck")});
    QVERIFY(document);
    for (const ExportResult &result :
         {composeXliff(*document, QStringLiteral("x.cmf")), composePo(*document, QDateTime::currentDateTimeUtc())}) {
        QVERIFY(!result.ok());
        QVERIFY(result.data.isEmpty());
        QCOMPARE(result.error,
                 QStringLiteral("g1.i1: the translation holds the control byte 0x09, which the file cannot carry"));
    }
}

void TestExchange::compare_data()
{
    // The newer file is the worked example with these replacements (from, to, from, to, ...),
    // each made in both blocks where it occurs.
    QTest::addColumn<QByteArrayList>("edits");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("identical") << QByteArrayList() << QStringList();
    QTest::newRow("item added") << QByteArrayList{"  2 \"Tool\"", "  3 \"Tool\"", "\r\n\r\n  1 \"Media\"",
                                                  "\r\n  6 \"Speed\"\r\n\r\n  1 \"Media\""}
                                << QStringList{"item added: \"Tool\" item 3 \"Speed\""};
    QTest::newRow("item removed")
        << QByteArrayList{"  2 \"Tool\"", "  1 \"Tool\"", "  8 \"Offset\"\r\n", "", "  8 \"Versatz\"\r\n", ""}
        << QStringList{"item removed: \"Tool\" item 2 \"Offset\""};
    QTest::newRow("renamed") << QByteArrayList{"\"Pressure\"", "\"Force\""}
                             << QStringList{"renamed: \"Tool\" item 1 \"Pressure\" -> \"Force\""};
    QTest::newRow("length changed") << QByteArrayList{" 12 \"", " 10 \""}
                                    << QStringList{"length changed: \"Media\" item 1 \"Width\" 12 -> 10"};
    QTest::newRow("text changed") << QByteArrayList{"\"Breite\"", "\"Weite\""}
                                  << QStringList{"text changed: \"Media\" item 1 \"Width\" \"Breite\" -> \"Weite\""};
    QTest::newRow("renamed, longer and translated anew")
        << QByteArrayList{" 16 \"Pressure\"", " 20 \"Force\"", " 16 \"Druck\"", " 20 \"Kraft\""}
        << QStringList{"renamed: \"Tool\" item 1 \"Pressure\" -> \"Force\"",
                       "length changed: \"Tool\" item 1 \"Pressure\" 16 -> 20",
                       "text changed: \"Tool\" item 1 \"Pressure\" \"Druck\" -> \"Kraft\""};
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
    for (qsizetype k = 0; k + 1 < edits.size(); k += 2) {
        QVERIFY(newerFile.contains(edits[k]));
        newerFile.replace(edits[k], edits[k + 1]);
    }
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

void TestExchange::msgfmtAcceptsOurPo()
{
    REQUIRE_TOOL(msgfmt, "msgfmt");
    WriteFile(path("menu.po"), Export(ExchangeFixture(), false));
    const ToolRun run = RunTool(msgfmt, {"--check", "--statistics", "-o", path("menu.mo"), path("menu.po")});
    QVERIFY2(run.status == 0, run.err);
    // Pressure, Offset, Width, Size and Say are translated; Speed is not.
    QCOMPARE(run.err, QByteArray("5 translated messages, 1 untranslated message.\n"));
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
    const ToolRun run = RunTool(lconvert, {"-i", in, "-o", path("menu.ts")});
    QVERIFY2(run.status == 0, run.err);
    QCOMPARE(run.err, QByteArray());
    const QByteArray ts = ReadFile(path("menu.ts"));
    // What Qt Linguist shows the translator: the texts with their ids.
    QVERIFY2(ts.contains("<source>Pressure</source>"), ts);
    QVERIFY2(ts.contains("Druck"), ts);
    QVERIFY2(ts.contains("Sag \\&quot;hallo&quot;") || ts.contains("Sag \\\"hallo\""), ts);
}

void TestExchange::poEditedByMsgfilterComesBack()
{
    REQUIRE_TOOL(msgfilter, "msgfilter");
    Document document = ExchangeFixture();
    WriteFile(path("menu.po"), Export(document, false));
    // A translator's batch edit: every translation in capitals.
    const ToolRun run = RunTool(msgfilter, {"--keep-header", "-i", path("menu.po"), "-o", path("edited.po"), "tr",
                                            "a-z", "A-Z"});
    QVERIFY2(run.status == 0, run.err);
    const ImportPlan plan = planImport(document, ReadFile(path("edited.po")));
    QVERIFY(!plan.problem);
    QVERIFY(plan.refused.empty());
    Apply(document, plan);
    QCOMPARE(TextsToSend(document), (QList<QByteArray>{"DRUCK", "VERSATZ", "Speed", "", "BREITE  ", "GR\xF6\xDF" "E",
                                                       "SAG \\\"HALLO\""}));
}

void TestExchange::poRewrittenByLconvertComesBack()
{
    REQUIRE_TOOL(lconvert, "lconvert");
    Document document = ExchangeFixture();
    QByteArray po = Export(document, false);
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
    QCOMPARE(plan.unchanged, 5);
}

void TestExchange::translateToolkitReadsOurFiles()
{
    REQUIRE_TOOL(po2xliff, "po2xliff");
    REQUIRE_TOOL(xliff2po, "xliff2po");
    Document document = ExchangeFixture();
    WriteFile(path("menu.po"), Export(document, false));
    WriteFile(path("menu.xlf"), Export(document, true));
    ToolRun run = RunTool(po2xliff, {"--progress=none", path("menu.po"), path("from-po.xlf")});
    QVERIFY2(run.status == 0, run.err + run.out);
    QVERIFY2(run.err.isEmpty(), run.err);
    run = RunTool(xliff2po, {"--progress=none", path("menu.xlf"), path("from-xlf.po")});
    QVERIFY2(run.status == 0, run.err + run.out);
    QVERIFY2(run.err.isEmpty(), run.err);
    // Both carry our ids and texts; what they made reads back as the same translations.
    const QByteArray fromPo = ReadFile(path("from-po.xlf"));
    QVERIFY2(fromPo.contains("Versatz"), fromPo);
    const ImportPlan plan = planImport(document, ReadFile(path("from-xlf.po")));
    QVERIFY2(!plan.problem, plan.problem ? plan.problem->reason.c_str() : "");
    QVERIFY(plan.accepted.empty());
}

QTEST_GUILESS_MAIN(TestExchange)
#include "tst_exchange.moc"
