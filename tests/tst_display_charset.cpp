// The display's character tables: the built-in ones both ways, the Japanese one against an
// independent decoder of JIS X 0201, and the user's own table with its errors.

#include <iconv.h>
#include <sys/stat.h>

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include "document/display_charset.h"

namespace {

// Builds every byte value from first up to 0xFF in ascending order; from 0x20 that is 224 bytes,
// and a first of 0x100 or more gives an empty string.
std::string AllBytesFrom(unsigned first)
{
    std::string bytes;
    for (unsigned byte = first; byte < 0x100; ++byte)
        bytes.push_back(static_cast<char>(byte));
    return bytes;
}

// The character of one byte of Shift_JIS (whose single bytes are JIS X 0201), as a decoder
// outside this program reads it: Qt's own where this Qt has it (through ICU), else glibc's iconv.
QString DecodeShiftJis(unsigned char byte)
{
    const char data[1] = {static_cast<char>(byte)};
    QStringDecoder qtDecoder("Shift-JIS");
    // Qt's decoder is used only where this Qt build provides it; otherwise the iconv branch below
    // gives the same reference.
    if (qtDecoder.isValid())
        return qtDecoder.decode(QByteArrayView(data, 1));
    // iconv_open signals failure with the value (iconv_t)-1, and qFatal then stops the whole run,
    // since the katakana test has nothing to compare against.
    iconv_t converter = iconv_open("UTF-8", "SHIFT_JIS");
    if (converter == reinterpret_cast<iconv_t>(-1))
        qFatal("neither Qt nor iconv decodes Shift_JIS");
    // iconv advances the pointers it is given and takes them as non-const, so the byte is copied
    // into a buffer of its own.
    char in[1] = {data[0]};
    // Eight zeroed bytes are ample, since one character read from a single Shift_JIS byte takes at
    // most three bytes of UTF-8.
    char out[8] = {};
    char *inPointer = in;
    char *outPointer = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    // A failed conversion gives an empty string, which the caller's size check of 1 then rejects.
    if (converted == static_cast<std::size_t>(-1))
        return {};
    // The UTF-8 written is the buffer size less what iconv left over; for example, a half-width
    // katakana leaves 5 of 8 bytes, so 3 are read.
    return QString::fromUtf8(out, static_cast<qsizetype>(sizeof out - outLeft));
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name without it.
class TestDisplayCharset final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtInTablesGoBothWays_data();
    void builtInTablesGoBothWays();
    void japaneseTableIsTheRom_data();
    void japaneseTableIsTheRom();
    void katakanaAreJisX0201();
    void exchangeTextsThroughTheTable();
    void userTable();
    void userTableErrors_data();
    void userTableErrors();
    void userTableFileIsRefused_data();
    void userTableFileIsRefused();
    void settingChoosesTable_data();
    void settingChoosesTable();
    void describeCharacter_data();
    void describeCharacter();
};

void TestDisplayCharset::builtInTablesGoBothWays_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("charactersWithoutByte");
    // The Western table gives every byte from 0x20 up its own character, so no byte there lacks
    // one.
    QTest::newRow("western") << QStringLiteral("western") << 0;
    // 0x80..0xA0, the five descender letters, the two cells of two characters and the blank 0xFE.
    QTest::newRow("hd44780-a00") << QStringLiteral("hd44780-a00") << 33 + 5 + 2 + 1;
}

