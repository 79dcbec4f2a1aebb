// The translator's workbench on the real window: the progress count, Next and Previous
// Untranslated, the filter over the tree and the recent files.

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

#include "editing/document_model.h"
#include "editing/find_dialog.h"
#include "editing/item_filter.h"
#include "editing/new_text_edit.h"
#include "editing/translation_progress.h"
#include "fake_prompter.h"
#include "main_window.h"
#include "status_panel.h"
#include "test_support.h"
#include "window_fixture.h"

namespace {

// Every test opens this file or a copy of it, so each count asserted below, such as "3 of 6
// translated", follows from its contents. By that comment, Fixed is left out of the 7 items, which
// leaves 6.
const QString kWorkbench = QStringLiteral(TESSARO_TEST_DATA "/workbench.cmf");

// Nodes of workbench.cmf. Translated at load: Pressure (Druck), Width (Breite), Mode (Réglage).
// Untranslated: Offset and Speed (custom text = English text) and Nameless (English and custom
// text empty). Fixed has maximum length 0 and is not counted. Empty is a group without items.
enum Node { Root, Tool, Pressure, Offset, Speed, Empty, Media, Width, Fixed, Blank, Nameless, Mode };

// Each value is one scenario for progressFollowsEveryChange. The switch in that test applies it
// after the document is open. OpenWithoutInitNew also rebuilds the window with a changed setting
// before opening.
enum class Change { Open, Translate, TypeEnglishText, EmptyTypedText, TypeIntoNameless, UndoAll, Save,
                    TranslateFrom, OpenWithoutInitNew };

} // namespace

// Each slot gets a fresh window from init and loses it in cleanup. So every test begins with no
// document open and must open kWorkbench or a copy itself.
class TestWorkbench final : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void progressFollowsEveryChange_data();
    void progressFollowsEveryChange();
    void progressSitsRightOfThePanelOfProgress();
    void keptCountsAreRecountedCounts();
    void groupTooltipsCountTheirItems();
    void untranslatedCommitsAndFocusesNew();
    void everyItemTranslated();
    void untranslatedCommandStates();
    void filterModesAndText_data();
    void filterModesAndText();
    void enterUnderAFilterGoesToTheNextShownItem();
    void clearingTheFilterKeepsTheSelection();
    void findAndNextRevealWhatTheFilterHides();
    void filterFollowsWholeDocumentChangesOnly();
    void filterShortcutFocusesTheFilter();
    void recentFilesOrderAndLimit();
    void recentFileThatIsGone();
    void recentFilesSurviveARestart();
    void recentFilesFromCommandLineAndDrop();

private:
    // The filter text box and, on the next line, the mode combo box. The tests use the combo box
    // indices 0 to 3, and filterShortcutFocusesTheFilter checks two of their labels.
    QLineEdit *filterEdit() const { return child<QLineEdit>("edtFilter"); }
    QComboBox *filterMode() const { return child<QComboBox>("cbFilterMode"); }
    // The text is trimmed so that comparisons match on the count text alone, such as "4 of 6
    // translated".
    QString progressText() const { return child<StatusPanel>("StatusPanelProgress")->text().trimmed(); }
    // Status panel 1 is where navigation messages such as "Every item is translated." and the
    // item's place appear in these tests.
    QString statusText() const { return panel(1).trimmed(); }
    // Selects the node and empties its New box, without committing it.
    void clearInto(int node)
    {
        // Typing an empty text does the selecting. The clear that follows leaves the New box
        // empty, and it is only committed once another node is selected.
        typeInto(node, QString());
        newTextEdit()->clear();
    }
    // The rows the tree shows: a node whose row and whose group's row are not hidden.
    bool isShown(int node) const;
    // Lists, in node-number order, the nodes isShown accepts. This is the order of the Node enum,
    // so the expected lists can be written in that order.
    QList<int> shownNodes() const;
    // Lists the recent-file entries as the menu shows them now.
    QStringList recentEntries() const;
};

void TestWorkbench::init()
{
    // Each test starts from a newly built window with no document.
    startWindow();
}

void TestWorkbench::cleanup()
{
    // Closes the window so that the next test's init builds its own.
    closeWindow();
}

bool TestWorkbench::isShown(int node) const
{
    // A node the model does not place gives an invalid index. The loop then does not run, and the
    // final line returns false.
    const QModelIndex index = model()->indexOfNode(node);
    // Climbs from the node's row through each parent up to the root. A hidden row anywhere on the
    // way hides the node, so Speed counts as hidden when Tool's row is hidden even if Speed's own
    // row is not.
    for (QModelIndex at = index; at.isValid(); at = at.parent()) {
        if (tree()->isRowHidden(at.row(), at.parent()))
            return false;
    }
    // Reached only when no row on the path is hidden. The result is then true exactly for a valid
    // index.
    return index.isValid();
}

