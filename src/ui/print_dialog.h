#pragma once

#include <QDialog>
#include <QTextDocument>

#include "document/display_charset.h"

class Document;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class QWidget;

// The Print command's small modal dialog: once shown, it assembles the item list of the
// document, letting the user cancel while it does, and then prints the report on the printer.
// Its result is Accepted when the report was printed and Rejected when the user cancelled
// before the last node (nothing is printed then) or the printer could not start.
class PrintProgressDialog final : public QDialog {
    Q_OBJECT

public:
    // `document` and `printer` must outlive the dialog.
    PrintProgressDialog(const Document &document, QPrinter &printer, QWidget *parent = nullptr);

    // The characters the texts are printed in (Western until told).
    void setCharset(const DisplayCharset &charset) { charset_ = charset; }

    bool cancelled() const { return cancelled_; }
    // The assembled list, as it went to the printer.
    const QTextDocument &printout() const { return printout_; }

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
    void finish(int result);

    const Document &document_;
    QPrinter &printer_;
    DisplayCharset charset_;
    QTextDocument printout_;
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
