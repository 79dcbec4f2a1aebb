/*
 * Tests the reading of a menu text, an English block, a ">" line, a custom block of the same
 * shape, a second ">" line and a revision line, into a Document of a root, groups and items
 * addressed by their position in display order. buildDocument gives either a document or a
 * BuildError, while findTextProblem and describeTextProblem say on which line and why a text is
 * refused, and both must agree on what is valid. Further tests cover MenuItem's English, custom
 * and typed texts with the flags taken from them, merging typed texts into custom ones, and the
 * TextArena whose shared storage the items keep. Block writes texts in the file's CR LF record
 * format for the tables.
 */
#include <QFile>
#include <QTest>

#include "document/document.h"
#include "document/text_problem.h"
#include "test_support.h"

// This makes BuildError usable as a QTest data column.
Q_DECLARE_METATYPE(BuildError)

namespace {

// The view is given the array's size, so embedded NULs reach the parser; without initNewField, new
// texts start empty.
BuildResult Build(const QByteArray &text, bool initNewField = false)
{
    return buildDocument(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                         initNewField);
}

// Copying the view makes QCOMPARE compare text by value and print it on failure.
std::string Str(std::string_view text)
{
    return std::string(text);
}

// A small block writer for the failure table: groups as {name, {texts}} with max length 8.
QByteArray Block(const QList<QPair<QByteArray, QList<QByteArray>>> &groups, int maxLength = 8)
{
    QByteArray out;
    for (const auto &[name, items] : groups) {
        // A group line gives the group's item count and its quoted name; for example, Block({{"G",
        // {"a"}}}) gives "1 \"G\"\r\n8 \"a\"\r\n\r\n\r\n".
        out += QByteArray::number(items.size()) + " \"" + name + "\"\r\n";
        for (const QByteArray &text : items)
            out += QByteArray::number(maxLength) + " \"" + text + "\"\r\n";
        // An empty line follows each group, and one more closes the block.
        out += "\r\n";
    }
    return out + "\r\n";
}

} // namespace

// Each _data slot feeds its rows to the slot of the same name without the suffix.
class TestDocument final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void problemsSayWhereAndWhy_data();
    void problemsSayWhereAndWhy();
    void startsWithRootAlone();
    void buildsWorkedExample_data();
    void buildsWorkedExample();
    void takesCustomTextsByPosition();
    void findsRevisionLine_data();
    void findsRevisionLine();
    void rejectsInvalidTexts_data();
    void rejectsInvalidTexts();
    void addressesNodesInDisplayOrder();
    void fromRecordsChecksStructure();
    void mergesNewTexts_data();
    void mergesNewTexts();
    void tellsTranslatedItems_data();
    void tellsTranslatedItems();
    void typedTextStaysWhenTheCustomTextChanges();
    void itemsShareTheirTexts();
    void arenaHandsOutRoomNoOneElseGets();
};

void TestDocument::startsWithRootAlone()
{
    // A default Document holds only its root, one node and no content, while withoutNodes has not
    // even the root.
    const Document start;
    QVERIFY(start.hasRoot());
    QCOMPARE(start.rootText(), std::string("Kalda Cutter"));
    QCOMPARE(start.nodeCount(), 1);
    QVERIFY(!start.hasContent());

    const Document cleared = Document::withoutNodes();
    QVERIFY(!cleared.hasRoot());
    QCOMPARE(cleared.nodeCount(), 0);
    QVERIFY(!cleared.hasContent());
}

void TestDocument::buildsWorkedExample_data()
{
    QTest::addColumn<bool>("initNewField");
    QTest::newRow("new texts start empty") << false;
    QTest::newRow("new texts start as the custom texts") << true;
}

