/*
 * Tests the language-block reader and writer in four parts: splitLines cuts raw bytes into lines,
 * trimBlanks and isBlank strip and recognise blanks, parseLanguageBlock turns lines into group and
 * item records, and appendBlockLine writes one line. Most checks are QtTest data tables, where
 * each _data slot supplies the rows for the slot of the same name. Parse flattens the parsed
 * records into short strings, so each row states everything it expects in one list. The round-trip
 * test builds the worked example with appendBlockLine and kBlockEnd, compares the bytes, and then
 * reads them back.
 */
#include <QTest>

#include "document/language_block.h"
#include "document/text_lines.h"

namespace {

// The view takes its size from the QByteArray rather than stopping at a NUL, so embedded NUL bytes
// reach splitLines; the "NUL ends the text" rows depend on this.
std::string_view View(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Parses a block given as one text and describes the records as "G name count" and
// "I max english|custom|new" lines, so a table can say what it expects in one string.
struct Parsed {
    // Holds what parseLanguageBlock returned, while records holds the formatted records in the
    // order the parser appended them.
    bool valid = false;
    QStringList records;
};

Parsed Parse(const QByteArray &block)
{
    const auto lines = splitLines(View(block));
    RecordList records;
    Parsed parsed;
    parsed.valid = parseLanguageBlock(records, lines);
    for (const Record &record : records) {
        if (const auto *group = std::get_if<MenuGroup>(&record)) {
            // The name is a string_view with no terminating NUL, so its size is passed explicitly;
            // Latin-1 maps each byte to one character.
            parsed.records << QStringLiteral("G %1 %2").arg(QLatin1String(group->name().data(), static_cast<qsizetype>(group->name().size())))
                                  .arg(group->itemCount());
        } else {
            // Anything that is not a group is taken to be an item; std::get throws
            // bad_variant_access if that ever fails.
            const auto &item = std::get<MenuItem>(record);
            const auto text = [](std::string_view s) {
                return QLatin1String(s.data(), static_cast<qsizetype>(s.size()));
            };
            // The three texts go into one arg call, so the % signs in one text cannot be read as
            // placeholders by the next arg.
            parsed.records << QStringLiteral("I %1 %2|%3|%4").arg(item.maxLength())
                                  .arg(text(item.englishText()), text(item.customText()),
                                       text(item.newText()));
        }
    }
    return parsed;
}

} // namespace

class TestLanguageBlock final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitsLines_data();
    void splitsLines();
    void trimsBlanks();
    void parsesBlocks_data();
    void parsesBlocks();
    void keepsPartialRecordsOnFailure();
    void writesLines_data();
    void writesLines();
    void workedExampleRoundTrip();
};

// The rows show that CR LF, a lone CR and a lone LF each end a line, and that LF followed by CR
// counts as two ends with an empty line between them. A last line without an end still counts, and
// a NUL byte stops the text.
void TestLanguageBlock::splitsLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("lines");
    // An empty text gives no lines, not one empty line.
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR and LF") << QByteArray("a\rb\nc") << QStringList{"a", "b", "c"};
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("last line without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("blank lines kept") << QByteArray("\r\n\r\nx") << QStringList{"", "", "x"};
    // The explicit length 10 keeps the NUL inside the array; "c", "\r\n" and "d" after it are all
    // dropped.
    QTest::newRow("NUL ends the text") << QByteArray("a\r\nb\0c\r\nd", 10) << QStringList{"a", "b"};
    QTest::newRow("NUL first") << QByteArray("\0a", 2) << QStringList();
}

void TestLanguageBlock::splitsLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, lines);
    QStringList actual;
    // fromLatin1 keeps one character per byte, so the lines compare directly with the expected
    // lists.
    for (const std::string_view line : splitLines(View(text)))
        actual << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    QCOMPARE(actual, lines);
}

