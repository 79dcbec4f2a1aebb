// The translation checks in the window's panel: what it lists, going to an item, checks switched
// off, findings ignored for good, the list following an edit; and spelling in the New box.

#include <QAbstractItemModel>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTreeView>

#include "check_controller.h"
#include "editing/new_text_edit.h"
#include "fake_dictionary.h"
#include "feature_fixture.h"
#include "spelling_controller.h"

namespace {

// The fixture document; tests that need a changed version read its text and load that instead.
const QString kChecks = QStringLiteral(TESSARO_TEST_DATA "/checks.cmf");
// Node numbers of the fixture document in its order, as the session and the controller count them,
// with Root as node 0.
enum Node { Root, Tool, Speed, Offset, Pressure, Media, Speed2, Cut, Width };

using Listed = QList<std::pair<int, QString>>;

} // namespace

// Each test gets a fresh session from FeatureFixture (cursor, status, settings, host) and its own
// CheckController over it.
class TestCheckController final : public QObject, FeatureFixture {
    Q_OBJECT

private Q_SLOTS:
    void init();
    // The controller goes before the session it was built on.
    void cleanup();

    void findingsAreListed();
    void doubleClickGoesToTheItem();
    // Feeds one row per check name to the test of the same name.
    void switchedOffCheckListsNothing_data();
    void switchedOffCheckListsNothing();
    void ignoredFindingStaysIgnored();
    void listFollowsEdits();
    void spellingNeedsItsDictionary();
    void suggestionReplacesTheWord();
    void missingDictionaryIsSaidOnce();

private:
    // Called again after reopenSettings, so a new controller reads what a new start of the program
    // would find stored. The fake dictionary reports "Druk" as misspelt, which gives Pressure its
    // spelling finding.
    void makeChecks()
    {
        checks_ = std::make_unique<CheckController>(*session_, cursor_, status_, *settings_, host_.get());
        checks_->setSpellChecker(&dictionary_);
    }
    // The helpers below use the view without a null check, so renaming "lvFindings" makes them
    // crash rather than fail.
    QTreeView *list() const { return checks_->panel().findChild<QTreeView *>(QStringLiteral("lvFindings")); }
    // The panel's rows as node and check name.
    Listed listed() const
    {
        Listed rows;
        const QAbstractItemModel *model = list()->model();
        // Column 1 shows a caption ("Capitals" for case) while its tooltip holds the check's name,
        // so the tooltip is what the tests compare against.
        for (int row = 0; row < model->rowCount(); ++row)
            rows << std::pair(nodeOfRow(row), model->index(row, 1).data(Qt::ToolTipRole).toString());
        return rows;
    }
    // Maps a row back to a node by rebuilding "group / English text" for each item and comparing
    // it with the Item column. Gives -1 when nothing matches.
    int nodeOfRow(int row) const
    {
        // The Item column names the group and the item; the fixture's items are told apart by both.
        const QString shown = list()->model()->index(row, 0).data().toString();
        const Document &document = session_->document();
        // Node 0 is the root and is skipped. Nodes without an item are passed over by the item
        // test before group is used.
        for (int node = 1; node < document.nodeCount(); ++node) {
            const MenuItem *item = document.itemAt(node);
            const MenuGroup *group = document.groupAt(document.groupNode(document.groupOf(node)));
            const DisplayCharset &charset = session_->charset();
            // Names are stored as bytes and go through the session's charset, as the panel shows
            // them.
            if (item && charset.toUnicode(group->name()) + QStringLiteral(" / ") + charset.toUnicode(item->englishText()) == shown)
                return node;
        }
        return -1;
    }
    // Gives -1 when the finding is not listed, which the tests use to prove it absent.
    int rowOf(int node, const QString &check) const { return static_cast<int>(listed().indexOf(std::pair(node, check))); }
    QString countText() const
    {
        return checks_->panel().findChild<QLabel *>(QStringLiteral("lblFindings"))->text();
    }

    // Words listed here are the ones the fake reports as misspelt.
    FakeDictionary dictionary_{{QStringLiteral("Druk")}};
    // Held by pointer so cleanup can destroy it first and makeChecks can replace it.
    std::unique_ptr<CheckController> checks_;
};

void TestCheckController::init()
{
    startSession();
    load(kChecks);
    // The document is loaded before the controller is built.
    makeChecks();
}

void TestCheckController::cleanup()
{
    checks_.reset();
    endSession();
}

