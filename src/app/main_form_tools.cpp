// Find, Translate From, the kanji keyboard and the Options dialog.

#include <QAction>
#include <QTreeView>

#include "document/file_io.h"
#include "editing/document_model.h"
#include "editing/find.h"
#include "editing/find_dialog.h"
#include "editing/kanji_keyboard.h"
#include "editing/new_text_edit.h"
#include "editing/translate.h"
#include "main_form.h"
#include "ui/print_dialog.h"

void TMainForm::EditFindExecute()
{
    // The dialog is made and connected once; later calls only bring it to the front.
    if (!findDialog_) {
        findDialog_ = new FindDialog(this);
        connect(findDialog_, &FindDialog::findNext, this, &TMainForm::FindDialog1Find);
    }
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}

void TMainForm::FindDialog1Find()
{
    const Document &doc = model_->document();
    const int selected = selectedNode();
    // A tag of 1 restarts the search from the selected node. Resetting it to 0 makes the next Find
    // Next continue from FindIndex.
    if (selected >= 0 && findDialog_->tag == 1)
        FindIndex = selected;
    findDialog_->tag = 0;
    const int count = doc.nodeCount();
    const FindRequest request{textFromDisplay(findDialog_->findText()), findDialog_->matchCase(),
                              findDialog_->down()};
    for (;;) {
        // The index steps first, then wraps. Going down past count returns to 1, so node 0 is
        // skipped; with count 10, index 10 steps to 11 and wraps to 1. Going up below 0 wraps to
        // count-1.
        FindIndex += request.down ? 1 : -1;
        if (request.down ? FindIndex > count : FindIndex < 0)
            FindIndex = request.down ? 1 : count - 1;
        if (const auto hit = findFrom(doc, FindIndex, request)) {
            FindIndex = hit->node;
            selectNode(hit->node);
            // A match in the New text puts the keyboard there with that text selected.
            if (hit->field == FoundIn::New) {
                edtNew->setFocus();
                edtNew->selectAll();
            }
            return;
        }
        // With no match, the index is parked at the end so that the next step wraps to the other
        // end. Down parks at count, so count+1 wraps to 1. A text found nowhere asks again on
        // every round until the answer is No.
        FindIndex = request.down ? count : 0;
        const QString question =
            QStringLiteral("TSRE has reached the end of the document. Do you want to continue searching at the ") +
            (request.down ? QStringLiteral("beginning ?") : QStringLiteral("end ?"));
        if (prompter_->message(this, Prompter::Kind::Confirmation, question, Prompter::Buttons::YesNo) !=
            Prompter::Answer::Yes)
            return;
    }
}

void TMainForm::ToolsTranslateExecute()
{
    // The Open dialog, whose start folder the translation leaves where it was.
    const QString path = OpenDialog1Execute();
    if (path.isEmpty())
        return;
    // Read errors are reported inside TranslateFrom, which then returns true, so this message only
    // appears when the translation itself failed.
    if (!TranslateFrom(path)) {
        prompter_->message(this, Prompter::Kind::Error,
                           QStringLiteral("There was an error while trying to translate the data."),
                           Prompter::Buttons::Cancel);
    }
}

bool TMainForm::TranslateFrom(const QString &path)
{
    const FileContents source = readWholeFile(path);
    if (!source.ok()) {
        prompter_->applicationError(this, source.error);
        return true;  // reported already; the document is unchanged
    }
    // What is typed in the memo belongs to the document before texts are taken over.
    CommitItemEdit();
    const auto taken = takeOverTranslations(model_->document(), std::string_view(source.data.constData(),
                                                                      static_cast<std::size_t>(source.data.size())));
    // An empty optional means the translation failed; an empty list means nothing matched.
    if (!taken)
        return false;
    for (const TakenOver &each : *taken)
        model_->updateItem(each.node, [&](MenuItem &item) { item.setNewText(each.text); });
    if (!taken->empty()) {
        // Taken-over texts are unsaved work like typed ones, and the memos show them at once.
        FModified = true;
        EditUndoAll->setEnabled(true);
        FileSave->setEnabled(!FFileName.isEmpty());
        TreeView1Change(shownNode_);
        repaintTree();
    }
    const QString result = taken->empty()
                               ? QStringLiteral("Translation finished.\n\nCould not find any string to translate.")
                               : QStringLiteral("Translation finished.\n\n%1 strings found and translated.")
                                     .arg(taken->size());
    prompter_->message(this, Prompter::Kind::Information, result, Prompter::Buttons::Ok);
    return true;
}

void TMainForm::ViewKanjiExecute()
{
    if (!kanjiKeyboard_) {
        kanjiKeyboard_ = new KanjiKeyboard(*settings_, this);
        // Keys typed on the keyboard go into edtNew, and its next action runs cmdNextClick.
        // Closing it by hand unchecks the menu command, and its visibility always follows that
        // check.
        kanjiKeyboard_->setTarget(edtNew, [this] { cmdNextClick(); });
        connect(kanjiKeyboard_, &KanjiKeyboard::closedByUser, this, [this] { ViewKanji->setChecked(false); });
    }
    kanjiKeyboard_->setVisible(ViewKanji->isChecked());
}

void TMainForm::ConfigOptionsExecute()
{
    const auto changed = prompter_->editOptions(this, options_, ViewHints->isChecked());
    // An empty result means the dialog was cancelled. Otherwise the options are replaced whole and
    // the tree is repainted under them.
    if (!changed)
        return;
    options_ = *changed;
    repaintTree();
}

void TMainForm::FilePrintExecute()
{
    CommitItemEdit();  // what is typed in the memo is printed too
    // A false result is treated as a cancelled print dialog. Printing then runs in a modal
    // progress dialog.
    if (!showPrintDialog(printer_, this))
        return;
    PrintProgressDialog printing(model_->document(), printer_, this);
    printing.exec();
}

void TMainForm::FilePreviewExecute()
{
    // The memo is committed so that the preview shows what is typed there too.
    CommitItemEdit();
    showPrintPreview(model_->document(), printer_, this);
}

void TMainForm::FilePrintSetupExecute()
{
    showPrintSetup(printer_, this);
}

void TMainForm::FilePageSetupExecute()
{
    showPageSetup(printer_, this);
}