QList<int> TestWorkbench::shownNodes() const
{
    QList<int> shown;
    // Walks every node number from 0 to nodeCount minus 1, including groups and the root, so the
    // result is in ascending node order.
    for (int node = 0; node < form_->session().document().nodeCount(); ++node) {
        if (isShown(node))
            shown << node;
    }
    return shown;
}

QStringList TestWorkbench::recentEntries() const
{
    QStringList entries;
    // Keeps only the visible numbered entries: their names start with "FileRecent", and the Clear
    // action is left out. Each entry is recorded as "text|tooltip", so one string checks both the
    // "&1 name" label and the full path.
    for (QAction *entry : child<QMenu>("mnuRecentFiles")->actions()) {
        if (entry->isVisible() && entry->objectName().startsWith(QLatin1String("FileRecent")) &&
            entry != action("FileRecentClear"))
            entries << entry->text() + QLatin1Char('|') + entry->toolTip();
    }
    return entries;
}

void TestWorkbench::progressFollowsEveryChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("count");
    // At open, Pressure, Width and Mode are translated, so the count is 3. Six items are counted
    // because Fixed is left out.
    QTest::newRow("open: empty English text untranslated, length 0 not counted")
        << Change::Open << QStringLiteral("3 of 6 translated");
    // Offset is committed with a translation, so 3 + 1 = 4.
    QTest::newRow("a translation typed") << Change::Translate << QStringLiteral("4 of 6 translated");
    // Pressure's typed text is set back to its English text, so it no longer counts: 3 - 1 = 2.
    QTest::newRow("the English text typed") << Change::TypeEnglishText << QStringLiteral("2 of 6 translated");
    // Pressure's box is emptied, and its custom text "Druck" still counts, so the count stays at
    // 3.
    QTest::newRow("typed text emptied: the custom text is sent")
        << Change::EmptyTypedText << QStringLiteral("3 of 6 translated");
    // Nameless has no English text, so any text typed into it counts as translated: 3 + 1 = 4.
    QTest::newRow("a text for an item without English text")
        << Change::TypeIntoNameless << QStringLiteral("4 of 6 translated");
    // Offset and Speed are typed, which gives 5, and then undone, which gives 3 again.
    QTest::newRow("undo all") << Change::UndoAll << QStringLiteral("3 of 6 translated");
    // Offset is translated and then saved. Saving keeps the count at 4 and turns the typed text
    // into the custom text.
    QTest::newRow("save") << Change::Save << QStringLiteral("4 of 6 translated");
    // Offset and Speed are filled in from another file, so 3 + 2 = 5.
    QTest::newRow("translate from another file") << Change::TranslateFrom << QStringLiteral("5 of 6 translated");
    // Without the typed texts filled in at open, the count is still 3.
    QTest::newRow("open without typed texts") << Change::OpenWithoutInitNew << QStringLiteral("3 of 6 translated");
}

