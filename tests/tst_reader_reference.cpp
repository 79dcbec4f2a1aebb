// The fast reader and writers of language texts against the plain first ones they replaced
// (reference_build.cpp): the same document or the same error for every input, the same bytes out.

#include <QDir>
#include <QTest>

#include "../bench/generated_document.h"
#include "document/custom_menu_file.h"
#include "document/cut_file.h"
#include "reference_build.h"
#include "test_support.h"

namespace {

// Returns a view of the bytes without copying them, so it is valid only while `bytes` lives; every
// caller passes an array that outlives the call to CompareWithReference.
std::string_view View(const QByteArray &bytes)
{
    // The length is passed explicitly, so embedded NUL bytes stay in the view; several rows and
    // the byte mutations depend on this.
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Both readers on `text`, with and without typed texts; both writers on what builds.
void CompareWithReference(std::string_view text)
{
    // Each input is read twice, so a disagreement that appears only when typed texts are
    // initialised is still caught.
    for (const bool initNewField : {false, true}) {
        const BuildResult built = buildDocument(text, initNewField);
        const BuildResult expected = reference::buildDocument(text, initNewField);
        // Comparing descriptions covers both outcomes in one check: the built document when
        // reading succeeds, and the error when it fails.
        QCOMPARE(reference::describe(built), reference::describe(expected));
        // QCOMPARE returns from this helper on a mismatch, so the writers below run only after the
        // two descriptions agreed.
        if (!built.document)
            continue;
        // Both writers' outputs must match the reference byte for byte, so line ends and spacing
        // count.
        QCOMPARE(composeCustomFile(*built.document), reference::composeCustomFile(*expected.document));
        QCOMPARE(composeCutFile(*built.document), reference::composeCutFile(*expected.document));
    }
}

// Collects the contents of every .cmf and .txt file in the test-data folder and the fuzz corpus; a
// folder that does not exist adds nothing.
QByteArrayList Fixtures()
{
    QByteArrayList files;
    for (const QString &folder : {QStringLiteral(TESSARO_TEST_DATA), QStringLiteral(TESSARO_FUZZ_CORPUS)}) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({"*.cmf", "*.txt"}, QDir::Files))
            files << ReadFile(dir.filePath(name));
    }
    return files;
}

} // namespace

// QTest runs the private slots in declaration order, feeding trickyTexts one row at a time from
// trickyTexts_data.
class TestReaderReference final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trickyTexts_data();
    void trickyTexts();
    void everyFixtureAndEachOfItsBytesChanged();
    void generatedDocument();
};

