/*
 * Tests the editing helpers: 8-bit upper-casing, matching a node against a search and walking the
 * document to find one, taking over translations from another language text, and the Kanji key
 * table with the keyboard state it drives. The helpers in the anonymous namespace build inputs:
 * Editing loads the shared editing.cmf fixture, while Block and Source assemble language texts
 * line by line for the parsers, and View passes those bytes on without copying. Each data-driven
 * slot reads the rows of its _data slot. translatesAsEveryTextTakenOverInTurn checks
 * takeOverTranslations against a plain nested loop over many small random documents.
 */
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

#include "document/custom_menu_file.h"
#include "editing/find.h"
#include "editing/kanji_keys.h"
#include "editing/translate.h"
#include "test_support.h"

namespace {

// Nodes of editing.cmf: 0 root, 1 Tool, 2 Pressure (custom Druck), 3 Offset (Offset),
// 4 Empty, 5 Media, 6 Width (Breite), 7 Fixed (maximum length 0).
Document Editing()
{
    LoadResult loaded = loadCustomFile(QStringLiteral(TESSARO_TEST_DATA "/editing.cmf"), false);
    // A fixture that fails to load stops the whole run with qFatal instead of failing one test,
    // since every caller goes on to use the document.
    if (!loaded.document)
        qFatal("bad fixture");
    return std::move(*loaded.document);
}

// A source language text from English and custom blocks given as "group:item=custom,...;".
QByteArray Source(const QByteArray &english, const QByteArray &custom)
{
    // The two blocks are each closed by a ">" line and a closing "MD1" line follows; Source("E",
    // "C") gives "E>\r\nC>\r\nMD1\r\n". Blocks made by Block already end in line breaks, so each
    // ">" starts its own line.
    return english + ">\r\n" + custom + ">\r\nMD1\r\n";
}

// A language block whose items all have the maximum length `length`.
QByteArray Block(const QList<QPair<QByteArray, QList<QByteArray>>> &groups, int length = 16)
{
    QByteArray out;
    for (const auto &[name, items] : groups) {
        // Each group is a count-and-name header followed by one "length \"text\"" line per item,
        // so Block({{"M", {"A"}}}) gives "1 \"M\"\r\n16 \"A\"\r\n\r\n\r\n": a blank line after
        // each group and one more closing the block.
        out += QByteArray::number(items.size()) + " \"" + name + "\"\r\n";
        for (const QByteArray &text : items)
            out += QByteArray::number(length) + " \"" + text + "\"\r\n";
        out += "\r\n";
    }
    return out + "\r\n";
}

std::string_view View(const QByteArray &bytes)
{
    // The view points into the array's own bytes, so it is only usable while that QByteArray
    // lives.
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

// Needs no application object (QTEST_APPLESS_MAIN), and unlike the history tests it uses no
// session fixture: each test builds its own Document.
class TestEditingTools final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void upperCase_data();
    void upperCase();
    void matchesNodes_data();
    void matchesNodes();
    void findsInBothDirections();
    void translates_data();
    void translates();
    void translatesAsEveryTextTakenOverInTurn();
    void keyTable();
    void keyboardStates_data();
    void keyboardStates();
};

void TestEditingTools::upperCase_data()
{
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("a") << int('a') << int('A');
    QTest::newRow("z") << int('z') << int('Z');
    QTest::newRow("A stays") << int('A') << int('A');
    QTest::newRow("digit stays") << int('7') << int('7');
    // Bytes above 0x7F check Latin-1 letters whose capital is 0x20 below, bytes that must stay as
    // they are, and bytes whose capital the row names put elsewhere, such as 0xFF becoming 0x9F.
    QTest::newRow("à") << 0xE0 << 0xC0;
    QTest::newRow("þ") << 0xFE << 0xDE;
    QTest::newRow("÷ is no letter") << 0xF7 << 0xF7;
    QTest::newRow("ß has no capital") << 0xDF << 0xDF;
    QTest::newRow("ÿ") << 0xFF << 0x9F;
    QTest::newRow("š") << 0x9A << 0x8A;
    QTest::newRow("œ") << 0x9C << 0x8C;
    QTest::newRow("ž") << 0x9E << 0x8E;
    QTest::newRow("kanji code stays") << 0xB1 << 0xB1;
}

void TestEditingTools::upperCase()
{
    QFETCH(int, in);
    QFETCH(int, out);
    // The cast keeps codes above 127 unsigned on the way in, and int() turns the result back into
    // a number to compare with the column.
    QCOMPARE(int(upperCase8bit(static_cast<unsigned char>(in))), out);
}

void TestEditingTools::matchesNodes_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QByteArray>("typed");  // the node's typed text
    // matchNode gives an optional FoundIn; -1 stands for the empty result so every row fits one
    // int column.
    QTest::addColumn<int>("field");         // -1: no match
    QTest::newRow("group by its name") << 5 << QByteArray("edi") << false << QByteArray() << int(FoundIn::GroupName);
    QTest::newRow("root never") << 0 << QByteArray("MD") << false << QByteArray() << -1;
    // Both the English text and the typed text contain "ress", yet English is reported, so English
    // is tried before the typed text.
    QTest::newRow("English first") << 2 << QByteArray("ress") << true << QByteArray("ress") << int(FoundIn::English);
    QTest::newRow("custom, case folded") << 2 << QByteArray("DRUCK") << false << QByteArray() << int(FoundIn::Custom);
    QTest::newRow("custom, case kept") << 2 << QByteArray("druck") << true << QByteArray() << -1;
    QTest::newRow("lower pattern, upper text") << 2 << QByteArray("pressure") << false << QByteArray()
                                               << int(FoundIn::English);
    QTest::newRow("typed text") << 6 << QByteArray("argeu") << false << QByteArray("Largeur") << int(FoundIn::New);
    // An empty pattern finds the English text even on an item with no typed text.
    QTest::newRow("empty typed text is not searched") << 6 << QByteArray("") << false << QByteArray()
                                                      << int(FoundIn::English);
    // With case not matched, the upper-case accented pattern still finds the lower-case Latin-1
    // typed text.
    QTest::newRow("folded Latin-1") << 6 << QByteArray("\xc9T\xc9") << false << QByteArray("\xe9t\xe9")
                                    << int(FoundIn::New);
}