void TestWorkbench::progressFollowsEveryChange()
{
    QFETCH(Change, change);
    QFETCH(QString, count);
    // The progress panel only appears once a document is open.
    QVERIFY(!child<StatusPanel>("StatusPanelProgress")->isVisible());  // no document yet
    if (change == Change::OpenWithoutInitNew) {
        // The old window is destroyed before the setting is written, and a new window is built
        // afterwards, so the new window starts with the setting.
        form_.reset();
        openSettings()->setValue(QStringLiteral("Main/Init New-field"), QStringLiteral("0"));
        form_ = makeForm();
    }
    open(kWorkbench);
    QVERIFY(child<StatusPanel>("StatusPanelProgress")->isVisible());
    switch (change) {
    case Change::Open:
    case Change::OpenWithoutInitNew:
        break;
    case Change::Translate:
        typeInto(Offset, QStringLiteral("Versatz"));
        // Typing alone does not change the count. It moves only when the next selection commits
        // Offset.
        QCOMPARE(progressText(), QStringLiteral("3 of 6 translated"));  // counted when committed
        // Selecting another item commits Offset, and the final compare sees 4.
        select(Speed);
        break;
    case Change::TypeEnglishText:
        typeInto(Pressure, QStringLiteral("Pressure"));
        select(Offset);
        break;
    case Change::EmptyTypedText:
        clearInto(Pressure);
        select(Offset);
        // The typed text really is empty, yet Pressure stays counted because of its custom text.
        QVERIFY(item(Pressure).newText().empty());
        break;
    case Change::TypeIntoNameless:
        typeInto(Nameless, QStringLiteral("Leer"));
        select(Mode);
        break;
    case Change::UndoAll:
        typeInto(Offset, QStringLiteral("Versatz"));
        typeInto(Speed, QStringLiteral("Tempo"));
        select(Mode);
        QCOMPARE(progressText(), QStringLiteral("5 of 6 translated"));
        action("EditUndoAll")->trigger();
        break;
    case Change::Save:
        typeInto(Offset, QStringLiteral("Versatz"));
        // The path FileSaveAs receives when it asks for a file name. Afterwards the typed text of
        // Offset has become its custom text.
        log_.paths = {path("saved.cmf")};
        action("FileSaveAs")->trigger();
        QVERIFY(item(Offset).customText() == "Versatz");
        break;
    case Change::TranslateFrom:
        // Builds the source file from the raw bytes of workbench.cmf by swapping Offset's and
        // Speed's texts for translations. The pattern must match the file exactly, including the
        // CRLF line ends and the spacing, or nothing is replaced and the message below reports a
        // different number.
        WriteFile(path("source.cmf"),
                  ReadFile(kWorkbench).replace("\"Offset\"\r\n 10 \"Speed\"\r\n\r\n  0 \"Leer\"",
                                               "\"Versatz\"\r\n 10 \"Tempo\"\r\n\r\n  0 \"Leer\""));
        log_.paths = {path("source.cmf")};
        action("ToolsTranslate")->trigger();
        // The two replaced texts are the two strings found, which takes the count from 3 to 5.
        QCOMPARE(log_.messages.constLast(),
                 QStringLiteral("Information: Translation finished.\n\n2 strings found and translated."));
        break;
    }
    // Every row ends on this compare, after its change has been applied and committed.
    QCOMPARE(progressText(), count);
}

void TestWorkbench::progressSitsRightOfThePanelOfProgress()
{
    open(kWorkbench);
    // Lets the status bar finish its layout, so the panels' positions are final before they are
    // read.
    QCoreApplication::processEvents();
    const auto *progress = child<StatusPanel>("StatusPanelProgress");
    const auto *panel2 = child<StatusPanel>("StatusPanel2");
    const auto *panel3 = child<StatusPanel>("StatusPanel3");
    // The progress panel must lie between the right edge of panel 2 and the left edge of panel 3.
    QVERIFY(progress->x() >= panel2->x() + panel2->width());
    QVERIFY(progress->x() + progress->width() <= panel3->x());
    QVERIFY(progress->showsAll());
}

// The count kept through single commits is the count a walk over every item gives.
void TestWorkbench::keptCountsAreRecountedCounts()
{
    open(kWorkbench);
    // A sequence that translates, reverts to English and empties items, visiting some nodes twice.
    // An empty text means the box is cleared rather than typed into.
    const QList<QPair<int, QString>> typing = {
        {Offset, QStringLiteral("Versatz")}, {Pressure, QStringLiteral("Pressure")}, {Nameless, QStringLiteral("x")},
        {Offset, QStringLiteral("Offset")},  {Width, QString()},                      {Mode, QStringLiteral("Mode")},
        {Speed, QStringLiteral("Tempo")},    {Pressure, QStringLiteral("Druck")},    {Nameless, QString()},
    };
    // After the last step, Offset and Mode hold their English texts and Nameless is empty. Only
    // Pressure, Speed and Width, which keeps its custom text, stay translated.
    for (const auto &[node, text] : typing) {
        if (text.isEmpty())
            clearInto(node);
        else
            typeInto(node, text);
        // Selecting Root commits the item just typed, so the kept count updates before it is
        // compared.
        select(Root);
        // Builds a separate count by walking the whole document, which is then compared with the
        // model's running count, in total and for each group.
        TranslationProgress recounted;
        recounted.recount(form_->session().document());
        QCOMPARE(model()->progress().whole(), recounted.whole());
        for (int group = 0; group < form_->session().document().groupCount(); ++group)
            QCOMPARE(model()->progress().ofGroup(group), recounted.ofGroup(group));
    }
    QCOMPARE(progressText(), QStringLiteral("3 of 6 translated"));  // Pressure, Speed, Width
}