void TestReaderReference::trickyTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray valid = WorkedExampleFile();
    // Everything after the first line end of the worked example; the megabyte row puts its own
    // first line before it.
    const QByteArray rest = valid.mid(valid.indexOf("\r\n") + 2);
    QTest::newRow("worked example") << valid;
    QTest::newRow("LF only") << QByteArray(valid).replace("\r\n", "\n");
    QTest::newRow("CR only") << QByteArray(valid).replace("\r\n", "\r");
    QTest::newRow("LF CR") << QByteArray(valid).replace("\r\n", "\n\r");
    // Mixes line ends: a quote followed by CRLF is left with only LF, and an empty line becomes CR
    // followed by CRLF.
    QTest::newRow("mixed line ends") << QByteArray(valid).replace("\"\r\n", "\"\n").replace("\r\n\r\n", "\r\r\n");
    QTest::newRow("no line end at the very end") << valid.chopped(2);
    // Keeps everything through the last '>', so the file ends right at the separator, without its
    // line end or revision.
    QTest::newRow("no revision") << valid.left(valid.lastIndexOf(">") + 1);
    QTest::newRow("NUL in the custom block") << valid.left(110) + QByteArray(1, '\0') + valid.mid(110);
    // Drops the last four bytes (two revision characters and CRLF) and appends NUL, "00" and CRLF,
    // so the file grows by one byte.
    QTest::newRow("NUL in the revision") << valid.chopped(4) + QByteArray(1, '\0') + "00\r\n";
    QTest::newRow("> inside a text") << QByteArray(valid).replace("Pressure", "Pres>sure");
    QTest::newRow("> at a line's end") << QByteArray(valid).replace("\r\n>\r\n", "\r\n  x>\r\n");
    QTest::newRow("separator with blanks") << QByteArray(valid).replace("\r\n>\r\n", "\r\n \t> \r\n");
    QTest::newRow("blank lines of blanks") << QByteArray(valid).replace("\r\n\r\n", "\r\n \t \r\n");
    QTest::newRow("tabs and control bytes around lines") << QByteArray(valid).replace("\r\n  ", "\r\n\t\x01 ");
    QTest::newRow("plus signs") << QByteArray(valid).replace("  2 \"Tool\"", " +2 \"Tool\"");
    QTest::newRow("plus minus") << QByteArray(valid).replace("  2 \"Tool\"", "+-2 \"Tool\"");
    QTest::newRow("leading zeros") << QByteArray(valid).replace(" 16 \"", "0016 \"");
    // 99999999999 is larger than both 2^31−1 and 2^32; the next rows probe each end of the 32-bit
    // range and one step past it.
    QTest::newRow("count beyond 32 bits") << QByteArray(valid).replace("  2 \"Tool\"", "99999999999 \"Tool\"");
    QTest::newRow("lowest 32-bit number") << QByteArray(valid).replace(" 16 \"Pressure", "-2147483648 \"Pressure");
    QTest::newRow("highest 32-bit number") << QByteArray(valid).replace(" 16 \"Pressure", "2147483647 \"Pressure");
    QTest::newRow("one beyond it") << QByteArray(valid).replace(" 16 \"Pressure", "2147483648 \"Pressure");
    QTest::newRow("one below the lowest") << QByteArray(valid).replace(" 16 \"Pressure", "-2147483649 \"Pressure");
    QTest::newRow("minus zero") << QByteArray(valid).replace(" 16 \"Pressure", "-0 \"Pressure");
    QTest::newRow("a lone minus") << QByteArray(valid).replace(" 16 \"Pressure", "- \"Pressure");
    QTest::newRow("a lone plus") << QByteArray(valid).replace(" 16 \"Pressure", "+ \"Pressure");
    QTest::newRow("minus plus") << QByteArray(valid).replace(" 16 \"Pressure", "-+16 \"Pressure");
    QTest::newRow("two minus") << QByteArray(valid).replace(" 16 \"Pressure", "--16 \"Pressure");
    QTest::newRow("digits and a letter") << QByteArray(valid).replace(" 16 \"Pressure", " 16a \"Pressure");
    QTest::newRow("negative count") << QByteArray(valid).replace("  1 \"Media\"", " -5 \"Media\"");
    QTest::newRow("no space") << QByteArray(valid).replace(" 16 \"Pressure\"", "16\"Pressure\"");
    QTest::newRow("two spaces") << QByteArray(valid).replace(" 16 \"Pressure\"", "16  \"Pressure\"");
    QTest::newRow("no quotes") << QByteArray(valid).replace("\"Druck\"", "Druck");
    QTest::newRow("one byte text") << QByteArray(valid).replace("\"Druck\"", "\"");
    QTest::newRow("text longer than its maximum") << QByteArray(valid).replace("\"Druck\"", "\"Druckluftbremse\"");
    QTest::newRow("maximum length 0") << QByteArray(valid).replace(" 16 \"", "  0 \"");
    QTest::newRow("negative maximum length") << QByteArray(valid).replace(" 16 \"", " -3 \"");
    QTest::newRow("custom maximum differs") << QByteArray(valid).replace(" 16 \"Druck", " 15 \"Druck");
    QTest::newRow("custom count differs") << QByteArray(valid).replace("  2 \"Tool\"\r\n 16 \"Druck",
                                                                       "  3 \"Tool\"\r\n 16 \"Druck");
    QTest::newRow("custom block longer") << valid.left(valid.lastIndexOf("\r\n>")) + "1 \"X\"\r\n1 \"y\"\r\n\r\n\r\n>\r\nMD1\r\n";
    QTest::newRow("custom block shorter") << valid.left(valid.indexOf(">\r\n") + 3) + "  2 \"Tool\"\r\n 16 \"a\"\r\n  8 \"b\"\r\n\r\n\r\n>\r\nMD\r\n";
    QTest::newRow("group where an item is") << QByteArray(valid).replace(" 12 \"Breite\"", "  0 \"G\"");
    QTest::newRow("English block invalid, custom missing") << QByteArray("1 \"A\"\r\n\r\n\r\n>\r\n");
    QTest::newRow("only separators") << QByteArray(">\r\n>\r\nX\r\n");
    QTest::newRow("empty blocks") << QByteArray("\r\n>\r\n\r\n>\r\nR\r\n");
    QTest::newRow("no closing empty line") << QByteArray("1 \"A\"\r\n1 \"a\"\r\n>\r\n1 \"A\"\r\n1 \"a\"\r\n>\r\nR");
    QTest::newRow("revision after blank lines") << valid.left(valid.lastIndexOf("MD")) + " \r\n\t\r\n  MD7  ";
    // The explicit length keeps the bytes after the embedded NUL; 10 also includes the literal's
    // closing NUL.
    QTest::newRow("binary") << QByteArray("\x80\xff\x00\x01>\r\n\xfe>", 10);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a line of a megabyte") << "1 \"" + QByteArray(1024 * 1024, 'n') + "\"\r\n" + rest;
    // A maximum of 99999 with a 5000-byte text checks long texts that stay within their limit.
    QTest::newRow("a long text that fits") << QByteArray(valid).replace(" 16 \"Pressure\"", "99999 \"" + QByteArray(5000, 'p') + "\"");
}

