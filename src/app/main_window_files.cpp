// New, Open, Save, Save As, the cut file, dropped files and the save question.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTreeView>

#include "document/compare.h"
#include "document/custom_menu_file.h"
#include "document/cut_file.h"
#include "document/text_problem.h"
#include "editing/document_model.h"
#include "editing/new_text_edit.h"
#include "main_window.h"
#include "open_file_watcher.h"

namespace {

QString folderOf(const QString &path)
{
    // The folder part is what the dialogs remember as their starting place.
    return QFileInfo(path).absolutePath();
}

} // namespace

void MainWindow::setCaption()
{
    // "[*]" is where the window shows its modified marker while there are unsaved changes.
    setWindowTitle(fileName_.isEmpty()
                       ? QStringLiteral("Tessaro[*]")
                       : QFileInfo(fileName_).fileName() + QStringLiteral("[*] - Tessaro"));
}

void MainWindow::setModified(bool modified)
{
    modified_ = modified;
    setWindowModified(modified);
    // Undo All is offered exactly while there are unsaved changes.
    undoAllAction_->setEnabled(modified);
    updateSaveCommand();
}

void MainWindow::updateSaveCommand()
{
    if (busy_)
        return;
    // A new document with content can be saved even with nothing changed, so it can be given a
    // file.
    const bool untitled = fileName_.isEmpty() && model_->document().hasContent();
    saveAction_->setEnabled(modified_ || hasPendingItemEdit() || untitled);
}

void MainWindow::replaceDocument(Document document)
{
    // The memo belongs to the document that goes; nothing of it is committed any more.
    shownNode_ = -1;
    // With shownNode_ at -1, any commit during the switch finds no item and writes nothing into
    // the new document.
    model_->setDocument(std::move(document));
    if (model_->document().hasRoot()) {
        const QModelIndex root = model_->indexOfNode(0);
        tree_->expand(root);
        tree_->setCurrentIndex(root);
    } else {
        // Without a root no index becomes current, so the panel is cleared directly.
        showNode(-1);
    }
}

bool MainWindow::buildItemTree(const QByteArray &languageText)
{
    BuildResult built = buildDocument(
        std::string_view(languageText.constData(), static_cast<std::size_t>(languageText.size())),
        options_.initNewField);
    // On failure the open document stays as it was and the caller decides what follows.
    if (!built.document)
        return false;
    replaceDocument(std::move(*built.document));
    // A freshly built document has no unsaved changes.
    setModified(false);
    return true;
}

void MainWindow::showInvalidData(const QString &source, const QByteArray &languageText)
{
    // The document is replaced by an empty one before the reason is shown.
    replaceDocument(Document());
    setModified(false);  // the document that had the changes is gone
    const auto problem =
        findTextProblem(std::string_view(languageText.constData(), static_cast<std::size_t>(languageText.size())));
    prompter_->applicationError(this, QStringLiteral("Invalid data."),
                                problem ? describeTextProblem(source, *problem) : QString());
}

void MainWindow::newFile()
{
    // Unsaved work is asked about before it goes, as for every other way of leaving it.
    if (!querySaveChanges())
        return;
    replaceDocument(Document::withoutNodes());
    setFileName({});
    setModified(false);
    setCaption();
    enterReadyState();
}

QString MainWindow::askForCustomFile()
{
    return prompter_->openFileName(this, {QStringLiteral("Open Custom Menu File"), openDialogDir_,
                                          {QStringLiteral("Custom Menu Files (*.cmf)"), QStringLiteral("All Files (*)")},
                                          QStringLiteral("cmf")});
}

void MainWindow::open()
{
    const QString path = askForCustomFile();
    if (path.isEmpty())
        return;
    // The folder is remembered even if the file then fails to open.
    openDialogDir_ = folderOf(path);
    openCustomFile(path);
}