void TestCheckController::findingsAreListed()
{
    // Enabled because a document is loaded.
    QVERIFY(checks_->checkAction()->isEnabled());
    checks_->checkAction()->trigger();
    // Rows come in node order. The one inconsistency between Speed and Speed2 gives two findings,
    // one on each item.
    const Listed expected{{Speed, QStringLiteral("inconsistent")}, {Speed, QStringLiteral("punctuation")},
                          {Pressure, QStringLiteral("spelling")},  {Speed2, QStringLiteral("inconsistent")},
                          {Cut, QStringLiteral("case")},           {Width, QStringLiteral("spaces")}};
    QCOMPARE(listed(), expected);
    QCOMPARE(countText(), QStringLiteral("Findings: 6"));
    // Running the checks brings the panel up in the host.
    QVERIFY(checks_->panel().isVisibleTo(host_.get()));
    const QAbstractItemModel *model = list()->model();
    QCOMPARE(model->index(rowOf(Cut, QStringLiteral("case")), 1).data().toString(), QStringLiteral("Capitals"));
    QCOMPARE(model->index(rowOf(Pressure, QStringLiteral("spelling")), 2).data().toString(),
             QStringLiteral("\"Druk\" is not in the dictionary"));
    // hasFindings agrees with the list node by node: exactly the nodes listed, none of the others.
    for (const int node : {Speed, Pressure, Speed2, Cut, Width})
        QVERIFY(checks_->hasFindings(node));
    for (const int node : {Root, Tool, Offset, Media})
        QVERIFY(!checks_->hasFindings(node));
}

void TestCheckController::doubleClickGoesToTheItem()
{
    // The window must be shown and exposed, or visualRect gives no real geometry and the mouse
    // events miss the viewport.
    host_->resize(600, 300);
    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
    checks_->checkAction()->trigger();
    // The panel shows after events are processed, hence the wait.
    QTRY_VERIFY(list()->isVisible());

    const QRect row = list()->visualRect(list()->model()->index(rowOf(Cut, QStringLiteral("case")), 0));
    // As the desktop delivers a double-click: the second press comes before the double-click.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, row.center());
    // cursor_ records where the controller sent the cursor. An edit count of 1 shows that the
    // click, the press and the double-click together lead to one edit, not one per event.
    QCOMPARE(cursor_.selected, int(Cut));
    QCOMPARE(cursor_.edits, 1);
    // Enter on a row goes there too.
    list()->setCurrentIndex(list()->model()->index(rowOf(Width, QStringLiteral("spaces")), 0));
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(cursor_.selected, int(Width));
}