void TestDocument::buildsWorkedExample()
{
    QFETCH(bool, initNewField);
    // WorkedExampleFile is the sample text kept with the test helpers.
    const BuildResult built = Build(WorkedExampleFile(), initNewField);
    QVERIFY(built.document);
    QCOMPARE(built.error, BuildError::None);
    const Document &document = *built.document;
    QCOMPARE(document.rootText(), std::string("MD100"));
    // Six nodes: the root, two groups and three items.
    QCOMPARE(document.nodeCount(), 6);
    QCOMPARE(document.groupCount(), 2);
    QCOMPARE(document.itemCount(), 3);
    // groupAt and itemAt take node indexes, so Tool is node 1 with its items at 2 and 3, and Media
    // is node 4 with its item at 5.
    QCOMPARE(document.groupAt(1)->name(), std::string_view("Tool"));
    QCOMPARE(document.groupAt(4)->name(), std::string_view("Media"));

    const MenuItem *offset = document.itemAt(3);
    QVERIFY(offset);
    QCOMPARE(Str(offset->englishText()), std::string("Offset"));
    QCOMPARE(Str(offset->customText()), std::string("Versatz"));
    // With initNewField the typed text starts as a copy of the custom text; without it, it starts
    // empty.
    QCOMPARE(Str(offset->newText()), initNewField ? std::string("Versatz") : std::string());
    QCOMPARE(offset->maxLength(), 8);
    QCOMPARE(Str(document.itemAt(2)->customText()), std::string("Druck"));
    QCOMPARE(Str(document.itemAt(5)->customText()), std::string("Breite"));
}

void TestDocument::takesCustomTextsByPosition()
{
    // The custom block's group names are not used; a custom text longer than the English
    // block's maximum length is kept whole and flagged, never cut.
    const QByteArray text = "1 \"Tool\"\r\n4 \"Pres\"\r\n\r\n\r\n>\r\n"
                            "1 \"Werkzeug\"\r\n4 \"Druckluft\"\r\n\r\n\r\n>\r\nMD7\r\n";
    const BuildResult built = Build(text);
    QVERIFY(built.document);
    QCOMPARE(built.document->groupAt(1)->name(), std::string_view("Tool"));
    QCOMPARE(Str(built.document->itemAt(2)->customText()), std::string("Druckluft"));
    QCOMPARE(Str(built.document->itemAt(2)->englishText()), std::string("Pres"));
    // The custom text is 9 characters against a maximum of 4, so the item is flagged, and
    // tooLongItems lists its node index.
    QVERIFY(built.document->itemAt(2)->isTooLong());
    QCOMPARE(tooLongItems(*built.document), std::vector<int>{2});
}

void TestDocument::findsRevisionLine_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QByteArray>("revision");
    QTest::newRow("right after the separator") << QByteArray("MD100\r\n") << QByteArray("MD100");
    QTest::newRow("after blank lines, trimmed") << QByteArray("\r\n \t\r\n  MD 2 \r\nrest\r\n")
                                                << QByteArray("MD 2");
    QTest::newRow("without a line end") << QByteArray("\n\nMDx") << QByteArray("MDx");
    QTest::newRow("may itself hold >") << QByteArray("MD>1\n") << QByteArray("MD>1");
}

void TestDocument::findsRevisionLine()
{
    QFETCH(QByteArray, tail);
    QFETCH(QByteArray, revision);
    const QByteArray block = Block({{"G", {"a"}}});
    // The second separator may have spaces around it, and whatever the row puts after it is
    // searched for the revision.
    const BuildResult built = Build(block + ">\r\n" + block + "  >  \r\n" + tail);
    QVERIFY(built.document);
    // The revision line becomes the root's text.
    QCOMPARE(QByteArray::fromStdString(built.document->rootText()), revision);
}

