#pragma once

#include <QObject>

class DocumentSession;
class ItemCursor;
class Prompter;
class QAction;
class QSettings;
class QWidget;
class StatusLine;
struct DialogFolders;

// The exchange with translators' tools: export to XLIFF or PO, import of their translations,
// and the comparison of this document with a custom menu file.
class ExchangeController final : public QObject {
    Q_OBJECT

public:
    ExchangeController(DocumentSession &session, ItemCursor &cursor, Prompter &prompter, StatusLine &status,
                       QSettings &settings, const DialogFolders &folders, QWidget *window,
                       QObject *parent = nullptr);

    QAction *exportXliffAction() const { return exportXliffAction_; }
    QAction *exportPoAction() const { return exportPoAction_; }
    QAction *importAction() const { return importAction_; }
    QAction *compareAction() const { return compareAction_; }

    void exportTexts(bool xliff);
    void importTexts();
    void compareWithFile();

private:
    void updateActions();

    DocumentSession &session_;
    ItemCursor &cursor_;
    Prompter &prompter_;
    StatusLine &status_;
    QSettings &settings_;
    const DialogFolders &folders_;
    QWidget *window_;
    QAction *exportXliffAction_ = nullptr;
    QAction *exportPoAction_ = nullptr;
    QAction *importAction_ = nullptr;
    QAction *compareAction_ = nullptr;
};