void TestDisplayCharset::builtInTablesGoBothWays()
{
    QFETCH(QString, setting);
    QFETCH(int, charactersWithoutByte);
    // fromSetting returns a charset that can be absent and an error text; QVERIFY2 prints that
    // error when loading fails.
    const auto loaded = DisplayCharset::fromSetting(setting);
    QVERIFY2(loaded.charset, qPrintable(loaded.error));
    const DisplayCharset &charset = *loaded.charset;
    // The table reports back the very setting it was chosen by, so it can be stored and loaded
    // again.
    QCOMPARE(charset.setting(), setting);

    int withoutCharacter = 0;
    QSet<char32_t> seen;
    // Bytes below 0x20 never have a character in any built-in table.
    for (unsigned byte = 0; byte < 0x20; ++byte)
        QVERIFY(!charset.characterOf(static_cast<unsigned char>(byte)));
    for (unsigned byte = 0x20; byte < 0x100; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        const auto character = charset.characterOf(b);
        // Up to 0x7E both tables are plain ASCII: the character is the byte value itself.
        if (byte < 0x7F)
            QCOMPARE(character, std::optional<char32_t>(byte));
        if (character) {
            // No two bytes may share a character, or byteOf could not find its way back; a failure
            // names the byte in hex.
            QVERIFY2(!seen.contains(*character), qPrintable(QString::number(byte, 16)));
            seen.insert(*character);
            QCOMPARE(charset.byteOf(*character), std::optional<unsigned char>(b));
            // The character 0xF700 plus the byte is the way back only for bytes without a
            // character; for a byte that has one, byteOf refuses it.
            QCOMPARE(charset.byteOf(0xF700 + byte), std::nullopt);
        } else {
            ++withoutCharacter;
            // A byte without a character comes back through 0xF700 plus the byte; for example,
            // 0x80 comes back from U+F780.
            QCOMPARE(charset.byteOf(0xF700 + byte), std::optional<unsigned char>(b));
        }
    }
    // The count of bytes without a character must match the row, which for the Japanese table is
    // 41.
    QCOMPARE(withoutCharacter, charactersWithoutByte);

    // All 224 bytes from 0x20 must come back unchanged after toUnicode and then fromUnicode, those
    // without a character included.
    const std::string bytes = AllBytesFrom(0x20);
    const QString text = charset.toUnicode(bytes);
    QCOMPARE(charset.fromUnicode(text), std::optional<std::string>(bytes));
    // appendUtf8 adds to what the string already holds, so the leading "x" must still be there in
    // front of the converted text.
    std::string utf8 = "x";
    charset.appendUtf8(utf8, bytes);
    QCOMPARE(QString::fromUtf8(utf8), QLatin1Char('x') + text);
}

void TestDisplayCharset::japaneseTableIsTheRom_data()
{
    QTest::addColumn<int>("byte");
    // An empty expected character means the byte has none in this table.
    QTest::addColumn<QString>("character");  // empty: none
    QTest::newRow("backslash stays") << 0x5C << QStringLiteral("\\");
    QTest::newRow("tilde stays") << 0x7E << QStringLiteral("~");
    QTest::newRow("left arrow") << 0x7F << QStringLiteral("←");
    QTest::newRow("blank 0x80") << 0x80 << QString();
    QTest::newRow("blank 0x9F") << 0x9F << QString();
    QTest::newRow("blank 0xA0") << 0xA0 << QString();
    QTest::newRow("alpha") << 0xE0 << QStringLiteral("α");
    QTest::newRow("a umlaut") << 0xE1 << QStringLiteral("ä");
    QTest::newRow("mu") << 0xE4 << QStringLiteral("μ");
    QTest::newRow("descender g") << 0xE7 << QString();
    QTest::newRow("root") << 0xE8 << QStringLiteral("√");
    QTest::newRow("raised -1") << 0xE9 << QString();
    QTest::newRow("pound") << 0xED << QStringLiteral("£");
    QTest::newRow("descender p") << 0xF0 << QString();
    QTest::newRow("omega") << 0xF4 << QStringLiteral("Ω");
    QTest::newRow("x bar") << 0xF8 << QString();
    QTest::newRow("descender y") << 0xF9 << QString();
    QTest::newRow("thousand") << 0xFA << QStringLiteral("千");
    QTest::newRow("yen") << 0xFC << QStringLiteral("円");
    QTest::newRow("divide") << 0xFD << QStringLiteral("÷");
    QTest::newRow("blank 0xFE") << 0xFE << QString();
    QTest::newRow("block") << 0xFF << QStringLiteral("█");
}

