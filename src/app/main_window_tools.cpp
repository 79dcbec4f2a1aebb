// Find, Translate From, the kanji keyboard and the Options dialog.

#include <QAction>
#include <QFileInfo>
#include <QTreeView>

#include "document/file_io.h"
#include "document/text_problem.h"
#include "editing/document_model.h"
#include "editing/find.h"
#include "editing/find_dialog.h"
#include "editing/kanji_keyboard.h"
#include "editing/new_text_edit.h"
#include "editing/translate.h"
#include "link/cutter_link.h"
#include "main_window.h"
#include "ui/print_dialog.h"

// The dialog is made on the first call and kept, so later calls only bring it back to the front
// with the last search still in its fields; its Find Next button is connected once, here.
void MainWindow::find()
{
    if (!findDialog_) {
        findDialog_ = new FindDialog(this);
        connect(findDialog_, &FindDialog::findNext, this, &MainWindow::findNext);
    }
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}

// findIndex_ holds the node of the last hit between presses, and each pass steps one node before
// searching, so the search starts after the previous hit rather than on it. Example: last hit at
// node 5 going down, so findFrom starts at 6.
void MainWindow::findNext()
{
    if (refusedWhileBusy())
        return;
    const Document &doc = model_->document();
    const int selected = selectedNode();
    // The dialog's start-from-selection flag is used once and then cleared, so later presses
    // continue from the last hit even if the selection moved.
    if (selected >= 0 && findDialog_->startFromSelection)
        findIndex_ = selected;
    findDialog_->startFromSelection = false;
    const int count = doc.nodeCount();
    const FindRequest request{textFromDisplay(findDialog_->findText()), findDialog_->matchCase(),
                              findDialog_->down()};
    for (;;) {
        findIndex_ += request.down ? 1 : -1;
        // Going down, stepping past count wraps to node 1; going up, stepping below 0 wraps to
        // count - 1.
        if (request.down ? findIndex_ > count : findIndex_ < 0)
            findIndex_ = request.down ? 1 : count - 1;
        if (const auto hit = findFrom(doc, findIndex_, request)) {
            findIndex_ = hit->node;
            selectNode(hit->node);
            if (hit->field == FoundIn::New) {
                newTextEdit_->setFocus();
                newTextEdit_->selectAll();
            }
            return;
        }
        // On no hit, the index is parked at the end in the search direction. The next pass then
        // wraps it: count + 1 becomes 1 going down, and -1 becomes count - 1 going up.
        findIndex_ = request.down ? count : 0;
        // Going round again is only worth asking about when there is something to find.
        if (!findFrom(doc, 1, FindRequest{request.pattern, request.matchCase, true})) {
            prompter_->message(this, Prompter::Kind::Information,
                               QStringLiteral("No item contains \"%1\".").arg(findDialog_->findText()),
                               Prompter::Buttons::Ok);
            return;
        }
        const QString question =
            QStringLiteral("Tessaro has reached the end of the document. Do you want to continue searching at the ") +
            (request.down ? QStringLiteral("beginning ?") : QStringLiteral("end ?"));
        // Yes goes round the loop again from the wrapped index; any other answer ends the search.
        if (prompter_->message(this, Prompter::Kind::Confirmation, question, Prompter::Buttons::YesNo) !=
            Prompter::Answer::Yes)
            return;
    }
}

void MainWindow::translate()
{
    // The Open dialog, whose start folder the translation leaves where it was.
    const QString path = askForCustomFile();
    if (path.isEmpty())
        return;
    // translateFrom returns false only when takeOverTranslations fails. An unreadable file was
    // already reported inside it and returns true, so it gets no second message here.
    if (!translateFrom(path)) {
        // Where the source goes wrong, below the message, so that it can be mended.
        QString text = QStringLiteral("There was an error while trying to translate the data.");
        // The file is read a second time to find and describe the first text problem, with the
        // file's name.
        const FileContents source = readWholeFile(path);
        if (const auto problem = findTextProblem(
                std::string_view(source.data.constData(), static_cast<std::size_t>(source.data.size()))))
            text += QStringLiteral("\n\n") + describeTextProblem(QFileInfo(path).fileName(), *problem);
        prompter_->message(this, Prompter::Kind::Error, text, Prompter::Buttons::Cancel);
    }
}

bool MainWindow::translateFrom(const QString &path)
{
    const FileContents source = readWholeFile(path);
    if (!source.ok()) {
        prompter_->applicationError(this, source.error);
        return true;  // reported already; the document is unchanged
    }
    // What is typed in the memo belongs to the document before texts are taken over.
    commitItemEdit();
    const auto taken = takeOverTranslations(model_->document(), std::string_view(source.data.constData(),
                                                                      static_cast<std::size_t>(source.data.size())));
    if (!taken)
        return false;
    // Each taken text goes in through the model's updateItem, one node at a time.
    for (const TakenOver &each : taken->texts)
        model_->updateItem(each.node, [&](MenuItem &item) { item.setNewText(each.text); });
    // When nothing was taken over, the document is not marked modified and the view is left alone.
    if (taken->count > 0) {
        // Taken-over texts are unsaved work like typed ones, and the memos show them at once.
        setModified(true);
        showNode(shownNode_);
        repaintTree();
    }
    const QString result = taken->count == 0
                               ? QStringLiteral("Translation finished.\n\nCould not find any string to translate.")
                               : QStringLiteral("Translation finished.\n\n%1 strings found and translated.")
                                     .arg(taken->count);
    prompter_->message(this, Prompter::Kind::Information, result, Prompter::Buttons::Ok);
    return true;
}

void MainWindow::toggleKanjiKeyboard()
{
    // The keyboard is made on the first toggle and docked at the bottom of rightArea_. It starts
    // disabled when made while busy, as enterBusyState would have left it.
    if (!kanjiKeyboard_) {
        kanjiKeyboard_ = new KanjiKeyboard(*settings_, rightArea_);
        rightArea_->addDockWidget(Qt::BottomDockWidgetArea, kanjiKeyboard_);
        kanjiKeyboard_->restorePlace();
        kanjiKeyboard_->setEnabled(!busy_);
        kanjiKeyboard_->setTarget(newTextEdit_, [this] { nextItem(); });
        // Closing the keyboard by hand unchecks the action, so the next toggle shows it again.
        connect(kanjiKeyboard_, &KanjiKeyboard::closedByUser, this, [this] { kanjiAction_->setChecked(false); });
    }
    kanjiKeyboard_->setVisible(kanjiAction_->isChecked());
}

void MainWindow::configureOptions()
{
    // An empty result means the dialog was cancelled and nothing changes.
    const auto changed = prompter_->editOptions(this, options_, hintsAction_->isChecked());
    if (!changed)
        return;
    options_ = *changed;
    // Of the link's settings, only verify-after-write is passed on here.
    link_->setVerifyAfterWrite(options_.verifyWrite);
    repaintTree();
}

void MainWindow::print()
{
    commitItemEdit();  // what is typed in the memo is printed too
    if (!showPrintDialog(printer_, this))
        return;
    // The print runs in a modal progress dialog.
    PrintProgressDialog printing(model_->document(), printer_, this);
    printing.exec();
}

void MainWindow::printPreview()
{
    commitItemEdit();
    showPrintPreview(model_->document(), printer_, this);
}

void MainWindow::printSetup()
{
    showPrintSetup(printer_, this);
}

void MainWindow::pageSetup()
{
    showPageSetup(printer_, this);
}
