/*
 * Tests the translation checks and the spell checking they use. Each test builds a small document,
 * one group followed by items made from English/text pairs, and runs checkDocument over all of it
 * or checkItem over one node. It compares the findings' messages, nodes and check kinds with a
 * table of rows. Options usually switch on just the check under test, so no other check's findings
 * mix in. WordList stands in for a dictionary and counts the questions it is asked. The Enchant
 * tests need installed dictionaries and skip without them; initTestCase must run first so the
 * personal word list is written under a temporary folder.
 */
#include <memory>
#include <set>

#include <QTemporaryDir>
#include <QTest>

#include "editing/translation_checks.h"
#include "spelling/spell_checker.h"

namespace {

// The view points into the array's own bytes, so it is only valid while `bytes` is alive and
// unchanged; in Items the arrays belong to the caller's pair list, which outlives the loop.
std::string_view View(const QByteArray &bytes)
{
    // QByteArray's size is signed but never negative, so the cast keeps its value.
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// One group holding an item for each English/text pair, of maximum length `maxLength`; the text
// is the custom text, so it is what the cutter gets.
Document Items(const QList<QPair<QByteArray, QByteArray>> &pairs, std::int32_t maxLength = 24)
{
    // The group's count is the number of pairs, so the group heads exactly the items that follow.
    // With one pair the group is node 1 and the item node 2, which is the node the tests pass to
    // checkItem.
    RecordList records{MenuGroup{"Group", static_cast<std::int32_t>(pairs.size())}};
    for (const auto &[english, text] : pairs)
        records.emplace_back(MenuItem(maxLength, View(english), View(text), false));
    // fromRecords gives an empty result when it refuses the records; qFatal stops the run at once
    // rather than letting every row compare against nothing.
    auto document = Document::fromRecords("MD1", std::move(records));
    if (!document)
        qFatal("bad fixture");
    // Moving the document out of the result avoids copying it.
    return std::move(*document);
}

// Default options already have checks on (tooLong only switches spelling off), so starting from
// none is what keeps other checks' findings out; toText and spelling keep their defaults.
CheckOptions Only(TranslationCheck check)
{
    CheckOptions options;
    options.checks = CheckSet::none();
    options.checks.set(check, true);
    return options;
}

// The messages of one check for one item with English `english` and text `text`.
QStringList Messages(const QByteArray &english, const QByteArray &text, const CheckOptions &options)
{
    // The item gets the default room of 24 bytes; messages keep the order the findings come in.
    QStringList messages;
    for (const Finding &finding : checkDocument(Items({{english, text}}), options))
        messages << finding.message;
    return messages;
}

// The columns of a check's table: an item's English, its text, and the messages expected.
void AddColumns()
{
    // The names must match those that CompareMessages fetches; the punctuation, spaces, case and
    // numbers tables all use these three columns.
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("messages");
}

// Only callable from a test slot whose _data function called AddColumns, since QFETCH reads the
// current row's columns.
void CompareMessages(const CheckOptions &options)
{
    QFETCH(QByteArray, english);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, messages);
    QCOMPARE(Messages(english, text, options), messages);
}

// A word list of the test's own: the words it was given, nothing else; counts the questions.
class WordList final : public SpellChecker {
public:
    // Matching is exact and case-sensitive: "tempo" would not match "Tempo".
    explicit WordList(std::set<QString> words) : words_(std::move(words)) {}
    bool isCorrect(const QString &word) const override
    {
        // Every question is counted, even a repeated one, so spellingWithAWordList can prove that
        // a run asks each distinct word only once.
        ++asked;
        return words_.count(word) > 0;
    }
    // Mutable because isCorrect is const in the SpellChecker interface.
    mutable int asked = 0;

private:
    std::set<QString> words_;
};

} // namespace