void TestDisplayCharset::japaneseTableIsTheRom()
{
    QFETCH(int, byte);
    QFETCH(QString, character);
    const auto charset = DisplayCharset::hd44780A00();
    const auto found = charset.characterOf(static_cast<unsigned char>(byte));
    // A byte without a character is shown as U+F700 plus the byte; for example, 0xE7 is shown as
    // U+F7E7.
    if (character.isEmpty()) {
        QCOMPARE(found, std::nullopt);
        QCOMPARE(charset.toUnicode(std::string(1, static_cast<char>(byte))), QString(QChar(0xF700 + byte)));
    } else {
        // toUcs4 turns the expected text into code points, so a character beyond the first plane
        // would still compare whole.
        QCOMPARE(found, std::optional<char32_t>(character.toUcs4().value(0)));
    }
}

// Bytes 0xA1 to 0xDF, 63 in all, must give exactly what an independent Shift_JIS decoder gives for
// the same single byte.
void TestDisplayCharset::katakanaAreJisX0201()
{
    const bool qtDecodes = QStringDecoder("Shift-JIS").isValid();
    // The log names which reference decoder was used on this machine.
    qInfo("JIS X 0201 checked against %s", qtDecodes ? "Qt's Shift-JIS decoder" : "glibc's iconv");
    const auto charset = DisplayCharset::hd44780A00();
    for (unsigned byte = 0xA1; byte <= 0xDF; ++byte) {
        const QString expected = DecodeShiftJis(static_cast<unsigned char>(byte));
        // Exactly one UTF-16 unit is required; an empty result from a failed decode fails here,
        // before at(0) is read.
        QCOMPARE(expected.size(), 1);
        QCOMPARE(charset.characterOf(static_cast<unsigned char>(byte)), std::optional<char32_t>(expected.at(0).unicode()));
    }
}

void TestDisplayCharset::exchangeTextsThroughTheTable()
{
    const auto japanese = DisplayCharset::hd44780A00();
    // Bytes of the Japanese table read as half-width katakana, and the same katakana are written
    // back as those bytes.
    QCOMPARE(japanese.toUnicode("\xB6\xAF\xC0\xB0"), QStringLiteral("ｶｯﾀｰ"));
    QCOMPARE(japanese.fromUnicode(u"ﾒﾆｭｰ 1"), std::optional<std::string>("\xD2\xC6\xAD\xB0 1"));

    char32_t missing = 0;
    // A default DisplayCharset, the Western table, has no byte for katakana, so the conversion
    // fails and missing names the first character it could not write.
    QCOMPARE(DisplayCharset().fromUnicode(u"ﾒﾆｭｰ", &missing), std::nullopt);
    QCOMPARE(missing, char32_t(U'ﾒ'));
    // A stand-in is only the way back of a byte without a character.
    QCOMPARE(japanese.fromUnicode(QString(QChar(0xF7B6)), &missing), std::nullopt);
    QCOMPARE(missing, char32_t(0xF7B6));
    // 0x85 lies in 0x80 to 0xA0, where the Japanese table has no character, so U+F785 writes that
    // byte.
    QCOMPARE(japanese.fromUnicode(QString(QChar(0xF785))), std::optional<std::string>("\x85"));
    // No text holds a byte below 32: shown as the control it is, refused on the way back.
    QCOMPARE(japanese.toUnicode("a\tb"), QStringLiteral("a\tb"));
    QCOMPARE(japanese.fromUnicode(u"a\tb", &missing), std::nullopt);
    QCOMPARE(missing, char32_t(9));
    // Even the 0xF700 route gives no byte below 32: U+F709 does not write a tab.
    QCOMPARE(japanese.fromUnicode(QString(QChar(0xF709))), std::nullopt);
    // The explicit length of 1 makes the view hold the NUL itself, which is refused like any other
    // byte below 32.
    QCOMPARE(japanese.fromUnicode(QStringView(u"\0", 1)), std::nullopt);
    // Half a surrogate pair and a character beyond the first plane are no byte.
    QCOMPARE(japanese.fromUnicode(QString(QChar(0xD83D)), &missing), std::nullopt);
    QCOMPARE(missing, char32_t(0xD83D));
    // missing reports the whole code point 0x1F600 read from its surrogate pair, not one of its
    // halves.
    QCOMPARE(japanese.fromUnicode(u"a😀", &missing), std::nullopt);
    QCOMPARE(missing, char32_t(0x1F600));
}

