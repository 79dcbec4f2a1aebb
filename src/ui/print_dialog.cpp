#include "print_dialog.h"

#include <algorithm>

#include <QAbstractPrintDialog>
#include <QCoreApplication>
#include <QBoxLayout>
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

PrintProgressDialog::PrintProgressDialog(const Document &document, QPrinter &printer, QWidget *parent)
    : QDialog(parent)
    , document_(document)
    , printer_(printer)
{
    setObjectName(QStringLiteral("PrintCustomDlg"));
    setWindowTitle(tr("Print"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    statusLabel_ = new QLabel(tr("Preparing the list ..."), this);
    statusLabel_->setObjectName(QStringLiteral("lblStatus"));
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("pbProgress"));
    progressBar_->setTextVisible(false);
    progressBar_->setRange(0, std::max(document_.nodeCount() - 1, 1));
    progressBar_->setValue(0);
    // Wide enough for the longest status line in the font in use, so that it never jumps.
    progressBar_->setMinimumWidth(
        fontMetrics().horizontalAdvance(tr("Printing page %1 of %2 ...").arg(9999).arg(9999)));

    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cmdCancel"));
    cancelButton_->setFocus();
    connect(cancelButton_, &QPushButton::clicked, this, &PrintProgressDialog::cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(statusLabel_);
    layout->addWidget(progressBar_);
    layout->addWidget(cancelButton_, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PrintProgressDialog::cancel()
{
    reject();
}

void PrintProgressDialog::reject()
{
    cancelled_ = true;
    if (!running_)
        QDialog::reject();
}

void PrintProgressDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (started_)
        return;
    started_ = true;
    // The work starts once the dialog is on screen and the event loop turns.
    QTimer::singleShot(0, this, &PrintProgressDialog::onActivated);
}

void PrintProgressDialog::onActivated()
{
    running_ = true;
    finish(assemble() && print() ? Accepted : Rejected);
}

bool PrintProgressDialog::stopRequested()
{
    // Pending events run every few hundredths of a second, so the dialog repaints and Cancel
    // can be pressed; the first step runs them at once.
    constexpr qint64 kEventsEveryMs = 40;
    if (!sinceEvents_.isValid() || sinceEvents_.hasExpired(kEventsEveryMs)) {
        QCoreApplication::processEvents();
        sinceEvents_.start();
    }
    return cancelled_;
}

bool PrintProgressDialog::assemble()
{
    return assemblePrintout(document_, printout_, [this](int node) {
        if (stopRequested())
            return true;
        progressBar_->setValue(node);
        return false;
    }, charset_);
}

bool PrintProgressDialog::print()
{
    ReportProgress progress;
    progress.layingOut = [this](int line, int lineCount) {
        // Laying out the pages is still preparing, to the user: the bar starts again.
        if (line == 0)
            progressBar_->setRange(0, std::max(lineCount, 1));
        progressBar_->setValue(line);
    };
    progress.painting = [this](int page, int pageCount) {
        statusLabel_->setText(tr("Printing page %1 of %2 ...").arg(page).arg(pageCount));
        progressBar_->setRange(0, pageCount);
        progressBar_->setValue(page - 1);
    };
    progress.stopRequested = [this] { return stopRequested(); };
    const bool printed = printReport(printout_, printer_, progress);
    if (!printed && !cancelled_)
        QMessageBox::critical(this, tr("Error"), tr("The printer could not start printing."),
                              QMessageBox::Cancel);
    return printed;
}

void PrintProgressDialog::finish(int result)
{
    // Still running: a close that done() may cause is not taken for a Cancel.
    done(result);
    running_ = false;
}

bool showPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

bool showPrintSetup(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(PrintProgressDialog::tr("Print Setup"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

bool showPageSetup(QPrinter &printer, QWidget *parent)
{
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void showPrintPreview(const Document &document, QPrinter &printer, QWidget *parent, const DisplayCharset &charset)
{
    setUpReportPrinter(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    // The pages are made for the preview, and again for the printer when printed from there,
    // under the same progress as Print's; Cancel there closes the preview.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter *target) {
        PrintProgressDialog painting(document, *target, &preview);
        painting.setCharset(charset);
        if (painting.exec() != QDialog::Accepted && painting.cancelled())
            QTimer::singleShot(0, &preview, &QDialog::reject);
    });
    preview.exec();
}