void TestLanguageBlock::trimsBlanks()
{
    // Control bytes and the space count as blanks on both ends, while the inner space between "a"
    // and "b" stays.
    QCOMPARE(trimBlanks(" \t\x01 a b \x1f\r\n"), std::string_view("a b"));
    QCOMPARE(trimBlanks("\xa0x\xff"), std::string_view("\xa0x\xff"));  // 128 and above stay
    QVERIFY(isBlank(" \t\x1f"));
    // 0x21 is the first byte above space, so a line holding it is not blank.
    QVERIFY(!isBlank(" \x21 "));
}

// A group line is "count \"name\"", followed by its item lines "max \"text\"". A blank line
// separates groups, and two blank lines in a row end the block. The rows show that items are read
// up to the next blank line and only then compared with the group's count.
void TestLanguageBlock::parsesBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("records");

    QTest::newRow("worked example")
        << QByteArray("  2 \"Tool\"\r\n 16 \"Pressure\"\r\n  8 \"Offset\"\r\n\r\n"
                      "  1 \"Media\"\r\n 12 \"Width\"\r\n\r\n\r\n")
        << true
        << QStringList{"G Tool 2", "I 16 Pressure|Pressure|", "I 8 Offset|Offset|",
                       "G Media 1", "I 12 Width|Width|"};
    // Once the two blank lines end the block, later lines are never read, even ones that would not
    // parse.
    QTest::newRow("lines after the block are ignored")
        << QByteArray("1 \"G\"\n3 \"abc\"\n\n\nnot a line\n") << true
        << QStringList{"G G 1", "I 3 abc|abc|"};
    // Failure does not discard what was parsed: both items stay in the list, and only the count
    // mismatch (2 against 3) makes the block invalid.
    QTest::newRow("fewer items than the count")
        << QByteArray("3 \"G\"\n5 \"a\"\n5 \"b\"\n\n\n") << false
        << QStringList{"G G 3", "I 5 a|a|", "I 5 b|b|"};
    QTest::newRow("group without items") << QByteArray("0 \"Empty\"\n\n\n") << true
                                         << QStringList{"G Empty 0"};
    QTest::newRow("negative count never matches") << QByteArray("-5 \"G\"\n\n\n") << false
                                                   << QStringList{"G G -5"};
    // Group A declares 1 item, but three lines come before the blank line, so "1 \"B\"" is taken
    // as A's second item and 3 does not match 1.
    QTest::newRow("groups without blank line between: second read as an item")
        << QByteArray("1 \"A\"\n4 \"x\"\n1 \"B\"\n4 \"y\"\n\n\n") << false
        << QStringList{"G A 1", "I 4 x|x|", "I 1 B|B|", "I 4 y|y|"};
    // Here A declares 2 and exactly two lines precede the blank, so the misread block still counts
    // as valid.
    QTest::newRow("groups without blank line, counts happen to match")
        << QByteArray("2 \"A\"\n4 \"x\"\n1 \"B\"\n\n\n") << true
        << QStringList{"G A 2", "I 4 x|x|", "I 1 B|B|"};
    // A single blank line followed by the end of input does not close the block; two are needed.
    QTest::newRow("one blank line and then nothing") << QByteArray("1 \"A\"\n4 \"x\"\n\n") << false
                                                     << QStringList{"G A 1", "I 4 x|x|"};
    QTest::newRow("lines run out inside the items") << QByteArray("2 \"A\"\n4 \"x\"") << false
                                                    << QStringList{"G A 2", "I 4 x|x|"};
    // A blank first line is an empty, valid block, and nothing after it is looked at.
    QTest::newRow("empty block") << QByteArray("\r\nanything\r\n") << true << QStringList();
    QTest::newRow("blank-only first line") << QByteArray(" \t \r\n") << true << QStringList();
    // With no lines at all there is not even the blank line that would close an empty block.
    QTest::newRow("no lines") << QByteArray() << false << QStringList();
    // The parser does not enforce the maximum length: 18 bytes against 16 are kept.
    QTest::newRow("a text longer than its maximum length is kept whole")
        << QByteArray("1 \"G\"\n16 \"Pressure and speed\"\n\n\n") << true
        << QStringList{"G G 1", "I 16 Pressure and speed|Pressure and speed|"};
    QTest::newRow("group names and item texts are never cut")
        << QByteArray("1 \"A very long group name\"\n1 \"xy\"\n\n\n") << true
        << QStringList{"G A very long group name 1", "I 1 xy|xy|"};
    // The line is trimmed first, which removes the tabs and the trailing " \t". The rest after the
    // number loses its first and last bytes, leaving " A " with its spaces.
    QTest::newRow("spaces inside quotes kept, line indented with tabs")
        << QByteArray("1 \"G\"\n\t \t3 \" A \" \t\n\n\n") << true
        << QStringList{"G G 1", "I 3  A | A |"};
    QTest::newRow("maximum length 0 and negative keep their texts too")
        << QByteArray("2 \"G\"\n0 \"abc\"\n-4 \"abc\"\n\n\n") << true
        << QStringList{"G G 2", "I 0 abc|abc|", "I -4 abc|abc|"};
    // The trimmed rest "Width" loses its first and last bytes whatever they are, giving "idt".
    QTest::newRow("first and last byte removed whatever they are")
        << QByteArray("1 \"G\"\n12 Width\n\n\n") << true << QStringList{"G G 1", "I 12 idt|idt|"};
    QTest::newRow("quotes inside a text belong to it")
        << QByteArray("1 \"G\"\n9 \"say \"hi\"\"\n\n\n") << true
        << QStringList{"G G 1", "I 9 say \"hi\"|say \"hi\"|"};
    // The rest is a single quote; one byte gives an empty text rather than a failure.
    QTest::newRow("one-byte rest gives an empty text") << QByteArray("1 \"G\"\n5  \"\n\n\n") << true
                                                       << QStringList{"G G 1", "I 5 ||"};
    // A leading plus sign and leading zeros are accepted, and "-0" gives 0.
    QTest::newRow("signs and leading zeros")
        << QByteArray("+2 \"G\"\n007 \"abcdefgh\"\n-0 \"x\"\n\n\n") << true
        << QStringList{"G G 2", "I 7 abcdefgh|abcdefgh|", "I 0 x|x|"};
    QTest::newRow("number not a number") << QByteArray("x \"G\"\n\n\n") << false << QStringList();
    // The group record parsed before the bad item line stays in the list.
    QTest::newRow("item number not a number")
        << QByteArray("1 \"G\"\n1x \"a\"\n\n\n") << false << QStringList{"G G 1"};
    // The number must be followed by a space; a tab does not separate it.
    QTest::newRow("line without a space") << QByteArray("1\"G\"\n\n\n") << false << QStringList();
    QTest::newRow("tab instead of the space") << QByteArray("1\t\"G\"\n\n\n") << false
                                              << QStringList();
    // The numbers must fit a 32-bit int: 2147483648 is one above the maximum and -2147483649 one
    // below the minimum. A sign with no digits, doubled signs, decimals, hexadecimal, other
    // prefixes and exponents are all rejected.
    for (const char *number : {"2147483648", "-2147483649", "99999999999", "+", "-", "+-1",
                               "++1", "--1", "1.5", "0x10", "$10", "1e3"}) {
        QTest::addRow("bad number %s", number)
            << QByteArray(number) + " \"G\"\n\n\n" << false << QStringList();
    }
    // The exact int limits are accepted for item lengths.
    QTest::newRow("32-bit limits")
        << QByteArray("2 \"G\"\n2147483647 \"a\"\n-2147483648 \"b\"\n\n\n") << true
        << QStringList{"G G 2", "I 2147483647 a|a|", "I -2147483648 b|b|"};
    // Bytes 0xb1 and 0xff are text, and Parse's Latin-1 conversion shows them as U+00B1 and
    // U+00FF.
    QTest::newRow("bytes above 127 are text, not blanks")
        << QByteArray("1 \"G\"\n4 \"\xb1\xff\"\n\n\n") << true
        << QStringList{"G G 1", QStringLiteral("I 4 \u00b1\u00ff|\u00b1\u00ff|")};
}