void TestEditingTools::matchesNodes()
{
    QFETCH(int, node);
    QFETCH(QByteArray, pattern);
    QFETCH(bool, matchCase);
    QFETCH(QByteArray, typed);
    QFETCH(int, field);
    Document document = Editing();
    // Rows with an empty typed column keep whatever typed text the fixture has.
    if (!typed.isEmpty())
        document.itemAt(node)->setNewText(typed.toStdString());
    const auto found = matchNode(document, node, {pattern.toStdString(), matchCase, true});
    QCOMPARE(found ? int(*found) : -1, field);
}

void TestEditingTools::findsInBothDirections()
{
    const Document document = Editing();
    const FindRequest down{"t", false, true};
    // The start node itself is tested: down from 1 finds "Tool" at 1, and down from 4 finds
    // "Empty" at 4.
    QCOMPARE(findFrom(document, 1, down)->node, 1);  // "Tool"
    QCOMPARE(findFrom(document, 4, down)->node, 4);  // "Empty"
    const FindRequest upward{"width", false, false};
    QCOMPARE(findFrom(document, 7, upward)->node, 6);
    // Upward from 5 cannot reach Width at 6, so nothing is found.
    QVERIFY(!findFrom(document, 5, upward));
    QVERIFY(!findFrom(document, 7, {"nowhere", false, true}));
    // The fixture's nodes run 0 to 7, so 8 is past the end.
    QVERIFY(!findFrom(document, 8, down));  // past the end: nothing tested
}