bool MainWindow::openCustomFile(const QString &path)
{
    // Cancelling the save question leaves everything as it was.
    if (!querySaveChanges())
        return false;
    const FileContents contents = readWholeFile(path);
    if (!contents.ok()) {
        // The open document stays as it was.
        prompter_->applicationError(this, contents.error);
        return false;
    }
    // The name is set before building; if the content does not read it is cleared again, leaving
    // an untitled empty document.
    setFileName(path);
    if (!buildItemTree(contents.data)) {
        showInvalidData(QFileInfo(path).fileName(), contents.data);
        setFileName({});
        setCaption();
        enterReadyState();
        return false;
    }
    // The typed texts of this document started as the option said at this load.
    loadedInitNew_ = options_.initNewField;
    enterReadyState();
    setCaption();
    // Only a file that opened goes on the recent list.
    noteRecentFile(path);
    return true;
}

void MainWindow::save()
{
    if (fileName_.isEmpty()) {
        saveAs();
        return;
    }
    saveTo(fileName_);
}

void MainWindow::saveAs()
{
    const QString path = prompter_->saveFileName(
        this, {QStringLiteral("Save Custom Menu File As"), saveDialogDir_,
               {QStringLiteral("Custom Menu File (*.cmf)"), QStringLiteral("All Files (*)")},
               QStringLiteral("cmf")});
    if (path.isEmpty())
        return;
    saveDialogDir_ = folderOf(path);
    saveTo(path);
}

bool MainWindow::saveTo(const QString &path, bool forceBackup)
{
    // What is typed in the memo is saved too, not only what was committed before.
    commitItemEdit();
    // Another program's version is never overwritten unasked.
    if (!forceBackup && path == fileName_ && fileWatcher_->hasChangedOutside()) {
        switch (askAboutOutsideChange()) {
        case OutsideChange::Reload:
            reloadFromDisk();
            return false;
        case OutsideChange::KeepMine:
            forceBackup = true;
            break;
        case OutsideChange::Later:
            return false;
        }
    }
    // A backup is written when the option asks for one or an outside change forced it.
    const bool backup = options_.createBackup || forceBackup;
    FileResult result = writeCustomFile(model_->document(), path, backup);
    // The writer refused to overwrite the file in place; only after the user agrees is it called
    // again with InPlace::Allow.
    if (result.refusedInPlace()) {
        if (!confirmInPlaceWrite(result.inPlaceFolder))
            return false;  // the user's own choice: the file and the document stay as they were
        result = writeCustomFile(model_->document(), path, backup, InPlace::Allow);
    }
    if (!result.ok()) {
        // The old file is intact and the document stays modified.
        prompter_->applicationError(this, result.error);
        return false;
    }
    // After a successful write the New texts are merged into the document, which is why the panel
    // and tree are refreshed below.
    model_->mergeNewTexts(options_.initNewField);
    setFileName(path);
    setCaption();
    setModified(false);
    showNode(shownNode_);
    repaintTree();
    noteRecentFile(path);
    return true;
}

bool MainWindow::querySaveChanges()
{
    // Committing first makes typed text count as a change worth asking about.
    commitItemEdit();
    // No changes, or a document of at most the root, has nothing to lose.
    if (!modified_ || model_->document().nodeCount() <= 1)
        return true;
    const QString question = fileName_.isEmpty()
                                 ? QStringLiteral("Save changes ?")
                                 : QStringLiteral("Save changes to %1?").arg(QFileInfo(fileName_).fileName());
    switch (prompter_->message(this, Prompter::Kind::Warning, question, Prompter::Buttons::YesNoCancel)) {
    case Prompter::Answer::Yes:
        save();
        // If the save dialog is cancelled or the write fails, modified_ stays true and the caller
        // stops.
        return !modified_;  // a cancelled or failed save keeps the document
    case Prompter::Answer::No:
        // The changes may go, but they are still there until another document really takes
        // their place: a read or an open that fails leaves them unsaved and Save offered.
        return true;
    default:
        return false;
    }
}

void MainWindow::onDropStarted(int count)
{
    // More than one file is refused; dropCount_ then keeps onFileDropped from opening any of them.
    if (count > 1) {
        prompter_->message(this, Prompter::Kind::Error,
                           QStringLiteral("Only one file at a time can be edited."),
                           Prompter::Buttons::Cancel);
    }
    dropCount_ = count;
}