void TestDocument::rejectsInvalidTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<BuildError>("error");
    const QByteArray two = Block({{"A", {"a", "b"}}, {"B", {"c"}}});
    const QByteArray sep = ">\r\n";
    const QByteArray rev = "MD1\r\n";

    QTest::newRow("no separator at all") << two << BuildError::NoFirstSeparator;
    // An empty text fails at the first thing looked for, the first separator.
    QTest::newRow("empty text") << QByteArray() << BuildError::NoFirstSeparator;
    QTest::newRow("no second separator") << two + sep + two << BuildError::NoSecondSeparator;
    // Blank lines alone after the second separator give no revision line.
    QTest::newRow("only blank lines after the second separator")
        << two + sep + two + sep + "\r\n  \r\n" << BuildError::NoRevisionLine;
    // The group says 2 items but only one follows.
    QTest::newRow("English block invalid")
        << QByteArray("2 \"A\"\r\n8 \"a\"\r\n\r\n\r\n") + sep + two + sep + rev
        << BuildError::EnglishBlockInvalid;
    // The group count "x" is no number.
    QTest::newRow("custom block invalid")
        << two + sep + "x \"A\"\r\n\r\n\r\n" + sep + rev << BuildError::CustomBlockInvalid;
    // The ">" inside the quoted text is taken as the separator, which cuts the custom block short
    // in the middle of a record.
    QTest::newRow("custom block cut short by a > in a text")
        << two + sep + "2 \"A\"\r\n8 \"a>b\"\r\n8 \"c\"\r\n\r\n\r\n" + sep + rev
        << BuildError::CustomBlockInvalid;
    // Two records against the English block's three; the next row has four.
    QTest::newRow("custom block has fewer records")
        << two + sep + Block({{"A", {"a", "b"}}}) + sep + rev << BuildError::RecordCountsDiffer;
    QTest::newRow("custom block has more records")
        << two + sep + Block({{"A", {"a", "b"}}, {"B", {"c"}}, {"C", {}}}) + sep + rev
        << BuildError::RecordCountsDiffer;
    // The counts match, but item "c" has length 9 where the English block has 8.
    QTest::newRow("a different maximum length")
        << two + sep + "2 \"A\"\r\n8 \"a\"\r\n8 \"b\"\r\n\r\n1 \"B\"\r\n9 \"c\"\r\n\r\n\r\n" + sep + rev
        << BuildError::StructuresDiffer;
    // The same number of records, but a group where the English block has an item.
    QTest::newRow("a group where an item was")
        << Block({{"A", {"a"}}, {"B", {}}}) + sep + Block({{"A", {}}, {"B", {"c"}}}) + sep + rev
        << BuildError::StructuresDiffer;
    QTest::newRow("groups with other item counts")
        << Block({{"A", {"a", "b"}}, {"B", {}}}) + sep + Block({{"A", {"a"}}, {"B", {"b"}}}) + sep + rev
        << BuildError::StructuresDiffer;
    // The NUL ends the text before the revision, so none is found.
    QTest::newRow("NUL before the revision line") << two + sep + two + sep + QByteArray("\0MD1", 4)
                                                  << BuildError::NoRevisionLine;
    // Binary bytes holding ">" characters still fail first on the English block.
    QTest::newRow("binary bytes") << QByteArray("\x01\x02\xff\xfe>\x80\r\n>\r\n\x7f", 11)
                                  << BuildError::EnglishBlockInvalid;
}

void TestDocument::rejectsInvalidTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(BuildError, error);
    const BuildResult built = Build(text);
    QVERIFY(!built.document);
    QCOMPARE(built.error, error);
}

void TestDocument::addressesNodesInDisplayOrder()
{
    const QByteArray block = Block({{"A", {"a1", "a2"}}, {"B", {}}, {"C", {"c1"}}});
    const BuildResult built = Build(block + ">\r\n" + block + ">\r\nMD\r\n");
    QVERIFY(built.document);
    const Document &document = *built.document;
    // 0 root, 1 A, 2 a1, 3 a2, 4 B, 5 C, 6 c1
    QCOMPARE(document.nodeCount(), 7);
    QCOMPARE(document.groupCount(), 3);
    // groupNode maps a group's number to its node index; B, with no items, takes up only node 4.
    QCOMPARE(document.groupNode(0), 1);
    QCOMPARE(document.groupNode(1), 4);
    QCOMPARE(document.groupNode(2), 5);
    // Items belong to the group above them, and the root to none (-1).
    const int groupOf[] = {-1, 0, 0, 0, 1, 2, 2};
    for (int index = 0; index < 7; ++index)
        QCOMPARE(document.groupOf(index), groupOf[index]);
    QCOMPARE(document.itemsInGroup(0), 2);
    QCOMPARE(document.itemsInGroup(1), 0);
    QCOMPARE(document.itemsInGroup(2), 1);
    QVERIFY(document.groupAt(4));
    // A group node has no item.
    QVERIFY(!document.itemAt(4));
    QCOMPARE(Str(document.itemAt(6)->englishText()), std::string("c1"));
}

void TestDocument::fromRecordsChecksStructure()
{
    // fromRecords checks that each group's count equals the items that follow it before the next
    // group.
    const auto item = [] { return Record(MenuItem(4, "x")); };
    const auto group = [](int count) { return Record(MenuGroup{"G", count}); };
    // An empty list of records is accepted.
    QVERIFY(Document::fromRecords("MD", {}));
    QVERIFY(Document::fromRecords("MD", {group(1), item(), group(0)}));
    QVERIFY(!Document::fromRecords("MD", {item()}));                  // an item before any group
    QVERIFY(!Document::fromRecords("MD", {group(2), item()}));        // too few items
    QVERIFY(!Document::fromRecords("MD", {group(0), item()}));        // too many items
    // The first group's item is missing when a second group follows right away, even though an
    // item comes later.
    QVERIFY(!Document::fromRecords("MD", {group(1), group(0), item()}));
}

