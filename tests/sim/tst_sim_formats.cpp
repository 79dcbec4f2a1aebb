// cutter-sim's own reading and writing of language blocks and custom menu files, held against
// the bytes of the format itself (never against the program's code, which it must not mirror).

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "default_languages.h"
#include "menu.h"
#include "menu_file.h"

namespace {

std::string_view View(const QByteArray &bytes)
{
    // This is a view over the array's bytes without a copy. It is valid only while the array
    // lives, and it keeps embedded zero bytes because the size is passed explicitly.
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file yields an empty array, which then fails the comparison in
    // menuFilesRoundTrip rather than stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Tool (Pressure 16, Offset 8), Media (Width 12), Empty (no items).
CutterMenu SmallMenu()
{
    // Each CutterItem holds the maximum length, then the English text, then the custom text; the
    // block tests show this, since Pressure and Druck both go out on a line numbered 16. Empty
    // covers a group with no items.
    return {CutterGroup{"Tool", {CutterItem{16, "Pressure", "Druck"}, CutterItem{8, "Offset", "Versatz"}}},
            CutterGroup{"Media", {CutterItem{12, "Width", "Breite"}}},
            CutterGroup{"Empty", {}}};
}

// Group lines carry the item count, and item lines carry the maximum length and the custom text.
// An empty line separates groups but none follows the last, and numbers below 1000 are
// right-aligned in three places.
const QByteArray kSmallCustomBlock = "  2 \"Tool\"\r\n 16 \"Druck\"\r\n  8 \"Versatz\"\r\n\r\n"
                                     "  1 \"Media\"\r\n 12 \"Breite\"\r\n\r\n  0 \"Empty\"\r\n";

} // namespace

// Each test holds the simulator's block and menu-file code against literal bytes: single lines
// built and parsed, whole blocks composed and checked, and menu files read, composed and rejected.
class TestSimFormats final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void blockLines_data();
    void blockLines();
    void languageBlocks();
    void parsedLines_data();
    void parsedLines();
    void writtenBlocks_data();
    void writtenBlocks();
    void menuFilesRoundTrip_data();
    void menuFilesRoundTrip();
    void menuFileNotes();
    void badMenuFiles_data();
    void badMenuFiles();
    void builtInLanguages();
};

void TestSimFormats::blockLines_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("line");
    // A line is the number right-aligned in three places, one space, the text in quotes and CR LF.
    // 1000 needs four places and gets no leading space, quotes inside the text stay unescaped, and
    // bytes from 0x80 pass through unchanged.
    QTest::newRow("no room") << 0 << QByteArray() << QByteArray("  0 \"\"\r\n");
    QTest::newRow("two places") << 16 << QByteArray("Pressure") << QByteArray(" 16 \"Pressure\"\r\n");
    QTest::newRow("three places") << 213 << QByteArray("x") << QByteArray("213 \"x\"\r\n");
    QTest::newRow("four places") << 1000 << QByteArray("x") << QByteArray("1000 \"x\"\r\n");
    QTest::newRow("quotes are text") << 5 << QByteArray("a \"b\"")
                                     << QByteArray("  5 \"a \"b\"\"\r\n");
    QTest::newRow("8-bit") << 8 << QByteArray("\xC4nderung") << QByteArray("  8 \"\xC4nderung\"\r\n");
}

void TestSimFormats::blockLines()
{
    QFETCH(int, number);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, line);
    QCOMPARE(QByteArray::fromStdString(blockLine(number, View(text))), line);
    // The parser takes a line without its CR LF, so that end is cut off first. The quotes row
    // parses back because the text runs to the last quote.
    const QByteArray withoutLineEnd = line.chopped(2);
    const auto parsed = parseBlockLine(View(withoutLineEnd));
    QVERIFY(parsed);
    QCOMPARE(parsed->number, number);
    QCOMPARE(QByteArray::fromStdString(std::string(parsed->text)), text);
}

void TestSimFormats::languageBlocks()
{
    // The English and Custom blocks of one menu differ only in the item texts; group names and
    // numbers are the same in both.
    QCOMPARE(QByteArray::fromStdString(languageBlock(SmallMenu(), Language::English)),
             QByteArray("  2 \"Tool\"\r\n 16 \"Pressure\"\r\n  8 \"Offset\"\r\n\r\n"
                        "  1 \"Media\"\r\n 12 \"Width\"\r\n\r\n  0 \"Empty\"\r\n"));
    QCOMPARE(QByteArray::fromStdString(languageBlock(SmallMenu(), Language::Custom)),
             kSmallCustomBlock);
}