void TestCheckController::switchedOffCheckListsNothing_data()
{
    QTest::addColumn<QString>("check");
    for (const char *name : {"inconsistent", "punctuation", "spaces", "case", "spelling"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Switching a check off in the session's options and running again must leave it out of the list.
void TestCheckController::switchedOffCheckListsNothing()
{
    QFETCH(QString, check);
    ProgramOptions options = session_->options();
    // Every name in the data table is known to checkFromName, so the dereference holds.
    options.checks.set(*checkFromName(check), false);
    session_->setOptions(options);
    checks_->checkAction()->trigger();
    const Listed rows = listed();
    // Of the six findings, inconsistent accounts for two (Speed and Speed2) and each other check
    // for one.
    QCOMPARE(rows.size(), 6 - (check == QLatin1String("inconsistent") ? 2 : 1));
    for (const auto &row : rows)
        QVERIFY2(row.second != check, qPrintable(row.second));

    // The choice is a setting of the next start too.
    writeProgramOptions(*settings_, options);
    reopenSettings();
    // Each check is stored under "Checks/<name>", as "0" when off.
    QCOMPARE(settings_->value(QStringLiteral("Checks/") + check).toString(), QStringLiteral("0"));
    QVERIFY(!readProgramOptions(*settings_).checks.has(*checkFromName(check)));
    // The other checks stay on.
    QVERIFY(readProgramOptions(*settings_).checks.has(TranslationCheck::Numbers));
}

void TestCheckController::ignoredFindingStaysIgnored()
{
    checks_->checkAction()->trigger();
    // Made after the run, so it counts only what ignoring causes.
    QSignalSpy changed(checks_.get(), &CheckController::findingsChanged);
    // setIgnored takes row numbers in the list as it stands. An ignored row leaves the list unless
    // ignored rows are shown.
    checks_->setIgnored({rowOf(Cut, QStringLiteral("case"))}, true);
    QCOMPARE(rowOf(Cut, QStringLiteral("case")), -1);
    QCOMPARE(listed().size(), 5);
    // The label adds the number ignored.
    QCOMPARE(countText(), QStringLiteral("Findings: 5, ignored: 1"));
    QVERIFY(!checks_->hasFindings(Cut));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);  // the filter on findings applies again
    // The stored entry holds the check name and the item's English text. That is why a new
    // translation (below) keeps it ignored and a new English text does not.
    QCOMPARE(settings_->value(QStringLiteral("Checks/Ignored")).toStringList(),
             QStringList{QStringLiteral("g2.i2 case CUT")});

    // The next start of the program ignores it too, and only for that item's English text.
    reopenSettings();
    // A new controller over reopened settings plays the next start.
    makeChecks();
    checks_->checkAction()->trigger();
    QCOMPARE(rowOf(Cut, QStringLiteral("case")), -1);
    // With ignored rows shown, the finding is back and set in italics.
    checks_->setShowIgnored(true);
    const int row = rowOf(Cut, QStringLiteral("case"));
    QVERIFY(row >= 0);
    QVERIFY(list()->model()->index(row, 0).data(Qt::FontRole).value<QFont>().italic());
    // Once the last ignore is taken back, the key is removed, not left as an empty list.
    checks_->setIgnored({row}, false);
    checks_->setShowIgnored(false);
    QVERIFY(rowOf(Cut, QStringLiteral("case")) >= 0);
    QVERIFY(checks_->hasFindings(Cut));
    QVERIFY(!settings_->contains(QStringLiteral("Checks/Ignored")));

    checks_->setIgnored({rowOf(Cut, QStringLiteral("case"))}, true);
    QVERIFY(session_->loadText(ReadFile(kChecks).replace("\"Schnitt\"", "\"Schnitte\"")));
    checks_->checkAction()->trigger();
    QVERIFY(rowOf(Cut, QStringLiteral("case")) < 0);  // another translation of the same English
    QVERIFY(!checks_->hasFindings(Cut));
    QVERIFY(session_->loadText(ReadFile(kChecks).replace("\"CUT\"", "\"TRIM\"")));
    checks_->checkAction()->trigger();
    QVERIFY(rowOf(Cut, QStringLiteral("case")) >= 0);  // another English text: not ignored
}

void TestCheckController::listFollowsEdits()
{
    checks_->checkAction()->trigger();
    QSignalSpy changed(checks_.get(), &CheckController::findingsChanged);
    // The edit goes through the model, not the controller. The controller runs again on its own
    // after a delay, which QTRY waits for.
    session_->model().updateItem(Speed, [](MenuItem &item) { item.setNewText("Geschwindigkeit:"); });
    QTRY_COMPARE(changed.size(), 1);  // once the typing settles
    QCOMPARE(changed.at(0).at(0).toBool(), false);  // one text: the filter stays as it is
    const Listed expected{{Pressure, QStringLiteral("spelling")}, {Cut, QStringLiteral("case")},
                          {Width, QStringLiteral("spaces")}};
    QCOMPARE(listed(), expected);
    QVERIFY(!checks_->hasFindings(Speed2));  // the other item agrees now

    // Offset had no finding before; its new text gets a numbers finding.
    session_->model().updateItem(Offset, [](MenuItem &item) { item.setNewText("Versatz"); });
    QTRY_VERIFY(rowOf(Offset, QStringLiteral("numbers")) >= 0);

    // A new document: nothing of the old one is listed, not even for a moment.
    QVERIFY(session_->loadText(ReadFile(kChecks).replace("  3 \"Media\"", "  0 \"Media\"")
                                   .replace("  3 \"Medien\"", "  0 \"Medien\"")
                                   .replace(" 16 \"Speed:\"\r\n  8 \"CUT\"\r\n 12 \"Width\"\r\n", "")
                                   .replace(" 16 \"Geschwindigkeit:\"\r\n  8 \"Schnitt\"\r\n 12 \"Breite \"\r\n", "")));
    // Media's count set to 0 and its three items cut: 9 nodes less 3 leaves Root to Media.
    QCOMPARE(session_->document().nodeCount(), 6);
    // The old rows are gone as soon as the document is, before any new run.
    QCOMPARE(listed(), Listed{});
    // Cut no longer exists, and hasFindings must not answer from the old results.
    QVERIFY(!checks_->hasFindings(Cut));
    // The new run comes later by itself. With Speed2 gone there is no inconsistency, so only
    // punctuation and spelling remain.
    QTRY_COMPARE(listed(), (Listed{{Speed, QStringLiteral("punctuation")}, {Pressure, QStringLiteral("spelling")}}));
}

void TestCheckController::spellingNeedsItsDictionary()
{
    // With no checker the spelling check cannot run and lists nothing.
    checks_->setSpellChecker(nullptr);
    checks_->checkAction()->trigger();
    QCOMPARE(rowOf(Pressure, QStringLiteral("spelling")), -1);
    checks_->setSpellChecker(&dictionary_);
    // Handing over a dictionary runs the checks again on its own.
    QTRY_VERIFY(rowOf(Pressure, QStringLiteral("spelling")) >= 0);
}

void TestCheckController::suggestionReplacesTheWord()
{
    NewTextEdit box;
    // Limits the box to 10 bytes, which rules out the longer suggestion.
    box.setMaxLength(10);
    FakeDictionary *opened = nullptr;
    const QStringList suggested{QStringLiteral("Druck"), QStringLiteral("Druckwerte"), QStringLiteral("Dr>ck"),
                                QStringLiteral("Dru"), QStringLiteral("Dr\u20acck")};
    // The factory makes a fresh fake for each language asked and keeps a pointer to it, so the
    // test can read the words added.
    SpellingController spelling(*session_, box, status_, *settings_, [&](const QString &) {
        auto dictionary = std::make_unique<FakeDictionary>(QStringList{QStringLiteral("Druk")}, suggested);
        opened = dictionary.get();
        return dictionary;
    });
    QSignalSpy changed(&spelling, &SpellingController::dictionaryChanged);
    // Loading a document opens the dictionary once and says so with one signal.
    QVERIFY(session_->loadText(ReadFile(kChecks)));
    QVERIFY(opened);
    QCOMPARE(changed.size(), 1);
    box.setPlainText(QStringLiteral("Druk auf"));
    // Clearing the history makes the single undo below return exactly to "Druk auf".
    box.document()->clearUndoRedoStacks();

    // The cursor sits in "Druk", the misspelt word.
    box.moveCursor(QTextCursor::Start);
    // The caller owns the returned menu.
    std::unique_ptr<QMenu> menu(spelling.createContextMenu(box.cursorRect().center(), true));
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // "Druckwerte" would pass the 10 bytes, "Dr>ck" and "Dr€ck" hold characters the box refuses.
    QCOMPARE(texts.mid(0, 6), (QStringList{QStringLiteral("Druck"), QStringLiteral("Dru"), QStringLiteral("-"),
                                           QStringLiteral("A&dd to Dictionary"), QStringLiteral("&Ignore"),
                                           QStringLiteral("-")}));
    QVERIFY(texts.size() > 6);  // the box's own entries follow
    // The first action is the first suggestion the box accepts.
    menu->actions().at(0)->trigger();
    QCOMPARE(box.text(), QStringLiteral("Druck auf"));
    box.undo();  // one step
    QCOMPARE(box.text(), QStringLiteral("Druk auf"));

    // A word spelt right, or one left out of spelling, gets the box's menu alone.
    box.setPlainText(QStringLiteral("auf Druk"));
    // At the start the cursor is on "auf", which is not misspelt.
    box.moveCursor(QTextCursor::Start);
    menu.reset(spelling.createContextMenu({}, true));
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("SpellingAdd")) == nullptr);

    // At the end the cursor is on "Druk".
    box.moveCursor(QTextCursor::End);
    menu.reset(spelling.createContextMenu({}, true));
    // Adding the word goes into the dictionary the factory opened.
    menu->findChild<QAction *>(QStringLiteral("SpellingAdd"))->trigger();
    QCOMPARE(opened->added, QStringList{QStringLiteral("Druk")});
    QCOMPARE(changed.size(), 2);  // the checks run again
    menu.reset(spelling.createContextMenu({}, true));
    // Once added, "Druk" is no longer offered for adding.
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("SpellingAdd")) == nullptr);
}