void TestWorkbench::groupTooltipsCountTheirItems()
{
    open(kWorkbench);
    const auto tip = [this](int node) { return model()->indexOfNode(node).data(Qt::ToolTipRole).toString(); };
    // Tool holds Pressure, Offset and Speed, of which only Pressure is translated. Blank holds
    // Fixed, Nameless and Mode; Fixed is not counted, which leaves 1 of 2.
    QCOMPARE(tip(Tool), QStringLiteral("Tool: 1 of 3 translated"));
    QCOMPARE(tip(Empty), QStringLiteral("Empty: 0 of 0 translated"));
    QCOMPARE(tip(Media), QStringLiteral("Media: 1 of 1 translated"));
    QCOMPARE(tip(Blank), QStringLiteral("Blank: 1 of 2 translated"));
    typeInto(Offset, QStringLiteral("Versatz"));
    select(Root);
    // Committing Offset raises Tool's count to 2 of 3.
    QCOMPARE(tip(Tool), QStringLiteral("Tool: 2 of 3 translated"));
    QVERIFY(tip(Offset).isEmpty());  // items have no count of their own
}

void TestWorkbench::untranslatedCommitsAndFocusesNew()
{
    open(kWorkbench);
    // The window must be active for the keyboard-focus checks below to hold.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    typeInto(Offset, QStringLiteral("Versatz"));
    // Collapses every group, so the check that follows proves that Next expanded Speed's group.
    tree()->collapseAll();
    // Ctrl+J from the New box: what was typed is committed, so Offset no longer waits.
    QTest::keyClick(newTextEdit(), Qt::Key_J, Qt::ControlModifier);
    // Ctrl+J commits Offset first, so the next untranslated item after Offset is Speed.
    QCOMPARE(selected(), int(Speed));
    QVERIFY(tree()->isExpanded(model()->indexOfNode(Speed).parent()));  // its group opened
    QVERIFY(statusText().startsWith(QLatin1String("Group ")));  // the item's place, as ever
    QCOMPARE(std::string(item(Offset).newText()), std::string("Versatz"));
    QCOMPARE(progressText(), QStringLiteral("4 of 6 translated"));
    QVERIFY(newTextEdit()->hasFocus());
    // The New box comes filled with "Speed" and all of it selected, so the typed text replaces it.
    QCOMPARE(newTextEdit()->textCursor().selectedText(), QStringLiteral("Speed"));
    TypeText(newTextEdit(), QStringLiteral("Tempo"));
    QTest::keyClick(newTextEdit(), Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
    // Searching backwards from Speed finds nothing before it, because Pressure is translated and
    // Offset is now done. The search wraps past the end and lands on Nameless.
    QCOMPARE(selected(), int(Nameless));  // back over the end: Offset and Speed are done
    QCOMPARE(statusText(), QStringLiteral("Wrapped to the last untranslated item."));
    QCOMPARE(std::string(item(Speed).newText()), std::string("Tempo"));
}

void TestWorkbench::everyItemTranslated()
{
    open(kWorkbench);
    typeInto(Offset, QStringLiteral("Versatz"));
    typeInto(Speed, QStringLiteral("Tempo"));
    typeInto(Nameless, QStringLiteral("Leer"));
    select(Width);
    // With nothing left untranslated, Next only reports this and keeps the selection on Width.
    action("EditNextUntranslated")->trigger();
    QCOMPARE(statusText(), QStringLiteral("Every item is translated."));
    QCOMPARE(selected(), int(Width));
    QCOMPARE(progressText(), QStringLiteral("6 of 6 translated"));
    // The last one, typed and not yet committed, counts: the command commits it first.
    clearInto(Nameless);
    select(Root);
    QCOMPARE(progressText(), QStringLiteral("5 of 6 translated"));
    typeInto(Nameless, QStringLiteral("Leer"));
    // Nameless is typed again but not committed. Previous commits it first, so it also finds
    // nothing and stays on Nameless.
    action("EditPreviousUntranslated")->trigger();
    QCOMPARE(statusText(), QStringLiteral("Every item is translated."));
    QCOMPARE(selected(), int(Nameless));
}

void TestWorkbench::untranslatedCommandStates()
{
    // The navigation commands and the filter are disabled with no document, enabled after open,
    // and disabled again while the session is busy.
    const QList<const char *> names = {"EditNextUntranslated", "EditPreviousUntranslated", "EditFilter"};
    for (const char *name : names)
        QVERIFY2(!action(name)->isEnabled(), name);
    open(kWorkbench);
    for (const char *name : names)
        QVERIFY2(action(name)->isEnabled(), name);
    form_->session().setBusy(true);
    for (const char *name : names)
        QVERIFY2(!action(name)->isEnabled(), name);
    QVERIFY(!filterEdit()->isEnabled());
    form_->session().setBusy(false);
    for (const char *name : names)
        QVERIFY2(action(name)->isEnabled(), name);
    QCOMPARE(action("EditNextUntranslated")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    QCOMPARE(action("EditPreviousUntranslated")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J));
    // On the Standard bar beside Find, each with its own picture.
    const QList<QAction *> bar = child<QToolBar>("tbStandard")->actions();
    // QList::value returns nullptr for an index out of range. So a missing Find makes the compares
    // below fail rather than crash.
    const qsizetype find = bar.indexOf(action("EditFind"));
    QCOMPARE(bar.value(find + 1), action("EditPreviousUntranslated"));
    QCOMPARE(bar.value(find + 2), action("EditNextUntranslated"));
    QVERIFY(!action("EditNextUntranslated")->icon().isNull());
    QVERIFY(!action("EditPreviousUntranslated")->icon().isNull());
    // A new, empty document leaves Next Untranslated disabled.
    form_->files().newFile();
    QVERIFY(!action("EditNextUntranslated")->isEnabled());
}

void TestWorkbench::filterModesAndText_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("shown");
    // All 12 nodes, including the item-less group Empty. The root is in every expected list.
    const QList<int> all = {Root, Tool, Pressure, Offset, Speed, Empty, Media, Width, Fixed, Blank, Nameless, Mode};
    QTest::newRow("all items") << 0 << QString() << all;
    // Mode 1 shows Offset, Speed and Nameless together with their groups Tool and Blank.
    QTest::newRow("untranslated") << 1 << QString() << QList<int>{Root, Tool, Offset, Speed, Blank, Nameless};
    // The test commits "Largeur" into Width before applying the filter. So mode 2 shows only Width
    // and its group Media.
    QTest::newRow("changed since the last save: what was typed")
        << 2 << QString() << QList<int>{Root, Media, Width};
    // Matches "Druck", Pressure's custom text, without regard to case.
    QTest::newRow("text in the custom text, other case") << 0 << QStringLiteral("dRUCK")
                                                         << QList<int>{Root, Tool, Pressure};
    QTest::newRow("text in the typed text") << 0 << QStringLiteral("largeur") << QList<int>{Root, Media, Width};
    // A non-ASCII query. It goes in through setText rather than key clicks, and should reach Mode
    // through its custom text.
    QTest::newRow("Latin-1 letters fold as Find folds them")
        << 0 << QString::fromLatin1("R\xc9GL") << QList<int>{Root, Blank, Mode};
    // The text and the mode must both hold: of the untranslated items, only Offset contains "ff".
    QTest::newRow("text and mode together") << 1 << QStringLiteral("FF") << QList<int>{Root, Tool, Offset};
    QTest::newRow("text the English texts share")
        << 0 << QStringLiteral("e") << QList<int>{Root, Tool, Pressure, Offset, Speed, Media, Width, Blank, Mode};
    // "Tool" appears only as a group's name, and group names are not searched, so only the root
    // remains.
    QTest::newRow("group names are not searched") << 0 << QStringLiteral("Tool") << QList<int>{Root};
    QTest::newRow("no match: only the root") << 0 << QStringLiteral("zzz") << QList<int>{Root};
    // This query also goes in through setText, and it matches no item.
    QTest::newRow("a character the cutter cannot show") << 0 << QStringLiteral("\u20ac") << QList<int>{Root};
}