void TestDocument::mergesNewTexts_data()
{
    QTest::addColumn<QByteArray>("custom");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("initNewField");
    QTest::addColumn<QByteArray>("customAfter");
    QTest::addColumn<QByteArray>("typedAfter");
    // Without initNewField the typed text replaces the custom text and is then cleared; with it,
    // the typed text stays, equal to the new custom text.
    QTest::newRow("typed text becomes custom") << QByteArray("Druck") << QByteArray("Pression")
                                               << false << QByteArray("Pression") << QByteArray();
    QTest::newRow("kept as typed with init") << QByteArray("Druck") << QByteArray("Pression") << true
                                             << QByteArray("Pression") << QByteArray("Pression");
    // With nothing typed the custom text stays, and with initNewField the typed text becomes a
    // copy of it.
    QTest::newRow("nothing typed") << QByteArray("Druck") << QByteArray() << false
                                   << QByteArray("Druck") << QByteArray();
    QTest::newRow("nothing typed, init") << QByteArray("Druck") << QByteArray() << true
                                         << QByteArray("Druck") << QByteArray("Druck");
}

void TestDocument::mergesNewTexts()
{
    QFETCH(QByteArray, custom);
    QFETCH(QByteArray, typed);
    QFETCH(bool, initNewField);
    QFETCH(QByteArray, customAfter);
    QFETCH(QByteArray, typedAfter);
    MenuItem item(16, "Pressure");
    item.setCustomText(custom.toStdString());
    item.setNewText(typed.toStdString());
    // One group holding one item, so the item is node 2.
    auto document = Document::fromRecords("MD", {MenuGroup{"G", 1}, item});
    QVERIFY(document);
    document->mergeNewTexts(initNewField);
    const MenuItem *merged = document->itemAt(2);
    QCOMPARE(QByteArray::fromStdString(Str(merged->customText())), customAfter);
    QCOMPARE(QByteArray::fromStdString(Str(merged->newText())), typedAfter);
    QCOMPARE(Str(merged->englishText()), std::string("Pressure"));
}

void TestDocument::problemsSayWhereAndWhy_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    // English and custom blocks with matching shapes; the first two lines of english are 12 and 16
    // bytes, so english.mid(28) starts at its third line.
    const QByteArray english = "  2 \"Tool\"\r\n 16 \"Pressure\"\r\n  8 \"Offset\"\r\n\r\n\r\n>\r\n";
    const QByteArray custom = "  2 \"Tool\"\r\n 16 \"Druck\"\r\n  8 \"Versatz\"\r\n\r\n\r\n>\r\n";
    // Line -1 marks a valid text: no problem, and the document builds.
    QTest::newRow("valid") << english + custom + "MD100\r\n" << -1 << "";
    QTest::newRow("a number that is none")
        << QByteArray("  2 \"Tool\"\r\n1x \"Pressure\"\r\n") + english.mid(28) + custom + "MD100\r\n" << 2
        << "\"1x\" is not a whole number";
    QTest::newRow("no space after the number")
        << english + "  2 \"Tool\"\r\n 16 \"Druck\"\r\n8\r\n\r\n\r\n>\r\nMD100\r\n" << 9
        << "the line \"8\" has no space between its number and its text";
    QTest::newRow("a group with an item too many")
        << QByteArray("  1 \"Tool\"\r\n 16 \"Pressure\"\r\n  8 \"Offset\"\r\n\r\n\r\n>\r\n") + custom + "MD100\r\n"
        << 1 << "the group \"Tool\" says 1 items, 2 follow";
    QTest::newRow("no separator") << english.left(english.size() - 3) << 0
                                  << "no line with \">\" ends the English block";
    QTest::newRow("no closing empty line")
        << QByteArray("  2 \"Tool\"\r\n 16 \"Pressure\"\r\n  8 \"Offset\"\r\n\r\n>\r\n") + custom + "MD100\r\n"
        << 5 << "the English block ends without its closing empty line";
    QTest::newRow("another maximum length")
        << english + "  2 \"Tool\"\r\n 16 \"Druck\"\r\n  9 \"Versatz\"\r\n\r\n\r\n>\r\nMD100\r\n" << 9
        << "maximum length 9, in the English block 8 (line 3)";
    // A custom block made of only its closing empty line has no records.
    QTest::newRow("a group fewer in the custom block")
        << english + "\r\n>\r\nMD100\r\n" << 0 << "the custom block has 0 records, the English block 3";
    QTest::newRow("no revision line") << english + custom + "\r\n  \r\n" << 0
                                      << "no revision line after the second block";
    // A NUL inside the custom block ends the text there, so no separator follows it.
    QTest::newRow("NUL ends the text") << english + custom.left(20) + '\0' + custom.mid(20) + "MD100\r\n" << 0
                                       << "no line with \">\" ends the custom block";
}

