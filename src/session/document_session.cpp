#include "document_session.h"

#include <QFileInfo>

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
}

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
    // What is typed belongs to the document that goes; nothing of it is committed any more.
    Q_EMIT aboutToReplaceDocument();
    model_->setDocument(std::move(document));
    setModified(false);
    Q_EMIT documentReplaced();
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