void TestWorkbench::filterModesAndText()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QList<int>, shown);
    open(kWorkbench);
    typeInto(Width, QStringLiteral("Largeur"));
    select(Root);
    filterMode()->setCurrentIndex(mode);
    // Typed key by key where the test keyboard has the keys.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        QTest::keyClicks(filterEdit(), text);
    else
        filterEdit()->setText(text);
    QCOMPARE(shownNodes(), shown);
    // What is shown can be seen: under a filter, the groups with a match are open.
    for (const int node : shown) {
        // Nodes at level 2 sit under a group. When a filter is active, that group must have been
        // opened so the match can be seen.
        if (model()->levelOf(node) == 2 && (mode != 0 || !text.isEmpty()))
            QVERIFY(tree()->isExpanded(model()->indexOfNode(node).parent()));
    }
    // The filter hides; the document and its count stay whole.
    QCOMPARE(form_->session().document().nodeCount(), 12);
    QCOMPARE(progressText(), QStringLiteral("3 of 6 translated"));
}

void TestWorkbench::enterUnderAFilterGoesToTheNextShownItem()
{
    open(kWorkbench);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // Filter mode 1 shows only the untranslated items.
    filterMode()->setCurrentIndex(1);  // untranslated
    typeInto(Offset, QStringLiteral("Versatz"));
    // Return commits Offset and moves to the next item the filter shows, which is Speed.
    QTest::keyClick(newTextEdit(), Qt::Key_Return);
    QCOMPARE(selected(), int(Speed));
    QVERIFY(newTextEdit()->hasFocus());
    QTest::keyClick(newTextEdit(), Qt::Key_Return);
    QCOMPARE(selected(), int(Nameless));  // over the hidden Media and Width
    QTest::keyClick(newTextEdit(), Qt::Key_Return);
    QCOMPARE(selected(), int(Nameless));  // nothing shown after it
    QCOMPARE(std::string(item(Offset).newText()), std::string("Versatz"));
    // Without the filter, Enter goes on as it always has: to the group after an empty one.
    filterMode()->setCurrentIndex(0);
    select(Speed);
    // nextItem without a filter: from Speed it goes to Media, passing Empty, a group with no
    // items.
    form_->editing().nextItem();
    QCOMPARE(selected(), int(Media));
}