void TestEditingTools::translates_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("typedBefore");  // Width's typed text before
    QTest::addColumn<int>("count");               // taken; -1: the source does not parse
    QTest::addColumn<QByteArray>("pressure");     // Pressure's typed text after
    QTest::addColumn<QByteArray>("width");        // Width's typed text after
    QTest::addColumn<int>("leftAlone");           // not translated in the source
    QTest::addColumn<int>("tooLong");             // longer than the item allows

    // Mirrors the English groups of editing.cmf; the custom groups below are named "T" and "M",
    // yet items are still matched, while the "Paper" row is not, so only English group names
    // decide which groups meet.
    const QByteArray english = Block({{"Tool", {"Pressure", "Offset"}}, {"Media", {"Width"}}});
    QTest::newRow("two texts taken over")
        << Source(english, Block({{"T", {"Pression", "Offset"}}, {"M", {"Largeur"}}})) << QByteArray()
        << 2 << QByteArray("Pression") << QByteArray("Largeur") << 0 << 0;
    // Offered to itself, editing.cmf offers only each item's own custom text, and those are
    // skipped.
    QTest::newRow("the open file itself: nothing") << ReadFile(QStringLiteral(TESSARO_TEST_DATA "/editing.cmf"))
                                                   << QByteArray() << 0 << QByteArray() << QByteArray() << 0 << 0;
    QTest::newRow("same custom text: skipped, typed text kept")
        << Source(english, Block({{"T", {"Druck", "Offset"}}, {"M", {"Breite"}}})) << QByteArray("Largeur")
        << 0 << QByteArray() << QByteArray("Largeur") << 0 << 0;
    // An empty offered text is still a text: it replaces the typed "Largeur" and counts as taken.
    QTest::newRow("empty source custom text empties the typed text")
        << Source(english, Block({{"T", {"Druck", "Offset"}}, {"M", {""}}})) << QByteArray("Largeur")
        << 1 << QByteArray() << QByteArray() << 0 << 0;
    QTest::newRow("group name differs: left alone")
        << Source(Block({{"Paper", {"Width"}}}), Block({{"P", {"Largeur"}}})) << QByteArray() << 0
        << QByteArray() << QByteArray() << 0 << 0;
    QTest::newRow("duplicates in a group: the later wins, both count")
        << Source(Block({{"Media", {"Width", "Width"}}}), Block({{"M", {"Largeur", "Ancho"}}})) << QByteArray()
        << 2 << QByteArray() << QByteArray("Ancho") << 0 << 0;
    // The third offer equals Width's custom text "Breite" and is skipped without counting, so "B"
    // stays and only 2 are taken.
    QTest::newRow("the last offers the item's own text: the last other one wins")
        << Source(Block({{"Media", {"Width", "Width", "Width"}}}), Block({{"M", {"A", "B", "Breite"}}}))
        << QByteArray() << 2 << QByteArray() << QByteArray("B") << 0 << 0;
    QTest::newRow("two source groups of one name both apply")
        << Source(Block({{"Media", {"Width"}}, {"Media", {"Width"}}}), Block({{"M", {"A"}}, {"M", {"B"}}}))
        << QByteArray() << 2 << QByteArray() << QByteArray("B") << 0 << 0;
    // Two English groups but one custom group still parses (0, not -1) and yields nothing.
    QTest::newRow("blocks of different lengths: nothing")
        << Source(english, Block({{"T", {"Pression", "Offset"}}})) << QByteArray() << 0 << QByteArray()
        << QByteArray() << 0 << 0;
    QTest::newRow("not a language text") << QByteArray("rubbish") << QByteArray() << -1 << QByteArray()
                                         << QByteArray() << 0 << 0;
    // -1 rows are those where takeOverTranslations returns nothing at all.
    QTest::newRow("custom block invalid") << english + ">\r\nx \"T\"\r\n\r\n\r\n>\r\n" << QByteArray() << -1
                                          << QByteArray() << QByteArray() << 0 << 0;
    // Editing's items: Pressure (16 bytes) is translated as Druck, Offset (8) is not, Width
    // (12) is translated as Breite.
    const QByteArray pressureAndOffset = Block({{"Tool", {"Pressure", "Offset"}}}, 24);
    // Pressure is offered its English text while it is translated as Druck, so it is left alone;
    // Offset takes "Versatz".
    QTest::newRow("untranslated in the source: a translation is left alone, the others taken")
        << Source(pressureAndOffset, Block({{"T", {"Pressure", "Versatz"}}}, 24)) << QByteArray() << 1
        << QByteArray() << QByteArray() << 1 << 0;
    QTest::newRow("untranslated in the source: the typed text counts as the item's translation")
        << Source(Block({{"Media", {"Width"}}}), Block({{"M", {"Width"}}})) << QByteArray("Largeur") << 0
        << QByteArray() << QByteArray("Largeur") << 1 << 0;
    QTest::newRow("untranslated in the source: taken where the item's text is English as well")
        << Source(Block({{"Media", {"Width"}}}), Block({{"M", {"Width"}}})) << QByteArray("Width") << 1
        << QByteArray() << QByteArray("Width") << 0 << 0;
    // The limit is the document item's length, not the source's: Width allows 12 bytes, "Largeur
    // du papier" has 17, "Largeur papi" exactly 12.
    QTest::newRow("longer than the item: not taken, never cut")
        << Source(Block({{"Media", {"Width"}}}, 24), Block({{"M", {"Largeur du papier"}}}, 24)) << QByteArray()
        << 0 << QByteArray() << QByteArray() << 0 << 1;
    QTest::newRow("exactly as long as the item: taken")
        << Source(Block({{"Media", {"Width"}}}, 24), Block({{"M", {"Largeur papi"}}}, 24)) << QByteArray() << 1
        << QByteArray() << QByteArray("Largeur papi") << 0 << 0;
    // "A" and "B" are taken, the 17-byte third is counted too long and does not undo "B".
    QTest::newRow("the last taken wins over a later one too long")
        << Source(Block({{"Media", {"Width", "Width", "Width"}}}, 24),
                  Block({{"M", {"A", "B", "Largeur du papier"}}}, 24))
        << QByteArray() << 2 << QByteArray() << QByteArray("B") << 0 << 1;
    // Worked totals: Pressure offered its English twice gives 2 left alone; "Decalage" fits
    // Offset's 8 bytes exactly, 1 taken; "Breite" is Width's own text and is skipped; "Largeur du
    // papier" is 1 too long.
    QTest::newRow("all three outcomes add up to the texts offered")
        << Source(Block({{"Tool", {"Pressure", "Pressure", "Offset"}}, {"Media", {"Width", "Width"}}}, 24),
                  Block({{"T", {"Pressure", "Pressure", "Decalage"}}, {"M", {"Breite", "Largeur du papier"}}},
                        24))
        << QByteArray() << 1 << QByteArray() << QByteArray() << 2 << 1;
    QTest::newRow("no second separator") << english + ">\r\n" + english << QByteArray() << -1 << QByteArray()
                                         << QByteArray() << 0 << 0;
}