void TestCheckController::missingDictionaryIsSaidOnce()
{
    NewTextEdit box;
    QStringList asked;
    // An empty pointer means there is no dictionary for the language.
    SpellingController spelling(*session_, box, status_, *settings_, [&](const QString &language) {
        asked << language;
        return std::unique_ptr<SpellingDictionary>();
    });
    // With no language in Options, the export's language is the one asked for.
    settings_->setValue(QStringLiteral("Export/Language"), QStringLiteral("tlh"));
    // Cleared so that only the messages of the two loads below are counted.
    status_.messages.clear();
    QVERIFY(session_->loadText(ReadFile(kChecks)));
    // Loading twice still asks the factory once and gives one message.
    QVERIFY(session_->loadText(ReadFile(kChecks)));
    QCOMPARE(status_.messages, QStringList{QStringLiteral(" No spelling dictionary for tlh: spelling is not checked.")});
    QCOMPARE(asked, QStringList{QStringLiteral("tlh")});
    QVERIFY(spelling.dictionary() == nullptr);

    // A language chosen in Options comes before the export's.
    ProgramOptions options = session_->options();
    options.spellingLanguage = QStringLiteral("de_DE");
    // A new language in Options asks again; de_DE has no dictionary here either, so a second
    // message follows.
    session_->setOptions(options);
    QCOMPARE(asked.constLast(), QStringLiteral("de_DE"));
    QCOMPARE(status_.messages.size(), 2);
}

QTEST_MAIN(TestCheckController)
#include "tst_check_controller.moc"