void TestWorkbench::clearingTheFilterKeepsTheSelection()
{
    open(kWorkbench);
    // Records which groups are open before the filter: Root and Media are open and the rest are
    // closed.
    tree()->collapseAll();
    tree()->expand(model()->indexOfNode(Root));
    tree()->expand(model()->indexOfNode(Media));
    // "spe" matches only Speed.
    QTest::keyClicks(filterEdit(), QStringLiteral("spe"));
    QCOMPARE(shownNodes(), (QList<int>{Root, Tool, Speed}));
    select(Speed);
    filterEdit()->clear();
    // Clearing the filter shows every node again, and the selection stays on Speed.
    QCOMPARE(shownNodes().size(), 12);
    QCOMPARE(selected(), int(Speed));
    QVERIFY(tree()->isExpanded(model()->indexOfNode(Tool)));  // where the selection is
    QVERIFY(tree()->isExpanded(model()->indexOfNode(Media)));  // open before the filter
    QVERIFY(!tree()->isExpanded(model()->indexOfNode(Blank)));  // closed before it
    QVERIFY(tree()->visualRect(tree()->currentIndex()).isValid());
}

namespace {

void SearchWithFindDialog(MainWindow &form, const QString &text)
{
    // The dialog exists as a child of the window once EditFind has been triggered.
    auto *dialog = form.findChild<FindDialog *>(QStringLiteral("FindDialog1"));
    dialog->findChild<QLineEdit *>(QStringLiteral("edtFindText"))->setText(text);
    dialog->findChild<QRadioButton *>(QStringLiteral("rbDown"))->setChecked(true);
    dialog->findChild<QPushButton *>(QStringLiteral("btnFindNext"))->click();
}

} // namespace

// Find and Next Untranslated search the whole document; what they land on is shown even where
// the filter hides it, and the filter itself stays.
void TestWorkbench::findAndNextRevealWhatTheFilterHides()
{
    open(kWorkbench);
    // This filter shows only Pressure and its groups.
    QTest::keyClicks(filterEdit(), QStringLiteral("druck"));
    select(Pressure);
    action("EditFind")->trigger();
    // "Breite" is Width's custom text, so Find lands on Width even though the filter hides it.
    SearchWithFindDialog(*form_, QStringLiteral("Breite"));
    QCOMPARE(selected(), int(Width));
    QVERIFY(isShown(Width));
    // Only the found item is revealed. Pressure stays shown and Offset stays hidden.
    QVERIFY(isShown(Pressure));
    QVERIFY(!isShown(Offset));
    QCOMPARE(filterEdit()->text(), QStringLiteral("druck"));

    select(Pressure);
    action("EditNextUntranslated")->trigger();
    QCOMPARE(selected(), int(Offset));
    QVERIFY(isShown(Offset));
    QVERIFY(!isShown(Speed));
    // Typing the filter again applies it afresh.
    QTest::keyClick(filterEdit(), Qt::Key_Backspace);
    QCOMPARE(shownNodes(), (QList<int>{Root, Tool, Pressure}));
    QCOMPARE(selected(), int(Offset));  // hidden, still selected and shown in the panel
    // The English text panel still shows the selected, hidden Offset.
    QCOMPARE(child<QPlainTextEdit>("edtEnglish")->toPlainText(), QStringLiteral("Offset"));
}