void TestDisplayCharset::userTable()
{
    // A byte-order mark, comments, blank lines, CR LF, small hex digits; a Western character
    // may move when its own byte is named too.
    const auto loaded = DisplayCharset::fromText("\xEF\xBB\xBF# my display\r\n\r\n  0xb6\tu+30ab  # KA\r\n0x80 U+00C1\r\n"
                                                 "0xC1 U+20AC\n0xFF U+1F600",
                                                 QStringLiteral("mine.txt"));
    // The file names two different bytes and two different characters: 0xC1 is given U+20AC, so
    // its Western character U+00C1 is free to go to 0x80.
    QVERIFY2(loaded.charset, qPrintable(loaded.error));
    const DisplayCharset &charset = *loaded.charset;
    QCOMPARE(charset.characterOf(0xB6), std::optional<char32_t>(0x30AB));
    QCOMPARE(charset.characterOf(0x80), std::optional<char32_t>(0xC1));
    QCOMPARE(charset.characterOf(0xC1), std::optional<char32_t>(0x20AC));
    // Bytes the table does not name keep their Western characters, so 0xB7 is still U+00B7.
    QCOMPARE(charset.characterOf(0xB7), std::optional<char32_t>(0xB7));
    QCOMPARE(charset.characterOf(0x41), std::optional<char32_t>(0x41));
    const std::string bytes = AllBytesFrom(0x20);
    // The full round trip of all 224 bytes still holds with the user's mapping in place.
    QCOMPARE(charset.fromUnicode(charset.toUnicode(bytes)), std::optional<std::string>(bytes));
    // A user table may give a byte a character beyond the first plane.
    QCOMPARE(charset.byteOf(0x1F600), std::optional<unsigned char>(0xFF));
    QVERIFY(!(charset == DisplayCharset()));

    // QTemporaryDir removes its folder and the file in it when the test ends.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("katakana.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("0xB6 U+30AB\n");
    file.close();
    // A setting that is neither built-in name is read as the path of a table file; the table's
    // name is the file name, and its setting is the path as given.
    const auto fromFile = DisplayCharset::fromSetting(path);
    QVERIFY2(fromFile.charset, qPrintable(fromFile.error));
    QCOMPARE(fromFile.charset->setting(), path);
    QCOMPARE(fromFile.charset->name(), QStringLiteral("katakana.txt"));
    QCOMPARE(fromFile.charset->characterOf(0xB6), std::optional<char32_t>(0x30AB));
    // fromFile on the same path must give a table equal to the one that fromSetting loaded.
    QCOMPARE(DisplayCharset::fromFile(path).charset, fromFile.charset);

    // An empty text is a valid table that changes nothing, so 0xB6 keeps its Western character.
    const auto empty = DisplayCharset::fromText("", QStringLiteral("empty.txt"));
    QVERIFY(empty.charset);
    QCOMPARE(empty.charset->characterOf(0xB6), std::optional<char32_t>(0xB6));
}

