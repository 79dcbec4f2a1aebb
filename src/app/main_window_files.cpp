// New, Open, Save, Save As, the cut file, dropped files and the save question.

#include <QAction>
#include <QFileInfo>
#include <QTreeView>

#include "document/custom_menu_file.h"
#include "document/cut_file.h"
#include "editing/document_model.h"
#include "editing/new_text_edit.h"
#include "document/text_problem.h"
#include "main_window.h"

namespace {

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace

void MainWindow::setCaption()
{
    setWindowTitle(fileName_.isEmpty()
                       ? QStringLiteral("Tessaro")
                       : QFileInfo(fileName_).fileName() + QStringLiteral(" - Tessaro"));
}

void MainWindow::replaceDocument(Document document)
{
    // The memo belongs to the document that goes; nothing of it is committed any more.
    shownNode_ = -1;
    model_->setDocument(std::move(document));
    if (model_->document().hasRoot()) {
        const QModelIndex root = model_->indexOfNode(0);
        tree_->expand(root);
        tree_->setCurrentIndex(root);
    } else {
        showNode(-1);
    }
}

bool MainWindow::buildItemTree(const QByteArray &languageText)
{
    BuildResult built = buildDocument(
        std::string_view(languageText.constData(), static_cast<std::size_t>(languageText.size())),
        options_.initNewField);
    if (!built.document)
        return false;
    replaceDocument(std::move(*built.document));
    modified_ = false;
    undoAllAction_->setEnabled(false);
    return true;
}

void MainWindow::showInvalidData(const QString &source, const QByteArray &languageText)
{
    replaceDocument(Document());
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
    modified_ = false;
    undoAllAction_->setEnabled(false);
    fileName_.clear();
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
    openDialogDir_ = folderOf(path);
    openCustomFile(path);
}

bool MainWindow::openCustomFile(const QString &path)
{
    if (!querySaveChanges())
        return false;
    const FileContents contents = readWholeFile(path);
    if (!contents.ok()) {
        // The open document stays as it was.
        prompter_->applicationError(this, contents.error);
        return false;
    }
    fileName_ = path;
    if (!buildItemTree(contents.data)) {
        showInvalidData(QFileInfo(path).fileName(), contents.data);
        fileName_.clear();
        setCaption();
        enterReadyState();
        return false;
    }
    // The typed texts of this document started as the option said at this load.
    loadedInitNew_ = options_.initNewField;
    enterReadyState();
    setCaption();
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

bool MainWindow::saveTo(const QString &path)
{
    // What is typed in the memo is saved too, not only what was committed before.
    commitItemEdit();
    const FileResult result = writeCustomFile(model_->document(), path, options_.createBackup, InPlace::Allow);
    if (!result.ok()) {
        // The old file is intact and the document stays modified.
        prompter_->applicationError(this, result.error);
        return false;
    }
    model_->mergeNewTexts(options_.initNewField);
    fileName_ = path;
    setCaption();
    modified_ = false;
    undoAllAction_->setEnabled(false);
    saveAction_->setEnabled(false);
    showNode(shownNode_);
    repaintTree();
    noteRecentFile(path);
    return true;
}

bool MainWindow::querySaveChanges()
{
    commitItemEdit();
    if (!modified_ || model_->document().nodeCount() <= 1)
        return true;
    const QString question = fileName_.isEmpty()
                                 ? QStringLiteral("Save changes ?")
                                 : QStringLiteral("Save changes to %1?").arg(QFileInfo(fileName_).fileName());
    switch (prompter_->message(this, Prompter::Kind::Warning, question, Prompter::Buttons::YesNoCancel)) {
    case Prompter::Answer::Yes:
        save();
        break;
    case Prompter::Answer::No:
        modified_ = false;
        break;
    default:
        return false;
    }
    return !modified_;
}

void MainWindow::onDropStarted(int count)
{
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
    const FileResult result = writeCutFile(model_->document(), path, InPlace::Allow);
    if (!result.ok()) {
        prompter_->message(this, Prompter::Kind::Error,
                           QStringLiteral("There was an error writing data to the disk.\n\n") + result.error,
                           Prompter::Buttons::Cancel);
    }
}
