/*
 * Declares the controller that owns the four printing actions and the one printer they share; the
 * constructor creates the actions, and the getters hand them to menus and toolbars.
 */
#pragma once

#include <QObject>
#include <QPrinter>

class DocumentSession;
class QAction;
class QWidget;

// Printing the document: Print, Print Preview, the printer's setup and the page's.
class PrintController final : public QObject {
    Q_OBJECT

public:
    PrintController(DocumentSession &session, QWidget *window, QObject *parent = nullptr);

    QAction *printAction() const { return printAction_; }
    QAction *previewAction() const { return previewAction_; }
    QAction *printSetupAction() const { return printSetupAction_; }
    QAction *pageSetupAction() const { return pageSetupAction_; }

    void print();
    void printPreview();
    void printSetup();
    void pageSetup();

private:
    void updateActions();

    // Held by reference, so the session must outlive this controller.
    DocumentSession &session_;
    QWidget *window_;
    // The one printer whose settings persist across every print, preview and setup.
    QPrinter printer_{QPrinter::HighResolution};
    QAction *printAction_ = nullptr;
    QAction *previewAction_ = nullptr;
    QAction *printSetupAction_ = nullptr;
    QAction *pageSetupAction_ = nullptr;
};