// Whatever the reader refuses, the problem is found at the line a person looks for, and only
// then.
void TestDocument::problemsSayWhereAndWhy()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
    const auto problem = findTextProblem(view);
    // A problem is found exactly on the rows that give a line, and buildDocument refuses exactly
    // those rows.
    QCOMPARE(problem.has_value(), line >= 0);
    QCOMPARE(buildDocument(view, true).document.has_value(), line < 0);
    if (!problem)
        return;
    QCOMPARE(int(problem->line), line);
    QCOMPARE(QString::fromStdString(problem->reason), reason);
    QCOMPARE(describeTextProblem(QStringLiteral("menu.cmf"), *problem),
             line > 0 ? QStringLiteral("menu.cmf, line %1: %2").arg(line).arg(reason)
                      : QStringLiteral("menu.cmf: ") + reason);
}


void TestDocument::tellsTranslatedItems_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QByteArray>("custom");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("needsTranslation");
    QTest::addColumn<bool>("translated");
    // A custom text equal to the English text, with nothing typed, does not count as translated.
    QTest::newRow("untouched") << 16 << QByteArray("Pressure") << QByteArray("Pressure")
                               << QByteArray() << true << false;
    QTest::newRow("custom text differs") << 16 << QByteArray("Pressure") << QByteArray("Druck")
                                         << QByteArray() << true << true;
    QTest::newRow("typed text differs") << 16 << QByteArray("Pressure") << QByteArray("Pressure")
                                        << QByteArray("Druck") << true << true;
    // Typing the English text back undoes the translation even though the custom text differs.
    QTest::newRow("typed back to English") << 16 << QByteArray("Pressure") << QByteArray("Druck")
                                           << QByteArray("Pressure") << true << false;
    QTest::newRow("custom text empty") << 16 << QByteArray("Pressure") << QByteArray()
                                       << QByteArray() << true << false;
    QTest::newRow("empty English, text given") << 16 << QByteArray() << QByteArray()
                                               << QByteArray("Neu") << true << true;
    QTest::newRow("empty English, nothing given") << 16 << QByteArray() << QByteArray()
                                                  << QByteArray() << true << false;
    // An item with no room on the display, a maximum length of 0, needs no translation whatever
    // its texts.
    QTest::newRow("no room on the display") << 0 << QByteArray() << QByteArray("x")
                                            << QByteArray() << false << false;
}

void TestDocument::tellsTranslatedItems()
{
    QFETCH(int, maxLength);
    QFETCH(QByteArray, english);
    QFETCH(QByteArray, custom);
    QFETCH(QByteArray, typed);
    QFETCH(bool, needsTranslation);
    QFETCH(bool, translated);
    MenuItem item(maxLength, english.toStdString());
    item.setCustomText(custom.toStdString());
    item.setNewText(typed.toStdString());
    QCOMPARE(item.needsTranslation(), needsTranslation);
    QCOMPARE(item.isTranslated(), translated);
}