void TestSimFormats::parsedLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("number");  // -1: no block line
    QTest::addColumn<QByteArray>("text");
    // An accepted line has its number ending in the third column, then one space, then a closing
    // quote as its last byte. Everything between the first and last quote is the text, spaces and
    // inner quotes included.
    QTest::newRow("text between the first and the last quote")
        << QByteArray(" 16 \"a\"b\"") << 16 << QByteArray("a\"b");
    QTest::newRow("empty text") << QByteArray(" 16 \"\"") << 16 << QByteArray();
    QTest::newRow("spaces in the text kept") << QByteArray(" 16 \" a \"") << 16 << QByteArray(" a ");
    QTest::newRow("not right-aligned") << QByteArray("16 \"a\"") << -1 << QByteArray();
    // Padding 16 to four places is refused, so the parser wants the exact alignment blockLine
    // writes, not any amount of padding.
    QTest::newRow("too far right") << QByteArray("  16 \"a\"") << -1 << QByteArray();
    QTest::newRow("two spaces after the number") << QByteArray(" 16  \"a\"") << -1 << QByteArray();
    QTest::newRow("a tab after the number") << QByteArray(" 16\t\"a\"") << -1 << QByteArray();
    QTest::newRow("no quotes") << QByteArray(" 16 a") << -1 << QByteArray();
    QTest::newRow("no closing quote") << QByteArray(" 16 \"a") << -1 << QByteArray();
    QTest::newRow("a space after the closing quote") << QByteArray(" 16 \"a\" ") << -1
                                                     << QByteArray();
    QTest::newRow("a leading zero") << QByteArray("016 \"a\"") << -1 << QByteArray();
    QTest::newRow("a sign") << QByteArray(" -1 \"a\"") << -1 << QByteArray();
    QTest::newRow("no number") << QByteArray("    \"a\"") << -1 << QByteArray();
    QTest::newRow("empty") << QByteArray() << -1 << QByteArray();
    QTest::newRow("the number alone") << QByteArray(" 16") << -1 << QByteArray();
}

void TestSimFormats::parsedLines()
{
    QFETCH(QByteArray, line);
    QFETCH(int, number);
    QFETCH(QByteArray, text);
    const auto parsed = parseBlockLine(View(line));
    // A line is accepted exactly when the row gives a number, so every -1 row must be refused.
    QCOMPARE(parsed.has_value(), number >= 0);
    if (parsed) {
        QCOMPARE(parsed->number, number);
        QCOMPARE(QByteArray::fromStdString(std::string(parsed->text)), text);
    }
}

void TestSimFormats::writtenBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("error");  // empty: taken
    const QByteArray good = kSmallCustomBlock;
    QTest::newRow("as the cutter sends it") << good << QByteArray();
    // Druck's item allows 16 bytes and the replacement has exactly 16. Versatz's item gets four
    // 8-bit bytes, under its 8, so both a full item and high bytes are accepted.
    QTest::newRow("texts that fill their items")
        << QByteArray(good).replace("\"Druck\"", "\"0123456789abcdef\"").replace("\"Versatz\"", "\"\xE4\xF6\xFC\xDF\"")
        << QByteArray();
    QTest::newRow("nothing") << QByteArray() << QByteArray("no block lines came");
    QTest::newRow("the last line without CR LF")
        << good.chopped(2) << QByteArray("line 8: \"  0 \\\"Empty\\\"\" has no CR LF at its end");
    QTest::newRow("a lone CR") << QByteArray(good).replace("\"Druck\"\r\n", "\"Druck\"\r")
                               << QByteArray("line 2: a CR without LF");
    QTest::newRow("LF alone") << QByteArray(good).replace("\r\n", "\n")
                              << QByteArray("line 1: a LF without CR after \"  2 \\\"Tool\\\"\"");
    QTest::newRow("an empty group left out")
        << good.left(good.indexOf("\r\n\r\n  0") + 2)
        << QByteArray("the block ends after line 6, before the empty line before group \"Empty\"");
    QTest::newRow("an empty line before the first group")
        << "\r\n" + good << QByteArray("line 1: an empty line where the cutter expects group \"Tool\"");
    QTest::newRow("the item count of an empty group")
        << QByteArray(good).replace("  0 \"Empty\"", "  1 \"Empty\"")
        << QByteArray("line 8: group \"Empty\" is sent with 1 items, the cutter's has 0");
    // "Versatz!!" has 9 bytes, against the maximum length 8 of Offset.
    QTest::newRow("a text one byte too long")
        << QByteArray(good).replace("\"Versatz\"", "\"Versatz!!\"")
        << QByteArray("line 3: the text \"Versatz!!\" for item \"Offset\" of group \"Tool\" has 9 bytes, "
                      "more than its maximum length 8");
    QTest::newRow("a prompt in a text") << QByteArray(good).replace("\"Breite\"", "\"Brei>te\"")
                                        << QByteArray("holds \">\"");
    QTest::newRow("a line after the last group") << good + "\r\n"
                                                 << QByteArray("line 9: \"\" follows the cutter's last item");
}