void TestEditingTools::translates()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, typedBefore);
    QFETCH(int, count);
    QFETCH(QByteArray, pressure);
    QFETCH(QByteArray, width);
    QFETCH(int, leftAlone);
    QFETCH(int, tooLong);
    Document document = Editing();
    // Set on every row, so an empty column leaves Width with no typed text.
    document.itemAt(6)->setNewText(typedBefore.toStdString());
    const auto taken = takeOverTranslations(document, View(source));
    QCOMPARE(taken ? int(taken->count) : -1, count);
    if (!taken)
        return;
    QCOMPARE(int(taken->leftAloneCount), leftAlone);
    QCOMPARE(int(taken->tooLongCount), tooLong);
    // The result only lists texts; applying them in order shows which one each item ends with, and
    // only Pressure and Width are compared.
    for (const TakenOver &each : taken->texts)
        document.itemAt(each.node)->setNewText(each.text);
    QCOMPARE(QByteArray::fromStdString(std::string(document.itemAt(2)->newText())), pressure);
    QCOMPARE(QByteArray::fromStdString(std::string(document.itemAt(6)->newText())), width);
}

// Documents and sources of few names and texts, so that groups of one name, items of one
// English text, equal custom texts, untranslated texts and texts too long for the document's
// items meet often: the result is what going through every offered text in turn gives (taken,
// left alone or too long), and the counts are the numbers of those texts.
void TestEditingTools::translatesAsEveryTextTakenOverInTurn()
{
    // A fixed seed makes every run draw the same documents. The higher bits are used because the
    // low bits of this kind of generator repeat quickly.
    std::uint32_t state = 12345;
    const auto pick = [&state](const QList<QByteArray> &from) {
        state = state * 1103515245u + 12345u;
        return from[static_cast<qsizetype>((state >> 16) % static_cast<std::uint32_t>(from.size()))];
    };
    const QList<QByteArray> names{"G", "H", "K"};
    const QList<QByteArray> english{"a", "b", "c"};
    // The pool mixes English texts "a" and "b" (offers equal to English), an empty text, and
    // "xyz", the only text longer than 2 bytes.
    const QList<QByteArray> custom{"a", "b", "x", "y", "", "xyz"};
    const auto blocks = [&](int groups, int length) {
        QList<QPair<QByteArray, QList<QByteArray>>> englishBlock;
        QList<QPair<QByteArray, QList<QByteArray>>> customBlock;
        for (int g = 0; g < groups; ++g) {
            QList<QByteArray> items;
            QList<QByteArray> texts;
            // Each group gets 1 to 4 items.
            for (int i = 0, n = 1 + static_cast<int>(pick({"0", "1", "2", "3"}).toInt()); i < n; ++i) {
                items << pick(english);
                texts << pick(custom);
            }
            englishBlock.append({pick(names), items});
            // The custom group name plays no part in matching, so one fixed name serves every
            // group.
            customBlock.append({"C", texts});
        }
        return Source(Block(englishBlock, length), Block(customBlock, length));
    };
    for (int round = 0; round < 300; ++round) {
        // The document's items take 2 bytes: "xyz" does not fit them.
        const BuildResult built = buildDocument(View(blocks(1 + round % 6, 2)), false);
        QVERIFY(built.document);
        const Document &document = *built.document;
        const QByteArray source = blocks(1 + round % 9, 16);
        const BuildResult sourceDocument = buildDocument(View(source), false);
        QVERIFY(sourceDocument.document);

        // Every offered text in turn: document group, source group, item, source item.
        Document expected = document;
        std::uint64_t count = 0;
        std::uint64_t leftAloneCount = 0;
        std::uint64_t tooLongCount = 0;
        std::map<int, std::string_view> tooLong;
        std::set<int> leftAlone;
        const Document &from = *sourceDocument.document;
        for (int group = 0; group < document.groupCount(); ++group) {
            const int node = document.groupNode(group);
            for (int other = 0; other < from.groupCount(); ++other) {
                const int otherNode = from.groupNode(other);
                if (from.groupAt(otherNode)->name() != document.groupAt(node)->name())
                    continue;
                for (int i = 1; i <= document.itemsInGroup(group); ++i) {
                    const MenuItem *item = document.itemAt(node + i);
                    for (int s = 1; s <= from.itemsInGroup(other); ++s) {
                        const std::string_view offered = from.itemAt(otherNode + s)->customText();
                        // Offers for another English text, or equal to the item's own custom text,
                        // are neither taken nor counted.
                        if (from.itemAt(otherNode + s)->englishText() != item->englishText() ||
                            offered == item->customText())
                            continue;
                        // An English offer is left alone only while the item already sends
                        // something other than its English text.
                        if (offered == item->englishText() && item->textToSend() != item->englishText()) {
                            ++leftAloneCount;
                            leftAlone.insert(node + i);
                        } else if (offered.size() > 2) {
                            ++tooLongCount;
                            // The map keeps the last too-long offer per item.
                            tooLong[node + i] = offered;
                        } else {
                            expected.itemAt(node + i)->setNewText(offered);
                            ++count;
                        }
                    }
                }
            }
        }
        const auto taken = takeOverTranslations(document, View(source));
        QVERIFY(taken);
        QCOMPARE(taken->count, count);
        QCOMPARE(taken->leftAloneCount, leftAloneCount);
        QCOMPARE(taken->tooLongCount, tooLongCount);
        // Compared as a set, and checked only for non-decreasing order, so a node may be listed
        // more than once.
        QCOMPARE(std::set<int>(taken->leftAlone.begin(), taken->leftAlone.end()), leftAlone);
        QVERIFY(std::is_sorted(taken->leftAlone.begin(), taken->leftAlone.end()));
        std::map<int, std::string_view> tooLongTaken;
        for (const TakenOver &each : taken->tooLong)
            tooLongTaken[each.node] = each.text;
        QCOMPARE(tooLongTaken, tooLong);
        // Equal sizes mean each node appears at most once in taken->tooLong, and the map
        // comparison shows its text is the last too-long offer for that node.
        QCOMPARE(tooLongTaken.size(), taken->tooLong.size());
        Document translated = document;
        for (const TakenOver &each : taken->texts)
            translated.itemAt(each.node)->setNewText(each.text);
        for (int node = 1; node < document.nodeCount(); ++node) {
            // Only nodes that are items are compared.
            if (const MenuItem *item = translated.itemAt(node))
                QCOMPARE(item->newText(), expected.itemAt(node)->newText());
        }
    }
}