void TestWorkbench::filterFollowsWholeDocumentChangesOnly()
{
    open(kWorkbench);
    filterMode()->setCurrentIndex(1);  // untranslated
    typeInto(Offset, QStringLiteral("Versatz"));
    select(Speed);
    // Offset is now translated, but a commit does not apply the filter again.
    QVERIFY(isShown(Offset));  // a commit leaves the item being worked on in view
    // Switching to mode 2 and back to mode 1 applies the filter again, which hides the translated
    // Offset.
    filterMode()->setCurrentIndex(2);
    filterMode()->setCurrentIndex(1);
    QVERIFY(!isShown(Offset));
    action("EditUndoAll")->trigger();  // every item changes: the filter applies again
    QVERIFY(isShown(Offset));

    filterMode()->setCurrentIndex(2);  // changed since the last save
    typeInto(Width, QStringLiteral("Largeur"));
    select(Root);
    log_.paths = {path("saved.cmf")};
    action("FileSaveAs")->trigger();
    // After the save, nothing counts as changed, so mode 2 shows only the root.
    QCOMPARE(shownNodes(), QList<int>{Root});  // nothing changed since this save

    // Another document opens under the same filter.
    filterMode()->setCurrentIndex(1);
    // The mode stays at 1 across the open, so the new document is shown filtered, with the root
    // selected.
    open(kWorkbench);
    QCOMPARE(shownNodes(), (QList<int>{Root, Tool, Offset, Speed, Blank, Nameless}));
    QCOMPARE(selected(), int(Root));
}

