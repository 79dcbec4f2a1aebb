#pragma once

#include <QObject>
#include <QPointer>

class DocumentSession;
class FindDialog;
class ItemCursor;
class Prompter;
class QAction;
class QWidget;
class StatusLine;
struct DialogFolders;
struct Translation;

// Find and Translate From: looking for a text among the items, and taking the translations of
// another custom menu file over.
class FindController final : public QObject {
    Q_OBJECT

public:
    FindController(DocumentSession &session, ItemCursor &cursor, Prompter &prompter, StatusLine &status,
                   const DialogFolders &folders, QWidget *window, QObject *parent = nullptr);

    QAction *findAction() const { return findAction_; }
    QAction *translateAction() const { return translateAction_; }

    void find();
    void findNext();
    void translate();
    // Takes translations over from another custom menu file; false when it does not parse.
    bool translateFrom(const QString &path);

private:
    void updateActions();
    void reportNotFound();
    // The message of a translation that left texts of the source alone or did not take them.
    void reportTranslationWithExceptions(const Translation &taken);

    DocumentSession &session_;
    ItemCursor &cursor_;
    Prompter &prompter_;
    StatusLine &status_;
    const DialogFolders &folders_;
    QWidget *window_;
    QPointer<FindDialog> findDialog_;
    int findIndex_ = 0;  // where the last search stopped
    QAction *findAction_ = nullptr;
    QAction *translateAction_ = nullptr;
};