void TestSimFormats::writtenBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, error);
    const WrittenTexts written = readWrittenBlock(SmallMenu(), View(bytes));
    // Every array contains the empty one, so this check passes trivially on good rows; the next
    // line is what requires no error there.
    QVERIFY2(QByteArray::fromStdString(written.error).contains(error), written.error.c_str());
    QCOMPARE(written.error.empty(), error.isEmpty());
    // A taken block gives three texts for SmallMenu and a refused one gives none, so in these rows
    // no partial result comes with a failure.
    QCOMPARE(written.texts.size(), error.isEmpty() ? 3u : 0u);
}

void TestSimFormats::menuFilesRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("revisionLine");
    // Each fixture file carries its own revision line, which is passed back to compose so the
    // output can match byte for byte.
    QTest::newRow("worked example") << QStringLiteral(TESSARO_TEST_DATA "/worked_example.cmf")
                                    << QByteArray("MD100");
    QTest::newRow("demo") << QStringLiteral(TESSARO_SOURCE_DIR "/samples/kalda-demo.cmf")
                          << QByteArray("MD2.04");
}

void TestSimFormats::menuFilesRoundTrip()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, revisionLine);
    const MenuFileRead read = readMenuFile(path);
    QVERIFY2(read.menu, read.error.c_str());
    QVERIFY(read.notes.empty());
    // Reading a file and composing it again must give its exact bytes, with no notes raised on the
    // way.
    QCOMPARE(QByteArray::fromStdString(composeMenuFile(*read.menu, View(revisionLine))),
             ReadBytes(path));
}

