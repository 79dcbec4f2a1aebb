// The translation checks as the window shows them: misspelt words underlined in the New box,
// Tools > Check Translations with its panel, the tree's marks and its "With findings" filter,
// and the checks on the Options dialog.

#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextLayout>

#include "check_controller.h"
#include "editing/item_delegate.h"
#include "editing/item_filter.h"
#include "editing/spelling_highlighter.h"
#include "fake_dictionary.h"
#include "ui/options_dialog.h"
#include "window_fixture.h"

namespace {

// Same fixture document and node numbers as the controller's tests.
const QString kChecks = QStringLiteral(TESSARO_TEST_DATA "/checks.cmf");
enum Node { Root, Tool, Speed, Offset, Pressure, Media, Speed2, Cut, Width };

using Spans = QList<std::pair<int, int>>;

} // namespace

// WindowFixture opens the full window for each test and closes it afterwards.
class TestCheckWindow final : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { startWindow(); }
    void cleanup() { closeWindow(); }

    void highlighterMarksMisspeltWords_data();
    void highlighterMarksMisspeltWords();
    void checkTranslationsShowsThePanel();
    void treeMarksAndFiltersItemsWithFindings();
    void optionsSwitchChecks();

private:
    // A node counts as shown only if neither it nor any row above it is hidden. The walk stops at
    // the invalid index above the top row.
    bool isShown(int node) const
    {
        for (QModelIndex at = model()->indexOfNode(node); at.isValid(); at = at.parent()) {
            if (tree()->isRowHidden(at.row(), at.parent()))
                return false;
        }
        return true;
    }
    // Spelling's findings depend on the dictionaries a machine has: the window's tests leave
    // them out.
    void withoutSpelling()
    {
        ProgramOptions options = form_->session().options();
        options.checks.set(TranslationCheck::Spelling, false);
        form_->session().setOptions(options);
    }
};

// Each row pairs a text with the (start, length) spans expected to be underlined. Example: in
// "Druk, Druk" the second Druk starts at 6, after the comma and space.
void TestCheckWindow::highlighterMarksMisspeltWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Spans>("underlined");
    QTest::newRow("none") << QStringLiteral("Druck auf") << Spans{};
    QTest::newRow("one") << QStringLiteral("Druk auf") << Spans{{0, 4}};
    QTest::newRow("each time") << QStringLiteral("Druk, Druk") << Spans{{0, 4}, {6, 4}};
    // "Druk." with its dot is left alone, as an abbreviation; only "Schnit" at 6 is marked.
    QTest::newRow("abbreviation") << QStringLiteral("Druk. Schnit") << Spans{{6, 6}};
    // "xq" is reported misspelt but is not marked, being too short.
    QTest::newRow("short words") << QStringLiteral("xq Schnit") << Spans{{3, 6}};
    // A word holding a digit is passed over; only the second Druk, at 6, is marked.
    QTest::newRow("with a digit") << QStringLiteral("Druk2 Druk") << Spans{{6, 4}};
    QTest::newRow("Latin-1") << QStringLiteral("Gr\u00f6sse 10mm") << Spans{{0, 6}};
}

void TestCheckWindow::highlighterMarksMisspeltWords()
{
    QFETCH(QString, text);
    QFETCH(Spans, underlined);
    const FakeDictionary dictionary(
        {QStringLiteral("Druk"), QStringLiteral("Schnit"), QStringLiteral("xq"), QStringLiteral("Gr\u00f6sse")});
    NewTextEdit box;
    box.setMaxLength(40);
    SpellingHighlighter highlighter(box.document(), Qt::red);
    highlighter.setChecker(&dictionary);
    box.setPlainText(text);
    Spans found;
    // Every format range in the first block comes from the highlighter and must be a wave
    // underline.
    for (const QTextLayout::FormatRange &range : box.document()->firstBlock().layout()->formats()) {
        QCOMPARE(range.format.underlineStyle(), QTextCharFormat::WaveUnderline);
        found << std::pair(range.start, range.length);
    }
    QCOMPARE(found, underlined);
    // Typing goes on being checked.
    box.moveCursor(QTextCursor::End);
    // The appended word adds exactly one span.
    TypeText(&box, QStringLiteral(" Druk"));
    QCOMPARE(box.document()->firstBlock().layout()->formats().size(), underlined.size() + 1);
    // Without a checker, every underline goes.
    highlighter.setChecker(nullptr);
    QVERIFY(box.document()->firstBlock().layout()->formats().isEmpty());
}