// Qt runs initTestCase before the other slots, and then the slots in the order they are declared.
// config_ lives as long as the test object, so the folder and the personal list in it last for the
// whole run.
class TestTranslationChecks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Enchant writes the personal word list under the user's config folder: never the real one.
        QVERIFY(config_.isValid());
        // The variable has to be set before the first EnchantSpellChecker::open, because
        // personalWordListAndIgnore reads the list back from config_ through ReadPersonalList.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    }

    // Every check from 0 to kTranslationCheckCount - 1 must have its own name that maps back to
    // it. Lookup is exact: "Spaces" with a capital, or an empty name, finds nothing.
    void names()
    {
        QSet<QString> seen;
        for (int i = 0; i < kTranslationCheckCount; ++i) {
            const auto check = static_cast<TranslationCheck>(i);
            const QString name = checkName(check);
            QVERIFY(!seen.contains(name));
            seen.insert(name);
            QCOMPARE(checkFromName(name), check);
        }
        // Because each name went into `seen` once, comparing it with these eight names also pins
        // kTranslationCheckCount at 8.
        QCOMPARE(seen, (QSet<QString>{"inconsistent", "untranslated-same", "punctuation", "spaces", "case",
                                      "numbers", "spelling", "too-long"}));
        QCOMPARE(checkFromName(u"Spaces"), std::nullopt);
        QCOMPARE(checkFromName(u""), std::nullopt);

        CheckSet set = CheckSet::none();
        set.set(TranslationCheck::Numbers, true);
        QVERIFY(set.has(TranslationCheck::Numbers));
        QVERIFY(!set.has(TranslationCheck::Case));
        // Setting the flag back to false gives a set equal to none, so set() writes the flag
        // rather than toggling it.
        set.set(TranslationCheck::Numbers, false);
        QCOMPARE(set, CheckSet::none());
        for (int i = 0; i < kTranslationCheckCount; ++i)
            QVERIFY(CheckSet::all().has(static_cast<TranslationCheck>(i)));
    }

    // Room is counted in bytes. "Anpressdruck Mes" is 12 + 1 + 3 = 16 bytes and fits a room of 16,
    // while "Anpressdruck Messer" is 19 bytes and is reported. A negative room is read as 0, and
    // an empty text fits even no room at all.
    void tooLong_data()
    {
        QTest::addColumn<QByteArray>("english");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("fits") << QByteArray("Pressure") << QByteArray("Druck") << 16 << QStringList();
        QTest::newRow("exactly the room there is") << QByteArray("Pressure") << QByteArray("Anpressdruck Mes") << 16
                                                   << QStringList();
        QTest::newRow("longer than the item") << QByteArray("Pressure") << QByteArray("Anpressdruck Messer") << 16
                                              << QStringList{"19 bytes, at most 16"};
        QTest::newRow("the English text left, longer than the item")
            << QByteArray("Pressure") << QByteArray("Pressure") << 4 << QStringList{"8 bytes, at most 4"};
        QTest::newRow("an item without room holding a text")
            << QByteArray("Fixed") << QByteArray("Fixed") << 0 << QStringList{"5 bytes, at most 0"};
        QTest::newRow("an item without room holding nothing") << QByteArray("Fixed") << QByteArray() << 0
                                                              << QStringList();
        QTest::newRow("a negative room is none") << QByteArray("Fixed") << QByteArray("Fi") << -3
                                                 << QStringList{"2 bytes, at most 0"};
    }

    // On by default, over the whole document and for one item alike, whether the item needs a
    // translation or not: the cutter refuses any text that does not fit.
    void tooLong()
    {
        QFETCH(QByteArray, english);
        QFETCH(QByteArray, text);
        QFETCH(int, maxLength);
        QFETCH(QStringList, messages);
        const Document document = Items({{english, text}}, maxLength);
        CheckOptions options;
        // Other default checks can still report on these rows, so tooLongOf keeps only the TooLong
        // findings.
        options.checks.set(TranslationCheck::Spelling, false);
        const auto tooLongOf = [](const std::vector<Finding> &findings) {
            QStringList found;
            for (const Finding &finding : findings) {
                if (finding.check == TranslationCheck::TooLong)
                    found << finding.message;
            }
            return found;
        };
        QCOMPARE(tooLongOf(checkDocument(document, options)), messages);
        // Node 2 is the only item, so the item check must agree with the document check.
        QCOMPARE(tooLongOf(checkItem(document, 2, options)), messages);
        // With only TooLong on, the total count must match too, so switching the other checks off
        // neither adds nor drops a length finding.
        QCOMPARE(checkDocument(document, Only(TranslationCheck::TooLong)).size(),
                 static_cast<std::size_t>(messages.size()));
    }

    // The comparison is exact: "speed" against "Speed" counts as translated. An empty text, an
    // item with no room, and a text without letters are never reported.
    void untranslatedSame_data()
    {
        QTest::addColumn<QByteArray>("english");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QStringList>("messages");
        const QStringList same{"the text is the English text"};
        QTest::newRow("same") << QByteArray("Speed") << QByteArray("Speed") << 16 << same;
        QTest::newRow("translated") << QByteArray("Speed") << QByteArray("Vitesse") << 16 << QStringList();
        QTest::newRow("case differs") << QByteArray("Speed") << QByteArray("speed") << 16 << QStringList();
        QTest::newRow("empty text") << QByteArray("Speed") << QByteArray() << 16 << QStringList();
        QTest::newRow("no room on the display") << QByteArray("Speed") << QByteArray("Speed") << 0 << QStringList();
        QTest::newRow("no letters: the same in every language") << QByteArray("1:1") << QByteArray("1:1") << 16
                                                                 << QStringList();
    }
    void untranslatedSame()
    {
        QFETCH(QByteArray, english);
        QFETCH(QByteArray, text);
        QFETCH(int, maxLength);
        QFETCH(QStringList, messages);
        QStringList found;
        for (const Finding &finding : checkDocument(Items({{english, text}}, maxLength), Only(TranslationCheck::UntranslatedSame)))
            found << finding.message;
        QCOMPARE(found, messages);
    }

    // Only the last mark counts, after any trailing spaces ("Tempo: "). A colon still matches with
    // a space before it. Three dots are read as the ellipsis, but one or two dots are no mark. A
    // text of only spaces counts as having no mark.
    void punctuation_data()
    {
        AddColumns();
        QTest::newRow("colon lost") << QByteArray("Speed:") << QByteArray("Vitesse")
                                    << QStringList{"the English ends with \":\", the text does not"};
        QTest::newRow("colon kept") << QByteArray("Speed:") << QByteArray("Vitesse:") << QStringList();
        QTest::newRow("French space before the colon") << QByteArray("Speed:") << QByteArray("Vitesse :") << QStringList();
        QTest::newRow("colon added") << QByteArray("Speed") << QByteArray("Tempo:")
                                     << QStringList{"the text ends with \":\", the English does not"};
        QTest::newRow("question lost") << QByteArray("Save?") << QByteArray("Speichern")
                                       << QStringList{"the English ends with \"?\", the text does not"};
        QTest::newRow("exclamation for question") << QByteArray("Cut?") << QByteArray("Schneiden!")
                                                  << QStringList{"the English ends with \"?\", the text with \"!\""};
        QTest::newRow("dots lost") << QByteArray("Load...") << QByteArray("Laden")
                                   << QStringList{"the English ends with \"…\", the text does not"};
        QTest::newRow("dots kept") << QByteArray("Load...") << QByteArray("Laden...") << QStringList();
        QTest::newRow("trailing space after the mark") << QByteArray("Speed:") << QByteArray("Tempo: ") << QStringList();
        QTest::newRow("one dot is no mark") << QByteArray("Pos.") << QByteArray("Position") << QStringList();
        QTest::newRow("two dots are no mark") << QByteArray("Pos..") << QByteArray("Position") << QStringList();
        QTest::newRow("mark inside") << QByteArray("A:B") << QByteArray("A B") << QStringList();
        QTest::newRow("only spaces") << QByteArray("Speed:") << QByteArray("   ")
                                     << QStringList{"the English ends with \":\", the text does not"};
    }
    void punctuation()
    {
        CompareMessages(Only(TranslationCheck::Punctuation));
    }

    // "…" is no Latin-1 character: a display's character table may put it at a byte of its own,
    // and the texts are compared as that table reads them.
    void punctuationThroughTheDisplaysTable_data()
    {
        // Each row mixes three dots with the single byte that the test's toText maps, on either
        // side.
        AddColumns();
        QTest::newRow("ellipsis for dots") << QByteArray("Load...") << QByteArray("Laden\x85") << QStringList();
        QTest::newRow("dots for ellipsis") << QByteArray("Load\x85") << QByteArray("Laden...") << QStringList();
        QTest::newRow("ellipsis lost") << QByteArray("Load\x85") << QByteArray("Laden")
                                       << QStringList{"the English ends with \"…\", the text does not"};
        QTest::newRow("ellipsis added") << QByteArray("Load") << QByteArray("Laden\x85")
                                        << QStringList{"the text ends with \"…\", the English does not"};
    }
    void punctuationThroughTheDisplaysTable()
    {
        CheckOptions options = Only(TranslationCheck::Punctuation);
        // Each byte is read as Latin-1 and 0x85 then becomes U+2026, so the byte and three dots
        // both come out as the ellipsis the messages quote.
        options.toText = [](std::string_view bytes) {
            QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
            text.replace(QChar(0x85), QChar(0x2026));
            return text;
        };
        CompareMessages(options);
    }

    // Only spaces the English lacks are reported, in the order leading, trailing, doubled. Two
    // leading spaces count as leading, not doubled. Spaces in the English but not in the text are
    // never reported.
    void spaces_data()
    {
        AddColumns();
        const QString leading = "the text starts with a space, the English does not";
        const QString trailing = "the text ends with a space, the English does not";
        const QString doubled = "the text has a double space, the English does not";
        QTest::newRow("clean") << QByteArray("Cut speed") << QByteArray("Vitesse de coupe") << QStringList();
        QTest::newRow("leading") << QByteArray("Speed") << QByteArray(" Tempo") << QStringList{leading};
        QTest::newRow("trailing") << QByteArray("Speed") << QByteArray("Tempo ") << QStringList{trailing};
        QTest::newRow("doubled") << QByteArray("Cut speed") << QByteArray("Vitesse  coupe") << QStringList{doubled};
        QTest::newRow("all three") << QByteArray("Cut speed") << QByteArray("  Vitesse  coupe ")
                                   << QStringList{leading, trailing, doubled};
        QTest::newRow("a leading run is not doubled") << QByteArray("Speed") << QByteArray("  Tempo")
                                                     << QStringList{leading};
        QTest::newRow("English has them too") << QByteArray(" Cut  speed ") << QByteArray(" Vitesse  coupe ")
                                              << QStringList();
        QTest::newRow("English aligned, text not") << QByteArray("  Speed") << QByteArray("Tempo") << QStringList();
    }
    void spaces()
    {
        CompareMessages(Only(TranslationCheck::Spaces));
    }

    // A text counts as in capitals only by its words of three letters or more. "OK" against "Ok"
    // is no finding. In "ON IN USE" only USE counts, so the English is in capitals and "Ein in
    // Gebrauch" is reported as lost. A text without words is not judged.
    void capitals_data()
    {
        AddColumns();
        const QString lost = "the English is in capitals, the text is not";
        const QString added = "the text is in capitals, the English is not";
        QTest::newRow("both capitals") << QByteArray("CUT SPEED") << QByteArray("VITESSE") << QStringList();
        QTest::newRow("both mixed") << QByteArray("Cut speed") << QByteArray("Vitesse") << QStringList();
        QTest::newRow("capitals lost") << QByteArray("CUT SPEED") << QByteArray("Vitesse") << QStringList{lost};
        QTest::newRow("capitals added") << QByteArray("Speed") << QByteArray("TEMPO") << QStringList{added};
        QTest::newRow("one word of three not in capitals") << QByteArray("USB port") << QByteArray("USB-ANSCHLUSS")
                                                          << QStringList{added};
        QTest::newRow("short words do not count") << QByteArray("OK") << QByteArray("Ok") << QStringList();
        QTest::newRow("short words beside long ones") << QByteArray("ON IN USE") << QByteArray("Ein in Gebrauch")
                                                     << QStringList{lost};
        QTest::newRow("no letter without a capital form") << QByteArray("STREET") << QByteArray("STRA\xdf" "E")
                                                         << QStringList();
        QTest::newRow("accented capitals") << QByteArray("SPEED") << QByteArray("\xc9TAT") << QStringList();
        QTest::newRow("text without words") << QByteArray("SPEED") << QByteArray("1:1") << QStringList();
    }
    void capitals()
    {
        CompareMessages(Only(TranslationCheck::Case));
    }

    // A number has to reappear in the text as a whole number: "1" is not found inside "10". A unit
    // after it has to reappear too, in any case and with or without a space. A decimal point may
    // become a comma, but the digits must match. Only some words count as units: "baud" does,
    // "copies" does not. A number the English holds twice is reported once, and the messages
    // follow the English order.
    void numbers_data()
    {
        AddColumns();
        QTest::newRow("kept") << QByteArray("Offset 10 mm") << QByteArray("Versatz 10 mm") << QStringList();
        QTest::newRow("unit written on") << QByteArray("Offset 10 mm") << QByteArray("Versatz 10mm") << QStringList();
        QTest::newRow("unit in capitals") << QByteArray("SPEED 10 CM/S") << QByteArray("Tempo 10 cm/s") << QStringList();
        QTest::newRow("other unit") << QByteArray("Offset 10 mm") << QByteArray("Versatz 10 cm")
                                    << QStringList{"\"10 mm\" of the English is missing from the text"};
        QTest::newRow("speed unit cut short") << QByteArray("Max 800 cm/s") << QByteArray("Max 800 cm")
                                              << QStringList{"\"800 cm/s\" of the English is missing from the text"};
        QTest::newRow("number lost") << QByteArray("Copies: 2") << QByteArray("Kopien:")
                                     << QStringList{"\"2\" of the English is missing from the text"};
        QTest::newRow("part of a larger number") << QByteArray("Pen 1") << QByteArray("Stift 10")
                                                 << QStringList{"\"1\" of the English is missing from the text"};
        QTest::newRow("decimal comma") << QByteArray("Blade 0.25 mm") << QByteArray("Messer 0,25 mm") << QStringList();
        QTest::newRow("other decimals") << QByteArray("Blade 0.25 mm") << QByteArray("Messer 0,3 mm")
                                        << QStringList{"\"0.25 mm\" of the English is missing from the text"};
        QTest::newRow("a word after the number is no unit") << QByteArray("10 copies") << QByteArray("10 Kopien")
                                                           << QStringList();
        QTest::newRow("unit in the text only") << QByteArray("Step 5") << QByteArray("Schritt 5 mm") << QStringList();
        QTest::newRow("order changed") << QByteArray("1 of 2") << QByteArray("2 von 1") << QStringList();
        QTest::newRow("twice in the English, said once") << QByteArray("2 x 2") << QByteArray("Zwei")
                                                         << QStringList{"\"2\" of the English is missing from the text"};
        QTest::newRow("two lost") << QByteArray("9600 baud 8 bits") << QByteArray("Baudrate")
                                  << QStringList{"\"9600 baud\" of the English is missing from the text",
                                                 "\"8\" of the English is missing from the text"};
        QTest::newRow("percent") << QByteArray("Scale 50 %") << QByteArray("Ma\xdf" "stab 50%") << QStringList();
    }
    void numbers()
    {
        CompareMessages(Only(TranslationCheck::Numbers));
    }

    void inconsistent()
    {
        // Speed: three times Vitesse, once Tempo; Width: once each way; Pen: the same everywhere;
        // Feed: twice Avance, twice Vorschub, once Alimentation.
        const Document document = Items({{"Speed", "Vitesse"},
                                         {"Width", "Largeur"},
                                         {"Speed", "Tempo"},
                                         {"Speed", "Vitesse"},
                                         {"Width", "Breite"},
                                         {"Pen", "Stylo"},
                                         {"Speed", "Vitesse"},
                                         {"Pen", "Stylo"},
                                         {"Speed", "Speed"},
                                         {"Speed", ""},
                                         {"Feed", "Vorschub"},
                                         {"Feed", "Avance"},
                                         {"Feed", "Alimentation"},
                                         {"Feed", "Avance"},
                                         {"Feed", "Vorschub"}});
        // Nodes 2, 5 and 8 say Vitesse and 4 says Tempo, so 3 beats 1 and only node 4 is reported,
        // as "mostly". Width is one each (nodes 3 and 6), a tie, so each is told of the other.
        // Feed has Vorschub at 12 and 16, Avance at 13 and 15, and Alimentation at 14; every Feed
        // item is reported, and node 14 is told of Avance.
        QList<QPair<int, QString>> found;
        for (const Finding &finding : checkDocument(document, Only(TranslationCheck::Inconsistent))) {
            QCOMPARE(finding.check, TranslationCheck::Inconsistent);
            found << qMakePair(finding.node, finding.message);
        }
        // Nodes: 1 the group, 2 to 16 the items. The untranslated Speed items (10 and 11) are not
        // another translation; where two ways tie (Width, Feed), every item is reported, against
        // the other way of the most items.
        const QList<QPair<int, QString>> expected{
            {3, "the same English text is also translated \"Breite\""},
            {4, "the same English text is mostly translated \"Vitesse\""},
            {6, "the same English text is also translated \"Largeur\""},
            {12, "the same English text is also translated \"Avance\""},
            {13, "the same English text is also translated \"Vorschub\""},
            {14, "the same English text is also translated \"Avance\""},
            {15, "the same English text is also translated \"Vorschub\""},
            {16, "the same English text is also translated \"Avance\""},
        };
        QCOMPARE(found, expected);
        // One item alone cannot be inconsistent: the window asks the whole document for that.
        QVERIFY(checkItem(document, 4, Only(TranslationCheck::Inconsistent)).empty());
    }

    // A long translation is quoted in part, however many items it stands in.
    void inconsistentQuotesALongTextInPart()
    {
        // 17 bytes repeated 10,000 times gives 170,000 bytes; the room is set to that size so the
        // items are real, full-length texts.
        const QByteArray longText = QByteArray("Vitesse de coupe ").repeated(10'000);
        const Document document = Items({{"Speed", longText}, {"Speed", longText}, {"Speed", "Tempo"}},
                                        static_cast<std::int32_t>(longText.size()));
        // Two long texts beat one Tempo, so only node 4 is reported, however long the quoted
        // majority is.
        const auto findings = checkDocument(document, Only(TranslationCheck::Inconsistent));
        QCOMPARE(findings.size(), 1U);
        QCOMPARE(findings[0].node, 4);
        // The quote is cut to kQuotedLength - 1 bytes of the text, followed by U+2026.
        QCOMPARE(findings[0].message, "the same English text is mostly translated \"" +
                                          QString::fromLatin1(longText.left(kQuotedLength - 1)) + QChar(0x2026) + '"');
    }

    void inconsistentAcrossGroups()
    {
        MenuItem speed(16, "Speed", "Vitesse", false);
        MenuItem speedTyped(16, "Speed", "Vitesse", false);
        speedTyped.setNewText("Allure");  // what the cutter gets is the typed text
        // Nodes: 1 Cut, 2 speed, 3 Move, 4 speedTyped. The texts are compared across the two
        // groups, and Vitesse against Allure is a 1 to 1 tie, so both items are reported.
        auto document = Document::fromRecords("MD1", {MenuGroup{"Cut", 1}, speed, MenuGroup{"Move", 1}, speedTyped});
        QVERIFY(document);
        const auto findings = checkDocument(*document, Only(TranslationCheck::Inconsistent));
        QCOMPARE(findings.size(), 2U);
        QCOMPARE(findings[0].node, 2);
        QCOMPARE(findings[0].message, "the same English text is also translated \"Allure\"");
        QCOMPARE(findings[1].node, 4);
    }

    void documentOrderAndSkippedItems()
    {
        // No room on the display: only the length is checked, and a text does not fit.
        MenuItem fixed(0, "Speed:", "Tempo", false);
        // The typed text, with a leading space and no colon, trips both Punctuation and Spaces.
        MenuItem typed(16, "Speed:", "Tempo:", false);
        typed.setNewText(" Tempo");                     // checked as the cutter gets it
        auto document = Document::fromRecords("MD1", {MenuGroup{"G", 2}, fixed, typed});
        QVERIFY(document);
        // Findings come ordered by node, and within a node Punctuation comes before Spaces.
        // Spelling is on by default but has no word list here, so it adds nothing.
        const auto findings = checkDocument(*document, CheckOptions{});
        QCOMPARE(findings.size(), 3U);
        QCOMPARE(findings[0].node, 2);
        QCOMPARE(findings[0].check, TranslationCheck::TooLong);
        QCOMPARE(findings[1].node, 3);
        QCOMPARE(findings[1].check, TranslationCheck::Punctuation);
        QCOMPARE(findings[2].node, 3);
        QCOMPARE(findings[2].check, TranslationCheck::Spaces);
        // checkItem gives the same findings for node 3, in the same order, as the document run.
        const auto one = checkItem(*document, 3, CheckOptions{});
        QCOMPARE(one.size(), 2U);
        QCOMPARE(one[1].message, findings[2].message);
        const auto fixedOnly = checkItem(*document, 2, CheckOptions{});
        QCOMPARE(fixedOnly.size(), 1U);
        QCOMPARE(fixedOnly[0].check, TranslationCheck::TooLong);
        QVERIFY(checkItem(*document, 1, CheckOptions{}).empty());  // a group
        QVERIFY(checkItem(*document, 99, CheckOptions{}).empty());
        // With no check on, nothing is found, whatever the other two fields hold.
        QVERIFY(checkDocument(*document, CheckOptions{CheckSet::none(), nullptr, {}}).empty());
    }

    // Which words spelling looks at: the cutter's texts are short and abbreviated.
    void wordsToCheck_data()
    {
        // Words under three letters are skipped, as are words with digits and words ending in one
        // dot, which are taken as abbreviations. Three dots or an ellipsis do not make an
        // abbreviation. Hyphens, slashes and colons split words. An apostrophe inside a word is
        // kept, but at its edges it is dropped. Kana, kanji and hangul are skipped, while Cyrillic
        // is checked.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("plain") << "Cut speed" << QStringList{"Cut", "speed"};
        QTest::newRow("abbreviation") << "Geschw. Messer" << QStringList{"Messer"};
        QTest::newRow("abbreviation at the end") << "Max. Geschw." << QStringList{};
        QTest::newRow("ellipsis is no abbreviation") << "Laden..." << QStringList{"Laden"};
        QTest::newRow("ellipsis character") << "Laden…" << QStringList{"Laden"};
        QTest::newRow("short words") << "On at 5" << QStringList{};
        QTest::newRow("three letters") << "Aus" << QStringList{"Aus"};
        QTest::newRow("digits in a word") << "F1 10mm Test2 Pen" << QStringList{"Pen"};
        QTest::newRow("hyphen splits") << "Schnitt-Tiefe" << QStringList{"Schnitt", "Tiefe"};
        QTest::newRow("apostrophe inside") << "l'outil d'arrêt" << QStringList{"l'outil", "d'arrêt"};
        QTest::newRow("apostrophe as quote") << "'Start'" << QStringList{"Start"};
        QTest::newRow("accented letters") << "Größe Réglage" << QStringList{"Größe", "Réglage"};
        QTest::newRow("colon and slash") << "Speed/Force:" << QStringList{"Speed", "Force"};
        QTest::newRow("half-width katakana") << QStringLiteral("ｱﾂﾘｮｸ Tool") << QStringList{"Tool"};
        QTest::newRow("kana and kanji") << QStringLiteral("カット速度 設定") << QStringList{};
        QTest::newRow("hangul") << QStringLiteral("속도 Speed") << QStringList{"Speed"};
        QTest::newRow("cyrillic is spaced") << QStringLiteral("Скорость") << QStringList{QStringLiteral("Скорость")};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void wordsToCheck()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QStringList found;
        // A span's start and length count QString units, so mid gives back the word itself.
        for (const WordSpan &span : wordsToSpellCheck(text))
            found << text.mid(span.start, span.length);
        QCOMPARE(found, words);
    }

    void spellingWithAWordList()
    {
        const WordList words({"Schnitt", "Tempo", "Messer"});
        CheckOptions options = Only(TranslationCheck::Spelling);
        options.spelling = &words;
        // Node 2 asks Schnitt and Tempo, node 3 Mesre, and node 4 Temop, since "Max." is skipped
        // as an abbreviation. Node 5's Mesre is reported again without a new question, and node 6
        // equals its English, so it is never checked. Only the texts are checked, never the
        // English.
        const Document document = Items({{"Cut speed", "Schnitt Tempo"},
                                         {"Knife speed", "Mesre Tempo"},
                                         {"Max. speed", "Max. Temop"},
                                         {"Knife", "Mesre"},
                                         {"Blade", "Blade"}});  // untranslated: not English spelt in German
        QStringList found;
        for (const Finding &finding : checkDocument(document, options))
            found << QString::number(finding.node) + ' ' + finding.message;
        QCOMPARE(found, (QStringList{"3 \"Mesre\" is not in the dictionary", "4 \"Temop\" is not in the dictionary",
                                     "5 \"Mesre\" is not in the dictionary"}));
        // Each word is asked once in a run: Tempo, Schnitt, Mesre, Temop.
        QCOMPARE(words.asked, 4);
        // Without a word list, no spelling.
        QVERIFY(checkDocument(document, Only(TranslationCheck::Spelling)).empty());
    }

    // A text of any length gives one finding per misspelt word, with its count, and quotes
    // at most a line's worth of a word.
    void spellingCountsEachWordOnce_data()
    {
        // One finding is given per distinct misspelt word, in the order first seen, with the count
        // added when it is more than 1. A word of exactly kQuotedLength letters is quoted whole; a
        // longer one is cut to kQuotedLength - 1 letters followed by U+2026.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("messages");
        const QString misspelt = QStringLiteral("\"%1\" is not in the dictionary");
        QTest::newRow("once") << QByteArray("Mesre Tempo") << QStringList{misspelt.arg("Mesre")};
        QTest::newRow("three times") << QByteArray("Mesre Tempo Mesre, Mesre")
                                     << QStringList{"\"Mesre\" is not in the dictionary (3 times)"};
        QTest::newRow("two words, in the order first seen")
            << QByteArray("Temop Mesre Temop Schnitt")
            << QStringList{"\"Temop\" is not in the dictionary (2 times)", misspelt.arg("Mesre")};
        // 200,000 repeats make a 1,200,000-byte text; the count appears without thousands
        // separators.
        QTest::newRow("200,000 times in one text") << QByteArray("Mesre ").repeated(200'000)
                                                   << QStringList{"\"Mesre\" is not in the dictionary (200000 times)"};
        const QByteArray longest(kQuotedLength, 'x');
        QTest::newRow("a word as long as a message quotes") << "Tempo " + longest << QStringList{misspelt.arg(longest)};
        QTest::newRow("a word one letter longer")
            << "Tempo " + longest + "y" << QStringList{misspelt.arg(longest.left(kQuotedLength - 1) + "\u2026")};
        QTest::newRow("a word of 100,000 letters")
            << QByteArray(100'000, 'x') << QStringList{misspelt.arg(longest.left(kQuotedLength - 1) + "\u2026")};
    }

    void spellingCountsEachWordOnce()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, messages);
        const WordList words({"Schnitt", "Tempo"});
        CheckOptions options = Only(TranslationCheck::Spelling);
        options.spelling = &words;
        QStringList found;
        // Room on the display for the whole text.
        const auto room = static_cast<std::int32_t>(text.size());
        for (const Finding &finding : checkDocument(Items({{"Knife speed", text}}, room), options))
            found << finding.message;
        QCOMPARE(found, messages);
    }

    // Language names are matched in any case, with a hyphen or an underscore, and with an encoding
    // suffix dropped. An unknown country falls back to its language's dictionary, and language()
    // reports the tag that was chosen. With en_US, "colour" counts as wrong.
    void dictionary_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("bad");
        QTest::newRow("de") << "de" << "de_DE" << "Geschwindigkeit" << "Geschwindikeit";
        QTest::newRow("de-DE") << "de-DE" << "de_DE" << "Messer" << "Mesre";
        QTest::newRow("in any case") << "DE-de" << "de_DE" << "Messer" << "Mesre";
        QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << "de_DE" << "Größe" << "Grösse";
        QTest::newRow("en") << "en" << "en_US" << "speed" << "speeed";
        QTest::newRow("a country without its own takes its language's") << "de-XX" << "de_DE" << "Messer" << "Mesre";
        QTest::newRow("en-US") << "en-US" << "en_US" << "color" << "colour";
    }
    void dictionary()
    {
        QFETCH(QString, language);
        QFETCH(QString, tag);
        QFETCH(QString, good);
        QFETCH(QString, bad);
        // open returns nothing when no dictionary is installed for the language; the test then
        // skips, because dictionaries are system packages.
        const auto checker = EnchantSpellChecker::open(language);
        if (!checker)
            QSKIP(qPrintable("no dictionary for " + language + " (scripts/setup installs hunspell-de-de and hunspell-en-us)"));
        QCOMPARE(checker->language(), tag);
        QVERIFY(checker->isCorrect(good));
        QVERIFY(!checker->isCorrect(bad));
        // A wrong word gets at least one suggestion when 5 are asked for. No more than the number
        // asked is ever returned, and asking for 0 gives none even for a correct word.
        QVERIFY(!checker->suggestions(bad, 5).isEmpty());
        QVERIFY(checker->suggestions(bad, 2).size() <= 2);
        QVERIFY(checker->suggestions(good, 0).isEmpty());
    }

    void noDictionary_data()
    {
        QTest::addColumn<QString>("language");
        // Unknown, empty, blank and path-like language names must all open no checker.
        QTest::newRow("unknown language") << "xx";
        QTest::newRow("unknown language with a country") << "xx_DE";
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "  ";
        QTest::newRow("a path") << "../../etc/passwd";
    }
    void noDictionary()
    {
        QFETCH(QString, language);
        QVERIFY(!EnchantSpellChecker::open(language));
    }

    void suggestions()
    {
        const auto checker = EnchantSpellChecker::open("de");
        if (!checker)
            QSKIP("no German dictionary (scripts/setup installs hunspell-de-de)");
        const QStringList offered = checker->suggestions("Geschwindikeit", 3);
        QVERIFY2(offered.contains("Geschwindigkeit"), qPrintable(offered.join(',')));
        QVERIFY(offered.size() <= 3);
        // An empty word has no suggestions and counts as correct.
        QVERIFY(checker->suggestions("", 3).isEmpty());
        QVERIFY(checker->isCorrect(""));  // nothing to mark
    }

    void personalWordListAndIgnore()
    {
        const QString word = "Schneidplotterei";
        {
            const auto checker = EnchantSpellChecker::open("de_DE");
            if (!checker)
                QSKIP("no German dictionary (scripts/setup installs hunspell-de-de)");
            // The word must be unknown at the start; config_ is new on each run, so no earlier run
            // has added it.
            QVERIFY(!checker->isCorrect(word));
            checker->addToPersonal(word);
            QVERIFY(checker->isCorrect(word));
            checker->ignore("Kaldaschnitt");
            QVERIFY(checker->isCorrect("Kaldaschnitt"));
        }
        // The personal word is kept, in the test's own config folder; the ignored one is not.
        const auto again = EnchantSpellChecker::open("de_DE");
        QVERIFY(again);
        QVERIFY(again->isCorrect(word));
        // An ignored word holds only for the checker it was given to.
        QVERIFY(!again->isCorrect("Kaldaschnitt"));
        QVERIFY(ReadPersonalList().contains(word.toUtf8()));
    }

    void spellingWithTheDictionary()
    {
        const auto checker = EnchantSpellChecker::open("de");
        if (!checker)
            QSKIP("no German dictionary (scripts/setup installs hunspell-de-de)");
        CheckOptions options = Only(TranslationCheck::Spelling);
        options.spelling = checker.get();
        // Compound words must pass with the real dictionary. "Max. Geschw." consists only of
        // abbreviations and is skipped, so node 5's Mesre is the only finding.
        const Document document = Items({{"Cut speed", "Schnittgeschwindigkeit"},
                                         {"Blade offset", "Messerversatz"},
                                         {"Max. speed", "Max. Geschw."},
                                         {"Blade", "Mesre"},
                                         {"Size", "Gr\xf6\xdf" "e"}});
        QStringList found;
        for (const Finding &finding : checkDocument(document, options))
            found << QString::number(finding.node) + ' ' + finding.message;
        QCOMPARE(found, QStringList{"5 \"Mesre\" is not in the dictionary"});
    }

private:
    // The path follows from XDG_CONFIG_HOME set in initTestCase; a missing file gives an empty
    // array, so the contains check then fails.
    QByteArray ReadPersonalList() const
    {
        QFile file(config_.path() + "/enchant/de_DE.dic");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir config_;
};

// No GUI application is made: none of these tests opens a window.
QTEST_GUILESS_MAIN(TestTranslationChecks)
#include "tst_translation_checks.moc"