void TestSimFormats::menuFileNotes()
{
    // Custom group names of their own and a text longer than its item (Fixed, which has no
    // room): the cutter has neither.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("editing.cmf"));
    QFile fixture(QStringLiteral(TESSARO_TEST_DATA "/editing.cmf"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // QByteArray::replace changes every matching empty-text line with number 0, giving the
    // zero-length item a text it has no room for.
    file.write(fixture.readAll().replace("  0 \"\"", "  0 \"Fixed\""));
    file.close();
    const MenuFileRead read = readMenuFile(path);
    QVERIFY2(read.menu, read.error.c_str());
    // The read still succeeds: the departures from the cutter become three notes instead of an
    // error.
    QCOMPARE(read.notes.size(), 3u);
    const CutterMenu &menu = *read.menu;
    QCOMPARE(menu.size(), 3u);
    QCOMPARE(menu[0].name, std::string("Tool"));
    QCOMPARE(menu[0].items[0].custom, std::string("Druck"));
    // Item 2 of group 3 stays at maximum length 0, and its English text is cut to nothing, as the
    // first note says.
    QCOMPARE(menu[2].items[1].maxLength, 0);
    QCOMPARE(menu[2].items[1].english, std::string());
    QVERIFY(read.notes[0].find("\"Fixed\" of item 2 of group 3 (\"Media\") is cut to its maximum "
                               "length 0") != std::string::npos);
}

void TestSimFormats::badMenuFiles_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("error");
    const QByteArray english = "  2 \"Tool\"\r\n 16 \"Pressure\"\r\n  8 \"Offset\"\r\n";
    const QByteArray custom = "  2 \"Tool\"\r\n 16 \"Druck\"\r\n  8 \"Versatz\"\r\n";
    const QByteArray end = "\r\n\r\n>\r\n";
    const QByteArray good = english + end + custom + end + "MD1\r\n";
    QTest::newRow("no separator") << english << QByteArray("no line \">\" ends the English block");
    QTest::newRow("one block") << english + end << QByteArray("no line \">\" ends the custom block");
    QTest::newRow("no revision line") << english + end + custom + end
                                      << QByteArray("line 13: the revision line");
    QTest::newRow("a line after the revision line") << good + "x\r\n"
                                                    << QByteArray("line 14: \"x\" follows the revision line");
    QTest::newRow("LF line ends") << QByteArray(good).replace("\r\n", "\n")
                                  << QByteArray("line 1: a LF without CR");
    QTest::newRow("one empty line before >")
        << english + "\r\n>\r\n" + custom + end + "MD1\r\n"
        << QByteArray("line 5: the English block must end with two empty lines");
    QTest::newRow("an item line short")
        << "  2 \"Tool\"\r\n 16 \"Pressure\"\r\n" + end + custom + end + "MD1\r\n"
        << QByteArray("line 3: group \"Tool\" has 2 items, but its item lines end after 1");
    QTest::newRow("not a block line") << QByteArray(good).replace(" 16 \"Druck\"", "16 \"Druck\"")
                                      << QByteArray("line 8: \"16 \\\"Druck\\\"\" is no item line");
    QTest::newRow("maximum lengths differ") << QByteArray(good).replace("  8 \"Versatz\"", "  9 \"Versatz\"")
                                            << QByteArray("item 2 of group 1 (\"Tool\") has the maximum "
                                                          "length 8 in the English block, 9 in the custom block");
    // The extra group goes into the custom block only, since replace matches the custom lines and
    // not the English ones.
    QTest::newRow("a group more") << QByteArray(good).replace(custom, custom + "\r\n  0 \"Extra\"\r\n")
                                  << QByteArray("the English block has 1 groups, the custom block 2");
    QTest::newRow("a prompt in a text") << QByteArray(good).replace("Druck", "Dr>ck")
                                        << QByteArray("the custom text \"Dr>ck\" of item 1 of group 1 "
                                                      "(\"Tool\") holds \">\"");
    QTest::newRow("a control byte") << QByteArray(good).replace("Druck", "Dr\x01" "ck")
                                    << QByteArray("holds the control byte \\x01");
}

void TestSimFormats::badMenuFiles()
{
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.cmf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    const MenuFileRead read = readMenuFile(path);
    QVERIFY(!read.menu);
    QCOMPARE(read.failure, MenuFileRead::Failure::Invalid);
    const QByteArray said = QByteArray::fromStdString(read.error);
    // Every error starts with the file path in local 8-bit encoding and ": ", followed by the
    // row's text.
    QVERIFY2(said.startsWith(QFile::encodeName(path) + ": "), said.constData());
    QVERIFY2(said.contains(error), said.constData());

    // A file that is not there fails as Unreadable, kept apart from the Invalid of a file that
    // opened but broke the format.
    const MenuFileRead missing = readMenuFile(dir.filePath(QStringLiteral("missing.cmf")));
    QCOMPARE(missing.failure, MenuFileRead::Failure::Unreadable);
    QVERIFY(QByteArray::fromStdString(missing.error).contains("missing.cmf"));
}

void TestSimFormats::builtInLanguages()
{
    const CutterMenu menu = builtInMenu();
    QCOMPARE(menu.size(), 23u);
    // The menu has 23 groups, with 213 items between them.
    QCOMPARE(itemCount(menu), 213);
    bool zeroLength = false;
    bool highCode = false;
    for (const CutterGroup &group : menu) {
        QVERIFY(!group.name.empty());
        for (const CutterItem &item : group.items) {
            // At least one zero-length item and one byte from 0x80 must exist, so the built-in
            // menu exercises both cases the formats have to carry.
            zeroLength |= item.maxLength == 0;
            for (const std::string *text : {&item.english, &item.custom}) {
                // Each English and custom text must fit its item's maximum length and pass
                // unsendableText.
                QVERIFY2(text->size() <= static_cast<std::size_t>(item.maxLength), text->c_str());
                QVERIFY2(!unsendableText(*text), text->c_str());
                for (const char c : *text)
                    highCode |= static_cast<unsigned char>(c) >= 0x80;
            }
        }
    }
    QVERIFY(zeroLength);
    QVERIFY(highCode);
    // The last group has no items, like Empty in SmallMenu.
    QVERIFY(menu.back().items.empty());

    // What the cutter saves, it reads back the same.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("built-in.cmf"));
    // The result of saveMenuFile must test false for the save to count as done.
    QVERIFY(!saveMenuFile(menu, "MD2.04", path));
    const MenuFileRead read = readMenuFile(path);
    QVERIFY2(read.menu, read.error.c_str());
    QVERIFY(read.notes.empty());
    // Composed bytes are compared rather than menus, so nothing the file does not hold can make
    // them differ.
    QCOMPARE(composeMenuFile(*read.menu, "MD2.04"), composeMenuFile(menu, "MD2.04"));
}

QTEST_GUILESS_MAIN(TestSimFormats)
#include "tst_sim_formats.moc"
