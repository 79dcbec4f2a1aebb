/*
 * Runs the file commands: new, open, save, save as, exit, writing a cut file, the recent files
 * menu, dropped files, and the response when another program changes the open file. Opening a file
 * and starting a new document first ask the session about unsaved work, and saving and writing a
 * cut file commit the memo's pending edit first. An OpenFileWatcher follows the session's file
 * name and reports outside changes. The controller asks about those changes one at a time, waits
 * while the session is busy, and acknowledges each version it wrote or reloaded. The three dialog
 * folders are read from and written to settings under fixed keys.
 */
#include "file_controller.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "command.h"
#include "document/custom_menu_file.h"
#include "document/cut_file.h"
#include "document/file_io.h"
#include "document_reports.h"
#include "editing/document_model.h"
#include "item_cursor.h"
#include "open_file_watcher.h"
#include "prompter.h"
#include "session/document_session.h"
#include "too_long_texts.h"

namespace {

// A folder is remembered as the absolute path of the file's parent, so a relative path still
// yields a full folder.
QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace

// Builds the open dialog for custom menu files, starting in the given folder with cmf as the
// default suffix. The strings are translated in FileController's context even though this is not a
// member.
Prompter::FileDialog customFileDialog(const QString &folder)
{
    return {FileController::tr("Open Custom Menu File"), folder,
            {FileController::tr("Custom Menu Files (*.cmf)"), FileController::tr("All Files (*)")},
            QStringLiteral("cmf")};
}

// The session's save command is routed to save, so a save the session starts goes through the same
// checks as the Save action. The watcher follows every new file name the session takes.
FileController::FileController(DocumentSession &session, ItemCursor &cursor, Prompter &prompter,
                               QSettings &settings, QWidget *window, QObject *parent)
    : QObject(parent)
    , session_(session)
    , cursor_(cursor)
    , prompter_(prompter)
    , settings_(settings)
    , window_(window)
    , fileWatcher_(new OpenFileWatcher(this))
{
    createActions();
    createRecentMenu();
    session_.setSaveCommand([this] { save(); });
    connect(fileWatcher_, &OpenFileWatcher::changedOutside, this, &FileController::onFileChangedOutside);
    connect(&session_, &DocumentSession::fileNameChanged, fileWatcher_, &OpenFileWatcher::watch);
    connect(&session_, &DocumentSession::documentReplaced, this, &FileController::updateActions);
    // busyChanged carries the new state. When the session becomes free again, a change that
    // arrived in the meantime is asked about; singleShot(0) defers that question to the event
    // loop, so it is not asked from inside the signal that ended the busy state.
    connect(&session_, &DocumentSession::busyChanged, this, [this](bool busy) {
        updateActions();
        // While the cutter had the window, another program's change waited for Ready.
        if (!busy && outsideChangePending_) {
            outsideChangePending_ = false;
            QTimer::singleShot(0, this, &FileController::onFileChangedOutside);
        }
    });
    connect(&session_, &DocumentSession::fileNameChanged, this, &FileController::updateSaveAction);
    connect(&session_, &DocumentSession::pendingEditChanged, this, &FileController::updateSaveAction);
    connect(&session_, &DocumentSession::modifiedChanged, this, &FileController::updateSaveAction);
    updateActions();
}

void FileController::createActions()
{
    newAction_ = makeAction(this, "FileNew", tr("&New"), tr("New|Start an empty document"),
                            QKeySequence::New, QStringLiteral("new"));
    openAction_ = makeAction(this, "FileOpen", tr("&Open..."),
                             tr("Open|Open a custom menu file"), QKeySequence(Qt::CTRL | Qt::Key_O),
                             QStringLiteral("open"));
    saveAction_ = makeAction(this, "FileSave", tr("&Save"),
                             tr("Save|Save the custom menu file"), QKeySequence(Qt::CTRL | Qt::Key_S),
                             QStringLiteral("save"));
    saveAsAction_ = makeAction(this, "FileSaveAs", tr("Save &As..."),
                               tr("Save As|Save the custom menu file under another name"),
                               // The desktop's own Save As keys; some desktops define none.
                               QKeySequence::keyBindings(QKeySequence::SaveAs)
                                   .value(0, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    exitAction_ = makeAction(this, "FileExit", tr("E&xit"), tr("Exit|Exit Tessaro"), {},
                             QStringLiteral("exit"));
    writeDiskAction_ = makeAction(this, "ToolsWriteDisk", tr("Write To &Disk..."),
                                  tr("Write Disk|Write custom language to disk"), {},
                                  QStringLiteral("write-disk"));
    connect(newAction_, &QAction::triggered, this, &FileController::newFile);
    connect(openAction_, &QAction::triggered, this, &FileController::open);
    connect(saveAction_, &QAction::triggered, this, &FileController::save);
    connect(saveAsAction_, &QAction::triggered, this, &FileController::saveAs);
    // Exit goes through the window's close, the same path as closing the window by its frame.
    connect(exitAction_, &QAction::triggered, window_, &QWidget::close);
    connect(writeDiskAction_, &QAction::triggered, this, &FileController::writeToDisk);
}

// New, Open and Exit only need a session that is not busy, while Save As and Write To Disk also
// need content. Save has its own rule in updateSaveAction, and while the session is busy it is off
// regardless.
void FileController::updateActions()
{
    const bool busy = session_.isBusy();
    const bool hasDocument = session_.document().hasContent();
    for (QAction *action : {newAction_, openAction_, exitAction_})
        action->setEnabled(!busy);
    for (QAction *action : {saveAsAction_, writeDiskAction_})
        action->setEnabled(!busy && hasDocument);
    if (busy)
        saveAction_->setEnabled(false);
    else
        updateSaveAction();
    updateRecentMenu();
}

// Save is on only when the session has work to save. While busy it is left as updateActions set
// it, which is disabled.
void FileController::updateSaveAction()
{
    if (!session_.isBusy())
        saveAction_->setEnabled(session_.hasWorkToSave());
}

void FileController::newFile()
{
    // Unsaved work is asked about before it goes, as for every other way of leaving it.
    if (!session_.querySaveChanges())
        return;
    // With an empty file name, the next Save asks for a name.
    session_.replaceDocument(Document::withoutNodes());
    session_.setFileName({});
}

void FileController::open()
{
    const QString path = prompter_.openFileName(window_, customFileDialog(folders_.open));
    if (path.isEmpty())
        return;
    // The folder is remembered as soon as a file is chosen, even if the unsaved-work question is
    // then refused or opening fails.
    folders_.open = folderOf(path);
    openCustomFile(path);
}

// Returns true only when the file was read, parsed and became the document. A refused unsaved-work
// question or a read failure leaves everything as it was.
bool FileController::openCustomFile(const QString &path)
{
    if (!session_.querySaveChanges())
        return false;
    const FileContents contents = readWholeFile(path);
    if (!contents.ok()) {
        // The open document stays as it was.
        prompter_.applicationError(window_, contents.error);
        return false;
    }
    if (!session_.loadText(contents.data)) {
        session_.replaceDocument(Document());  // the document that had the changes is gone
        session_.setFileName({});
        showInvalidData(prompter_, window_, QFileInfo(path).fileName(), contents.data);
        return false;
    }
    // The name, the recent list and the check for texts that are too long come only after a
    // successful load.
    session_.setFileName(path);
    noteRecentFile(path);
    reportTooLongTexts(prompter_, window_, session_.document(), session_.charset());
    return true;
}

void FileController::save()
{
    // A document that was never saved has no name, so Save becomes Save As.
    if (session_.fileName().isEmpty()) {
        saveAs();
        return;
    }
    saveTo(session_.fileName());
}

void FileController::saveAs()
{
    const QString path = prompter_.saveFileName(
        window_, {tr("Save Custom Menu File As"), folders_.save,
                  {tr("Custom Menu File (*.cmf)"), tr("All Files (*)")},
                  QStringLiteral("cmf")});
    if (path.isEmpty())
        return;
    folders_.save = folderOf(path);
    saveTo(path);
}

// Returns true when the document was written and its saved state recorded. forceBackup is set when
// the user chose Keep Mine, either here or in onFileChangedOutside. It makes a backup regardless
// of the option and skips the outside-change question, which has already been answered.
bool FileController::saveTo(const QString &path, bool forceBackup)
{
    // What is typed in the memo is saved too, not only what was committed before.
    session_.commitPendingEdit();
    // Another program's version is never overwritten unasked.
    if (!forceBackup && path == session_.fileName() && fileWatcher_->hasChangedOutside()) {
        switch (askAboutOutsideChange()) {
        case OutsideChange::Reload:
            reloadFromDisk();
            return false;
        case OutsideChange::KeepMine:
            // Keep Mine keeps the other program's version as the backup copy, as the question
            // promises.
            forceBackup = true;
            break;
        case OutsideChange::Later:
            return false;
        }
    }
    const bool backup = session_.options().createBackup || forceBackup;
    FileResult result = writeCustomFile(session_.document(), path, backup);
    // refusedInPlace means the file could not be written beside the old one and needs permission
    // to be overwritten in place. Only a Yes writes again, with InPlace::Allow.
    if (result.refusedInPlace()) {
        if (!confirmInPlaceWrite(result.inPlaceFolder))
            return false;  // the user's own choice: the file and the document stay as they were
        result = writeCustomFile(session_.document(), path, backup, InPlace::Allow);
    }
    if (!result.ok()) {
        // The old file is intact and the document stays modified.
        prompter_.applicationError(window_, result.error);
        return false;
    }
    // The hook runs after a successful write and before the session records the save.
    if (afterSaveHook_)
        afterSaveHook_(path);
    session_.model().mergeNewTexts(session_.options().initNewField);
    session_.setFileName(path);
    // Another program's version put at the name right after the save is no saved state of this
    // document: it stays modified, and the watcher asks about that version.
    const bool replacedSince = result.written.exists && identityOf(path) != result.written;
    if (result.written.exists)
        fileWatcher_->acknowledge(result.written);
    if (replacedSince)
        session_.setModified(true);
    else
        session_.markSaved();
    cursor_.showChangedTexts();
    noteRecentFile(path);
    // A notice means the save succeeded with something the user should know. It is shown as a
    // warning, but saveTo still returns true.
    if (!result.notice.isEmpty())
        prompter_.message(window_, Prompter::Kind::Warning, tr("The file was saved. %1").arg(result.notice),
                          Prompter::Buttons::Ok);
    return true;
}

bool FileController::confirmInPlaceWrite(const QString &folder)
{
    // Writing over the file itself is the only way left, and it is not safe: the user decides.
    const QString question =
        tr("The folder %1 takes no new files, so the file is overwritten in place; if the program is "
           "stopped during the save the file is damaged. Save anyway?")
            .arg(QDir::toNativeSeparators(folder));
    return prompter_.message(window_, Prompter::Kind::Warning, question, Prompter::Buttons::YesNo) ==
           Prompter::Answer::Yes;
}

// Commits the memo, refuses when any text is too long, asks for a cut file path, and then writes
// with the same in-place confirmation as a save. A failure is reported with a Cancel button, and
// the document's saved state is not touched.
void FileController::writeToDisk()
{
    session_.commitPendingEdit();
    // The cutter refuses a language holding a text longer than its item: no such file is written.
    if (refuseTooLongTexts(prompter_, window_, cursor_, session_.document(), session_.charset(),
                           tr("The cut file is not written.")))
        return;
    const QString path = prompter_.saveFileName(
        window_, {tr("Write file to disk"), folders_.cutFile,
                  {tr("DMPL cutfiles (*.dmp)"), tr("HPGL cutfiles (*.hgl)"), tr("General cutfiles (*.plt)"),
                   tr("All cutfiles (*.dmp *.hgl *.plt)"), tr("All files (*)")},
                  QStringLiteral("dmp")});
    if (path.isEmpty())
        return;
    // The folder is remembered even if the write then fails.
    folders_.cutFile = folderOf(path);
    FileResult result = writeCutFile(session_.document(), path);
    if (result.refusedInPlace()) {
        if (!confirmInPlaceWrite(result.inPlaceFolder))
            return;
        result = writeCutFile(session_.document(), path, InPlace::Allow);
    }
    if (!result.ok()) {
        prompter_.message(window_, Prompter::Kind::Error,
                          tr("There was an error writing data to the disk.") + QStringLiteral("\n\n") + result.error,
                          Prompter::Buttons::Cancel);
    }
}

// Exactly one argument opens that file, made absolute against the current directory now. No
// arguments, or several, open nothing.
void FileController::openFromCommandLine(const QStringList &arguments)
{
    if (arguments.size() == 1)
        openCustomFile(QFileInfo(arguments.constFirst()).absoluteFilePath());
}

// Any drop that carries URLs is accepted unless the session is busy; whether they are local files
// is checked when they are dropped.
bool FileController::acceptsDrop(const QMimeData &data) const
{
    return !session_.isBusy() && data.hasUrls();
}

// Returns true when the drop was handled, including when it ended in an error message, and false
// when the session is busy or nothing local was dropped. Non-local URLs are skipped without a
// message. For example, two local files give a count of 2, so onDropStarted shows the one-file
// error and onFileDropped opens neither.
bool FileController::dropUrls(const QList<QUrl> &urls)
{
    QStringList paths;
    QStringList unreadable;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        // The name as the file system has it: one that is not UTF-8 would open another file.
        if (const std::optional<QString> name = localFileName(url))
            paths << *name;
        else
            unreadable << printableName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    }
    if (session_.isBusy() || (paths.isEmpty() && unreadable.isEmpty()))
        return false;
    // One unreadable name stops the whole drop, even when other names were readable.
    if (!unreadable.isEmpty()) {
        prompter_.applicationError(window_, tr("The name %1 is not UTF-8, the only encoding of file "
                                               "names that Tessaro takes; rename the file.")
                                                .arg(unreadable.join(QStringLiteral(", "))));
        return true;
    }
    onDropStarted(static_cast<int>(paths.size()));
    for (const QString &path : paths)
        onFileDropped(path);
    return true;
}

void FileController::onDropStarted(int count)
{
    if (count > 1) {
        prompter_.message(window_, Prompter::Kind::Error, tr("Only one file at a time can be edited."),
                          Prompter::Buttons::Cancel);
    }
    // The count is kept so each onFileDropped can tell whether its file is the only one.
    dropCount_ = count;
}

void FileController::onFileDropped(const QString &path)
{
    if (dropCount_ == 1)
        openCustomFile(path);
}

// Entered from the watcher, and again from the busyChanged handler after a postponed change. Keep
// Mine saves at once with forceBackup, so the other program's version becomes the backup and the
// question is not asked a second time.
void FileController::onFileChangedOutside()
{
    // While the cutter has the window, the question waits for Ready; one question at a time.
    if (session_.isBusy()) {
        outsideChangePending_ = true;
        return;
    }
    // The flag stops a second question while one is open, for example during the compare step.
    // With no file name there is nothing on disk to ask about.
    if (askingAboutOutsideChange_ || session_.fileName().isEmpty())
        return;
    switch (askAboutOutsideChange()) {
    case OutsideChange::Reload:
        reloadFromDisk();
        break;
    case OutsideChange::KeepMine:
        saveTo(session_.fileName(), true);
        break;
    case OutsideChange::Later:
        break;  // the next save asks again
    }
}

// Returns the user's choice; Compare is handled inside the loop and is never returned. A removed
// file offers only Keep Mine, and any other answer there, such as closing the box, means Later.
FileController::OutsideChange FileController::askAboutOutsideChange()
{
    askingAboutOutsideChange_ = true;
    const QString &fileName = session_.fileName();
    const QString name = QFileInfo(fileName).fileName();
    const bool gone = !QFileInfo::exists(fileName);
    // With work not saved yet, Reload throws it away: it says so, and Enter compares instead.
    const bool unsaved = session_.isModified() || session_.hasPendingEdit();
    const QString text =
        gone ? tr("%1 was removed by another program.\n\nKeep Mine saves this document there again.").arg(name)
             : tr("%1 was changed by another program.\n\n"
                  "Reload it (the changes made here are lost), keep this document (Keep Mine saves "
                  "it there, and the other program's version is kept as the backup copy), or "
                  "compare the two first.")
                   .arg(name);
    const QString reload = unsaved ? tr("&Reload (discard your changes)") : tr("&Reload");
    const QStringList answers = gone ? QStringList{tr("&Keep Mine")}
                                     : QStringList{reload, tr("&Keep Mine"), tr("&Compare")};
    // The default button is Keep Mine when the file is gone, Compare when there is unsaved work
    // (so Enter does not discard it), and otherwise Reload. For example, with a modified document
    // and a changed file the answers are Reload, Keep Mine and Compare, and index 2 is the
    // default.
    const int safeAnswer = gone ? 0 : unsaved ? 2 : 0;
    OutsideChange choice = OutsideChange::Later;
    for (;;) {
        const int answer = prompter_.choose(window_, Prompter::Kind::Warning, text, answers, safeAnswer);
        if (gone) {
            choice = answer == 0 ? OutsideChange::KeepMine : OutsideChange::Later;
            break;
        }
        if (answer == 2) {
            compareWithDisk();  // then the same question again
            continue;
        }
        // Any answer other than 0 or 1, such as a dismissed box, is treated as Later.
        choice = answer == 0 ? OutsideChange::Reload : answer == 1 ? OutsideChange::KeepMine : OutsideChange::Later;
        break;
    }
    askingAboutOutsideChange_ = false;
    // The watcher is told after every question, whatever the answer was.
    fileWatcher_->markAsked();
    return choice;
}

// Returns true when the version on disk became the document. If reading fails or the version does
// not parse, the document is left as it is and nothing is acknowledged.
bool FileController::reloadFromDisk()
{
    const FileContents contents = readWholeFile(session_.fileName());
    if (!contents.ok()) {
        prompter_.applicationError(window_, contents.error);
        return false;
    }
    // Unlike Open, a version that does not read leaves this document as it is.
    // One step of the history: Undo brings back the document as it was before, edits and all.
    //: the name of a step in Edit > Undo
    if (!session_.reloadText(tr("Reload"), contents.data)) {
        showInvalidData(prompter_, window_, QFileInfo(session_.fileName()).fileName(), contents.data);
        return false;
    }
    fileWatcher_->acknowledge();
    reportTooLongTexts(prompter_, window_, session_.document(), session_.charset());
    return true;
}

// Lists what describeChanges finds from the disk version to this document. When both have the same
// number of nodes, it also lists each item whose custom text on disk differs from the text this
// document would send.
void FileController::compareWithDisk()
{
    const auto onDisk = readDocumentToCompare(prompter_, window_, session_.fileName());
    if (!onDisk)
        return;
    session_.commitPendingEdit();
    const Document &mine = session_.document();
    QStringList lines = describeChanges(*onDisk, mine, session_.charset());
    // What the other program changed is most often a text: each that saving would replace.
    if (onDisk->nodeCount() == mine.nodeCount()) {
        // Node 0 is not compared, and a node for which either side gives no item is skipped.
        for (int node = 1; node < mine.nodeCount(); ++node) {
            const MenuItem *theirs = onDisk->itemAt(node);
            const MenuItem *ours = mine.itemAt(node);
            if (!theirs || !ours || theirs->customText() == ours->textToSend())
                continue;
            // An item's number is its distance from its group's node: a group at node 10 and an
            // item at node 13 give item 3.
            const int group = mine.groupOf(node);
            // One pass: a name or a text may hold a "%2" of its own.
            lines << tr("%1, item %2 (%3): \"%4\" on the disk, \"%5\" here")
                         .arg(session_.charset().toUnicode(mine.groupAt(mine.groupNode(group))->name()),
                              QString::number(node - mine.groupNode(group)), session_.charset().toUnicode(ours->englishText()),
                              session_.charset().toUnicode(theirs->customText()), session_.charset().toUnicode(ours->textToSend()));
        }
    }
    const QString name = QFileInfo(session_.fileName()).fileName();
    const QString heading = lines.isEmpty()
                                ? tr("%1 on the disk and this document are the same.").arg(name)
                                : tr("What changed from %1 on the disk to this document:").arg(name);
    prompter_.showComparison(window_, heading, lines);
}

void FileController::createRecentMenu()
{
    // The menu holds RecentFiles::kLimit fixed entries made once; updateRecentMenu only changes
    // their texts and visibility. Each entry opens by its position, so clicking it opens whatever
    // path is at that position at that moment.
    recentMenu_ = new QMenu(tr("Recent &Files"), window_);
    recentMenu_->setObjectName(QStringLiteral("mnuRecentFiles"));
    recentMenu_->setToolTipsVisible(true);
    for (int position = 0; position < RecentFiles::kLimit; ++position) {
        QAction *entry = recentMenu_->addAction(QString());
        entry->setObjectName(QStringLiteral("FileRecent%1").arg(position + 1));
        connect(entry, &QAction::triggered, this, [this, position] { openRecentFile(position); });
        recentFileActions_ << entry;
    }
    recentMenu_->addSeparator();
    clearRecentAction_ = recentMenu_->addAction(tr("&Clear Menu"), this, &FileController::clearRecentFiles);
    clearRecentAction_->setObjectName(QStringLiteral("FileRecentClear"));
    // The list is loaded after the entries exist, and updateActions in the constructor then fills
    // them in.
    recentFiles_.load(settings_);
}

void FileController::noteRecentFile(const QString &path)
{
    // Each new file is stored in settings at once, and the menu is rebuilt.
    recentFiles_.add(path);
    recentFiles_.store(settings_);
    updateRecentMenu();
}

void FileController::openRecentFile(int position)
{
    // A position past the end of the list gives an empty path, and then nothing happens.
    const QString path = recentFiles_.paths().value(position);
    if (path.isEmpty())
        return;
    // A path that is no longer a file is removed from the list and reported instead of being
    // opened.
    if (!QFileInfo(path).isFile()) {
        recentFiles_.remove(path);
        recentFiles_.store(settings_);
        updateRecentMenu();
        prompter_.applicationError(window_,
                                   tr("%1 cannot be found; it is taken off the recent files.").arg(path));
        return;
    }
    openCustomFile(path);
}

void FileController::clearRecentFiles()
{
    recentFiles_.clear();
    recentFiles_.store(settings_);
    updateRecentMenu();
}

void FileController::updateRecentMenu()
{
    const QStringList &paths = recentFiles_.paths();
    const bool allowed = !session_.isBusy();
    for (int position = 0; position < recentFileActions_.size(); ++position) {
        QAction *entry = recentFileActions_.at(position);
        const QString path = paths.value(position);
        // An ampersand in a file's name is shown, not taken for the entry's accelerator.
        const QString name = QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        // For example, position 0 with a file named A&B.cmf shows as "&1 A&&B.cmf": 1 is the
        // accelerator, and the name reads A&B.cmf.
        entry->setText(QStringLiteral("&%1 %2").arg(position + 1).arg(name));
        entry->setToolTip(path);
        entry->setStatusTip(path);
        // Entries beyond the end of the list are hidden. The whole submenu is disabled when the
        // session is busy or the list is empty.
        entry->setVisible(!path.isEmpty());
        entry->setEnabled(allowed && !path.isEmpty());
    }
    clearRecentAction_->setEnabled(allowed && !paths.isEmpty());
    recentMenu_->menuAction()->setEnabled(allowed && !paths.isEmpty());
}

// Reads the three dialog folders from fixed keys; a missing key gives an empty folder.
void FileController::restoreSettings(const QSettings &settings)
{
    folders_.open = settings.value(QStringLiteral("Main/OpenDialog1.InitialDir")).toString();
    folders_.save = settings.value(QStringLiteral("Main/SaveDialog1.InitialDir")).toString();
    folders_.cutFile = settings.value(QStringLiteral("Main/SaveDialog2.InitialDir")).toString();
}

// Writes the same three keys that restoreSettings reads.
void FileController::storeSettings(QSettings &settings) const
{
    settings.setValue(QStringLiteral("Main/OpenDialog1.InitialDir"), folders_.open);
    settings.setValue(QStringLiteral("Main/SaveDialog1.InitialDir"), folders_.save);
    settings.setValue(QStringLiteral("Main/SaveDialog2.InitialDir"), folders_.cutFile);
}
