/*
 * Drives the main window through its actions, widgets, shortcuts and events, and checks what it
 * shows, logs, writes to disk and stores in its settings. WindowFixture starts a window before
 * each test and closes it after, and log_ is the record that the fake prompter fills and reads
 * from. The prompter logs every message, question and file dialog the window raises, and it
 * answers with the answers, paths, choices, options and port queued in log_ beforehand. Most tests
 * open editing.cmf, whose nodes the Node enum names, then type into the New box with typeInto and
 * commit the typed text by moving the selection away with select. A test that needs other stored
 * settings destroys form_, writes the settings through openSettings and builds a new window with
 * makeForm, because the window reads its settings when it is built.
 */
#include <sys/resource.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScopeGuard>
#include <QTabWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QTreeView>

#include "document/custom_menu_file.h"
#include "editing/document_model.h"
#include "editing/item_delegate.h"
#include "editing/new_text_edit.h"
#include "fake_prompter.h"
#include "main_window.h"
#include "components/hyper_link.h"
#include "components/readable_colour.h"
#include "components/svg_picture.h"
#include "editing/find_dialog.h"
#include "editing/kanji_keyboard.h"
#include "link/cutter_link.h"
#include "ui/about_dialog.h"
#include "ui/compare_dialog.h"
#include "ui/port_setup_dialog.h"
#include "ui/options_dialog.h"
#include "ui/print_dialog.h"
#include "status_panel.h"
#include "test_support.h"
#include "window_dialogs.h"
#include "window_fixture.h"

namespace {

// The menu file most tests open. The macro puts the test data folder into the path when the test
// is compiled, so tests that save first copy the file into the temporary folder with WriteFile and
// path.
const QString kEditing = QStringLiteral(TESSARO_TEST_DATA "/editing.cmf");

// Nodes of editing.cmf: 0 root, 1 Tool, 2 Pressure, 3 Offset, 4 Empty, 5 Media, 6 Width,
// 7 Fixed (maximum length 0).
enum Node { Root, Tool, Pressure, Offset, Empty, Media, Width, Fixed };

// Returns the processor time this process has used, user and system together, in seconds.
// waitWithMessagesSleepsAndRunsEvents compares it with wall time to tell sleeping from busy
// waiting.
double CpuSeconds()
{
    // Value-initialised, so every field starts at zero.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Whole seconds and microseconds are summed separately and the microseconds scaled at the end,
    // so the carry comes out right. For example, user 1 s 700000 µs and system 0 s 600000 µs give
    // 1 + 1300000 / 1e6 = 2.3 s.
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Hands every event of the objects it watches to a function.
class EventWatch final : public QObject {
public:
    // Moves the callback into the member. The locals a capturing lambda refers to must outlive the
    // watcher; the splash test ensures this by declaring the watcher after them.
    explicit EventWatch(std::function<void(QObject *, QEvent *)> seen)
        : seen_(std::move(seen))
    {
    }
    // Reports the event and returns false, so the event still reaches its object. The watcher only
    // observes and never swallows a Hide or an EnabledChange.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        seen_(watched, event);
        return false;
    }

private:
    // Called once for every event of every object the watcher is installed on, in the order the
    // events arrive.
    std::function<void(QObject *, QEvent *)> seen_;
};

} // namespace

// Qt Test runs each private slot as a test and calls init before it and cleanup after it.
// WindowFixture, inherited privately, supplies form_, log_ and dir_, and helpers such as open,
// select, typeInto, item, action and child.
class TestMainWindow final : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void commandStatesAtStart();
    void commandStatesAfterOpenAndWhileBusy();
    void autoBaudFollowsTheLinkChoice();
    void openAndSaveTheWorkedExample();
    void openFailures();
    void saveQuestion_data();
    void saveQuestion();
    void saveFailureKeepsTheDocumentModified();
    void unsavedWorkOutlivesAFailedReplacement_data();
    void unsavedWorkOutlivesAFailedReplacement();
    void captionMarksUnsavedChanges();
    void typingMakesSaveAvailable();
    void newAsksAndEmptiesTheTree();
    void dropOfOneAndOfTwoFiles();
    void dropOnTheNewBox();
    void closeIsRefusedWhileBusy();
    void panelShowsTheSelectedNode();
    void commitRules();
    void next_data();
    void next();
    void enterMovesOnWithTheFocusKept();
    void byteLimitAndRefusedCharacters();
    void undoAllRestoresAndReloads_data();
    void undoAllRestoresAndReloads();
    void copyFollowsTheFocusedMemo();
    void highlightingDrawsChangedItemsBold();
    void contextMenuRules();
    void collapseMovesTheSelectionToTheGroup();
    void statusBarWidths();
    void toolbarsFollowTheirCheckMarks();
    void hintsFollowShowHints();
    void settingsSurviveARestart();
    void settingsFileIsTheOneOfEarlierVersions();
    void optionsAreReadByTheirRules();
    void commandLineOpensOneFileOnly();
    void waitWithMessagesSleepsAndRunsEvents();
    void modelPassesTheModelTester();
    void writeToDiskWritesTheCutFile();
    void aboutBoxShowsTheVersionRecord();
    void manualIsFound();
    void splashStaysTwoSecondsAfterActivation();
    void findWalk();
    void findWrapsWithTheQuestion_data();
    void findWrapsWithTheQuestion();
    void translateThroughTheWindow();
    void kanjiKeyboardTypesIntoNew();
    void kanjiKeysAreUndoneOneAtATime();
    void everyByteSurvivesBrowsing();
    void kanjiKeyboardKeepsItsState();
    void kanjiKeyboardIsAPanelOfTheWindow();
    void optionsDialog();
    void dialogsFitTheirFont_data();
    void dialogsFitTheirFont();
    void verifyAfterWritingIsKept();
    void optionsCommand();
    void homePageGoesThroughTheLink();
    void colorsReadInLightAndDarkPalettes();
    void communicationSetupDialog();

private:
    // Takes one window through a change to each settings section, then closes and destroys it so
    // everything is written. It leaves form_ empty, so the caller must build the next window.
    void runSettingsSession();
    // Fails the running test when a visible label or button is narrower than its size hint or
    // reaches past the edges of the dialog.
    static void checkNothingIsCut(const QWidget &dialog);
};

// Every test starts from a window just built by the fixture, with nothing selected or typed.
void TestMainWindow::init()
{
    startWindow();
}

// Closes the window the fixture holds at this point, which may be one the test built itself to
// replace the first.
void TestMainWindow::cleanup()
{
    closeWindow();
}

// With no file open, the tree holds only the root row, the caption is the bare program name, and
// the first status panel reads Ready with a leading space.
void TestMainWindow::commandStatesAtStart()
{
    QCOMPARE(panel(0), QStringLiteral(" Ready"));
    QCOMPARE(caption(), QStringLiteral("Tessaro"));
    QCOMPARE(model()->rowCount(), 1);
    QCOMPARE(model()->index(0, 0).data().toString(), QStringLiteral("Kalda Cutter"));
    // Commands that act on a document, a selection, a clipboard edit or a running transfer are off
    // before any file is opened.
    for (const char *name : {"FileSave", "FileSaveAs", "FilePrint", "FilePreview", "EditFind",
                             "ToolsWriteCutter", "ToolsWriteDisk", "ToolsTranslate", "ToolsStop",
                             "EditUndo", "EditUndoAll", "EditCut", "EditPaste"})
        QVERIFY2(!action(name)->isEnabled(), name);
    // Commands that start something new stay available: opening, creating, page and port setup,
    // options, and reading a menu from the cutter.
    for (const char *name : {"FileOpen", "FileNew", "FileExit", "FilePrintSetup", "FilePageSetup",
                             "ConfigPort", "ConfigOptions", "ToolsReadCutter"})
        QVERIFY2(action(name)->isEnabled(), name);
}

// Checks three states in turn: a loaded but unchanged document, the same document while the
// session is busy, and then idle again.
void TestMainWindow::commandStatesAfterOpenAndWhileBusy()
{
    open(kEditing);
    for (const char *name : {"FileSaveAs", "FilePrint", "FilePreview", "EditFind", "ToolsWriteCutter",
                             "ToolsWriteDisk", "ToolsTranslate"})
        QVERIFY2(action(name)->isEnabled(), name);
    // Save needs a change, and opening a file is not one.
    QVERIFY(!action("FileSave")->isEnabled());

    // Busy is set on the session directly, with no real transfer, so only the window's reaction to
    // the flag is tested.
    form_->session().setBusy(true);
    QCOMPARE(panel(0), QStringLiteral(" Busy"));
    QVERIFY(!child<QWidget>("ClientPanel")->isEnabled());
    int enabled = 0;
    // Walks every action of the window rather than a fixed list. An action added later under a
    // File, Edit or Config name is checked too, and any Tools action left on while busy raises the
    // count above one.
    for (QAction *each : form_->findChildren<QAction *>()) {
        if (each->isEnabled() && each->objectName().startsWith(QLatin1String("Tools")))
            ++enabled;
        if (each->objectName().startsWith(QLatin1String("File")) ||
            each->objectName().startsWith(QLatin1String("Edit")) ||
            each->objectName().startsWith(QLatin1String("Config")))
            QVERIFY2(!each->isEnabled(), qPrintable(each->objectName()));
    }
    // Together with the Stop check below, this makes Stop the only Tools command left on while
    // busy.
    QCOMPARE(enabled, 1);
    QVERIFY(action("ToolsStop")->isEnabled());

    // Clearing the flag restores the panel and the client area, turns Stop off again and brings
    // Write to disk back.
    form_->session().setBusy(false);
    QCOMPARE(panel(0), QStringLiteral(" Ready"));
    QVERIFY(child<QWidget>("ClientPanel")->isEnabled());
    QVERIFY(!action("ToolsStop")->isEnabled());
    QVERIFY(action("ToolsWriteDisk")->isEnabled());
}

// Checks the command under the default settings, then builds a second window on settings that
// choose USB.
void TestMainWindow::autoBaudFollowsTheLinkChoice()
{
    // With USB chosen, the serial autodetection is not offered.
    QVERIFY(action("ConfigAutoBaud")->isEnabled());
    // The action is attached to no widget except the window: either to nothing at all or to the
    // window alone.
    QVERIFY(action("ConfigAutoBaud")->associatedObjects().isEmpty() ||
            action("ConfigAutoBaud")->associatedObjects() == QObjectList{form_.get()});
    // The window is destroyed before the value is written, because a window stores its settings
    // when it is destroyed (kanjiKeyboardKeepsItsState relies on this) and could otherwise write
    // its own value over the new one.
    form_.reset();
    openSettings()->setValue(QStringLiteral("Main/USB"), QStringLiteral("1"));
    // The new window reads the stored "1" when it is built, and the session's options report it as
    // useUsb.
    form_ = makeForm();
    QVERIFY(form_->session().options().useUsb);
    QVERIFY(!action("ConfigAutoBaud")->isEnabled());
}

