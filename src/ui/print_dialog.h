#pragma once

#include <QDialog>
#include <QTextDocument>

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
class TPrintCustomDlg final : public QDialog {
    Q_OBJECT

public:
    // `document` and `printer` must outlive the dialog.
    TPrintCustomDlg(const Document &document, QPrinter &printer, QWidget *parent = nullptr);

    bool cancelled() const { return FCancelled; }
    // The assembled list, as it went to the printer.
    const QTextDocument &printout() const { return re; }

public Q_SLOTS:
    void cmdCancelClick();
    // Esc and closing the window press Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormActivate();
    bool assemble();
    bool print();
    void finish(int result);

    const Document &document_;
    QPrinter &printer_;
    QTextDocument re;
    QLabel *lblStatus = nullptr;
    QProgressBar *pbProgress = nullptr;
    QPushButton *cmdCancel = nullptr;
    bool FCancelled = false;
    bool started_ = false;  // the list is assembled and printed once per dialog
    bool running_ = false;  // while it runs, Cancel only sets FCancelled
};

// File > Print's own dialog: the system print dialog on `printer`, offering neither page range
// nor selection. True when the user chose to print.
bool ShowPrintDialog(QPrinter &printer, QWidget *parent);

// File > Print Setup: the system printer dialog on `printer`, the window's printer, on which
// the report then prints. True on OK.
bool ShowPrintSetup(QPrinter &printer, QWidget *parent);

// File > Page Setup: the system page setup dialog on `printer`. The report keeps its own A4
// portrait layout whatever is chosen. True on OK.
bool ShowPageSetup(QPrinter &printer, QWidget *parent);

// File > Print Preview: the report of `document` in a print preview window; printing from
// there prints on `printer`.
void ShowPrintPreview(const Document &document, QPrinter &printer, QWidget *parent);