// A typed text equal to the custom text is kept once; it must still be a text of its own.
void TestDocument::typedTextStaysWhenTheCustomTextChanges()
{
    // The constructor takes the maximum length, the English and custom texts, and whether the
    // typed text starts as the custom text.
    MenuItem item(5, "Pressure", "Druckluft", true);  // kept whole, longer than its room
    QCOMPARE(Str(item.englishText()), "Pressure");
    QCOMPARE(Str(item.customText()), "Druckluft");
    QCOMPARE(Str(item.newText()), "Druckluft");
    QVERIFY(item.isTooLong());
    // A typed text equal to the custom text is no change.
    QVERIFY(!item.isChanged());
    item.setCustomText("Kraft");
    QCOMPARE(Str(item.newText()), "Druckluft");
    // Changing the custom text leaves the typed text as it was, which now differs from the new
    // custom text.
    QVERIFY(item.isChanged());
    item.setNewText("Kraft");
    QVERIFY(!item.isChanged());
    // Both texts are now 5 characters, which fits a maximum of 5.
    QVERIFY(!item.isTooLong());
    const MenuItem copy = item;
    // Clearing the custom text changes neither this item's typed text nor the copy made before.
    item.setCustomText({});
    QCOMPARE(Str(item.newText()), "Kraft");
    QCOMPARE(Str(copy.customText()), "Kraft");
    QCOMPARE(Str(copy.newText()), "Kraft");
    item.setNewText({});
    QCOMPARE(Str(item.newText()), "");
    // Without initNewField, the typed text starts empty.
    QCOMPARE(Str(MenuItem(5, "Pressure", "Druck", false).newText()), "");
}

// Items keep their texts in blocks shared with other items and with their copies. The texts
// stay whole when the text they were read from and the document are gone, and a change to one
// item leaves its copies alone.
void TestDocument::itemsShareTheirTexts()
{
    // The optionals live outside the block, so they outlast the source text and the document built
    // from it.
    std::optional<MenuItem> kept;
    std::optional<MenuItem> neighbour;
    {
        std::string text("2 \"Tool\"\n4 \"Pressure\"\n8 \"Width\"\n\n\n>\n"
                         "2 \"Werkzeug\"\n4 \"Druckluft\"\n8 \"Breite\"\n\n\n>\nMD7\n");
        const BuildResult built = buildDocument(std::string_view(text), true);
        // The source text is overwritten right after building, so any text read into the items
        // must not point into it.
        std::fill(text.begin(), text.end(), 'x');
        QVERIFY(built.document);
        const MenuItem &item = *built.document->itemAt(2);
        // Equal custom and typed texts are held once: both views point at the same characters.
        QCOMPARE(item.newText().data(), item.customText().data());
        kept = item;
        neighbour = *built.document->itemAt(3);
        // A copied item points at the same characters as the item it was copied from.
        QCOMPARE(kept->englishText().data(), item.englishText().data());
    }
    QCOMPARE(Str(kept->englishText()), "Pressure");
    QCOMPARE(Str(kept->customText()), "Druckluft");
    QCOMPARE(Str(kept->newText()), "Druckluft");
    QCOMPARE(Str(neighbour->englishText()), "Width");
    QCOMPARE(Str(neighbour->customText()), "Breite");

    MenuItem changed = *kept;
    // Setting a new text on the copy leaves the original and its neighbour alone.
    changed.setNewText("Kraf");
    QCOMPARE(Str(changed.newText()), "Kraf");
    QCOMPARE(Str(changed.englishText()), "Pressure");
    QCOMPARE(Str(kept->newText()), "Druckluft");
    QCOMPARE(Str(neighbour->customText()), "Breite");
}

// A text too large for a shared block gets one of its own; full blocks are followed by new ones.
void TestDocument::arenaHandsOutRoomNoOneElseGets()
{
    // The arena is given 64 as its block size.
    TextArena arena(64);
    std::vector<std::shared_ptr<char[]>> rooms;
    // These sizes add up to 157 bytes, more than two blocks of 64 hold, so more blocks must be
    // opened along the way.
    const std::vector<std::size_t> sizes{10, 16, 17, 1, 16, 16, 5, 60, 16};
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        rooms.push_back(arena.take(sizes[k]));
        // Each room is filled with its own letter, a for the first and so on.
        std::fill_n(rooms.back().get(), sizes[k], static_cast<char>('a' + k));
    }
    // The rooms are checked only after every take, so a room that overlapped another would show
    // the later letter.
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        const std::string room(rooms[k].get(), sizes[k]);
        QCOMPARE(room, std::string(sizes[k], static_cast<char>('a' + k)));
    }
}

// QTEST_APPLESS_MAIN writes main without creating any Qt application object.
QTEST_APPLESS_MAIN(TestDocument)
#include "tst_document.moc"