// Opens a file, changes one item, saves it under a new name, and checks the bytes, the caption and
// the command states after each step.
void TestMainWindow::openAndSaveTheWorkedExample()
{
    // The worked example before Versatz was typed for Offset.
    WriteFile(path("before.cmf"), WorkedExampleFile().replace("Versatz", "Offset"));
    // The fake file dialog returns the queued path, and the log keeps the title and request of
    // each dialog shown.
    log_.paths = {path("before.cmf")};
    action("FileOpen")->trigger();
    QCOMPARE(log_.fileDialogs, QStringList{"Open Custom Menu File"});
    const Prompter::FileDialog &openRequest = log_.dialogRequests.constFirst();
    QCOMPARE(openRequest.filters, (QStringList{"Custom Menu Files (*.cmf)", "All Files (*)"}));
    QCOMPARE(openRequest.defaultSuffix, QStringLiteral("cmf"));
    QCOMPARE(caption(), QStringLiteral("before.cmf - Tessaro"));
    QCOMPARE(model()->indexOfNode(0).data().toString(), QStringLiteral("MD100"));
    // After opening, the root is expanded and the first group is not.
    QVERIFY(tree()->isExpanded(model()->indexOfNode(0)));
    QVERIFY(!tree()->isExpanded(model()->indexOfNode(1)));

    // With the option on, the typed texts start as the custom texts: clear that first.
    typeInto(3, QStringLiteral("Versatz"));
    // Moving the selection commits the typed text to node 3, and the next check reads it from the
    // item, not from the box.
    select(2);
    QCOMPARE(std::string(item(3).newText()), std::string("Versatz"));
    QVERIFY(form_->session().isModified());
    QVERIFY(action("FileSave")->isEnabled());
    QVERIFY(action("EditUndoAll")->isEnabled());

    log_.paths = {path("saved.cmf")};
    action("FileSaveAs")->trigger();
    QCOMPARE(log_.fileDialogs.constLast(), QStringLiteral("Save Custom Menu File As"));
    QCOMPARE(log_.dialogRequests.constLast().filters, (QStringList{"Custom Menu File (*.cmf)", "All Files (*)"}));
    QCOMPARE(ReadFile(path("saved.cmf")), WorkedExampleFile());
    // The length is pinned as well, so a change to WorkedExampleFile cannot make both sides of the
    // comparison above change together unnoticed.
    QCOMPARE(ReadFile(path("saved.cmf")).size(), 160);
    QCOMPARE(caption(), QStringLiteral("saved.cmf - Tessaro"));
    // The save turns the typed text into the custom text, so the document is clean and Undo All
    // has nothing left to undo.
    QVERIFY(!form_->session().isModified());
    QVERIFY(!action("FileSave")->isEnabled());
    QVERIFY(!action("EditUndoAll")->isEnabled());
    QCOMPARE(std::string(item(3).customText()), std::string("Versatz"));
}

// Compares the two ways an open can fail: text that does not parse, and a file that cannot be
// read.
void TestMainWindow::openFailures()
{
    open(kEditing);
    // A file that is not a language text: the root alone, untitled, "Invalid data."
    WriteFile(path("bad.cmf"), "not a menu");
    // The parse failure replaces the old document with an untitled one holding the root alone, and
    // the detail line names the file and the reason.
    QVERIFY(!form_->files().openCustomFile(path("bad.cmf")));
    QCOMPARE(log_.errors, QStringList{"Invalid data."});
    QCOMPARE(log_.details, QStringList{"bad.cmf: no line with \">\" ends the English block"});
    QCOMPARE(caption(), QStringLiteral("Tessaro"));
    QVERIFY(form_->session().fileName().isEmpty());
    QCOMPARE(form_->session().document().nodeCount(), 1);
    QVERIFY(!action("FileSaveAs")->isEnabled());

    // A file that cannot be read: the document stays as it was.
    open(kEditing);
    QVERIFY(!form_->files().openCustomFile(path("missing.cmf")));
    // There are two errors, because the one from the parse failure above is still in the log.
    QCOMPARE(log_.errors.size(), 2);
    QVERIFY(log_.errors.constLast().contains(QStringLiteral("missing.cmf")));
    // Unlike a parse failure, a read failure keeps the eight nodes and the caption of the document
    // already open.
    QCOMPARE(form_->session().document().nodeCount(), 8);
    QCOMPARE(caption(), QStringLiteral("editing.cmf - Tessaro"));
}

// Each row gives the answer to the save question, whether the other file is then opened, and
// whether the typed text reached menu.cmf.
void TestMainWindow::saveQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("saved");
    // The answer is stored as an int and cast back to Prompter::Answer in the test.
    QTest::newRow("Yes saves and goes on") << int(Prompter::Answer::Yes) << true << true;
    QTest::newRow("No discards and goes on") << int(Prompter::Answer::No) << true << false;
    QTest::newRow("Cancel stays") << int(Prompter::Answer::Cancel) << false << false;
}

// Edits an item of a copy of editing.cmf, then opens another file, so the save question comes
// before the open.
void TestMainWindow::saveQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QFETCH(bool, saved);
    // Works on a copy in the temporary folder, because Yes writes the file and puts a backup
    // beside it.
    WriteFile(path("menu.cmf"), ReadFile(kEditing));
    open(path("menu.cmf"));
    typeInto(Pressure, QStringLiteral("Pression"));
    // The typed text counts even though the selection never left the item.
    log_.answers = {static_cast<Prompter::Answer>(answer)};
    // The worked example has six nodes and editing.cmf has eight, which is how the count below
    // tells which document is loaded.
    const bool result = form_->files().openCustomFile(kWorkedExamplePath);
    QCOMPARE(log_.messages, QStringList{"Warning: Save changes to menu.cmf?"});
    QCOMPARE(result, opened);
    QCOMPARE(ReadFile(path("menu.cmf")).contains("Pression"), saved);
    QCOMPARE(form_->session().document().nodeCount(), opened ? 6 : 8);
    // Only Cancel keeps the edited document, and with it the unsaved change.
    QCOMPARE(form_->session().isModified(), !opened);
    // The save made a backup of the file it replaced.
    QCOMPARE(QFile::exists(path("menu.bak")), saved);
}