void MainWindow::onFileDropped(const QString &path)
{
    if (dropCount_ == 1)
        openCustomFile(path);
}

void MainWindow::writeToDisk()
{
    // The cut file is written from the document, so typed text is committed before it.
    commitItemEdit();
    const QString path = prompter_->saveFileName(
        this, {QStringLiteral("Write file to disk"), cutFileDialogDir_,
               {QStringLiteral("DMPL cutfiles (*.dmp)"), QStringLiteral("HPGL cutfiles (*.hgl)"),
                QStringLiteral("General cutfiles (*.plt)"),
                QStringLiteral("All cutfiles (*.dmp *.hgl *.plt)"), QStringLiteral("All files (*)")},
               QStringLiteral("dmp")});
    if (path.isEmpty())
        return;
    cutFileDialogDir_ = folderOf(path);
    FileResult result = writeCutFile(model_->document(), path);
    // Same in-place confirmation as for saving; declining leaves the file untouched.
    if (result.refusedInPlace()) {
        if (!confirmInPlaceWrite(result.inPlaceFolder))
            return;
        result = writeCutFile(model_->document(), path, InPlace::Allow);
    }
    if (!result.ok()) {
        prompter_->message(this, Prompter::Kind::Error,
                           QStringLiteral("There was an error writing data to the disk.\n\n") + result.error,
                           Prompter::Buttons::Cancel);
    }
}

void MainWindow::setFileName(const QString &path)
{
    fileName_ = path;
    // The watcher follows the document's file, including when the name is cleared.
    fileWatcher_->watch(path);
}

void MainWindow::onFileChangedOutside()
{
    // While the cutter has the window, the question waits for Ready; one question at a time.
    if (busy_) {
        // The flag keeps the question for later instead of asking now.
        outsideChangePending_ = true;
        return;
    }
    // The question is never asked twice at once; the compare loop inside it shows other dialogs
    // meanwhile.
    if (askingAboutOutsideChange_ || fileName_.isEmpty())
        return;
    switch (askAboutOutsideChange()) {
    case OutsideChange::Reload:
        reloadFromDisk();
        break;
    case OutsideChange::KeepMine:
        // Saving with forceBackup skips saveTo's own outside-change question and keeps the other
        // program's version as the backup.
        saveTo(fileName_, true);
        break;
    case OutsideChange::Later:
        break;  // the next save asks again
    }
}

MainWindow::OutsideChange MainWindow::askAboutOutsideChange()
{
    // Set for the whole dialog loop, so onFileChangedOutside stays quiet while it runs.
    askingAboutOutsideChange_ = true;
    const QString name = QFileInfo(fileName_).fileName();
    const bool gone = !QFileInfo::exists(fileName_);
    const QString text =
        gone ? QStringLiteral("%1 was removed by another program.\n\nKeep Mine saves this document there again.")
                   .arg(name)
             : QStringLiteral("%1 was changed by another program.\n\n"
                              "Reload it (the changes made here are lost), keep this document (Keep Mine saves "
                              "it there, and the other program's version is kept as the backup copy), or "
                              "compare the two first.")
                   .arg(name);
    const QStringList answers = gone ? QStringList{QStringLiteral("&Keep Mine")}
                                     : QStringList{QStringLiteral("&Reload"), QStringLiteral("&Keep Mine"),
                                                   QStringLiteral("&Compare")};
    OutsideChange choice = OutsideChange::Later;
    for (;;) {
        const int answer = prompter_->choose(this, Prompter::Kind::Warning, text, answers);
        if (gone) {
            // With the file gone only Keep Mine is offered; any other answer, such as closing the
            // box, is Later.
            choice = answer == 0 ? OutsideChange::KeepMine : OutsideChange::Later;
            break;
        }
        if (answer == 2) {
            compareWithDisk();  // then the same question again
            continue;
        }
        // 0 is Reload, 1 Keep Mine; any other answer, such as closing the box, counts as Later.
        choice = answer == 0 ? OutsideChange::Reload : answer == 1 ? OutsideChange::KeepMine : OutsideChange::Later;
        break;
    }
    askingAboutOutsideChange_ = false;
    // Any answer counts as asked, so the watcher does not raise the same change again.
    fileWatcher_->markAsked();
    return choice;
}