void TestLanguageBlock::parsesBlocks()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, valid);
    QFETCH(QStringList, records);
    const Parsed parsed = Parse(block);
    // QCOMPARE stops at the first mismatch, so the records are checked before the flag and a
    // failing row shows which record differs.
    QCOMPARE(parsed.records, records);
    QCOMPARE(parsed.valid, valid);
}

// The block declares 1 item for A but has two, and it has only one blank line, so parsing fails.
// Its three records still follow the caller's one, giving 4.
void TestLanguageBlock::keepsPartialRecordsOnFailure()
{
    // The records parsed before the failure stay with the caller, appended after its own.
    RecordList records;
    records.emplace_back(MenuGroup{"earlier", 0});
    // The lines are given as views directly, without going through splitLines.
    const std::string_view lines[] = {"1 \"A\"", "2 \"ab\"", "2 \"cd\"", ""};
    QVERIFY(!parseLanguageBlock(records, lines));
    QCOMPARE(records.size(), std::size_t{4});
    QCOMPARE(std::get<MenuGroup>(records[0]).name(), std::string_view("earlier"));
}

// Numbers are right-aligned in three columns, followed by a space, the quoted text and CR LF: 5
// becomes "  5" and -5 becomes " -5". Wider numbers such as 1234 are not cut, and the text is not
// escaped.
void TestLanguageBlock::writesLines_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("one digit") << 5 << QByteArray("abc") << QByteArray("  5 \"abc\"\r\n");
    QTest::newRow("three digits") << 100 << QByteArray("x") << QByteArray("100 \"x\"\r\n");
    QTest::newRow("four digits written whole") << 1234 << QByteArray("") << QByteArray("1234 \"\"\r\n");
    QTest::newRow("negative") << -5 << QByteArray("a") << QByteArray(" -5 \"a\"\r\n");
    QTest::newRow("quotes and high bytes unchanged")
        << 9 << QByteArray("a\"b\xfe") << QByteArray("  9 \"a\"b\xfe\"\r\n");
}