void TestWorkbench::filterShortcutFocusesTheFilter()
{
    open(kWorkbench);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // Text is typed into the filter first, so the shortcut's focus can be checked to select all of
    // it.
    QTest::keyClicks(filterEdit(), QStringLiteral("off"));
    tree()->setFocus();
    // Ctrl+Shift+F is sent from the tree, away from the filter.
    QTest::keyClick(tree(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(filterEdit()->hasFocus());
    QCOMPARE(filterEdit()->selectedText(), QStringLiteral("off"));
    QCOMPARE(filterEdit()->placeholderText(), QStringLiteral("Filter items"));
    // Four modes, at indices 0 to 3 as the other filter tests use them.
    QCOMPARE(filterMode()->count(), 4);
    QCOMPARE(filterMode()->itemText(2), QStringLiteral("Changed since the last save"));
    QCOMPARE(filterMode()->itemText(3), QStringLiteral("With findings"));
}

void TestWorkbench::recentFilesOrderAndLimit()
{
    QVERIFY(!child<QMenu>("mnuRecentFiles")->menuAction()->isEnabled());  // nothing yet
    // Nine copies: eight are opened and the ninth is written by Save As, so nine files pass
    // through the list.
    for (int k = 1; k <= 9; ++k)
        QVERIFY(QFile::copy(kWorkbench, path(QStringLiteral("f%1.cmf").arg(k))));
    for (int k = 1; k <= 8; ++k)
        open(path(QStringLiteral("f%1.cmf").arg(k)));
    log_.paths = {path("f9.cmf")};
    action("FileSaveAs")->trigger();  // saved files count too
    QStringList expected;
    // Only eight entries are kept, newest first. The label number is 10 - k, so f9 gets "&1", f2
    // gets "&8", and f1 is dropped.
    for (int k = 9; k >= 2; --k)
        expected << QStringLiteral("&%1 f%2.cmf|%3").arg(10 - k).arg(k).arg(path(QStringLiteral("f%1.cmf").arg(k)));
    QCOMPARE(recentEntries(), expected);  // newest first, eight of them

    // An entry opens its file and comes first, once.
    action("FileRecent4")->trigger();
    QCOMPARE(form_->session().fileName(), path("f6.cmf"));
    QCOMPARE(recentEntries().constFirst(), QStringLiteral("&1 f6.cmf|%1").arg(path("f6.cmf")));
    QCOMPARE(recentEntries().size(), 8);
    QCOMPARE(recentEntries().filter(QStringLiteral("f6.cmf|")).size(), 1);

    // Not while the cutter is busy.
    form_->session().setBusy(true);
    // While the session is busy, both the entries and Clear are disabled.
    QVERIFY(!action("FileRecent1")->isEnabled());
    QVERIFY(!action("FileRecentClear")->isEnabled());
    form_->session().setBusy(false);
    QVERIFY(action("FileRecent1")->isEnabled());

    action("FileRecentClear")->trigger();
    QVERIFY(recentEntries().isEmpty());
    QVERIFY(!child<QMenu>("mnuRecentFiles")->menuAction()->isEnabled());
    // Clearing the list also removes every key under the Recent group of the settings.
    const auto settings = openSettings();
    settings->beginGroup(QStringLiteral("Recent"));
    QVERIFY(settings->childKeys().isEmpty());
}

void TestWorkbench::recentFileThatIsGone()
{
    QVERIFY(QFile::copy(kWorkbench, path("kept.cmf")));
    QVERIFY(QFile::copy(kWorkbench, path("gone.cmf")));
    open(path("kept.cmf"));
    open(path("gone.cmf"));
    // Leaves unsaved work in the open document before the failing entry is tried.
    typeInto(Offset, QStringLiteral("Versatz"));
    select(Root);
    QVERIFY(QFile::remove(path("gone.cmf")));
    // Entry 1 is gone.cmf, the newest entry, whose file has just been deleted.
    action("FileRecent1")->trigger();
    QCOMPARE(log_.errors, QStringList{path("gone.cmf") + QStringLiteral(" cannot be found; it is taken off the recent files.")});
    QCOMPARE(recentEntries(), QStringList{QStringLiteral("&1 kept.cmf|%1").arg(path("kept.cmf"))});
    // The open document stays as it was, unsaved work and all.
    QCOMPARE(std::string(item(Offset).newText()), std::string("Versatz"));
    QVERIFY(form_->session().isModified());
    // Kept on the disk as soon as the window is idle, not only at its end.
    QTRY_COMPARE(openSettings()->value(QStringLiteral("Recent/File1")).toString(), path("kept.cmf"));
    // The removed file's key is gone, and no second entry remains.
    QVERIFY(!openSettings()->contains(QStringLiteral("Recent/File2")));
}

void TestWorkbench::recentFilesSurviveARestart()
{
    // The "&" in this file name must appear doubled in the menu label, or it would act as a
    // mnemonic.
    QVERIFY(QFile::copy(kWorkbench, path("a&b.cmf")));
    QVERIFY(QFile::copy(kWorkbench, path("second.cmf")));
    open(path("a&b.cmf"));
    open(path("second.cmf"));
    // Closing the window writes the list. File1 is the newest entry, and File2 the one before it.
    QVERIFY(form_->close());
    form_.reset();
    {
        const auto settings = openSettings();
        QCOMPARE(settings->value(QStringLiteral("Recent/File1")).toString(), path("second.cmf"));
        QCOMPARE(settings->value(QStringLiteral("Recent/File2")).toString(), path("a&b.cmf"));
    }
    form_ = makeForm();
    QCOMPARE(recentEntries(), (QStringList{QStringLiteral("&1 second.cmf|%1").arg(path("second.cmf")),
                                           QStringLiteral("&2 a&&b.cmf|%1").arg(path("a&b.cmf"))}));
    // The second entry reopens a&b.cmf, whose count is the one it had at load.
    action("FileRecent2")->trigger();
    QCOMPARE(form_->session().fileName(), path("a&b.cmf"));
    QCOMPARE(progressText(), QStringLiteral("3 of 6 translated"));
}

void TestWorkbench::recentFilesFromCommandLineAndDrop()
{
    QVERIFY(QFile::copy(kWorkbench, path("named.cmf")));
    QVERIFY(QFile::copy(kWorkbench, path("dropped.cmf")));
    form_.reset();
    // The window is built with a command-line list of files. Polling is used because the file
    // opens after construction.
    form_ = makeForm({path("named.cmf")});
    QTRY_COMPARE(form_->session().fileName(), path("named.cmf"));
    // A drop of one file. The dropped file becomes the newest entry, ahead of the file from the
    // command line.
    form_->files().onDropStarted(1);
    form_->files().onFileDropped(path("dropped.cmf"));
    QCOMPARE(recentEntries(), (QStringList{QStringLiteral("&1 dropped.cmf|%1").arg(path("dropped.cmf")),
                                           QStringLiteral("&2 named.cmf|%1").arg(path("named.cmf"))}));
    // A file that does not open is not remembered.
    WriteFile(path("bad.cmf"), "no language here");
    QVERIFY(!form_->files().openCustomFile(path("bad.cmf")));
    QCOMPARE(recentEntries().size(), 2);
}

QTEST_MAIN(TestWorkbench)
#include "tst_workbench.moc"