void TestDisplayCharset::userTableErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    // Every malformed line gives this one message, with its line number counted from 1 and
    // counting comment and blank lines.
    const QString form = QStringLiteral("t.txt:%1: expected a byte and its character, as in \"0xB6 U+30AB\"");
    QTest::newRow("byte alone") << QByteArray("0xB6\n") << form.arg(1);
    QTest::newRow("no 0x") << QByteArray("# x\nB6 U+30AB") << form.arg(2);
    QTest::newRow("no U+") << QByteArray("0xB6 30AB") << form.arg(1);
    QTest::newRow("three digits") << QByteArray("0x1B6 U+30AB") << form.arg(1);
    // A code point of two digits is refused as malformed, while U+0041 in a later row is parsed
    // and refused for another reason.
    QTest::newRow("short code point") << QByteArray("0xB6 U+41") << form.arg(1);
    QTest::newRow("not hex") << QByteArray("0xG6 U+30AB") << form.arg(1);
    QTest::newRow("more words") << QByteArray("0xB6 U+30AB U+30AC") << form.arg(1);
    // The explicit size of 12 keeps the trailing NUL in the text.
    QTest::newRow("NUL") << QByteArray("0xB6 U+30AB\0", 12) << form.arg(1);
    QTest::newRow("below 0x80") << QByteArray("\n0x41 U+30AB")
                                << QStringLiteral("t.txt:2: byte 0x41 is below 0x80: bytes 0x00 to 0x7F are the "
                                                  "same on every display");
    QTest::newRow("byte twice") << QByteArray("0xB6 U+30AB\n\n0xb6 U+30AC")
                                << QStringLiteral("t.txt:3: byte 0xB6 is mapped already, on line 1");
    // Hex case does not matter for characters either; the message shows the character and where it
    // was first mapped.
    QTest::newRow("character twice") << QByteArray("0xB6 U+30AB\n0xB7 U+30ab")
                                     << QStringLiteral("t.txt:2: U+30AB (カ) is mapped already, from byte 0xB6 on line 1");
    // Unlike in userTable, this file leaves byte 0xC1 unnamed, so it keeps U+00C1 and no other
    // byte may take that character.
    QTest::newRow("kept western") << QByteArray("0xB6 U+30AB\n0xB7 U+00C1")
                                  << QStringLiteral("t.txt:2: U+00C1 (Á) is the character of byte 0xC1, which keeps its "
                                                    "Western character");
    QTest::newRow("ascii") << QByteArray("0xB6 U+0041")
                           << QStringLiteral("t.txt:1: U+0041 (A) is the character of byte 0x41, which keeps its "
                                             "Western character");
    // U+0085 is shown only by its number, as describeCharacter does for controls.
    QTest::newRow("control") << QByteArray("0xB6 U+0085") << QStringLiteral("t.txt:1: U+0085 is a control character");
    QTest::newRow("surrogate") << QByteArray("0xB6 U+D800") << QStringLiteral("t.txt:1: U+D800 is not a character");
    QTest::newRow("beyond unicode") << QByteArray("0xB6 U+110000")
                                    << QStringLiteral("t.txt:1: U+110000 is not a character");
    QTest::newRow("noncharacter") << QByteArray("0xB6 U+FFFE") << QStringLiteral("t.txt:1: U+FFFE is not a character");
    QTest::newRow("noncharacter of plane 1") << QByteArray("0xB6 U+1FFFF")
                                             << QStringLiteral("t.txt:1: U+1FFFF is not a character");
    // The U+F700 range is refused because that is how toUnicode shows the bytes a display has no
    // character for.
    QTest::newRow("stand-in") << QByteArray("0xB6 U+F7B6")
                              << QStringLiteral("t.txt:1: U+F7B6 is kept for the bytes a display shows no character for");
}

void TestDisplayCharset::userTableErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    // The view is given the array's size, so the NUL row reaches fromText with its NUL.
    const auto loaded = DisplayCharset::fromText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                                                 QStringLiteral("t.txt"));
    QCOMPARE(loaded.error, error);
    // A failed load gives no charset, only the error text.
    QVERIFY(!loaded.charset);
}

void TestDisplayCharset::userTableFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Each reason needs only to appear somewhere in the error, next to the path.
    QTest::newRow("missing") << QStringLiteral("missing") << QStringLiteral("No such file");
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("folder");
    QTest::newRow("fifo") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
    QTest::newRow("device") << QStringLiteral("device") << QStringLiteral("not a regular file");
    QTest::newRow("huge") << QStringLiteral("huge") << QStringLiteral("larger than 1 MiB");
}

