/*
 * Checks how a document becomes the custom-language block, how the cut file is built from a fixed
 * header plus that block, how that file is written to disk, and how the revision line is taken
 * from a QUERY. reply. The block and cut-file tests spell out every expected byte, so a change in
 * padding, quoting or line ends fails them. The disk tests compare each written file with the
 * header plus the joined block lines. The revision rows each pair a raw reply with the exact
 * string revisionLineOf must return.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "document/cut_file.h"
#include "document/revision.h"

namespace {

// Covers each way an item's text is chosen: a new text wins over a custom text, a custom text
// alone is sent, and an emptied custom text sends empty quotes. The last item has a number wider
// than the padded field and a text with inner quotes and a high byte, which blockLinesAsSent
// expects to be sent unchanged.
Document TwoGroups()
{
    MenuItem typed(16, "Pressure");
    typed.setCustomText("Druck");
    typed.setNewText("Pression");
    MenuItem untouched(8, "Offset");
    untouched.setCustomText("Versatz");
    MenuItem emptied(5, "Width");
    emptied.setCustomText("");
    MenuItem wide(1234, "x");
    wide.setCustomText("say \"hi\"\xfe");
    auto document = Document::fromRecords("MD100", {MenuGroup{"Tool", 2}, typed, untouched,
                                                    MenuGroup{"Media", 2}, emptied, wide});
    // Every test that uses the fixture depends on it, so a refusal from fromRecords stops the
    // whole run.
    if (!document)
        qFatal("bad fixture");
    return *document;
}

// Nothing goes between the lines, since each block line already ends with its own CR LF.
QByteArray Joined(const std::vector<std::string> &lines)
{
    QByteArray out;
    for (const std::string &line : lines)
        out += QByteArray::fromStdString(line);
    return out;
}

} // namespace

class TestCutFileAndRevision final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void blockLinesAsSent();
    void oneGroupCutFile();
    void cutFileIsTheSameForEveryExtension();
    void cutFileNotWrittenOnFailure();
    void revisionLines_data();
    void revisionLines();
};

void TestCutFileAndRevision::blockLinesAsSent()
{
    const std::vector<std::string> lines = customLanguageBlockLines(TwoGroups());
    // Each node is its own line; the blank line before the second group is sent on its own.
    const std::vector<std::string> expected = {
        "  2 \"Tool\"\r\n",
        " 16 \"Pression\"\r\n",     // the typed text
        "  8 \"Versatz\"\r\n",      // no typed text: the custom text
        "\r\n",
        "  2 \"Media\"\r\n",
        "  5 \"\"\r\n",             // both empty
        "1234 \"say \"hi\"\xfe\"\r\n",
    };
    QCOMPARE(lines, expected);
}

void TestCutFileAndRevision::oneGroupCutFile()
{
    MenuItem a(4, "ab");
    MenuItem b(4, "cd");
    b.setNewText("xy");
    const auto document = Document::fromRecords("MD1", {MenuGroup{"G", 2}, a, b});
    QVERIFY(document);
    const std::string bytes = composeCutFile(*document);
    // The 45 bytes are the three header lines at the start of the expected file below: 6 + 22 +
    // 17, each count including its CR LF.
    QCOMPARE(kCutFileHeader.size(), std::size_t{45});
    // With a single group, no blank line comes before it. Item b is sent with its new text "xy",
    // while a, which has none, keeps "ab". The number 4 is padded to three columns.
    QCOMPARE(QByteArray::fromStdString(bytes),
             QByteArray("\x1b;@:\r\nSET LANGUAGE CUSTOM.\r\nWRITE_LANGUAGE.\r\n"
                        "  2 \"G\"\r\n  4 \"ab\"\r\n  4 \"xy\"\r\n"));
    // A root alone gives the header alone.
    QCOMPARE(composeCutFile(Document()), std::string(kCutFileHeader));
}

void TestCutFileAndRevision::cutFileIsTheSameForEveryExtension()
{
    QTemporaryDir dir;
    const Document document = TwoGroups();
    const QByteArray expected = QByteArray::fromStdString(std::string(kCutFileHeader)) +
                                Joined(customLanguageBlockLines(document));
    // The extension, or the lack of one, must not change the bytes written.
    for (const char *name : {"out.dmp", "out.hgl", "out.plt", "out"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QVERIFY(writeCutFile(document, path).ok());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
    }
}

void TestCutFileAndRevision::cutFileNotWrittenOnFailure()
{
    QTemporaryDir dir;
    // The parent folder does not exist, so the write must fail, and its error must name the file.
    const FileResult result = writeCutFile(TwoGroups(), dir.filePath(QStringLiteral("no/such/x.dmp")));
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(QStringLiteral("x.dmp")), qPrintable(result.error));
    QVERIFY(!writeCutFile(TwoGroups(), dir.path()).ok());
}

void TestCutFileAndRevision::revisionLines_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("revision");
    QTest::newRow("revision, space, model") << QByteArray("QUERY.\r\nR2.04 Kalda 60\r\n>") << QByteArray("MDR2.04");
    QTest::newRow("revision alone, prompt on its own line") << QByteArray("QUERY.\r\nR2.04\r\n>")
                                                            << QByteArray("MDR2.04");
    // Cut before a ">" that follows the revision directly, so a document read from such a
    // cutter can be written back to it.
    QTest::newRow("revision directly followed by >") << QByteArray("QUERY.\r\nR2.04>") << QByteArray("MDR2.04");
    // The revision is cut at its first space and then trimmed: "\t R7 " cuts to "\t", which trims
    // to nothing and leaves "MD". In the next row, "\tR7" has no space and trims to "R7".
    QTest::newRow("lone LF and blanks around") << QByteArray("x\n\t R7 \n>") << QByteArray("MD");
    QTest::newRow("trimmed after the cut") << QByteArray("x\r\n\tR7>\r\n") << QByteArray("MDR7");
    // Only the line after the first holds the revision, so a reply of one line, or an empty one,
    // gives "MD" alone.
    QTest::newRow("a single line") << QByteArray("R1 model>") << QByteArray("MD");
    QTest::newRow("empty reply") << QByteArray() << QByteArray("MD");
    // Whatever ends the cutter's lines: a cutter that ends them with CR alone gets the
    // document it was read into back.
    QTest::newRow("CR-only line ends") << QByteArray("QUERY.\rR3\r>") << QByteArray("MDR3");
    QTest::newRow("LF-only line ends") << QByteArray("QUERY.\nR3 KC\n>") << QByteArray("MDR3");
}

void TestCutFileAndRevision::revisionLines()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, revision);
    // The view carries the reply's size, so the whole reply is passed on rather than the part up
    // to a first NUL.
    const std::string_view text(reply.constData(), static_cast<std::size_t>(reply.size()));
    QCOMPARE(QByteArray::fromStdString(revisionLineOf(text)), revision);
}

QTEST_APPLESS_MAIN(TestCutFileAndRevision)
#include "tst_cut_file_and_revision.moc"
