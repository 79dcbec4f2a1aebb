#include "print_dialog.h"

#include <algorithm>

#include <QAbstractPrintDialog>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "document/document.h"
#include "print_list.h"
#include "print_report.h"

TPrintCustomDlg::TPrintCustomDlg(const Document &document, QPrinter &printer, QWidget *parent)
    : QDialog(parent)
    , document_(document)
    , printer_(printer)
{
    setObjectName(QStringLiteral("PrintCustomDlg"));
    setWindowTitle(QStringLiteral("Print"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setFixedSize(238, 124);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);
    re.setObjectName(QStringLiteral("re"));

    lblStatus = new QLabel(QStringLiteral("Preparing the list ..."), this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(8, 6, 222, 16);
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setGeometry(8, 24, 222, 16);
    pbProgress->setTextVisible(false);
    pbProgress->setRange(0, std::max(document_.nodeCount() - 1, 1));
    pbProgress->setValue(0);

    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(80, 48, 75, 25);
    cmdCancel->setFocus();
    connect(cmdCancel, &QPushButton::clicked, this, &TPrintCustomDlg::cmdCancelClick);

    move(528, 201);
}

void TPrintCustomDlg::cmdCancelClick()
{
    reject();
}

void TPrintCustomDlg::reject()
{
    FCancelled = true;
    if (!running_)
        QDialog::reject();
}

void TPrintCustomDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (started_)
        return;
    started_ = true;
    // The work starts once the dialog is on screen and the event loop turns.
    QTimer::singleShot(0, this, &TPrintCustomDlg::FormActivate);
}

void TPrintCustomDlg::FormActivate()
{
    running_ = true;
    if (!assemble()) {
        QCoreApplication::processEvents();
        finish(Rejected);
        return;
    }
    finish(print() ? Accepted : Rejected);
}

bool TPrintCustomDlg::assemble()
{
    // Pending events run before each node, so the dialog repaints and Cancel can be pressed.
    return AssemblePrintout(document_, re, [this](int node) {
        QCoreApplication::processEvents();
        if (FCancelled)
            return true;
        pbProgress->setValue(node);
        return false;
    });
}

bool TPrintCustomDlg::print()
{
    // From here on Cancel no longer stops anything: the list goes to the printer whole.
    cmdCancel->setEnabled(false);
    const bool printed = PrintReport(re, printer_, [this](int page, int pageCount) {
        lblStatus->setText(QStringLiteral("Printing page %1 of %2 ...").arg(page).arg(pageCount));
        pbProgress->setRange(0, pageCount);
        pbProgress->setValue(page - 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    if (!printed)
        QMessageBox::critical(this, QStringLiteral("Error"),
                              QStringLiteral("The printer could not start printing."),
                              QMessageBox::Cancel);
    return printed;
}

void TPrintCustomDlg::finish(int result)
{
    // Still running: a close that done() may cause is not taken for a Cancel.
    done(result);
    running_ = false;
}

bool ShowPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

bool ShowPrintSetup(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

bool ShowPageSetup(QPrinter &printer, QWidget *parent)
{
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void ShowPrintPreview(const Document &document, QPrinter &printer, QWidget *parent)
{
    QTextDocument printout;
    AssemblePrintout(document, printout);
    SetUpReportPrinter(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&printout](QPrinter *target) { PrintReport(printout, *target); });
    preview.exec();
}
