#include "document_session.h"

#include <QFileInfo>
#include <QUndoCommand>

#include "app/prompter.h"
#include "document/custom_menu_file.h"
#include "editing/document_model.h"

DocumentSession::DocumentSession(Prompter &prompter, QWidget *dialogParent, const ProgramOptions &options,
                                 QObject *parent)
    : QObject(parent)
    , prompter_(prompter)
    , dialogParent_(dialogParent)
    , model_(new DocumentModel(this))
    , loadedInitNew_(options.initNewField)
    , options_(options)
{
    loadCharset();
    // The modified flag follows the history: a step away from the saved state is a change,
    // undoing back to it is none.
    connect(&history_, &QUndoStack::cleanChanged, this, [this](bool clean) { setModified(!clean); });
}

// A change of typed texts. What an item sends is what a step restores: a save in between
// makes the typed texts custom texts, so where an item's custom text is no longer the one the
// step saw, the text to send is put back as a typed text.
class TextsStep final : public QUndoCommand {
public:
    struct Entry {
        int node = 0;
        std::string before;
        std::string after;
        std::string custom;  // the item's custom text when the step was made
    };

    TextsStep(DocumentSession &session, const QString &name, std::vector<Entry> entries, bool wholeDocument)
        : QUndoCommand(name)
        , session_(session)
        , entries_(std::move(entries))
        , wholeDocument_(wholeDocument)
    {
    }

    void redo() override { put(&Entry::after); }
    void undo() override { put(&Entry::before); }

private:
    void put(std::string Entry::*which)
    {
        const Document &document = session_.document();
        std::vector<TextChange> texts;
        texts.reserve(entries_.size());
        for (const Entry &entry : entries_) {
            if (DocumentModel::levelOf(document, entry.node) != 2)
                continue;
            const MenuItem *item = document.itemAt(entry.node);
            const std::string &typed = entry.*which;
            if (item->customText() == entry.custom)
                texts.push_back({entry.node, typed});
            else
                texts.push_back({entry.node, typed.empty() ? entry.custom : typed});
        }
        session_.putTexts(texts, wholeDocument_);
    }

    DocumentSession &session_;
    std::vector<Entry> entries_;
    bool wholeDocument_;
};

// Another version of the whole document, kept whole on both sides of the step.
class DocumentStep final : public QUndoCommand {
public:
    DocumentStep(DocumentSession &session, const QString &name, Document before, Document after)
        : QUndoCommand(name)
        , session_(session)
        , before_(std::move(before))
        , after_(std::move(after))
    {
    }

    void redo() override { session_.putDocument(after_); }
    void undo() override { session_.putDocument(before_); }

private:
    DocumentSession &session_;
    Document before_;
    Document after_;
};

const Document &DocumentSession::document() const
{
    return model_->document();
}

void DocumentSession::setFileName(const QString &path)
{
    fileName_ = path;
    Q_EMIT fileNameChanged(path);
}

void DocumentSession::setModified(bool modified)
{
    if (modified == modified_)
        return;
    modified_ = modified;
    Q_EMIT modifiedChanged(modified);
}

void DocumentSession::setBusy(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    Q_EMIT busyChanged(busy);
}

void DocumentSession::setOptions(const ProgramOptions &options)
{
    const bool otherCharset = options.displayCharacters != options_.displayCharacters;
    options_ = options;
    if (otherCharset)
        loadCharset();
    Q_EMIT optionsChanged();
}

const DisplayCharset &DocumentSession::charset() const
{
    return model_->charset();
}

void DocumentSession::loadCharset()
{
    DisplayCharset::Loaded loaded = DisplayCharset::fromSetting(options_.displayCharacters);
    charsetError_ = loaded.charset ? QString() : loaded.error;
    const DisplayCharset charset = loaded.charset ? std::move(*loaded.charset) : DisplayCharset::western();
    if (!(charset == model_->charset())) {
        model_->setCharset(charset);
        Q_EMIT charsetChanged();
    }
    if (!charsetError_.isEmpty())
        Q_EMIT charsetNotLoaded(charsetError_);
}

void DocumentSession::replaceDocument(Document document)
{
    putDocument(std::move(document));
    history_.clear();
    setModified(false);
}

