// New, Open, Save, Save As, the cut file, dropped files and the save question.

#include <QAction>
#include <QFileInfo>
#include <QTreeView>

#include "document/custom_menu_file.h"
#include "document/cut_file.h"
#include "editing/document_model.h"
#include "editing/new_text_edit.h"
#include "main_form.h"

namespace {

// Gives the absolute folder of a path, which becomes the start folder of the next dialog of the
// same kind; a relative path is first resolved against the current folder.
QString FolderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace

// The title is just the program name while no file name is set. Otherwise it is the file's name
// without its folder, followed by " - Tessaro". Callers run this after every change to FFileName.
void TMainForm::setCaption()
{
    setWindowTitle(FFileName.isEmpty()
                       ? QStringLiteral("Tessaro")
                       : QFileInfo(FFileName).fileName() + QStringLiteral(" - Tessaro"));
}

void TMainForm::replaceDocument(Document document)
{
    // The memo belongs to the document that goes; nothing of it is committed any more.
    shownNode_ = -1;
    model_->setDocument(std::move(document));
    // Node 0 is the root: it is expanded and made current. With no root there is nothing to
    // select, so TreeView1Change(-1) is called directly to show no node.
    if (model_->document().hasRoot()) {
        const QModelIndex root = model_->indexOfNode(0);
        TreeView1->expand(root);
        TreeView1->setCurrentIndex(root);
    } else {
        TreeView1Change(-1);
    }
}

// Returns false when buildDocument yields no document, and then the shown document is left
// untouched. On success the new document counts as unmodified with nothing to undo. FFileName is
// not touched here: each caller sets or clears it.
bool TMainForm::BuildItemTree(const QByteArray &languageText)
{
    BuildResult built = buildDocument(
        std::string_view(languageText.constData(), static_cast<std::size_t>(languageText.size())),
        options_.initNewField);
    if (!built.document)
        return false;
    replaceDocument(std::move(*built.document));
    FModified = false;
    EditUndoAll->setEnabled(false);
    return true;
}

// After a failed parse the window is left with an empty Document, not the one shown before, and
// only then is the error reported.
void TMainForm::showInvalidData()
{
    replaceDocument(Document());
    prompter_->applicationError(this, QStringLiteral("Invalid data."));
}

void TMainForm::FileNewExecute()
{
    // Unsaved work is asked about before it goes, as for every other way of leaving it.
    if (!QuerySaveChanges())
        return;
    // A New document has no nodes, and ComPort1Close then disables every command that needs
    // content.
    replaceDocument(Document::withoutNodes());
    FModified = false;
    EditUndoAll->setEnabled(false);
    FFileName.clear();
    setCaption();
    ComPort1Close();
}

QString TMainForm::OpenDialog1Execute()
{
    // Returns the chosen path, or an empty string when the dialog is cancelled; both Open and
    // Translate From use it.
    return prompter_->openFileName(this, {QStringLiteral("Open Custom Menu File"), openDialogDir_,
                                          {QStringLiteral("Custom Menu Files (*.cmf)"), QStringLiteral("All Files (*)")},
                                          QStringLiteral("cmf")});
}

void TMainForm::FileOpenExecute()
{
    const QString path = OpenDialog1Execute();
    if (path.isEmpty())
        return;
    // The folder is remembered even when the open is then refused or fails.
    openDialogDir_ = FolderOf(path);
    OpenCustomFile(path);
}

bool TMainForm::OpenCustomFile(const QString &path)
{
    if (!QuerySaveChanges())
        return false;
    // The save question comes before the read, so answering Cancel leaves everything as it was.
    const FileContents contents = readWholeFile(path);
    if (!contents.ok()) {
        // The open document stays as it was.
        prompter_->applicationError(this, contents.error);
        return false;
    }
    // FFileName is set before the parse, so the failure branch below must clear it again and fix
    // the caption.
    FFileName = path;
    if (!BuildItemTree(contents.data)) {
        showInvalidData();
        FFileName.clear();
        setCaption();
        ComPort1Close();
        return false;
    }
    // The typed texts of this document started as the option said at this load.
    FLoadedInitNew = options_.initNewField;
    // Re-enables the commands to match the loaded document and its unmodified state.
    ComPort1Close();
    setCaption();
    return true;
}

void TMainForm::FileSaveExecute()
{
    // A document that never had a file goes through Save As.
    if (FFileName.isEmpty()) {
        FileSaveAsExecute();
        return;
    }
    saveTo(FFileName);
}

void TMainForm::FileSaveAsExecute()
{
    const QString path = prompter_->saveFileName(
        this, {QStringLiteral("Save Custom Menu File As"), saveDialogDir_,
               {QStringLiteral("Custom Menu File (*.cmf)"), QStringLiteral("All Files (*)")},
               QStringLiteral("cmf")});
    if (path.isEmpty())
        return;
    saveDialogDir_ = FolderOf(path);
    saveTo(path);
}

bool TMainForm::saveTo(const QString &path)
{
    // What is typed in the memo is saved too, not only what was committed before.
    CommitItemEdit();
    // The model's new texts are merged only after the write succeeded, so a failed save leaves the
    // model unchanged.
    const FileResult result = writeCustomFile(model_->document(), path, options_.createBackup);
    if (!result.ok()) {
        // The old file is intact and the document stays modified.
        prompter_->applicationError(this, result.error);
        return false;
    }
    model_->mergeNewTexts(options_.initNewField);
    FFileName = path;
    setCaption();
    FModified = false;
    EditUndoAll->setEnabled(false);
    // There is nothing unsaved left to save.
    FileSave->setEnabled(false);
    // Shows the current node again so its memos reflect the merged texts.
    TreeView1Change(shownNode_);
    repaintTree();
    return true;
}

// Returns true when the caller may discard the document.
bool TMainForm::QuerySaveChanges()
{
    // Committed first, so typing still in the memo counts toward FModified.
    CommitItemEdit();
    // A document with at most one node is never asked about, modified or not.
    if (!FModified || model_->document().nodeCount() <= 1)
        return true;
    const QString question = FFileName.isEmpty()
                                 ? QStringLiteral("Save changes ?")
                                 : QStringLiteral("Save changes to %1?").arg(QFileInfo(FFileName).fileName());
    switch (prompter_->message(this, Prompter::Kind::Warning, question, Prompter::Buttons::YesNoCancel)) {
    case Prompter::Answer::Yes:
        // If Save As is cancelled or the write fails, FModified stays true, the function returns
        // false and the caller stops.
        FileSaveExecute();
        break;
    case Prompter::Answer::No:
        FModified = false;
        break;
    // Cancel, or closing the box, keeps the document.
    default:
        return false;
    }
    return !FModified;
}

void TMainForm::DnDForm1DnDStart(int count)
{
    // The count is kept for DnDItem, which is called per dropped file. It opens a file only when
    // exactly one was dropped: with three files the error is shown and none opens.
    if (count > 1) {
        prompter_->message(this, Prompter::Kind::Error,
                           QStringLiteral("Only one file at a time can be edited."),
                           Prompter::Buttons::Cancel);
    }
    FDropCount = count;
}

void TMainForm::DnDForm1DnDItem(const QString &path)
{
    if (FDropCount == 1)
        OpenCustomFile(path);
}

// Writes the document as a cut file without changing FFileName or FModified. The memo is committed
// first so its text is included.
void TMainForm::ToolsWriteDiskExecute()
{
    CommitItemEdit();
    const QString path = prompter_->saveFileName(
        this, {QStringLiteral("Write file to disk"), cutFileDialogDir_,
               {QStringLiteral("DMPL cutfiles (*.dmp)"), QStringLiteral("HPGL cutfiles (*.hgl)"),
                QStringLiteral("General cutfiles (*.plt)"),
                QStringLiteral("All cutfiles (*.dmp *.hgl *.plt)"), QStringLiteral("All files (*)")},
               QStringLiteral("dmp")});
    if (path.isEmpty())
        return;
    cutFileDialogDir_ = FolderOf(path);
    const FileResult result = writeCutFile(model_->document(), path);
    if (!result.ok()) {
        prompter_->message(this, Prompter::Kind::Error,
                           QStringLiteral("There was an error writing data to the disk.\n\n") + result.error,
                           Prompter::Buttons::Cancel);
    }
}