// Each row prepares something at a path that fromFile must refuse before it reads a table from it.
void TestDisplayCharset::userTableFileIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("table"));
    if (kind == QLatin1String("folder")) {
        // The folder itself is the path, not a file in it.
        path = folder.path();
    } else if (kind == QLatin1String("fifo")) {
        // A named pipe is not a regular file; a reader that opened it would wait for a writer.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // /dev/zero is a device that reads as an endless stream of zeros.
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("huge")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing to 2 MiB puts the file over the 1 MiB limit without writing its contents; the
        // file closes when it goes out of scope.
        QVERIFY(file.resize(2 * 1024 * 1024));
    }
    const auto loaded = DisplayCharset::fromFile(path);
    QVERIFY(!loaded.charset);
    // The error must name both the path and the reason, so the user can see which file was refused
    // and why.
    QVERIFY2(loaded.error.contains(path) && loaded.error.contains(reason), qPrintable(loaded.error));
}

void TestDisplayCharset::settingChoosesTable_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("name");  // empty: refused
    // An empty setting chooses the Western table.
    QTest::newRow("empty") << QString() << QStringLiteral("Western (ISO 8859-1)");
    QTest::newRow("western") << QStringLiteral("western") << QStringLiteral("Western (ISO 8859-1)");
    QTest::newRow("japanese") << QStringLiteral("hd44780-a00") << QStringLiteral("Japanese LCD (HD44780 A00)");
    // A name like the built-in ones that is not one of them is refused, and the error names the
    // setting.
    QTest::newRow("unknown name") << QStringLiteral("hd44780-a02") << QString();
}

void TestDisplayCharset::settingChoosesTable()
{
    QFETCH(QString, setting);
    QFETCH(QString, name);
    const auto loaded = DisplayCharset::fromSetting(setting);
    if (name.isEmpty()) {
        QVERIFY(!loaded.charset);
        QVERIFY2(loaded.error.contains(setting), qPrintable(loaded.error));
    } else {
        QVERIFY2(loaded.charset, qPrintable(loaded.error));
        QCOMPARE(loaded.charset->name(), name);
    }
    // These hold on every row: a default DisplayCharset is the Western table and differs from the
    // Japanese one.
    QCOMPARE(DisplayCharset().name(), QStringLiteral("Western (ISO 8859-1)"));
    QVERIFY(DisplayCharset() == DisplayCharset::western());
    QVERIFY(!(DisplayCharset() == DisplayCharset::hd44780A00()));
}

void TestDisplayCharset::describeCharacter_data()
{
    QTest::addColumn<uint>("character");
    QTest::addColumn<QString>("shown");
    // A printable character is shown as itself, whatever its plane.
    QTest::newRow("katakana") << uint(0xFF78) << QStringLiteral("ｸ");
    QTest::newRow("latin") << uint(0xC1) << QStringLiteral("Á");
    QTest::newRow("beyond the first plane") << uint(0x1F600) << QStringLiteral("😀");
    // Controls, spaces, invisible and combining characters, U+F7B6 and a lone surrogate are shown
    // as U+ and four hex digits.
    QTest::newRow("C1 control") << uint(0x85) << QStringLiteral("U+0085");
    QTest::newRow("tab") << uint(0x09) << QStringLiteral("U+0009");
    QTest::newRow("space") << uint(0x20) << QStringLiteral("U+0020");
    QTest::newRow("no-break space") << uint(0xA0) << QStringLiteral("U+00A0");
    QTest::newRow("zero width joiner") << uint(0x200D) << QStringLiteral("U+200D");
    QTest::newRow("combining accent") << uint(0x301) << QStringLiteral("U+0301");
    QTest::newRow("stand-in") << uint(0xF7B6) << QStringLiteral("U+F7B6");
    QTest::newRow("surrogate") << uint(0xD800) << QStringLiteral("U+D800");
}

void TestDisplayCharset::describeCharacter()
{
    QFETCH(uint, character);
    QFETCH(QString, shown);
    // The leading :: reaches the free function, which the slot of the same name would otherwise
    // hide inside the class.
    QCOMPARE(::describeCharacter(character), shown);
}

// QTEST_GUILESS_MAIN writes main with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestDisplayCharset)
#include "tst_display_charset.moc"