void TestReaderReference::trickyTexts()
{
    QFETCH(QByteArray, text);
    CompareWithReference(View(text));
}

// Each byte of every fixture deleted, and replaced by each of the bytes the reader looks at.
void TestReaderReference::everyFixtureAndEachOfItsBytesChanged()
{
    // The explicit length 11 keeps the final NUL in the list; without it the constructor would
    // stop before that byte.
    const QByteArray special("\r\n >\"\t+-0x\0", 11);
    for (const QByteArray &fixture : Fixtures()) {
        CompareWithReference(View(fixture));
        // Only the first 600 positions are mutated, one deletion plus 11 replacements each, so a
        // fixture costs at most 7200 comparisons.
        for (qsizetype at = 0; at < std::min<qsizetype>(fixture.size(), 600); ++at) {
            CompareWithReference(View(QByteArray(fixture).remove(at, 1)));
            for (const char byte : special) {
                QByteArray changed = fixture;
                // Where the fixture already holds that byte, the input is the unchanged fixture,
                // which is harmless.
                changed[at] = byte;
                CompareWithReference(View(changed));
            }
            // A failing QCOMPARE ends only CompareWithReference, so without this check the loops
            // would keep going and flood the log after the first mismatch.
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void TestReaderReference::generatedDocument()
{
    for (const int displayWidth : {24, 50}) {
        // Two display widths give differently shaped documents, each generated with the same count
        // of 20'000.
        const std::string text = GenerateCustomMenuFile(20'000, displayWidth);
        CompareWithReference(text);
        // Cutting at half the size usually ends mid-line, so both readers must give the same
        // document or error for a truncated file.
        CompareWithReference(text.substr(0, text.size() / 2));
    }
}

// Builds a main that needs no GUI; including the moc file is required because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestReaderReference)
#include "tst_reader_reference.moc"