bool MainWindow::reloadFromDisk()
{
    // A read failure leaves the document and the watcher as they were.
    const FileContents contents = readWholeFile(fileName_);
    if (!contents.ok()) {
        prompter_->applicationError(this, contents.error);
        return false;
    }
    // Unlike Open, a version that does not read leaves this document as it is.
    if (!buildItemTree(contents.data)) {
        const auto problem = findTextProblem(
            std::string_view(contents.data.constData(), static_cast<std::size_t>(contents.data.size())));
        prompter_->applicationError(this, QStringLiteral("Invalid data."),
                                    problem ? describeTextProblem(QFileInfo(fileName_).fileName(), *problem) : QString());
        return false;
    }
    loadedInitNew_ = options_.initNewField;
    // Only a successful reload marks the disk version as the one seen.
    fileWatcher_->acknowledge();
    enterReadyState();
    setCaption();
    return true;
}

void MainWindow::compareWithDisk()
{
    const FileContents contents = readWholeFile(fileName_);
    const QString name = QFileInfo(fileName_).fileName();
    const std::string_view text(contents.data.constData(), static_cast<std::size_t>(contents.data.size()));
    // A failed read yields an empty result, so both failures take the error path below, with the
    // read error as the message when there is one.
    const BuildResult built = contents.ok() ? buildDocument(text, true) : BuildResult{};
    if (!built.document) {
        const auto problem = contents.ok() ? findTextProblem(text) : std::nullopt;
        prompter_->applicationError(this, contents.ok() ? QStringLiteral("Invalid data.") : contents.error,
                                    problem ? describeTextProblem(name, *problem) : QString());
        return;
    }
    commitItemEdit();
    const Document &mine = model_->document();
    QStringList lines;
    for (const Difference &each : compareDocuments(*built.document, mine))
        lines << describeDifference(each);
    // What the other program changed is most often a text: each that saving would replace.
    const Document &onDisk = *built.document;
    // The text check pairs items by node number, so it runs only when both documents have as many
    // nodes.
    if (onDisk.nodeCount() == mine.nodeCount()) {
        for (int node = 1; node < mine.nodeCount(); ++node) {
            const MenuItem *theirs = onDisk.itemAt(node);
            const MenuItem *ours = mine.itemAt(node);
            // Skips nodes that are not items on both sides and items whose disk custom text equals
            // what this document would send.
            if (!theirs || !ours || theirs->customText() == ours->textToSend())
                continue;
            const int group = mine.groupOf(node);
            // The three strings of the last arg fill %3, %4 and %5 in order: English text, disk
            // text, this document's text.
            lines << QStringLiteral("%1, item %2 (%3): \"%4\" on the disk, \"%5\" here")
                         .arg(textToDisplay(mine.groupAt(mine.groupNode(group))->name()))
                         .arg(node - mine.groupNode(group))
                         .arg(textToDisplay(ours->englishText()), textToDisplay(theirs->customText()),
                              textToDisplay(ours->textToSend()));
        }
    }
    const QString heading = lines.isEmpty()
                                ? QStringLiteral("%1 on the disk and this document are the same.").arg(name)
                                : QStringLiteral("What changed from %1 on the disk to this document:").arg(name);
    prompter_->showComparison(this, heading, lines);
}

bool MainWindow::confirmInPlaceWrite(const QString &folder)
{
    // Writing over the file itself is the only way left, and it is not safe: the user decides.
    const QString question =
        QStringLiteral("The folder %1 takes no new files, so the file is overwritten in place; if the program is "
                       "stopped during the save the file is damaged. Save anyway?")
            .arg(QDir::toNativeSeparators(folder));
    // Only Yes allows the write; No or closing the box keeps the file as it is.
    return prompter_->message(this, Prompter::Kind::Warning, question, Prompter::Buttons::YesNo) ==
           Prompter::Answer::Yes;
}