void TestLanguageBlock::writesLines()
{
    QFETCH(int, number);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, line);
    // The "prefix" start shows that appendBlockLine appends to the string rather than replacing
    // it.
    std::string out = "prefix";
    appendBlockLine(out, number, View(text));
    QCOMPARE(QByteArray::fromStdString(out), "prefix" + line);
}

void TestLanguageBlock::workedExampleRoundTrip()
{
    // The written form of the worked example, read back, gives the same records.
    std::string written;
    appendBlockLine(written, 2, "Tool");
    appendBlockLine(written, 16, "Pressure");
    appendBlockLine(written, 8, "Offset");
    // A bare CR LF is the blank line that separates the two groups.
    written += "\r\n";
    appendBlockLine(written, 1, "Media");
    appendBlockLine(written, 12, "Width");
    // The expected bytes show kBlockEnd adding the two blank lines that end the block and then a
    // ">" line, which the parser never reads.
    written += kBlockEnd;
    QCOMPARE(QByteArray::fromStdString(written),
             QByteArray("  2 \"Tool\"\r\n 16 \"Pressure\"\r\n  8 \"Offset\"\r\n\r\n"
                        "  1 \"Media\"\r\n 12 \"Width\"\r\n\r\n\r\n>\r\n"));
    const Parsed parsed = Parse(QByteArray::fromStdString(written));
    QVERIFY(parsed.valid);
    // The five records are the two groups and their three items.
    QCOMPARE(parsed.records.size(), 5);
}

QTEST_APPLESS_MAIN(TestLanguageBlock)
#include "tst_language_block.moc"