// Save takes what is typed along, so it is offered as soon as something is typed, before the
// selection leaves the item; typing the text back as it was takes the offer back.
void TestMainWindow::typingMakesSaveAvailable()
{
    WriteFile(path("menu.cmf"), ReadFile(kEditing));
    open(path("menu.cmf"));
    select(Pressure);
    QVERIFY(!action("FileSave")->isEnabled());
    // Kept so that the text can be typed back exactly as it was loaded.
    const QString before = newTextEdit()->toPlainText();
    typeInto(Pressure, QStringLiteral("Pression"));
    QVERIFY(action("FileSave")->isEnabled());
    // Save turns off again, so the offer follows a comparison of the texts, not a flag set by the
    // first keystroke.
    typeInto(Pressure, before);
    QVERIFY(!action("FileSave")->isEnabled());

    typeInto(Pressure, QStringLiteral("Pression"));
    // Ctrl+S pressed inside the New box saves, and the text still in the box goes into the file.
    QTest::keyClick(newTextEdit(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(ReadFile(path("menu.cmf")).contains("Pression"));
    QVERIFY(!form_->session().isModified());
    QVERIFY(!action("FileSave")->isEnabled());
}

// A failed save leaves the document modified with Save available, and a failed save on closing
// keeps the window open.
void TestMainWindow::saveFailureKeepsTheDocumentModified()
{
    WriteFile(path("menu.cmf"), ReadFile(kEditing));
    open(path("menu.cmf"));
    typeInto(Pressure, QStringLiteral("Pression"));
    select(Offset);
    // Removing the file and putting a folder under its name makes the save both see a change on
    // disk and fail to write.
    QVERIFY(QFile::remove(path("menu.cmf")));
    QVERIFY(QDir().mkdir(path("menu.cmf")));  // the file's place is taken by a folder
    // That is another program's doing: asked about, and Keep Mine tries to save all the same.
    log_.choices = {1};
    action("FileSave")->trigger();
    QVERIFY(log_.messages.constFirst().startsWith(QStringLiteral("Warning: menu.cmf was changed by another program.")));
    QCOMPARE(log_.errors.size(), 1);
    QVERIFY(log_.errors.constFirst().contains(QStringLiteral("menu.cmf")));
    QVERIFY(form_->session().isModified());
    QVERIFY(action("FileSave")->isEnabled());
    // The failed write did not move the typed text into the custom text, so Druck, the loaded
    // value, is still there.
    QCOMPARE(std::string(item(Pressure).customText()), std::string("Druck"));

    // Answering Yes to the save question when the save fails keeps the document open.
    log_.answers = {Prompter::Answer::Yes};
    log_.choices = {1};
    // close returns false: the window stays, one more error is logged, and the edit is still
    // unsaved.
    QVERIFY(!form_->close());
    QCOMPARE(log_.errors.size(), 2);
    QVERIFY(form_->session().isModified());
}

// Answering No to the save question lets the changes go only when another document really
// takes their place: after a read, an open or a drop that fails they are still unsaved, Save is
// offered and the next question comes.
void TestMainWindow::unsavedWorkOutlivesAFailedReplacement_data()
{
    QTest::addColumn<QString>("how");
    // Each row names one way of replacing the document that fails, and the test branches on it.
    QTest::newRow("read from a cutter that is not there") << "read";
    QTest::newRow("open of a missing file") << "open";
    QTest::newRow("drop of a missing file") << "drop";
}

// Builds the window on settings under which a read from the cutter fails, edits a copy of
// editing.cmf, answers No, and replaces the document in the way the row names.
void TestMainWindow::unsavedWorkOutlivesAFailedReplacement()
{
    QFETCH(QString, how);
    form_.reset();
    {
        // Kept in its own block so that the settings object goes out of scope, and its values are
        // written, before makeForm reads them.
        const auto settings = openSettings();
        // The port names a path in the temporary folder that does not exist, and automatic USB is
        // off, so Read from cutter has no device to open.
        settings->setValue(QStringLiteral("ComPort1/Port"), path("no-such-port"));
        settings->setValue(QStringLiteral("Main/Auto USB"), QStringLiteral("0"));
    }
    form_ = makeForm();
    WriteFile(path("menu.cmf"), ReadFile(kEditing));
    open(path("menu.cmf"));
    typeInto(Pressure, QStringLiteral("Pression"));
    // Moving away commits the typed text, so the document is modified when the question comes.
    select(Offset);

    log_.answers = {Prompter::Answer::No};
    if (how == QLatin1String("read")) {
        action("ToolsReadCutter")->trigger();
    } else if (how == QLatin1String("open")) {
        QVERIFY(!form_->files().openCustomFile(path("missing.cmf")));
    } else {
        // The drop goes straight to the window: a drag enter event first, then the drop at the
        // same point.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path("missing.cmf"))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &enter);
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &drop);
    }
    // Exactly one question, whatever the replacement, and one error for its failure.
    QCOMPARE(log_.messages, QStringList{"Warning: Save changes to menu.cmf?"});
    QCOMPARE(log_.errors.size(), 1);  // the failure is told
    QCOMPARE(std::string(item(Pressure).newText()), std::string("Pression"));
    QVERIFY(form_->session().isModified());
    QVERIFY(form_->isWindowModified());
    QVERIFY(action("FileSave")->isEnabled());
    QVERIFY(action("EditUndoAll")->isEnabled());

    // The edit is still asked about before New lets it go; Save still saves it.
    log_.answers = {Prompter::Answer::Cancel};
    action("FileNew")->trigger();
    QCOMPARE(log_.messages.size(), 2);
    QCOMPARE(form_->session().document().nodeCount(), 8);
    // Ctrl+S works from the tree too and writes the edit that was kept.
    QTest::keyClick(tree(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(ReadFile(path("menu.cmf")).contains("Pression"));
    QVERIFY(!form_->session().isModified());
}

// The caption carries the desktop's modified marker exactly while there are unsaved changes, and
// an untitled document is saved under a name the user gives (Ctrl+S as well as Save As).
void TestMainWindow::captionMarksUnsavedChanges()
{
    WriteFile(path("menu.cmf"), ReadFile(kEditing));
    open(path("menu.cmf"));
    QCOMPARE(caption(), QStringLiteral("menu.cmf - Tessaro"));
    typeInto(Pressure, QStringLiteral("Pression"));
    select(Offset);
    // The marker appears once the typed text is committed, placed right after the file name.
    QCOMPARE(caption(), QStringLiteral("menu.cmf* - Tessaro"));
    // Undo All brings the texts back as loaded and removes the marker.
    action("EditUndoAll")->trigger();
    QCOMPARE(caption(), QStringLiteral("menu.cmf - Tessaro"));
    typeInto(Pressure, QStringLiteral("Pression"));
    select(Offset);
    // Saving clears the marker as well.
    QTest::keyClick(tree(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(caption(), QStringLiteral("menu.cmf - Tessaro"));

    QCOMPARE(action("FileSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    log_.paths = {path("copy.cmf")};
    // Ctrl+Shift+S opens the Save As dialog, the queued path is used, and the caption takes the
    // new name.
    QTest::keyClick(tree(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(log_.fileDialogs.constLast(), QStringLiteral("Save Custom Menu File As"));
    QCOMPARE(ReadFile(path("copy.cmf")), ReadFile(path("menu.cmf")));
    QCOMPARE(caption(), QStringLiteral("copy.cmf - Tessaro"));
}

// Cancel keeps the document. No empties it entirely, leaving fewer rows than the single root row a
// new window shows.
void TestMainWindow::newAsksAndEmptiesTheTree()
{
    open(kEditing);
    typeInto(Pressure, QStringLiteral("Pression"));
    log_.answers = {Prompter::Answer::Cancel};
    action("FileNew")->trigger();
    QCOMPARE(form_->session().document().nodeCount(), 8);
    QCOMPARE(log_.messages.size(), 1);

    log_.answers = {Prompter::Answer::No};
    action("FileNew")->trigger();
    // Zero nodes, not the one-node root of a freshly built window, and the document commands and
    // Write to disk go off with it.
    QCOMPARE(form_->session().document().nodeCount(), 0);
    QCOMPARE(model()->rowCount(), 0);
    QCOMPARE(caption(), QStringLiteral("Tessaro"));
    QVERIFY(!action("FileSaveAs")->isEnabled());
    QVERIFY(!action("ToolsWriteDisk")->isEnabled());
    QVERIFY(action("FileOpen")->isEnabled());
    // Nothing is left to ask about when the window closes.
    QVERIFY(form_->close());
    // The two messages are the two save questions asked by New; closing adds none.
    QCOMPARE(log_.messages.size(), 2);
}

// Drops files onto the window: two at once are refused, one is opened, a drop onto a modified
// document asks first, and a name that is not UTF-8 is refused.
void TestMainWindow::dropOfOneAndOfTwoFiles()
{
    // Sends a drag enter and then a drop carrying the given files, both at the same point of the
    // window.
    const auto drop = [this](const QStringList &paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &each : paths)
            urls << QUrl::fromLocalFile(each);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &enter);
        QDropEvent event(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &event);
    };
    drop({kEditing, kWorkedExamplePath});
    QCOMPARE(log_.messages, QStringList{"Error: Only one file at a time can be edited."});
    // Refused before anything is read, so the window still holds the root-only document it started
    // with.
    QCOMPARE(form_->session().document().nodeCount(), 1);

    drop({kEditing});
    QCOMPARE(form_->session().document().nodeCount(), 8);
    QCOMPARE(caption(), QStringLiteral("editing.cmf - Tessaro"));

    // A drop onto a modified document asks first.
    typeInto(Pressure, QStringLiteral("Pression"));
    select(Offset);
    // Cancel on the save question keeps editing.cmf and its eight nodes.
    log_.answers = {Prompter::Answer::Cancel};
    drop({kWorkedExamplePath});
    QCOMPARE(log_.messages.constLast(), QStringLiteral("Warning: Save changes to editing.cmf?"));
    QCOMPARE(form_->session().document().nodeCount(), 8);

    // A name that is not UTF-8 would open another file: it is refused with its bytes shown.
    QMimeData latin1;
    latin1.setUrls({QUrl(QStringLiteral("file:///tmp/m%FC.cmf"))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &latin1, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &enter);
    QDropEvent event(QPointF(50, 50), Qt::CopyAction, &latin1, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &event);
    // The error shows the name with the byte that is not UTF-8 written as an escape.
    QCOMPARE(log_.errors.constLast(), QStringLiteral("The name /tmp/m\\xFC.cmf is not UTF-8, the only encoding of file "
                                                     "names that Tessaro takes; rename the file."));
    QCOMPARE(form_->session().document().nodeCount(), 8);
    // The refused drop leaves the earlier edit unsaved, as the marker in the caption shows.
    QCOMPARE(caption(), QStringLiteral("editing.cmf* - Tessaro"));
}

// A file dropped on the New box is opened, as anywhere on the window; text from another
// program is typed in, within the item's limit.
void TestMainWindow::dropOnTheNewBox()
{
    open(kEditing);
    select(Offset);  // maximum length 8
    // The drops go to the box's viewport, the widget of a text edit that receives drag events.
    QWidget *box = newTextEdit()->viewport();
    // Sends enter, move and drop to the box at one point and returns whether the drop was
    // accepted.
    const auto drop = [box](const QMimeData &data) {
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
        return event.isAccepted();
    };
    QMimeData text;
    text.setText(QStringLiteral("Versatz-lang"));
    // Emptied first so the limit of 8 counts from nothing. Versatz-lang has 12 characters, and
    // only the first 8, Versatz-, fit.
    newTextEdit()->clear();
    QVERIFY(drop(text));
    QCOMPARE(newTextEdit()->text(), QStringLiteral("Versatz-"));

    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(kWorkedExamplePath)});
    file.setText(QUrl::fromLocalFile(kWorkedExamplePath).toString());  // as file managers add it
    select(Pressure);
    // The dropped text was committed to Offset when Pressure was selected, so the open asks first,
    // and No lets the change go.
    log_.answers = {Prompter::Answer::No};  // do not save the change to Offset
    QVERIFY(drop(file));
    QCOMPARE(caption(), QStringLiteral("worked_example.cmf - Tessaro"));
    // The file's URL, also sent as text, is not typed into the box: the drop only opens the file.
    QVERIFY(!newTextEdit()->text().contains(QStringLiteral("file:")));
    QVERIFY(!form_->session().isModified());
}

// A busy session refuses to close without asking; once idle, the usual save question decides.
void TestMainWindow::closeIsRefusedWhileBusy()
{
    open(kEditing);
    typeInto(Pressure, QStringLiteral("Pression"));
    form_->session().setBusy(true);
    // While busy, close returns false and no message is logged.
    QVERIFY(!form_->close());
    QVERIFY(log_.messages.isEmpty());  // refused without a question
    form_->session().setBusy(false);
    log_.answers = {Prompter::Answer::Cancel};
    QVERIFY(!form_->close());
    QCOMPARE(log_.messages, QStringList{"Warning: Save changes to editing.cmf?"});
    log_.answers = {Prompter::Answer::No};
    QVERIFY(form_->close());
}

// Checks the labels, the memos and the second status panel for the root, a group, an item, and an
// item whose maximum length is 0.
void TestMainWindow::panelShowsTheSelectedNode()
{
    open(kEditing);
    // Finds one of the three memos by its object name.
    const auto memo = [this](const char *name) { return child<QPlainTextEdit>(name); };
    select(Root);
    QCOMPARE(child<QLabel>("lblGroup")->text(), QStringLiteral("Group : "));
    // The root counts its groups: Tool, Empty and Media.
    QCOMPARE(panel(1), QStringLiteral(" 3 Groups"));
    QVERIFY(!memo("edtNew")->isEnabled());
    QVERIFY(child<QLabel>("lblLength")->isHidden());

    select(Media);
    QCOMPARE(child<QLabel>("lblGroup")->text(), QStringLiteral("Group : Media"));
    // Media is the last of three groups and holds Width and Fixed.
    QCOMPARE(panel(1), QStringLiteral(" Group 3 of 3, 2 Items"));
    QCOMPARE(child<QLabel>("lblNew")->text(), QStringLiteral("&New :"));

    select(Width);
    QCOMPARE(panel(1), QStringLiteral(" Group 3 of 3, Item 1 of 2"));
    QCOMPARE(memo("edtEnglish")->toPlainText(), QStringLiteral("Width"));
    QCOMPARE(memo("edtCustom")->toPlainText(), QStringLiteral("Breite"));
    QCOMPARE(memo("edtNew")->toPlainText(), QStringLiteral("Breite"));  // initialised at load
    QCOMPARE(child<QLabel>("lblNew")->text(), QStringLiteral("&New : (max length : 12)"));
    // The length counts what the New box holds: Breite, six characters.
    QCOMPARE(child<QLabel>("lblLength")->text(), QStringLiteral("Current length : 6"));
    QVERIFY(child<QLabel>("lblLength")->isVisible());
    QVERIFY(memo("edtNew")->isEnabled());

    // Fixed has maximum length 0, so its English text can still be read but New is greyed.
    select(Fixed);
    QCOMPARE(panel(1), QStringLiteral(" Group 3 of 3, Item 2 of 2"));
    QVERIFY(memo("edtEnglish")->isEnabled());
    QVERIFY(!memo("edtNew")->isEnabled());
}

// Checks what a commit changes: the item's new text, its changed flag, and the session's modified
// flag.
void TestMainWindow::commitRules()
{
    open(kEditing);
    // Typing the custom text again is stored but changes nothing.
    typeInto(Pressure, QStringLiteral("Druck"));
    select(Offset);
    QCOMPARE(std::string(item(Pressure).newText()), std::string("Druck"));
    QVERIFY(!form_->session().isModified());

    // A different text marks the document modified; Save stays off while it is untitled.
    typeInto(Offset, QStringLiteral("Versatz"));
    select(Pressure);
    QVERIFY(form_->session().isModified());
    QVERIFY(action("EditUndoAll")->isEnabled());
    QVERIFY(action("FileSave")->isEnabled());  // the document has a file name

    // Clearing the memo empties the new text; the flag stays set.
    typeInto(Offset, QString());
    newTextEdit()->clear();
    select(Pressure);
    QVERIFY(item(Offset).newText().empty());
    // An empty new text does not count as a change of the item itself.
    QVERIFY(!item(Offset).isChanged());
    QVERIFY(form_->session().isModified());
}

// Each row gives the node selected before nextItem and the node selected after it, over the tree
// of editing.cmf.
void TestMainWindow::next_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("root: nothing") << int(Root) << int(Root);
    QTest::newRow("group: its first item") << int(Tool) << int(Pressure);
    QTest::newRow("item: the next item") << int(Pressure) << int(Offset);
    // Offset is Tool's last item, and Empty has no items, so the walk passes over Empty to Media.
    QTest::newRow("last item: over an empty group to the next group") << int(Offset) << int(Media);
    QTest::newRow("group without items: nothing") << int(Empty) << int(Empty);
    QTest::newRow("last group's first item") << int(Media) << int(Width);
    QTest::newRow("last item of the last group: stays") << int(Fixed) << int(Fixed);
}

// Starts from a collapsed tree, so the check at the end shows that nextItem opens the group of the
// item it selects.
void TestMainWindow::next()
{
    QFETCH(int, from);
    QFETCH(int, to);
    open(kEditing);
    tree()->collapseAll();
    select(from);
    form_->editing().nextItem();
    QCOMPARE(selected(), to);
    // Level 2 is an item, whose parent group must have been expanded.
    if (model()->levelOf(to) == 2)
        QVERIFY(tree()->isExpanded(model()->indexOfNode(to).parent()));
}

// Return in the New box commits the text and selects the next item, with the focus, the caret and
// the box's text set for it.
void TestMainWindow::enterMovesOnWithTheFocusKept()
{
    open(kEditing);
    // The window must be active for hasFocus to report the New box.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    typeInto(Pressure, QStringLiteral("Pression"));
    QTest::keyClick(newTextEdit(), Qt::Key_Return);
    QCOMPARE(selected(), int(Offset));
    QVERIFY(newTextEdit()->hasFocus());
    // The box now holds Offset's text with the caret at its start, and Return added no line break.
    QCOMPARE(newTextEdit()->toPlainText(), QStringLiteral("Offset"));
    QCOMPARE(newTextEdit()->textCursor().position(), 0);
    QCOMPARE(std::string(item(Pressure).newText()), std::string("Pression"));
    QVERIFY(!newTextEdit()->toPlainText().contains(QLatin1Char('\n')));
    QVERIFY(form_->session().isModified());
}

// Checks the New box's filter and length limit on typed and pasted text, and its handling of a
// longer text set by the program.
void TestMainWindow::byteLimitAndRefusedCharacters()
{
    open(kEditing);
    typeInto(Offset, QString());
    // Offset's limit is 8. From this text a, b and é are kept, while >, the euro sign and the
    // control character are refused. Then c to g fill the last five places, giving eight
    // characters.
    TypeText(newTextEdit(), QStringLiteral("a>b\u00e9\u20ac\u0001cdefghijk"));
    // ">" and characters outside the cutter's set are refused; 8 characters at most.
    QCOMPARE(newTextEdit()->toPlainText(), QString::fromLatin1("ab\xe9" "cdefg"));

    newTextEdit()->clear();
    QTest::keyClicks(newTextEdit(), QStringLiteral("xy"));
    // Pasted after xy, only six places are left, so 012345 goes in and the rest, including > and
    // the line end, does not.
    QApplication::clipboard()->setText(QStringLiteral("0123456789>abc\r\n"));
    QTest::keySequence(newTextEdit(), QKeySequence::Paste);
    QCOMPARE(newTextEdit()->toPlainText(), QStringLiteral("xy012345"));
    QCOMPARE(child<QLabel>("lblLength")->text(), QStringLiteral("Current length : 8"));
    // A key typed at the limit is dropped.
    QTest::keyClick(newTextEdit(), Qt::Key_Z);
    QCOMPARE(newTextEdit()->toPlainText().size(), 8);

    // A longer text set by the program is shown whole: deletions work, additions do not.
    select(Pressure);
    // The limit is set on the box directly here, and setPlainText is not cut to it.
    newTextEdit()->setMaxLength(3);
    newTextEdit()->setPlainText(QStringLiteral("abcdef"));
    newTextEdit()->moveCursor(QTextCursor::End);
    // Backspace takes off f, leaving abcde. X would make six characters, over the limit of 3, so
    // it is refused.
    QTest::keyClick(newTextEdit(), Qt::Key_Backspace);
    QTest::keyClick(newTextEdit(), Qt::Key_X);
    QCOMPARE(newTextEdit()->toPlainText(), QStringLiteral("abcde"));
}

// Runs with the option that starts each new text as the custom text both on and off.
void TestMainWindow::undoAllRestoresAndReloads_data()
{
    QTest::addColumn<bool>("initNewField");
    QTest::newRow("loaded with typed texts as custom texts") << true;
    QTest::newRow("loaded with empty typed texts") << false;
}

// Undo All brings every item back to its loaded state, including an edit still in the New box, and
// one Undo reverses it.
void TestMainWindow::undoAllRestoresAndReloads()
{
    QFETCH(bool, initNewField);
    // Destroyed first so the value is not written over, then rebuilt so the new window reads it.
    form_.reset();
    openSettings()->setValue(QStringLiteral("Main/Init New-field"), initNewField ? "1" : "0");
    form_ = makeForm();
    open(kEditing);
    typeInto(Pressure, QStringLiteral("Pression"));
    // Not committed, so Undo All must drop this text too.
    typeInto(Width, QStringLiteral("Largeur"));  // still in the memo, not committed
    action("EditUndoAll")->trigger();
    QVERIFY(!form_->session().isModified());
    QVERIFY(!action("EditUndoAll")->isEnabled());
    // The loaded new text is Druck with the option on and empty with it off.
    QCOMPARE(std::string(item(Pressure).newText()), initNewField ? std::string("Druck") : std::string());
    // The memo shows the item's text again, so moving on cannot bring the old text back.
    QCOMPARE(newTextEdit()->toPlainText(), initNewField ? QStringLiteral("Breite") : QString());
    select(Pressure);
    // Moving on from Width does not write Largeur back, because Undo All reset the box.
    QCOMPARE(std::string(item(Width).newText()), initNewField ? std::string("Breite") : std::string());
    QVERIFY(!form_->session().isModified());

    // Undo All is a step of the history itself: undone, both texts come back, the one that was
    // still in the memo too, and the document is modified again.
    QVERIFY(action("EditUndo")->isEnabled());
    // The Undo caption names the step it would undo.
    QCOMPARE(action("EditUndo")->text(), QStringLiteral("&Undo Undo All"));
    tree()->setFocus();
    // Ctrl+Z from the tree undoes the whole Undo All in one step.
    QTest::keyClick(tree(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(QString::fromLatin1(item(Pressure).textToSend()), QStringLiteral("Pression"));
    QCOMPARE(QString::fromLatin1(item(Width).textToSend()), QStringLiteral("Largeur"));
    QVERIFY(form_->session().isModified());
}

// Copy acts on the selection of the focused memo and leaves the clipboard alone when the tree has
// the focus.
void TestMainWindow::copyFollowsTheFocusedMemo()
{
    open(kEditing);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    select(Width);
    auto *custom = child<QPlainTextEdit>("edtCustom");
    custom->setFocus();
    custom->selectAll();
    // Cleared so that only the copy can put Breite there.
    QApplication::clipboard()->clear();
    action("EditCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Breite"));

    tree()->setFocus();
    // Seeded with a text that any copy would replace.
    QApplication::clipboard()->setText(QStringLiteral("unchanged"));
    action("EditCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("unchanged"));
}

// Asks the delegate for the style it would draw each row with, and checks the font weight and the
// text colour.
void TestMainWindow::highlightingDrawsChangedItemsBold()
{
    open(kEditing);
    typeInto(Offset, QStringLiteral("Versatz"));
    select(Width);
    // Builds a style option from the tree, lets the delegate fill it for the node, and returns
    // whether the font is bold together with the text colour.
    const auto look = [this](int node) {
        QStyleOptionViewItem option;
        option.initFrom(tree());
        static_cast<ItemDelegate *>(tree()->itemDelegate())->initStyleOption(&option, model()->indexOfNode(node));
        return std::make_pair(option.font.bold(), option.palette.color(QPalette::Text));
    };
    QVERIFY(look(Offset).first);                                 // changed
    QCOMPARE(look(Offset).second, QColor(0, 0, 128));            // navy: typed since the load
    QVERIFY(look(Pressure).first);                               // customised
    QVERIFY(look(Pressure).second != QColor(0, 0, 128));         // but not changed
    QVERIFY(!look(Fixed).first);                                 // same in both languages
    QVERIFY(!look(Tool).first);                                  // groups are never highlighted
}

// Right-clicks rows of different kinds and checks which tree commands the menu offers. Then it
// right-clicks empty space and opens the menu from the keyboard.
void TestMainWindow::contextMenuRules()
{
    open(kEditing);
    tree()->expand(model()->indexOfNode(Tool));
    // Sends a mouse context-menu event at the centre of the node's row, then hides the menu so the
    // next event does not find a popup still open.
    const auto rightClick = [this](int node) {
        const QRect rect = tree()->visualRect(model()->indexOfNode(node));
        QContextMenuEvent event(QContextMenuEvent::Mouse, rect.center(), tree()->viewport()->mapToGlobal(rect.center()));
        QApplication::sendEvent(tree()->viewport(), &event);
        child<QMenu>("pumTreeView")->hide();
    };
    // An action counts as offered when it is visible, and it must then also be enabled; qFatal
    // stops the whole run if the two ever differ.
    const auto shown = [this](const char *name) {
        const bool visible = action(name)->isVisible();
        if (visible != action(name)->isEnabled())
            qFatal("visible and enabled differ");
        return visible;
    };
    // The right-click also selects the row it hits.
    rightClick(Pressure);
    QCOMPARE(selected(), int(Pressure));
    // Pressure is an item, so it has nothing to expand, but its group can be collapsed.
    QVERIFY(!shown("TreeViewExpand"));
    QVERIFY(shown("TreeViewCollapse"));
    QVERIFY(shown("TreeViewExpandAll"));
    QVERIFY(shown("TreeViewCollapseAll"));

    rightClick(Media);  // collapsed, with items
    QVERIFY(shown("TreeViewExpand"));
    QVERIFY(shown("TreeViewCollapse"));  // its parent, the root, is expanded

    rightClick(Root);
    QVERIFY(!shown("TreeViewExpand"));
    QVERIFY(shown("TreeViewCollapse"));

    rightClick(Empty);  // no items
    QVERIFY(!shown("TreeViewExpand"));
    QVERIFY(shown("TreeViewCollapse"));

    // Empty space and the keyboard: everything hidden, selection unchanged.
    const int before = selected();
    // A point two pixels above the bottom of the viewport, used as the empty-space click.
    const QPoint empty(5, tree()->viewport()->height() - 2);
    QContextMenuEvent below(QContextMenuEvent::Mouse, empty, tree()->viewport()->mapToGlobal(empty));
    QApplication::sendEvent(tree()->viewport(), &below);
    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(5, 5), tree()->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(tree()->viewport(), &keyboard);
    for (const char *name : {"TreeViewExpand", "TreeViewExpandAll", "TreeViewCollapse", "TreeViewCollapseAll"})
        QVERIFY2(!shown(name), name);
    QCOMPARE(selected(), before);
}

// Collapse on an item closes its group and selects the group. Collapse All selects the root.
// Expand on the root opens only one level.
void TestMainWindow::collapseMovesTheSelectionToTheGroup()
{
    open(kEditing);
    select(Width);
    action("TreeViewCollapse")->trigger();
    QVERIFY(!tree()->isExpanded(model()->indexOfNode(Media)));
    QCOMPARE(selected(), int(Media));
    action("TreeViewExpandAll")->trigger();
    QVERIFY(tree()->isExpanded(model()->indexOfNode(Tool)));
    select(Offset);
    action("TreeViewCollapseAll")->trigger();
    QCOMPARE(selected(), int(Root));
    QVERIFY(!tree()->isExpanded(model()->indexOfNode(Root)));
    select(Root);
    action("TreeViewExpand")->trigger();
    QVERIFY(tree()->isExpanded(model()->indexOfNode(Root)));
    QVERIFY(!tree()->isExpanded(model()->indexOfNode(Tool)));
}

// The panels size themselves from the font, and a text wider than its panel is cut at its
// end with "…" and shown whole as the tooltip: no count is ever shown cut short.
void TestMainWindow::statusBarWidths()
{
    const auto panelAt = [this](int index) {
        return child<StatusPanel>(qPrintable(QStringLiteral("StatusPanel%1").arg(index)));
    };
    for (const int points : {9, 11, 16}) {
        QFont font = form_->font();
        font.setPointSize(points);
        form_->setFont(font);
        // The frame lies outside width(), so subtracting it makes the outer window 521 pixels wide
        // at every font size.
        const int frame = form_->frameGeometry().width() - form_->width();
        form_->resize(521 - frame, form_->height());
        QCoreApplication::processEvents();
        const QString where = QStringLiteral("%1 pt").arg(points);
        // Checked both ready and busy, the two texts the first panel takes.
        QVERIFY2(panelAt(0)->showsAll(), qPrintable(where));  // " Ready"
        form_->session().setBusy(true);
        QCoreApplication::processEvents();
        QVERIFY2(panelAt(0)->showsAll(), qPrintable(where));  // " Busy"
        form_->session().setBusy(false);
        // Panels 1 and 2 share the remaining space, within one pixel of each other.
        QVERIFY(qAbs(panelAt(1)->width() - panelAt(2)->width()) <= 1);  // shared alike
        // A long count, used to check that the tooltip carries the whole text whenever the panel
        // has to cut it.
        const QString count = QStringLiteral(" Group 1 of 23, Item 1 of 10");
        panelAt(1)->setPanelText(count);
        QCoreApplication::processEvents();
        // The tooltip is empty when the text fits; otherwise it holds the text without its leading
        // space.
        QCOMPARE(panelAt(1)->toolTip(), panelAt(1)->showsAll() ? QString() : count.trimmed());
        // Everything within the window.
        QVERIFY2(panelAt(3)->geometry().right() <= form_->statusBar()->width(), qPrintable(where));
        auto *progress = child<QProgressBar>("FProgressBar");
        // Panel 2's rect is in its own coordinates, so the progress bar's geometry fits only if
        // the bar is laid out inside that panel.
        QVERIFY(panelAt(2)->rect().contains(progress->geometry()));
    }
    // The link by its short name; the whole description in its tooltip.
    SerialSettings serial;
    serial.port = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    log_.port = Prompter::PortChoice{serial, false, {}};
    action("ConfigPort")->trigger();
    // The panel shows the last part of the long device path, followed by the line settings.
    QCOMPARE(panelAt(3)->text(), QStringLiteral(" usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0:9600,N,8,1,H"));
    QCOMPARE(panelAt(3)->toolTip(), portDescription(serial).trimmed());
}

// Each View check mark shows or hides its bar, and hiding a bar another way clears the check.
void TestMainWindow::toolbarsFollowTheirCheckMarks()
{
    auto *bar = child<QToolBar>("tbCommunication");
    QVERIFY(action("ViewCommunication")->isChecked());
    QVERIFY(bar->isVisible());
    action("ViewCommunication")->trigger();
    QVERIFY(!bar->isVisible());
    action("ViewCommunication")->trigger();
    QVERIFY(bar->isVisible());

    // The close button of a floating bar hides it and clears the check mark.
    action("tbCommunicationClose")->trigger();
    QVERIFY(!bar->isVisible());
    QVERIFY(!action("ViewCommunication")->isChecked());
    action("ViewCommunication")->trigger();
    QVERIFY(bar->isVisible());
    QVERIFY(action("ViewCommunication")->isChecked());

    action("ViewStatusbar")->trigger();
    QVERIFY(!form_->statusBar()->isVisible());
    action("ViewStatusbar")->trigger();
    QVERIFY(form_->statusBar()->isVisible());

    // Rearrange puts the docked bars in one row, Standard first.
    QVERIFY(action("ViewRearrange")->isEnabled());
    // Running events after Rearrange lets the layout place the bars before their positions are
    // read.
    action("ViewRearrange")->trigger();
    QCoreApplication::processEvents();
    auto *standard = child<QToolBar>("tbStandard");
    QCOMPARE(bar->y(), standard->y());
    QVERIFY(bar->x() > standard->x());
}

// With hints off, a widget's own tooltip no longer shows, but toolbar buttons and the web link
// still show theirs.
void TestMainWindow::hintsFollowShowHints()
{
    // Each check asks with a tooltip text that differs from the one shown before.
    const auto tooltipShown = [](QWidget *widget) {
        // Sends a tooltip request at a point inside the widget and reports whether the tooltip
        // shown is the widget's own text.
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &event);
        return QToolTip::isVisible() && QToolTip::text() == widget->toolTip();
    };
    auto *tree = this->tree();
    tree->setToolTip(QStringLiteral("the items, first"));
    QWidget *openButton = child<QToolBar>("tbStandard")->widgetForAction(action("FileOpen"));
    QCOMPARE(openButton->toolTip(), QStringLiteral("Open"));
    QVERIFY(action("ViewHints")->isChecked());
    QVERIFY(tooltipShown(tree));
    action("ViewHints")->trigger();
    // A new text, so a tooltip still up from the first check cannot pass for a new one.
    tree->setToolTip(QStringLiteral("the items, second"));
    QVERIFY(!tooltipShown(tree));
    // Toolbar buttons and the web link keep their hints.
    QVERIFY(tooltipShown(openButton));
    QVERIFY(tooltipShown(child<QLabel>("HyperLink1")));
    // Hidden so that a visible tooltip does not carry over into a later test.
    QToolTip::hideText();
}

// Hides the standard bar, turns hints off, opens a file and resizes the window. After a restart, a
// new window shows all of it, and the open dialog starts in the folder of the last file.
void TestMainWindow::settingsSurviveARestart()
{
    action("ViewStandard")->trigger();
    action("ViewHints")->trigger();
    QVERIFY(!child<QToolBar>("tbStandard")->isVisibleTo(form_.get()));
    log_.paths = {kEditing};
    action("FileOpen")->trigger();
    form_->resize(640, 480);
    // Closing writes the settings, and it returns true because nothing was edited.
    QVERIFY(form_->close());
    form_.reset();

    form_ = makeForm();
    QVERIFY(!action("ViewStandard")->isChecked());
    QVERIFY(!child<QToolBar>("tbStandard")->isVisibleTo(form_.get()));
    QVERIFY(action("ViewCommunication")->isChecked());
    QVERIFY(!action("ViewHints")->isChecked());
    QCOMPARE(form_->size(), QSize(640, 480));
    // With no path queued the open dialog is cancelled, but its request still records the starting
    // folder.
    log_.paths = {};
    action("FileOpen")->trigger();
    QCOMPARE(log_.dialogRequests.constLast().directory, QFileInfo(kEditing).absolutePath());
    const auto settings = openSettings();
    QSettings &stored = *settings;
    // Values that were never changed are written out too.
    QCOMPARE(stored.value(QStringLiteral("Main/Init New-field")).toString(), QStringLiteral("1"));
    QCOMPARE(stored.value(QStringLiteral("Main/Auto USB")).toString(), QStringLiteral("1"));
    QVERIFY(stored.contains(QStringLiteral("Main/pnlLeft.Width")));
}

// A session that touches every section of the settings: toolbars, hints, options, port, the
// folders of the file dialogs, the kanji keyboard and the window's placement.
void TestMainWindow::runSettingsSession()
{
    action("ViewStandard")->trigger();
    action("ViewHints")->trigger();
    log_.paths = {kEditing};
    action("FileOpen")->trigger();
    ProgramOptions options;
    options.recentOnly = true;
    options.createBackup = false;
    log_.options = options;
    action("ConfigOptions")->trigger();
    Prompter::PortChoice port;
    port.serial.port = QStringLiteral("/dev/ttyUSB0");
    port.serial.baudRate = 19200;
    port.serial.parity = Parity::Even;
    port.serial.flow = FlowPreset::XonXoff;
    log_.port = port;
    action("ConfigPort")->trigger();
    action("ViewKanji")->trigger();
    // The keyboard is a dock widget, found by its object name.
    auto *keyboard = form_->findChild<QDockWidget *>(QStringLiteral("KanjiDlg"));
    QVERIFY(keyboard);
    keyboard->findChild<QCheckBox *>(QStringLiteral("cbKanji"))->click();
    keyboard->findChild<QPushButton *>(QStringLiteral("btnCAPS"))->click();
    // Closes the keyboard again once Kanji and Caps are set.
    action("ViewKanji")->trigger();
    form_->resize(640, 480);
    // The close writes the settings, and the reset leaves no window, so the caller's next makeForm
    // reads what was written.
    QVERIFY(form_->close());
    form_.reset();
}

// The settings file is what users keep across versions: the one this build writes for a
// session is, key for key, the one the build before the names changed wrote for it
// (tests/data/settings-of-a-session.ini, "@DATA@" standing for the test data folder) with the
// keys added since, and a window started on that file comes back as the session left it.
void TestMainWindow::settingsFileIsTheOneOfEarlierVersions()
{
    // Leaves the written file in the temporary config folder and no window open.
    runSettingsSession();
    const QString written = dir_->filePath(QStringLiteral("config/Tessaro/Tessaro.ini"));
    QFile fixture(QStringLiteral(TESSARO_TEST_DATA "/settings-of-a-session.ini"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    // The fixture holds a placeholder for the test data folder, which differs between machines,
    // and it is filled in before comparing.
    const QByteArray expectedText =
        fixture.readAll().replace("@DATA@", QByteArray(TESSARO_TEST_DATA));
    // Written to disk so QSettings reads it the same way it reads the real file.
    const QString expectedPath = dir_->filePath(QStringLiteral("expected.ini"));
    {
        QFile expectedFile(expectedPath);
        QVERIFY(expectedFile.open(QIODevice::WriteOnly));
        expectedFile.write(expectedText);
    }
    const QSettings actual(written, QSettings::IniFormat);
    const QSettings expected(expectedPath, QSettings::IniFormat);
    // Keys that later versions added; the earlier one ignores them. The keyboard became a
    // panel of the window: where it sits is part of the window's state, no longer a placement.
    const QStringList added{QStringLiteral("Main/Verify write"), QStringLiteral("Main/USB device"),
                            QStringLiteral("Kanji/Dock"), QStringLiteral("Recent/File1"),
                            QStringLiteral("Main/Manual in web browser")};
    const QStringList dropped{QStringLiteral("Kanji/Placement")};
    // Each added key must be in what this build wrote, and removing them leaves the keys both
    // versions share.
    QStringList keys = actual.allKeys();
    for (const QString &key : added)
        QVERIFY2(keys.removeOne(key), qPrintable(key));
    QStringList expectedKeys = expected.allKeys();
    // The dropped placement key must be in the earlier file, and it is taken out before comparing.
    for (const QString &key : dropped)
        QVERIFY2(expectedKeys.removeOne(key), qPrintable(key));
    // The remaining key lists must match exactly, and then the values are compared one by one.
    QCOMPARE(keys, expectedKeys);
    for (const QString &key : std::as_const(expectedKeys))
        QVERIFY2(actual.value(key) == expected.value(key), qPrintable(key));

    // The earlier version's file, read by this one.
    QFile::remove(written);
    QVERIFY(QFile::copy(expectedPath, written));
    form_ = makeForm();
    QVERIFY(!action("ViewStandard")->isChecked());
    QVERIFY(!child<QToolBar>("tbStandard")->isVisibleTo(form_.get()));
    QVERIFY(!action("ViewHints")->isChecked());
    QCOMPARE(form_->size(), QSize(640, 480));
    QVERIFY(form_->session().options().recentOnly);
    QVERIFY(!form_->session().options().createBackup);
    QCOMPARE(form_->cutterLink().link().serialSettings().port, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(form_->cutterLink().link().serialSettings().baudRate, 19200);
    QCOMPARE(form_->cutterLink().link().serialSettings().parity, Parity::Even);
    QCOMPARE(form_->cutterLink().link().serialSettings().flow, FlowPreset::XonXoff);
    action("ViewKanji")->trigger();
    auto *keyboard = form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg"));
    QVERIFY(keyboard);
    // Waited for, because the keyboard's restored state may only show after events have run.
    QTRY_VERIFY(keyboard->state().kanji);
    QVERIFY(keyboard->state().caps);
    log_.paths = {};
    action("FileOpen")->trigger();
    QCOMPARE(log_.dialogRequests.constLast().directory, QFileInfo(kEditing).absolutePath());
}

void TestMainWindow::optionsAreReadByTheirRules()
{
    // Stores values in forms other than plain 0 and 1 to see how each option reads them.
    form_.reset();
    {
        const auto settings = openSettings();
    QSettings &stored = *settings;
        stored.setValue(QStringLiteral("Main/Highlite changes"), QStringLiteral("2"));
        stored.setValue(QStringLiteral("Main/Recent only"), QStringLiteral("yes"));
        stored.setValue(QStringLiteral("Main/Create Backup"), QStringLiteral("0"));
        stored.setValue(QStringLiteral("Main/Init New-field"), QStringLiteral("-1"));
    }
    form_ = makeForm();
    const ProgramOptions &options = form_->session().options();
    QVERIFY(options.autoUsb);            // missing: default on
    QVERIFY(!options.useUsb);            // missing: default off
    QVERIFY(options.highlightChanges);   // 2 is on
    QVERIFY(!options.recentOnly);        // a word: the default, off
    QVERIFY(!options.createBackup);
    QVERIFY(options.initNewField);       // any number but 0

    // The web address by time zone: the regional site beyond 4 hours east or 2 hours west.
    const auto settings = openSettings();
    QSettings &stored = *settings;
    // The bias is in minutes: 0 gives the main address and 121 the regional one.
    const QString home = homePageAddress(stored, 0);
    const QString regional = homePageAddress(stored, 121);
    QVERIFY(home != regional);
    // 120 and -240 are the last values still on the main address, and one minute further either
    // way switches to the regional one.
    QCOMPARE(homePageAddress(stored, 120), home);
    QCOMPARE(homePageAddress(stored, -240), home);
    QCOMPARE(homePageAddress(stored, -241), regional);
    // The link shows the address chosen for this machine's own bias.
    QCOMPARE(child<QLabel>("HyperLink1")->toolTip(), homePageAddress(stored, timeZoneBias()));
}

// One file on the command line is opened, two open nothing, and an unreadable file shows the usual
// error.
void TestMainWindow::commandLineOpensOneFileOnly()
{
    form_.reset();
    form_ = makeForm({kEditing});
    // Waited for, because the file is read after the window is shown, not while it is built.
    QTRY_COMPARE(form_->session().document().nodeCount(), 8);
    QCOMPARE(form_->session().fileName(), kEditing);

    form_.reset();
    form_ = makeForm({kEditing, kWorkedExamplePath});
    // The window reads its command line in work it posts once it is shown: work posted after
    // that runs after it.
    bool commandLineRead = false;
    // Posted after the window's own work, so once it runs the command line has been handled.
    QTimer::singleShot(0, form_.get(), [&commandLineRead] { commandLineRead = true; });
    QTRY_VERIFY(commandLineRead);
    QVERIFY(!form_->session().isBusy());
    // Still the root alone: with two files, neither is opened.
    QCOMPARE(form_->session().document().nodeCount(), 1);

    form_.reset();
    WriteFile(path("bad.cmf"), "rubbish");
    form_ = makeForm({path("bad.cmf")});
    // The same error as a failed open from the menu, and the caption stays untitled.
    QTRY_COMPARE(log_.errors, QStringList{"Invalid data."});
    QCOMPARE(caption(), QStringLiteral("Tessaro"));
}

void TestMainWindow::waitWithMessagesSleepsAndRunsEvents()
{
    bool clicked = false;
    // Fires during the wait, so clicked shows that the wait runs events.
    QTimer::singleShot(100, this, [&] { clicked = true; });
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = CpuSeconds();
    waitWithEvents(600);
    const qint64 elapsed = clock.elapsed();
    const double cpu = CpuSeconds() - cpuBefore;
    QVERIFY(clicked);
    // At least the full 600 ms must pass.
    QVERIFY2(elapsed >= 600, qPrintable(QString::number(elapsed)));
    // It sleeps: far less processor time than wall time.
    QVERIFY2(cpu < 0.2, qPrintable(QString::number(cpu)));
}

// Runs the document model under QAbstractItemModelTester, which checks each change for consistency
// and reports failures through QTest.
void TestMainWindow::modelPassesTheModelTester()
{
    DocumentModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const LoadResult loaded = loadCustomFile(kEditing, true);
    QVERIFY(loaded.document);
    model.setDocument(*loaded.document);
    QCOMPARE(model.rowCount(), 1);
    // Node 0 is the root, and its three rows are Tool, Empty and Media.
    QCOMPARE(model.rowCount(model.indexOfNode(0)), 3);
    QCOMPARE(model.rowCount(model.indexOfNode(Empty)), 0);
    QCOMPARE(model.indexOfNode(Width).parent(), model.indexOfNode(Media));
    // nodeOf reverses indexOfNode for all eight nodes.
    for (int node = 0; node < 8; ++node)
        QCOMPARE(model.nodeOf(model.indexOfNode(node)), node);
    // The change calls run while the tester watches, so it sees whatever they report.
    model.updateItem(Width, [](MenuItem &item) { item.setNewText("L"); });
    model.updateAllItems([](MenuItem &item) { item.setNewText("x"); });
    model.mergeNewTexts(false);
    // A document without nodes gives no rows; a default document gives one, the root.
    model.setDocument(Document::withoutNodes());
    QCOMPARE(model.rowCount(), 0);
    model.setDocument(Document());
    QCOMPARE(model.rowCount(), 1);
}

// Write to disk writes the file the cutter would receive, including the text still in the New box.
void TestMainWindow::writeToDiskWritesTheCutFile()
{
    open(kEditing);
    typeInto(Pressure, QStringLiteral("Pression"));  // in the memo only: still written
    log_.paths = {path("menu.hgl")};
    action("ToolsWriteDisk")->trigger();
    QCOMPARE(log_.fileDialogs, QStringList{"Write file to disk"});
    // The dialog suggests the dmp suffix, though the queued path has another and is used as given.
    QCOMPARE(log_.dialogRequests.constFirst().defaultSuffix, QStringLiteral("dmp"));
    // The start of the output holds the group Tool and the uncommitted Pression, after the header
    // bytes, which are compared as written.
    QVERIFY(ReadFile(path("menu.hgl")).startsWith("\x1b;@:\r\nSET LANGUAGE CUSTOM.\r\nWRITE_LANGUAGE.\r\n  2 \"Tool\"\r\n 16 \"Pression\"\r\n"));

    // A folder that does not exist makes the write fail, and the window shows a message.
    log_.paths = {path("no/such/folder/x.dmp")};
    action("ToolsWriteDisk")->trigger();
    QCOMPARE(log_.messages.size(), 1);
    QVERIFY(log_.messages.constFirst().startsWith(QStringLiteral("Error: There was an error writing data to the disk.")));
}

// Builds the about dialog and checks its texts, its logo's size on screen, and that its default
// button closes it with Accepted.
void TestMainWindow::aboutBoxShowsTheVersionRecord()
{
    AboutDialog about(form_.get());
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblDescription"))->text(), QStringLiteral("Tessaro"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral(TESSARO_VERSION));
    QVERIFY(about.findChild<QLabel *>(QStringLiteral("lblCopyright"))->text().startsWith(QStringLiteral("Copyright")));
    // The logo is drawn for the screen: as many pixels as it covers there.
    const QPixmap logo = about.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap();
    // The logo covers 393 by 108 device-independent pixels at the dialog's pixel ratio.
    QCOMPARE(logo.deviceIndependentSize().toSize(), QSize(393, 108));
    QCOMPARE(logo.devicePixelRatio(), about.devicePixelRatioF());
    // At ratio 2 the image has twice the pixels each way, 786 by 216, and it records the ratio.
    const QImage sharp = renderSvg(QStringLiteral(":/logo.svg"), QSize(393, 108), 2.0);
    QCOMPARE(sharp.size(), QSize(786, 216));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    auto *ok = about.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QVERIFY(ok->isDefault());
    // Clicked from inside the event loop that exec starts, so exec returns.
    QTimer::singleShot(0, ok, &QPushButton::click);
    QCOMPARE(about.exec(), int(QDialog::Accepted));
}

// The manual folder is found and holds these three pages.
void TestMainWindow::manualIsFound()
{
    const QString manual = manualFolder();
    QVERIFY(!manual.isEmpty());
    for (const char *page : {"index.html", "using-help.html", "troubleshooting.html"})
        QVERIFY2(QFile::exists(manual + QLatin1Char('/') + QLatin1String(page)), page);
}

// The splash stays two seconds after the window is first activated, and the window takes no
// input meanwhile; what happened is read from the events, whatever the machine's load.
void TestMainWindow::splashStaysTwoSecondsAfterActivation()
{
    // No other window may exist: this one is built by hand so that the splash is set before the
    // window is shown.
    form_.reset();
    QWidget splash;
    splash.show();
    // makeForm is bypassed so that setSplash can be called before show.
    auto form = std::make_unique<MainWindow>(std::make_unique<FakePrompter>(log_));
    form->setSplash(&splash);
    QElapsedTimer clock;
    qint64 hiddenAfter = -1;
    bool windowEnabledWhenHidden = true;
    bool windowWasDisabled = false;
    // Records when the splash is first hidden, whether the window was enabled at that moment, and
    // whether it was ever disabled.
    EventWatch watch([&](QObject *watched, QEvent *event) {
        if (watched == &splash && event->type() == QEvent::Hide && hiddenAfter < 0) {
            hiddenAfter = clock.elapsed();
            windowEnabledWhenHidden = form->isEnabled();
        }
        if (watched == form.get() && event->type() == QEvent::EnabledChange && !form->isEnabled())
            windowWasDisabled = true;
    });
    splash.installEventFilter(&watch);
    form->installEventFilter(&watch);
    clock.start();
    form->show();
    form->activateWindow();
    // Allows up to 20 seconds for a loaded machine; the two-second rule is checked on the recorded
    // time, not on this wait.
    QTRY_VERIFY_WITH_TIMEOUT(hiddenAfter >= 0, 20000);
    QVERIFY2(hiddenAfter >= 2000, qPrintable(QString::number(hiddenAfter)));
    QVERIFY(windowWasDisabled);
    QVERIFY(!windowEnabledWhenHidden);  // the window waits for the splash to go
    QTRY_VERIFY(form->isEnabled());
    // Handed to the fixture so that cleanup closes it.
    form_ = std::move(form);
}

namespace {

// Drives the find dialog through its child widgets as a user would: search fills in the text, the
// direction and Match case, then clicks Find Next.
struct FindControls {
    FindDialog *dialog;
    void search(const QString &text, bool down = true, bool matchCase = false) const
    {
        dialog->findChild<QLineEdit *>(QStringLiteral("edtFindText"))->setText(text);
        dialog->findChild<QRadioButton *>(QLatin1String(down ? "rbDown" : "rbUp"))->setChecked(true);
        dialog->findChild<QCheckBox *>(QStringLiteral("cbMatchCase"))->setChecked(matchCase);
        dialog->findChild<QPushButton *>(QStringLiteral("btnFindNext"))->click();
    }
};

} // namespace

// Runs searches from different starting points and checks which node each one selects and where
// the focus ends up.
void TestMainWindow::findWalk()
{
    open(kEditing);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    select(Pressure);
    action("EditFind")->trigger();
    const FindControls find{form_->findChild<FindDialog *>(QStringLiteral("FindDialog1"))};
    QVERIFY(find.dialog->isVisible());
    // The first search starts after the selection.
    find.search(QStringLiteral("e"));
    QCOMPARE(selected(), int(Offset));
    // Later ones go on from the last hit, whatever is selected meanwhile.
    select(Width);
    find.search(QStringLiteral("e"));
    QCOMPARE(selected(), int(Empty));
    // After the dialog was closed, the selection counts again: from Offset, not from Empty.
    find.dialog->close();
    select(Offset);
    action("EditFind")->trigger();
    find.search(QStringLiteral("e"));
    QCOMPARE(selected(), int(Empty));
    // Case: "druck" is found in Pressure's custom text only without Match case.
    select(Root);
    find.dialog->close();
    action("EditFind")->trigger();
    // With Match case on, lower-case druck does not match Pressure's custom text, Druck.
    find.search(QStringLiteral("druck"), true, true);
    // Nowhere in the document: said at once, instead of asking to go round again.
    QCOMPARE(log_.messages, QStringList{"Information: No item contains \"druck\"."});
    // The selection is unchanged after the message.
    QCOMPARE(selected(), int(Root));
    find.search(QStringLiteral("druck"), true, false);
    QCOMPARE(selected(), int(Pressure));
    // The hit lies in a custom text, so the focus stays where it was.
    QVERIFY(!newTextEdit()->hasFocus());
    // A hit in the typed text puts the focus into New with all of it selected.
    typeInto(Width, QStringLiteral("Largeur"));
    select(Root);
    tree()->setFocus();
    find.dialog->close();
    action("EditFind")->trigger();
    // argeu lies in Width's typed text, which was committed when Root was selected.
    find.search(QStringLiteral("argeu"));
    QCOMPARE(selected(), int(Width));
    QVERIFY(newTextEdit()->hasFocus());
    QCOMPARE(newTextEdit()->textCursor().selectedText(), QStringLiteral("Largeur"));
}

// Each row starts at the node that holds the search word, so the search must go round the document
// to reach it: down from Width, up from Tool.
void TestMainWindow::findWrapsWithTheQuestion_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("ending");
    QTest::newRow("down past the last node") << true << int(Width) << "beginning ?";
    QTest::newRow("up from the first group") << false << int(Tool) << "end ?";
}

// Yes to the wrap question finds the node again. No leaves the selection and logs the same
// question once more.
void TestMainWindow::findWrapsWithTheQuestion()
{
    QFETCH(bool, down);
    QFETCH(int, from);
    QFETCH(QString, ending);
    open(kEditing);
    select(from);
    action("EditFind")->trigger();
    const FindControls find{form_->findChild<FindDialog *>(QStringLiteral("FindDialog1"))};
    // The only occurrence lies in the selected node: passed first, found after Yes.
    log_.answers = {Prompter::Answer::Yes};
    // Width is searched for downward and Tool upward, each from its own node.
    find.search(QString::fromLatin1(from == Width ? "Width" : "Tool"), down);
    QCOMPARE(log_.messages,
             QStringList{QStringLiteral("Confirm: Tessaro has reached the end of the document. Do you want to continue "
                                        "searching at the ") + ending});
    QCOMPARE(selected(), from);
    // No stops there.
    log_.answers = {Prompter::Answer::No};
    find.search(QString::fromLatin1(from == Width ? "Width" : "Tool"), down);
    QCOMPARE(log_.messages.size(), 2);
    // No stops at the same question, asked a second time.
    QCOMPARE(log_.messages.constLast(), log_.messages.constFirst());
    QCOMPARE(selected(), from);
}

// Translate fills new texts from another file whose English matches, shows a count, and reports a
// file that matches nothing or does not parse.
void TestMainWindow::translateThroughTheWindow()
{
    open(kEditing);
    select(Width);
    // The source differs from editing.cmf only in Width's custom text, so exactly one string is
    // translated.
    WriteFile(path("source.cmf"), ReadFile(kEditing).replace("\"Breite\"", "\"Largeur\""));
    log_.paths = {path("source.cmf")};
    action("ToolsTranslate")->trigger();
    QCOMPARE(log_.messages, QStringList{"Information: Translation finished.\n\n1 strings found and translated."});
    QCOMPARE(std::string(item(Width).newText()), std::string("Largeur"));
    QCOMPARE(newTextEdit()->toPlainText(), QStringLiteral("Largeur"));  // the memo shows it at once
    QVERIFY(form_->session().isModified());
    QVERIFY(action("EditUndoAll")->isEnabled());
    select(Pressure);  // the memo does not write an old text back
    QCOMPARE(std::string(item(Width).newText()), std::string("Largeur"));

    // Translating from the loaded file itself finds nothing to translate.
    log_.paths = {kEditing};
    action("ToolsTranslate")->trigger();
    QCOMPARE(log_.messages.constLast(),
             QStringLiteral("Information: Translation finished.\n\nCould not find any string to translate."));

    WriteFile(path("bad.cmf"), "no language here");
    log_.paths = {path("bad.cmf")};
    action("ToolsTranslate")->trigger();
    QCOMPARE(log_.messages.constLast(), QStringLiteral("Error: There was an error while trying to translate the data.\n\n"
                                                       "bad.cmf: no line with \">\" ends the English block"));
}

// Looking at an item changes nothing: a custom text holding any byte the cutter shows comes
// back from the New box, the kanji keyboard and Save exactly as it was. One item per byte.
void TestMainWindow::everyByteSurvivesBrowsing()
{
    QByteArray english;
    QByteArray custom;
    QList<int> bytes;
    // Every byte from 32 to 255 except >, which is 224 - 1 = 223 bytes.
    for (int byte = 32; byte <= 255; ++byte) {
        if (byte != '>')
            bytes << byte;
    }
    // The group line holds the item count right-justified to three places, here 223.
    const QByteArray group = "" + QByteArray::number(bytes.size()).rightJustified(3, ' ') + " \"G\"\r\n";
    english = group;
    custom = group;
    for (const int byte : bytes) {
        // English texts name the byte by its number, and custom texts wrap the byte itself in x
        // and y.
        english += " 16 \"E" + QByteArray::number(byte) + "\"\r\n";
        custom += QByteArray(" 16 \"x") + char(byte) + "y\"\r\n";
    }
    const QString source = path(QStringLiteral("bytes.cmf"));
    // Both blocks end with blank lines and a > line, and one last line follows.
    WriteFile(source, english + "\r\n\r\n>\r\n" + custom + "\r\n\r\n>\r\nMD1\r\n");
    const LoadResult loaded = loadCustomFile(source, true);
    QVERIFY(loaded.document);
    // What the file should look like once saved, composed from the loaded document without going
    // through the window.
    const QByteArray expected = QByteArray::fromStdString(composeCustomFile(*loaded.document));

    open(source);
    newTextEdit()->setFocus();
    // Nodes from 2 on are the items. Selecting each one passes its text through the box and
    // commits it on leaving.
    for (int node = 2; node < form_->session().document().nodeCount(); ++node)
        select(node);
    // Selecting the group commits the last item.
    select(1);
    QVERIFY(!form_->session().isModified());
    for (int i = 0; i < bytes.size(); ++i) {
        const QByteArray text = QByteArray("x") + char(bytes[i]) + "y";
        QCOMPARE(QByteArray::fromStdString(std::string(form_->session().document().itemAt(i + 2)->newText())), text);
    }

    // The kanji keyboard adds to the text as it is: byte 160 stays itself.
    const int noBreakSpace = 2 + static_cast<int>(bytes.indexOf(160));
    select(noBreakSpace);
    action("ViewKanji")->trigger();
    auto *keyboard = form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg"));
    // Q followed by Backspace leaves the text as it was, so the byte beside the edit must survive
    // it.
    keyboard->findChild<QPushButton *>(QStringLiteral("btnQ"))->click();
    keyboard->findChild<QPushButton *>(QStringLiteral("btnBACKSPACE"))->click();
    select(1);
    QCOMPARE(QByteArray::fromStdString(std::string(form_->session().document().itemAt(noBreakSpace)->newText())),
             QByteArray("x\xa0y"));
    QVERIFY(!form_->session().isModified());

    const QString saved = path(QStringLiteral("saved.cmf"));
    log_.paths = {saved};
    action("FileSaveAs")->trigger();
    // The save gives exactly the bytes of the composed file.
    QCOMPARE(ReadFile(saved), expected);
}

// Types into Offset's empty New box with the keyboard's buttons: Kanji changes the letters, Shift
// lasts for one key, > is refused, and the limit of 8 holds.
void TestMainWindow::kanjiKeyboardTypesIntoNew()
{
    open(kEditing);
    select(Offset);  // maximum length 8
    newTextEdit()->clear();
    action("ViewKanji")->trigger();
    auto *keyboard = form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg"));
    QVERIFY(keyboard && keyboard->isVisible());
    const auto click = [keyboard](const char *name) {
        keyboard->findChild<QPushButton *>(QLatin1String(name))->click();
    };
    keyboard->findChild<QCheckBox *>(QStringLiteral("cbKanji"))->click();
    click("btnA");
    click("btnSHIFTL");
    click("btnA");
    QVERIFY(!keyboard->state().shift);
    click("btnSPACE");
    // With Kanji on, a and Shift+a give characters 225 and 193, and Space stays 32.
    QCOMPARE(newTextEdit()->toPlainText(), QString(QChar(225)) + QChar(193) + QChar(32));
    keyboard->findChild<QCheckBox *>(QStringLiteral("cbKanji"))->click();
    click("btnSHIFTL");
    // The shifted 7 shows &&, the button text that displays a literal &.
    QCOMPARE(keyboard->findChild<QPushButton *>(QStringLiteral("btn7"))->text(), QStringLiteral("&&"));
    click("btn7");
    click("btnSHIFTL");
    click("btnBIGGER");  // ">" is refused, the one-shot Shift is used up all the same
    QVERIFY(!keyboard->state().shift);
    // Three characters plus & make four, so > added nothing.
    QCOMPARE(newTextEdit()->toPlainText().size(), 4);
    // Six presses, but only four places are left.
    for (int i = 0; i < 6; ++i)
        click("btnX");
    QCOMPARE(newTextEdit()->toPlainText().size(), 8);  // never past the maximum length
    QVERIFY(newTextEdit()->toPlainText().endsWith(QStringLiteral("xxxx")));
    // Backspace takes the last character wherever the caret is.
    newTextEdit()->moveCursor(QTextCursor::Start);
    click("btnBACKSPACE");
    QCOMPARE(newTextEdit()->toPlainText().size(), 7);
    // Enter moves to the next node after Offset, which is Media, because Empty has no items.
    click("btnENTER");
    QCOMPARE(selected(), int(Media));
    // Closing the keyboard clears the View check mark.
    keyboard->close();
    QVERIFY(!action("ViewKanji")->isChecked());
}

// Each key of the keyboard, Backspace included, is one step of the New box's Undo.
void TestMainWindow::kanjiKeysAreUndoneOneAtATime()
{
    // Two letters and a Backspace are three undo steps. Three Ctrl+Z presses walk back to the
    // loaded text and leave nothing more to undo.
    open(kEditing);
    select(Offset);
    const QString before = newTextEdit()->text();
    action("ViewKanji")->trigger();
    auto *keyboard = form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg"));
    QVERIFY(keyboard);
    const auto click = [keyboard](const char *name) {
        keyboard->findChild<QPushButton *>(QLatin1String(name))->click();
    };
    newTextEdit()->setFocus();
    click("btnA");
    click("btnB");
    click("btnBACKSPACE");
    QCOMPARE(newTextEdit()->text(), before + QStringLiteral("a"));
    QVERIFY(action("EditUndo")->isEnabled());
    const QStringList steps = {before + QStringLiteral("ab"), before + QStringLiteral("a"), before};
    for (const QString &expected : steps) {
        QTest::keyClick(newTextEdit(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(newTextEdit()->text(), expected);
    }
    QVERIFY(!newTextEdit()->document()->isUndoAvailable());
}

// The keyboard's Caps, Shift, Kanji and large-font states, and its size, come back in a window
// built after the first one is destroyed.
void TestMainWindow::kanjiKeyboardKeepsItsState()
{
    action("ViewKanji")->trigger();
    auto *keyboard = form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg"));
    keyboard->pressCaps();
    keyboard->findChild<QCheckBox *>(QStringLiteral("cbKanji"))->click();
    keyboard->toggleLargeFont();
    const QSize large = keyboard->widget()->size();
    // Destroyed without close, so the destruction alone stores the keyboard's state.
    form_.reset();

    form_ = makeForm();
    QVERIFY(action("ViewKanji")->isChecked());
    QTRY_VERIFY(form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg")));
    keyboard = form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg"));
    QTRY_VERIFY(keyboard->isVisible());
    QVERIFY(keyboard->state().caps);
    QVERIFY(keyboard->state().shift);
    QVERIFY(keyboard->state().kanji);
    QVERIFY(keyboard->largeFont());
    QCOMPARE(keyboard->widget()->size(), large);
    // Key 23's label is computed from the restored state, here character 65 + 128 = 193.
    QCOMPARE(keyboard->keyButton(23)->text(), QString(QChar(65 + 128)));
}

// The keyboard is part of the window: docked under the right-hand panel at first, below the box
// it types into, never above other windows; clicking its keys leaves the focus in the New box;
// floated, it stays where it was put across a restart.
void TestMainWindow::kanjiKeyboardIsAPanelOfTheWindow()
{
    open(kEditing);
    select(Offset);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    newTextEdit()->setFocus();
    action("ViewKanji")->trigger();
    auto *keyboard = form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg"));
    QVERIFY(keyboard);
    QTRY_VERIFY(keyboard->isVisible());
    // The keyboard docks in a main window inside the right-hand panel, not in the outer window.
    auto *area = child<QMainWindow>("pnlRightArea");
    QCOMPARE(keyboard->parentWidget(), area);
    QVERIFY(!keyboard->isFloating());
    QCOMPARE(area->dockWidgetArea(keyboard), Qt::BottomDockWidgetArea);
    QVERIFY(!keyboard->isWindow());
    QVERIFY(!(keyboard->windowFlags() & Qt::WindowStaysOnTopHint));
    // Both rects are mapped to the window so that the keyboard's top can be compared with the
    // bottom of the box.
    const QRect box(newTextEdit()->mapTo(form_.get(), QPoint(0, 0)), newTextEdit()->size());
    const QRect keys(keyboard->mapTo(form_.get(), QPoint(0, 0)), keyboard->size());
    QVERIFY2(!keys.intersects(box) && keys.top() >= box.bottom(), "the keyboard covers the New box");

    QVERIFY(newTextEdit()->hasFocus());
    auto *keyA = keyboard->findChild<QPushButton *>(QStringLiteral("btnA"));
    QTest::mouseClick(keyA, Qt::LeftButton);
    QVERIFY(newTextEdit()->toPlainText().endsWith(QLatin1Char('a')));
    QVERIFY(newTextEdit()->hasFocus());
    // No visible part of the keyboard takes focus, which is what leaves the focus in the box after
    // a click.
    for (QWidget *widget : keyboard->findChildren<QWidget *>()) {
        if (widget->isVisible())
            QVERIFY2(widget->focusPolicy() == Qt::NoFocus, qPrintable(widget->objectName()));
    }

    keyboard->setFloating(true);
    QTRY_VERIFY(keyboard->isWindow() && keyboard->isVisible());
    const QRect screen = form_->screen()->availableGeometry();
    // Placed 30 pixels in from the bottom-left corner of the screen's free area, with its frame
    // height above that point.
    keyboard->move(screen.bottomLeft() + QPoint(30, -keyboard->frameGeometry().height() - 30));
    const QPoint floatingAt = keyboard->pos();
    // Once floating, its window does not accept focus.
    QVERIFY(keyboard->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
    // A window system that activates the panel all the same (Wayland's do on a click).
    keyboard->windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    keyboard->activateWindow();
    QCoreApplication::processEvents();
    QTest::mouseClick(keyA, Qt::LeftButton);
    QVERIFY(newTextEdit()->toPlainText().endsWith(QStringLiteral("aa")));
    // Even after the panel was activated, a key click hands activation and focus back to the
    // window and the box.
    QTRY_VERIFY(form_->isActiveWindow());
    QTRY_VERIFY(newTextEdit()->hasFocus());
    // Destroyed with the keyboard floating, so the next window restores it floating at the same
    // position.
    form_.reset();

    form_ = makeForm();
    QVERIFY(action("ViewKanji")->isChecked());
    QTRY_VERIFY(form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg")));
    keyboard = form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg"));
    QTRY_VERIFY(keyboard->isVisible());
    QVERIFY(keyboard->isFloating());
    QCOMPARE(keyboard->pos(), floatingAt);
}

// With highlighting off, Recent only is greyed but keeps its tick, and turning highlighting on
// enables it.
void TestMainWindow::optionsDialog()
{
    ProgramOptions options;
    options.highlightChanges = false;
    options.recentOnly = true;
    OptionsDialog dialog(options, false, form_.get());
    auto *highlight = dialog.findChild<QCheckBox *>(QStringLiteral("cbHighLite"));
    auto *recent = dialog.findChild<QCheckBox *>(QStringLiteral("cbRecentOnly"));
    QVERIFY(!recent->isEnabled());
    QVERIFY(recent->isChecked());  // greyed out but keeps its tick
    QVERIFY(recent->toolTip().isEmpty());  // hints follow the window's switch
    highlight->click();
    QVERIFY(recent->isEnabled());
    dialog.findChild<QCheckBox *>(QStringLiteral("cbCreateBackup"))->click();
    auto *verify = dialog.findChild<QCheckBox *>(QStringLiteral("verifyWriteBox"));
    QVERIFY(verify->isChecked());  // on unless turned off
    verify->click();
    // The edited options are read from the dialog's boxes, with the options passed in as the base.
    const ProgramOptions edited = dialog.options(options);
    QVERIFY(edited.highlightChanges);
    QVERIFY(edited.recentOnly);
    QVERIFY(!edited.createBackup);
    QVERIFY(edited.initNewField);
    QVERIFY(!edited.verifyWrite);
}

// Every dialog is as large as its words in the font in use: nothing is cut, nothing sticks
// out, at the desktop's font and at a much larger one.
void TestMainWindow::dialogsFitTheirFont_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<double>("fontScale");
    // Seven dialogs, each at the desktop font and at 1.8 times it, give fourteen rows.
    for (const char *name : {"about", "options", "print", "port", "compare", "find", "help"}) {
        QTest::addRow("%s, desktop font", name) << QString::fromLatin1(name) << 1.0;
        QTest::addRow("%s, font 1.8 times", name) << QString::fromLatin1(name) << 1.8;
    }
}

void TestMainWindow::dialogsFitTheirFont()
{
    QFETCH(QString, dialog);
    QFETCH(double, fontScale);
    const QFont desktopFont = QApplication::font();
    QFont font = desktopFont;
    // Scaled through pointSizeF, so a fractional size is kept.
    font.setPointSizeF(font.pointSizeF() * fontScale);
    QApplication::setFont(font);
    // Restores the desktop font when the test leaves, also when a check ends it early.
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(desktopFont); });
    QPrinter printer;
    const std::unique_ptr<QWidget> shown = OpenDialog(dialog, *form_, printer);
    // Each tab page is shown in turn and checked, since the check skips widgets on hidden pages.
    for (auto *tabs : shown->findChildren<QTabWidget *>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            checkNothingIsCut(*shown);
        }
    }
    // Checked once more, which also covers dialogs without tabs.
    checkNothingIsCut(*shown);
}

// Only labels and buttons visible within the dialog are checked. Each must be at least as wide as
// its size hint and lie wholly inside the dialog.
void TestMainWindow::checkNothingIsCut(const QWidget &dialog)
{
    for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&dialog) || !(qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget)))
            continue;
        const QString what = widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className();
        QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(what + QStringLiteral(" is cut")));
        // The widget's rect is mapped into dialog coordinates, so how deeply it is nested does not
        // matter.
        const QRect inDialog(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
        QVERIFY2(dialog.rect().contains(inDialog), qPrintable(what + QStringLiteral(" sticks out")));
    }
}

// Turning verify off reaches the link at once, is stored as 0, and is read back into a new window.
void TestMainWindow::verifyAfterWritingIsKept()
{
    QVERIFY(form_->cutterLink().link().verifyAfterWrite());
    ProgramOptions off = form_->session().options();
    off.verifyWrite = false;
    log_.options = off;
    action("ConfigOptions")->trigger();
    QVERIFY(!form_->cutterLink().link().verifyAfterWrite());
    form_.reset();
    // Read after the window is destroyed, by which time the value has been written.
    QCOMPARE(openSettings()->value(QStringLiteral("Main/Verify write")).toString(), QStringLiteral("0"));
    form_ = makeForm();
    QVERIFY(!form_->cutterLink().link().verifyAfterWrite());
}

// Cancel keeps the options. OK applies them, and the tree stops drawing Pressure in bold.
void TestMainWindow::optionsCommand()
{
    open(kEditing);
    const auto bold = [this](int node) {
        QStyleOptionViewItem option;
        static_cast<ItemDelegate *>(tree()->itemDelegate())->initStyleOption(&option, model()->indexOfNode(node));
        return option.font.bold();
    };
    QVERIFY(bold(Pressure));
    ProgramOptions off = form_->session().options();
    off.highlightChanges = false;
    // With no options queued, the fake options dialog is cancelled.
    log_.options = std::nullopt;  // Cancel
    action("ConfigOptions")->trigger();
    QVERIFY(form_->session().options().highlightChanges);
    log_.options = off;  // OK
    action("ConfigOptions")->trigger();
    // The dialog was shown both times.
    QCOMPARE(log_.optionsShown, 2);
    QVERIFY(!form_->session().options().highlightChanges);
    QVERIFY(!bold(Pressure));
}

// The home page command goes through the link's opener, and the link then takes its followed
// colour.
void TestMainWindow::homePageGoesThroughTheLink()
{
    auto *link = form_->findChild<HyperLink *>(QStringLiteral("HyperLink1"));
    QVERIFY(link);
    QStringList opened;
    // Replaced so that nothing is launched; the opener records the address and reports success.
    link->setOpener([&](const QUrl &url) {
        opened << url.toString();
        return true;
    });
    form_->findChild<QAction *>(QStringLiteral("mnuKaldaHomePage"))->trigger();
    QCOMPARE(opened, QStringList{form_->help().homePage()});
    // Followed: red, made darker where plain red would not read on the window's grey.
    QCOMPARE(link->fontColor(), readableOn(QColor(255, 0, 0), link->parentWidget()->palette().color(QPalette::Window)));
    QCOMPARE(link->fontColor().hue(), 0);
}

// Light and dark desktops alike: every text reads on what it is drawn on, at least 4.5 to 1.
void TestMainWindow::colorsReadInLightAndDarkPalettes()
{
    // Kept so the palette can be restored at the end.
    const QPalette original = QApplication::palette();
    for (const bool dark : {false, true}) {
        const QPalette palette = dark ? darkPalette(original) : original;
        // Reset before the palette is set, so the new window is built under it.
        form_.reset();
        QApplication::setPalette(palette);
        form_ = makeForm();
        open(kEditing);
        typeInto(Pressure, QStringLiteral("Pression"));
        select(Offset);
        const QString where = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // The memos: fixed text colours on their fixed green.
        for (const char *name : {"edtEnglish", "edtCustom", "edtNew"}) {
            const QPalette memo = child<QPlainTextEdit>(name)->palette();
            QVERIFY2(contrastRatio(memo.color(QPalette::Text), memo.color(QPalette::Base)) >= 4.5, name);
            // Greyed memos must read as well.
            QVERIFY2(contrastRatio(memo.color(QPalette::Disabled, QPalette::Text), memo.color(QPalette::Disabled, QPalette::Base)) >= 4.5, name);
        }
        // The tree's changed item, selected and not.
        QStyleOptionViewItem option;
        option.palette = tree()->palette();
        static_cast<ItemDelegate *>(tree()->itemDelegate())->initStyleOption(&option, model()->indexOfNode(Pressure));
        QVERIFY2(contrastRatio(option.palette.color(QPalette::Text), option.palette.color(QPalette::Base)) >= 4.5,
                 qPrintable(where));
        QVERIFY2(contrastRatio(option.palette.color(QPalette::HighlightedText), option.palette.color(QPalette::Highlight)) >= 4.5,
                 qPrintable(where));
        // The link in all its colours.
        auto *link = form_->findChild<HyperLink *>(QStringLiteral("HyperLink1"));
        const QColor window = link->parentWidget()->palette().color(QPalette::Window);
        for (const QColor &colour : {link->fontColor(), link->linkColor(), link->followedColor()})
            QVERIFY2(contrastRatio(colour, window) >= 4.5, qPrintable(where + QLatin1Char(' ') + colour.name()));
    }
    // Leaves a window built under the original palette for cleanup to close.
    form_.reset();
    QApplication::setPalette(original);
    form_ = makeForm();
}

// Builds the port dialog from given settings and checks the lists it shows and the settings it
// gives back.
void TestMainWindow::communicationSetupDialog()
{
    SerialSettings serial;
    serial.port = QStringLiteral("COM2");
    serial.baudRate = 19200;
    serial.stopBits = StopBits::OneAndHalf;
    serial.flow = FlowPreset::XonXoff;
    const auto list = [](const PortSetupDialog &dialog, const char *name) {
        return dialog.findChild<QComboBox *>(QLatin1String(name));
    };
    {
        // The function reports whether a USB cutter is present; here none is.
        PortSetupDialog dialog(serial, true, [] { return false; }, false);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Communication Setup"));
        QCOMPARE(list(dialog, "cbComPort")->currentText(), QStringLiteral("COM2"));
        QCOMPARE(list(dialog, "cbBaudrate")->currentText(), QStringLiteral("19200"));
        QCOMPARE(list(dialog, "cbStopbits")->currentText(), QStringLiteral("1"));  // 1.5 shows as 1
        QCOMPARE(list(dialog, "cbFlowControl")->currentText(), QStringLiteral("Xon / Xoff"));
        // No USB cutter: the box is off and greyed, the settings can be changed.
        auto *usb = dialog.findChild<QCheckBox *>(QStringLiteral("cbUSB"));
        QVERIFY(!usb->isEnabled());
        QVERIFY(!usb->isChecked());
        QVERIFY(dialog.findChild<QGroupBox *>(QStringLiteral("gbSettings"))->isEnabled());
        // Index 2 of the parity list gives Even and index 0 of the data bits gives 7, as checked
        // below.
        list(dialog, "cbParity")->setCurrentIndex(2);
        list(dialog, "cbDatabits")->setCurrentIndex(0);
        const SerialSettings chosen = dialog.settings();
        QCOMPARE(chosen.port, QStringLiteral("COM2"));
        QCOMPARE(chosen.stopBits, StopBits::One);  // written back as one stop bit
        QCOMPARE(chosen.parity, Parity::Even);
        QCOMPARE(chosen.dataBits, 7);
        QVERIFY(!dialog.useUsb());
    }
    {
        // A typed device path, and a USB cutter present and chosen: the settings are greyed.
        serial.port = QStringLiteral("/dev/ttyUSB7");
        serial.baudRate = 57600;
        PortSetupDialog dialog(serial, true, [] { return true; }, false);
        QCOMPARE(list(dialog, "cbComPort")->currentText(), QStringLiteral("/dev/ttyUSB7"));
        // 57600 is not in the rate list, so nothing is selected.
        QCOMPARE(list(dialog, "cbBaudrate")->currentIndex(), -1);
        QVERIFY(dialog.useUsb());
        QVERIFY(!dialog.findChild<QGroupBox *>(QStringLiteral("gbSettings"))->isEnabled());
        // Turning USB off makes the serial settings editable again.
        dialog.findChild<QCheckBox *>(QStringLiteral("cbUSB"))->click();
        QVERIFY(dialog.findChild<QGroupBox *>(QStringLiteral("gbSettings"))->isEnabled());
        const SerialSettings chosen = dialog.settings();
        QCOMPARE(chosen.port, QStringLiteral("/dev/ttyUSB7"));
        QCOMPARE(chosen.baudRate, 57600);  // no choice in the list keeps the rate
    }
}

// Creates the application and runs every test slot of the class.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
