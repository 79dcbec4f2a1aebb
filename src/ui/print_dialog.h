#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include "document/display_charset.h"
#include "print_list.h"

class Document;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class QWidget;

// The Print command's small modal dialog: once shown, it assembles the item list of the
// document, lays out its pages and prints them on the printer, showing how far it has come.
// Cancel stops it at any point until the last page is done: nothing is printed then, and a
// PDF file begun is removed. Its result is Accepted when the report was printed, and Rejected
// when the user cancelled (without a message) or the printer failed (with one).
class PrintProgressDialog final : public QDialog {
    Q_OBJECT

public:
    // `document` and `printer` must outlive the dialog.
    PrintProgressDialog(const Document &document, QPrinter &printer, QWidget *parent = nullptr);

    // The characters the texts are printed in (Western until told).
    void setCharset(const DisplayCharset &charset) { charset_ = charset; }

    bool cancelled() const { return cancelled_; }
    // The assembled list, as it went to the printer; empty when cancelled while assembling.
    const Printout &printout() const { return printout_; }

public Q_SLOTS:
    void cancel();
    // Esc and closing the window press Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onActivated();
    bool assemble();
    bool print();
    // Lets the window repaint and take Cancel now and then; true when the user cancelled.
    bool stopRequested();
    void finish(int result);

    const Document &document_;
    QPrinter &printer_;
    DisplayCharset charset_;
    Printout printout_;
    QElapsedTimer sinceEvents_;
    QLabel *statusLabel_ = nullptr;
    QProgressBar *progressBar_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    bool cancelled_ = false;
    bool started_ = false;  // the list is assembled and printed once per dialog
    bool running_ = false;  // while it runs, Cancel only sets cancelled_
};

// File > Print's own dialog: the system print dialog on `printer`, offering neither page range
// nor selection. True when the user chose to print.
bool showPrintDialog(QPrinter &printer, QWidget *parent);

// File > Print Setup: the system printer dialog on `printer`, the window's printer, on which
// the report then prints. True on OK.
bool showPrintSetup(QPrinter &printer, QWidget *parent);

// File > Page Setup: the system page setup dialog on `printer`. The report keeps its own A4
// portrait layout whatever is chosen. True on OK.
bool showPageSetup(QPrinter &printer, QWidget *parent);

// File > Print Preview: the report of `document` in a print preview window; printing from
// there prints on `printer`.
void showPrintPreview(const Document &document, QPrinter &printer, QWidget *parent,
                      const DisplayCharset &charset = DisplayCharset::western());