void TestCheckWindow::checkTranslationsShowsThePanel()
{
    QAction *check = action("ToolsCheckTranslations");
    // Disabled with no document open.
    QVERIFY(!check->isEnabled());  // nothing to check yet
    QMenu *tools = nullptr;
    for (QAction *menu : form_->menuBar()->actions()) {
        if (menu->text() == QLatin1String("&Tools"))
            tools = menu->menu();
    }
    QVERIFY(tools && tools->actions().contains(check));
    open(kChecks);
    withoutSpelling();
    QVERIFY(check->isEnabled());
    auto *panel = child<QWidget>("pnlChecks");
    QVERIFY(!panel->isVisible());
    // What is typed and not yet committed is checked too.
    typeInto(Width, QStringLiteral("Breite"));
    // F7 runs the checks, shows the panel and focuses the list.
    QTest::keyClick(form_.get(), Qt::Key_F7);
    QVERIFY(panel->isVisible());
    auto *list = child<QTreeView>("lvFindings");
    QVERIFY(list->hasFocus());
    // Without spelling and spaces, four findings remain.
    QCOMPARE(list->model()->rowCount(), 4);  // two inconsistent, punctuation, case
    QCOMPARE(child<QLabel>("lblFindings")->text(), QStringLiteral("Findings: 4"));
    // Row 3 is the case finding on Cut, the fourth in node order.
    list->setCurrentIndex(list->model()->index(3, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(selected(), int(Cut));
    // Going to an item hands focus to the New box.
    QVERIFY(newTextEdit()->hasFocus());
}

void TestCheckWindow::treeMarksAndFiltersItemsWithFindings()
{
    open(kChecks);
    withoutSpelling();
    action("ToolsCheckTranslations")->trigger();
    const auto *delegate = static_cast<ItemDelegate *>(tree()->itemDelegate());
    QList<int> marked;
    for (int node = 0; node < form_->session().document().nodeCount(); ++node) {
        if (delegate->isMarked(model()->indexOfNode(node)))
            marked << node;
    }
    // Pressure's finding was spelling, which is off, so it is not marked.
    QCOMPARE(marked, (QList<int>{Speed, Speed2, Cut, Width}));

    child<QComboBox>("cbFilterMode")->setCurrentIndex(static_cast<int>(FilterMode::WithFindings));
    QList<int> shown;
    for (int node = 0; node < form_->session().document().nodeCount(); ++node) {
        if (isShown(node))
            shown << node;
    }
    // Offset and Pressure are hidden; Root, Tool and Media stay as the groups above the marked
    // items.
    QCOMPARE(shown, (QList<int>{Root, Tool, Speed, Media, Speed2, Cut, Width}));

    // An item put right stays in view while it is worked on; the filter applies again when asked.
    typeInto(Cut, QStringLiteral("SCHNITT"));
    select(Width);
    QTRY_VERIFY(!delegate->isMarked(model()->indexOfNode(Cut)));
    QVERIFY(isShown(Cut));
    // Switching to mode 0 and back applies the filter again.
    child<QComboBox>("cbFilterMode")->setCurrentIndex(0);
    child<QComboBox>("cbFilterMode")->setCurrentIndex(static_cast<int>(FilterMode::WithFindings));
    QVERIFY(!isShown(Cut));
    QVERIFY(isShown(Width));
    // Checks switched off take their items out of the filter at once.
    ProgramOptions options = form_->session().options();
    options.checks.set(TranslationCheck::Spaces, false);
    form_->session().setOptions(options);
    // Width's only finding was spaces, so switching spaces off hides it without reselecting the
    // filter.
    QTRY_VERIFY(!isShown(Width));
}

void TestCheckWindow::optionsSwitchChecks()
{
    // Numbers switched off, and a language for which no dictionary is expected.
    ProgramOptions options;
    options.checks.set(TranslationCheck::Numbers, false);
    options.spellingLanguage = QStringLiteral("tlh_XX");
    OptionsDialog dialog(options, true);
    auto *numbers = dialog.findChild<QCheckBox *>(QStringLiteral("cbCheck-numbers"));
    auto *spelling = dialog.findChild<QCheckBox *>(QStringLiteral("cbCheck-spelling"));
    QVERIFY(numbers && spelling);
    QVERIFY(!numbers->isChecked());
    QVERIFY(spelling->isChecked());
    auto *language = dialog.findChild<QComboBox *>(QStringLiteral("cbSpellingLanguage"));
    QCOMPARE(language->itemData(0).toString(), QString());  // automatic
    QCOMPARE(language->currentData().toString(), QStringLiteral("tlh_XX"));  // kept without its dictionary
    numbers->setChecked(true);
    spelling->setChecked(false);
    language->setCurrentIndex(0);
    // Reads the dialog's choices over the options passed in.
    const ProgramOptions chosen = dialog.options(options);
    QVERIFY(chosen.checks.has(TranslationCheck::Numbers));
    QVERIFY(!chosen.checks.has(TranslationCheck::Spelling));
    // Index 0, automatic, is stored as an empty language.
    QVERIFY(chosen.spellingLanguage.isEmpty());
}

QTEST_MAIN(TestCheckWindow)
#include "tst_check_window.moc"