void DocumentSession::putDocument(Document document)
{
    // What is typed belongs to the document that goes; nothing of it is committed any more.
    Q_EMIT aboutToReplaceDocument();
    model_->setDocument(std::move(document));
    Q_EMIT documentReplaced();
}

bool DocumentSession::changeTexts(const QString &name, std::vector<TextChange> changes)
{
    return pushTexts(name, std::move(changes), false);
}

bool DocumentSession::changeAllTexts(const QString &name, std::vector<TextChange> changes)
{
    return pushTexts(name, std::move(changes), true);
}

bool DocumentSession::pushTexts(const QString &name, std::vector<TextChange> changes, bool wholeDocument)
{
    std::vector<TextsStep::Entry> entries;
    entries.reserve(changes.size());
    for (TextChange &change : changes) {
        if (model_->levelOf(change.node) != 2)
            continue;
        const MenuItem *item = document().itemAt(change.node);
        if (item->newText() == change.text)
            continue;
        entries.push_back({change.node, std::string(item->newText()), std::move(change.text),
                           std::string(item->customText())});
    }
    if (entries.empty())
        return false;
    history_.push(new TextsStep(*this, name, std::move(entries), wholeDocument));
    return true;
}

void DocumentSession::replaceDocumentAsStep(const QString &name, Document document)
{
    history_.push(new DocumentStep(*this, name, model_->document(), std::move(document)));
}

void DocumentSession::putTexts(const std::vector<TextChange> &texts, bool wholeDocument)
{
    QList<int> nodes;
    nodes.reserve(static_cast<qsizetype>(texts.size()));
    for (const TextChange &text : texts)
        nodes << text.node;
    std::vector<std::pair<int, std::string_view>> typed;
    typed.reserve(texts.size());
    for (const TextChange &text : texts)
        typed.emplace_back(text.node, text.text);
    model_->setNewTexts(typed, wholeDocument);
    Q_EMIT textsChanged(nodes);
}

bool DocumentSession::reloadText(const QString &name, const QByteArray &languageText)
{
    BuildResult built = buildDocument(
        std::string_view(languageText.constData(), static_cast<std::size_t>(languageText.size())),
        options_.initNewField);
    if (!built.document)
        return false;
    loadedInitNew_ = options_.initNewField;
    replaceDocumentAsStep(name, std::move(*built.document));
    markSaved();
    return true;
}

void DocumentSession::markSaved()
{
    history_.setClean();
    setModified(false);
}

bool DocumentSession::loadText(const QByteArray &languageText)
{
    BuildResult built = buildDocument(
        std::string_view(languageText.constData(), static_cast<std::size_t>(languageText.size())),
        options_.initNewField);
    if (!built.document)
        return false;
    // The typed texts of this document started as the option said at this load.
    loadedInitNew_ = options_.initNewField;
    replaceDocument(std::move(*built.document));
    return true;
}

void DocumentSession::setPendingEdit(std::function<void()> commit, std::function<bool()> isPending)
{
    commitPendingEdit_ = std::move(commit);
    isPendingEdit_ = std::move(isPending);
}

void DocumentSession::commitPendingEdit()
{
    if (commitPendingEdit_)
        commitPendingEdit_();
}

bool DocumentSession::hasPendingEdit() const
{
    return isPendingEdit_ && isPendingEdit_();
}

bool DocumentSession::hasWorkToSave() const
{
    const bool untitled = fileName_.isEmpty() && document().hasContent();
    return modified_ || hasPendingEdit() || untitled;
}

bool DocumentSession::querySaveChanges()
{
    commitPendingEdit();
    if (!modified_ || document().nodeCount() <= 1)
        return true;
    const QString question = fileName_.isEmpty() ? tr("Save changes ?")
                                                 : tr("Save changes to %1?").arg(QFileInfo(fileName_).fileName());
    switch (prompter_.message(dialogParent_, Prompter::Kind::Warning, question, Prompter::Buttons::YesNoCancel)) {
    case Prompter::Answer::Yes:
        if (save_)
            save_();
        return !modified_;  // a cancelled or failed save keeps the document
    case Prompter::Answer::No:
        // The changes may go, but they are still there until another document really takes
        // their place: a read or an open that fails leaves them unsaved and Save offered.
        return true;
    default:
        return false;
    }
}
