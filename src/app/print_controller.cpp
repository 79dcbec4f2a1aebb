/*
 * Builds the four printing actions, connects each to its handler, and keeps them enabled according
 * to whether the session is busy and whether its document has content. All four handlers share the
 * one QPrinter member, so choices made in the print dialog, printer setup or page setup carry over
 * to later prints and previews while this controller lives. Print and preview first commit the
 * pending edit, so they read the document with that edit in it.
 */
#include "print_controller.h"

#include <QAction>

#include "command.h"
#include "editing/document_model.h"
#include "session/document_session.h"
#include "ui/print_dialog.h"

PrintController::PrintController(DocumentSession &session, QWidget *window, QObject *parent)
    : QObject(parent)
    , session_(session)
    , window_(window)
{
    printAction_ = makeAction(this, "FilePrint", tr("&Print"), tr("Print"),
                              QKeySequence(Qt::CTRL | Qt::Key_P), QStringLiteral("print"));
    // Print Preview gets neither a shortcut nor an icon name, unlike Print.
    previewAction_ = makeAction(this, "FilePreview", tr("Print Pre&view"),
                                tr("Print Preview|Show the printout before printing"));
    printSetupAction_ = makeAction(this, "FilePrintSetup", tr("P&rint Setup ..."),
                                   //: the tooltip of Print Setup, the printer's settings
                                   tr("Setup"), {}, QStringLiteral("print-setup"));
    pageSetupAction_ = makeAction(this, "FilePageSetup", tr("Page Set&up..."),
                                  tr("Page Setup"), {}, QStringLiteral("page-setup"));
    connect(printAction_, &QAction::triggered, this, &PrintController::print);
    connect(previewAction_, &QAction::triggered, this, &PrintController::printPreview);
    connect(printSetupAction_, &QAction::triggered, this, &PrintController::printSetup);
    connect(pageSetupAction_, &QAction::triggered, this, &PrintController::pageSetup);
    // Either signal can change one of the two inputs of updateActions; without these connections
    // the actions would keep the state they had at construction.
    connect(&session_, &DocumentSession::busyChanged, this, &PrintController::updateActions);
    connect(&session_, &DocumentSession::documentReplaced, this, &PrintController::updateActions);
    // Run once here so the actions start in the right state before any signal arrives.
    updateActions();
}

void PrintController::updateActions()
{
    // Setup needs only an idle session; print and preview also need content. For example, an idle
    // session with an empty document enables only the two setup actions.
    const bool ready = !session_.isBusy();
    const bool hasDocument = session_.document().hasContent();
    printSetupAction_->setEnabled(ready);
    pageSetupAction_->setEnabled(ready);
    printAction_->setEnabled(ready && hasDocument);
    previewAction_->setEnabled(ready && hasDocument);
}

void PrintController::print()
{
    session_.commitPendingEdit();  // what is typed in the memo is printed too
    // A cancelled dialog returns false and nothing is printed.
    if (!showPrintDialog(printer_, window_))
        return;
    // The print runs modally inside exec; the charset must be set before exec starts it.
    PrintProgressDialog printing(session_.document(), printer_, window_);
    printing.setCharset(session_.charset());
    printing.exec();
}

void PrintController::printPreview()
{
    session_.commitPendingEdit();
    // Uses the same printer_, so the page and printer setup chosen earlier apply to the preview.
    showPrintPreview(session_.document(), printer_, window_, session_.charset());
}

void PrintController::printSetup()
{
    showPrintSetup(printer_, window_);
}

void PrintController::pageSetup()
{
    showPageSetup(printer_, window_);
}
