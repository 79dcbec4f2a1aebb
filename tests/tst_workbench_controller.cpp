// The translator's workbench as its controller runs it, over a document session and a tree
// view without the window: Next and Previous Untranslated, their states and the progress.

#include <utility>

#include <QAction>
#include <QSignalSpy>
#include <QTreeView>

#include "editing/tree_filter.h"
#include "feature_fixture.h"
#include "workbench_controller.h"

namespace {

const QString kWorkbench = QStringLiteral(TESSARO_TEST_DATA "/workbench.cmf");

// Nodes of workbench.cmf. Translated at load: Pressure (Druck), Width (Breite), Mode (Réglage).
// Untranslated: Offset and Speed (custom text = English text) and Nameless (English and custom
// text empty). Fixed has maximum length 0 and is not counted. Empty is a group without items.
enum Node { Root, Tool, Pressure, Offset, Speed, Empty, Media, Width, Fixed, Blank, Nameless, Mode };

} // namespace

class TestWorkbenchController final : public QObject, FeatureFixture {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void untranslatedCommands_data();
    void untranslatedCommands();
    void everyItemTranslated();
    void commandStates();
    void progressCountsTheWholeDocument();
    void groupTooltipTakesItsNameAsItIs();

private:
    void translate(int node, const char *text)
    {
        session_->model().updateItem(node, [text](MenuItem &item) { item.setNewText(text); });
    }

    std::unique_ptr<QTreeView> view_;
    std::unique_ptr<TreeFilter> filter_;
    std::unique_ptr<WorkbenchController> workbench_;
};

void TestWorkbenchController::init()
{
    startSession();
    view_ = std::make_unique<QTreeView>();
    view_->setModel(&session_->model());
    filter_ = std::make_unique<TreeFilter>(*view_, session_->model());
    workbench_ = std::make_unique<WorkbenchController>(*session_, cursor_, *filter_, status_, nullptr);
}

void TestWorkbenchController::cleanup()
{
    workbench_.reset();
    filter_.reset();
    view_.reset();
    endSession();
}

void TestWorkbenchController::untranslatedCommands_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("status");
    QTest::newRow("next from the root") << int(Root) << true << int(Offset) << QString();
    QTest::newRow("next from an item") << int(Offset) << true << int(Speed) << QString();
    QTest::newRow("next across an empty group and a translated one")
        << int(Speed) << true << int(Nameless) << QString();
    QTest::newRow("next from a group") << int(Media) << true << int(Nameless) << QString();
    QTest::newRow("next from the last item wraps")
        << int(Mode) << true << int(Offset) << QStringLiteral(" Wrapped to the first untranslated item.");
    QTest::newRow("next from the last untranslated item wraps")
        << int(Nameless) << true << int(Offset) << QStringLiteral(" Wrapped to the first untranslated item.");
    QTest::newRow("previous from an item") << int(Width) << false << int(Speed) << QString();
    QTest::newRow("previous from the first untranslated item wraps")
        << int(Offset) << false << int(Nameless) << QStringLiteral(" Wrapped to the last untranslated item.");
    QTest::newRow("previous from the root wraps")
        << int(Root) << false << int(Nameless) << QStringLiteral(" Wrapped to the last untranslated item.");
}

void TestWorkbenchController::untranslatedCommands()
{
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, to);
    QFETCH(QString, status);
    load(kWorkbench);
    cursor_.selected = from;
    (forward ? workbench_->nextUntranslatedAction() : workbench_->previousUntranslatedAction())->trigger();
    QCOMPARE(cursor_.selected, to);
    QCOMPARE(cursor_.edits, 1);  // the New box takes the keyboard, ready to be typed over
    QCOMPARE(status_.messages, status.isEmpty() ? QStringList{} : QStringList{status});
}

void TestWorkbenchController::everyItemTranslated()
{
    load(kWorkbench);
    translate(Offset, "Versatz");
    translate(Speed, "Tempo");
    // The last one is typed and not yet committed: the command commits it first.
    bool typed = true;
    session_->setPendingEdit(
        [&] {
            if (std::exchange(typed, false))
                translate(Nameless, "Leer");
        },
        [&] { return typed; });
    cursor_.selected = Width;
    workbench_->nextUntranslatedAction()->trigger();
    QCOMPARE(status_.messages, QStringList{" Every item is translated."});
    QCOMPARE(cursor_.selected, int(Width));
    QCOMPARE(cursor_.edits, 0);
    QCOMPARE(workbench_->progressText(), QStringLiteral(" 6 of 6 translated"));
}

void TestWorkbenchController::commandStates()
{
    const QList<QAction *> commands = {workbench_->nextUntranslatedAction(),
                                       workbench_->previousUntranslatedAction(), workbench_->filterAction()};
    for (const QAction *command : commands)
        QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
    load(kWorkbench);
    for (const QAction *command : commands)
        QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
    session_->setBusy(true);
    for (const QAction *command : commands)
        QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
    // A key pressed as Busy came moves nowhere and says why.
    workbench_->nextUntranslated();
    QCOMPARE(status_.messages, QStringList{" Not while the cutter is busy: wait, or press Stop."});
    QCOMPARE(cursor_.selected, -1);
    session_->setBusy(false);
    for (const QAction *command : commands)
        QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
    session_->replaceDocument(Document::withoutNodes());  // File > New
    for (const QAction *command : commands)
        QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
}

void TestWorkbenchController::progressCountsTheWholeDocument()
{
    QSignalSpy progress(workbench_.get(), &WorkbenchController::progressChanged);
    QCOMPARE(workbench_->progressText(), QString());  // no document, no count
    load(kWorkbench);
    QCOMPARE(progress.constLast().constFirst().toString(), QStringLiteral(" 3 of 6 translated"));
    translate(Offset, "Versatz");
    QCOMPARE(progress.constLast().constFirst().toString(), QStringLiteral(" 4 of 6 translated"));
    // A filter shows fewer items; the count is still of them all.
    filter_->setFilter(ItemFilter("Tempo", FilterMode::AllItems));
    QCOMPARE(workbench_->progressText(), QStringLiteral(" 4 of 6 translated"));
    session_->replaceDocument(Document::withoutNodes());
    QCOMPARE(progress.constLast().constFirst().toString(), QString());
}

void TestWorkbenchController::groupTooltipTakesItsNameAsItIs()
{
    // A name with a "%2" of its own is shown as it is, not filled in with the count.
    QVERIFY(session_->loadText(ReadFile(kWorkbench).replace("\"Tool\"", "\"Tool %2\"")));
    QCOMPARE(session_->model().indexOfNode(Tool).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Tool %2: 1 of 3 translated"));
}

QTEST_MAIN(TestWorkbenchController)
#include "tst_workbench_controller.moc"