void TestEditingTools::keyTable()
{
    const KanjiKeyTable table = initKeyTable();
    QCOMPARE(table[0].button, "btn1");
    QCOMPARE(table[23].button, "btnA");
    QCOMPARE(table[48].button, "btnZ");
    QCOMPARE(table[48].normal, int('z'));
    // btnZ shifted with Kanji on is 'Z' plus 128: 90 + 128 = 218.
    QCOMPARE(table[48].kanjiShifted, int('Z') + 128);
    QCOMPARE(table[19].kanjiNormal, 32);   // the space bar is 32 everywhere
    QCOMPARE(table[19].kanjiShifted, 32);
    QCOMPARE(table[21].shifted, 96);       // the grave accent ignores Shift
    QCOMPARE(table[22].normal, 127);
    QCOMPARE(table[22].kanjiShifted, 126 + 128);
    // keyCaption doubles '&' and leaves other characters as they are.
    QCOMPARE(keyCaption('&'), std::string("&&"));
    QCOMPARE(keyCaption('a'), std::string("a"));
}

void TestEditingTools::keyboardStates_data()
{
    // Presses: S = Shift, C = Caps, K = Kanji on, letters/digits = that key. The codes typed.
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("shiftAfter");
    QTest::addColumn<bool>("capsAfter");
    QTest::newRow("plain") << "a" << QList<int>{97} << false << false;
    QTest::newRow("shift is one-shot") << "Saa" << QList<int>{65, 97} << false << false;
    // With Kanji on, 'a' types its code plus 128: 97 + 128 = 225; shifted, 65 + 128 = 193.
    QTest::newRow("kanji") << "Ka" << QList<int>{225} << false << false;
    QTest::newRow("kanji shifted") << "KSa" << QList<int>{193} << false << false;
    // Caps sets Shift as well and keeps it on after each key, while a Shift alone lasts one key.
    QTest::newRow("caps keeps shift") << "Caa" << QList<int>{65, 65} << true << true;
    QTest::newRow("caps again changes nothing") << "CCa" << QList<int>{65} << true << true;
    QTest::newRow("shift turns caps off") << "CSa" << QList<int>{97} << false << false;
    QTest::newRow("shift twice") << "SSa" << QList<int>{97} << false << false;
    QTest::newRow("space in every state") << "K SC " << QList<int>{32, 32} << true << true;
    QTest::newRow("shifted 7 is &") << "S7" << QList<int>{38} << false << false;
}

void TestEditingTools::keyboardStates()
{
    QFETCH(QString, presses);
    QFETCH(QList<int>, codes);
    QFETCH(bool, shiftAfter);
    QFETCH(bool, capsAfter);
    const KanjiKeyTable table = initKeyTable();
    // Looks a character up by the key's unshifted code, so ' ' finds the space bar and '7' the
    // digit key.
    const auto keyFor = [&](QChar c) {
        for (const KanjiKey &key : table) {
            if (key.normal == c.unicode())
                return key;
        }
        qFatal("no key");
    };
    KanjiKeyboardState state;
    QList<int> typed;
    // K only ever turns Kanji on; there is no press that turns it off in these rows.
    for (const QChar c : presses) {
        if (c == QLatin1Char('S'))
            state.pressShift();
        else if (c == QLatin1Char('C'))
            state.pressCaps();
        else if (c == QLatin1Char('K'))
            state.kanji = true;
        else
            typed << state.pressKey(keyFor(c));
    }
    QCOMPARE(typed, codes);
    QCOMPARE(state.shift, shiftAfter);
    QCOMPARE(state.caps, capsAfter);
}

QTEST_APPLESS_MAIN(TestEditingTools)
#include "tst_editing_tools.moc"
