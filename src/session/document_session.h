#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QList>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include "app/app_settings.h"
#include "document/display_charset.h"
#include "document/document.h"

class DocumentModel;
class Prompter;
class QWidget;

// The typed text an item is to end with.
struct TextChange {
    int node = 0;
    std::string text;
};

// The open document and what the window's features share of it: its model, the file it came
// from, unsaved changes, Busy while the cutter has it, and the program options. Every feature
// reads and changes the document through the session and hears of changes by its signals.
class DocumentSession final : public QObject {
    Q_OBJECT

public:
    // `prompter` asks "Save changes?"; `dialogParent` (may be null) is the questions' window.
    DocumentSession(Prompter &prompter, QWidget *dialogParent, const ProgramOptions &options,
                    QObject *parent = nullptr);

    DocumentModel &model() { return *model_; }
    const DocumentModel &model() const { return *model_; }
    const Document &document() const;

    const QString &fileName() const { return fileName_; }
    void setFileName(const QString &path);

    bool isModified() const { return modified_; }
    // The one place the modified flag changes.
    void setModified(bool modified);

    // Busy while a link to the cutter is open: nothing may change the document then.
    bool isBusy() const { return busy_; }
    void setBusy(bool busy);

    const ProgramOptions &options() const { return options_; }
    void setOptions(const ProgramOptions &options);
    // Whether the typed texts of this document started as copies of the custom texts (the
    // option as it was when the document was loaded).
    bool loadedInitNew() const { return loadedInitNew_; }

    // The characters of the cutter's display, in which every text is shown and typed: the
    // table the option "Display characters" names. A table that cannot be read leaves Western
    // in use, and charsetError() says why until a table is read again.
    const DisplayCharset &charset() const;
    const QString &charsetError() const { return charsetError_; }
    // Reads the table the options name again (a table file may have changed since).
    void reloadCharset() { loadCharset(); }

    // Another document takes this one's place; it starts unmodified, with no history.
    void replaceDocument(Document document);

    // The document's history: every change of its texts or of the whole document is one named
    // step ("Edit "Pressure"", "Import de.po"). Undoing back to the saved state is not modified.
    QUndoStack &history() { return history_; }
    // Gives the items of `changes` their typed texts as one step named `name`; items that
    // already have the text given are left out, and where none is left no step is made. True
    // when a step was made.
    bool changeTexts(const QString &name, std::vector<TextChange> changes);
    // The same for a change meant for every item (Undo All): the views take it as one, and a
    // filter applies afresh, however few texts it really changed.
    bool changeAllTexts(const QString &name, std::vector<TextChange> changes);
    // Another version of the same file (a reload) as one step named `name`: undone, the
    // document as it was comes back.
    void replaceDocumentAsStep(const QString &name, Document document);
    // The document as it is now is the one in its file: the history's clean state.
    void markSaved();
    // Another version of the file this document came from, as one step named `name` after which
    // the document is the file's; false, with this one kept, when the text does not make one.
    bool reloadText(const QString &name, const QByteArray &languageText);
    // The document of a language text (a file, the cutter's answer); false, with this one kept,
    // when the text does not make one.
    bool loadText(const QByteArray &languageText);

    // What is typed for an item and not yet in the document: the editor hands over these two.
    void setPendingEdit(std::function<void()> commit, std::function<bool()> isPending);
    void commitPendingEdit();
    bool hasPendingEdit() const;
    // The editor says when what is typed changes, so that Save can follow it.
    void notePendingEditChanged() { Q_EMIT pendingEditChanged(); }
    // Save is offered for unsaved changes, typed or committed, and for a document without a file.
    bool hasWorkToSave() const;

    // "Save changes?" before unsaved work would go: true when it may go (saved, or No); the
    // save itself is the files' (`setSaveCommand`).
    bool querySaveChanges();
    void setSaveCommand(std::function<void()> save) { save_ = std::move(save); }

Q_SIGNALS:
    void aboutToReplaceDocument();
    void documentReplaced();
    void modifiedChanged(bool modified);
    void busyChanged(bool busy);
    void fileNameChanged(const QString &path);
    void optionsChanged();
    void pendingEditChanged();
    // The typed texts of these item nodes changed: by a step of the history, its undo or redo.
    void textsChanged(const QList<int> &nodes);
    // Another table shows the texts; not a byte of the document changed.
    void charsetChanged();
    // The table the options name could not be read (`reason`, "FILE:LINE: reason").
    void charsetNotLoaded(const QString &reason);

private:
    friend class TextsStep;
    friend class DocumentStep;
    void loadCharset();
    // Puts `texts` in place without making a step: the steps' own way in.
    void putTexts(const std::vector<TextChange> &texts, bool wholeDocument);
    bool pushTexts(const QString &name, std::vector<TextChange> changes, bool wholeDocument);
    void putDocument(Document document);

    Prompter &prompter_;
    QWidget *dialogParent_;
    DocumentModel *model_;
    QString fileName_;
    bool modified_ = false;
    bool busy_ = false;
    bool loadedInitNew_ = true;
    ProgramOptions options_;
    QString charsetError_;
    std::function<void()> commitPendingEdit_;
    std::function<bool()> isPendingEdit_;
    std::function<void()> save_;
    QUndoStack history_;
};
