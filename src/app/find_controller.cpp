#include "find_controller.h"

#include <cstdint>
#include <limits>

#include <QAction>
#include <QFileInfo>

#include "command.h"
#include "document/file_io.h"
#include "document/text_problem.h"
#include "editing/document_model.h"
#include "editing/find.h"
#include "editing/find_dialog.h"
#include "editing/translate.h"
#include "file_controller.h"
#include "item_cursor.h"
#include "prompter.h"
#include "session/document_session.h"
#include "too_long_texts.h"
#include "status_line.h"

FindController::FindController(DocumentSession &session, ItemCursor &cursor, Prompter &prompter, StatusLine &status,
                               const DialogFolders &folders, QWidget *window, QObject *parent)
    : QObject(parent)
    , session_(session)
    , cursor_(cursor)
    , prompter_(prompter)
    , status_(status)
    , folders_(folders)
    , window_(window)
{
    findAction_ = makeAction(this, "EditFind", tr("&Find..."), tr("Find"),
                             QKeySequence(Qt::CTRL | Qt::Key_F), QStringLiteral("find"));
    translateAction_ = makeAction(this, "ToolsTranslate", tr("&Translate From..."),
                                  tr("Translate|Translate from another custom language file"), {},
                                  QStringLiteral("translate"));
    connect(findAction_, &QAction::triggered, this, &FindController::find);
    connect(translateAction_, &QAction::triggered, this, &FindController::translate);
    connect(&session_, &DocumentSession::busyChanged, this, &FindController::updateActions);
    connect(&session_, &DocumentSession::documentReplaced, this, &FindController::updateActions);
    updateActions();
}

void FindController::updateActions()
{
    const bool ready = !session_.isBusy();
    for (QAction *action : {findAction_, translateAction_})
        action->setEnabled(ready && session_.document().hasContent());
    // The dialog searches the document: not while the cutter has it.
    if (findDialog_)
        findDialog_->setEnabled(ready);
}

void FindController::find()
{
    if (!findDialog_) {
        findDialog_ = new FindDialog(window_);
        connect(findDialog_, &FindDialog::findNext, this, &FindController::findNext);
    }
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}

void FindController::reportNotFound()
{
    prompter_.message(window_, Prompter::Kind::Information,
                      tr("No item contains \"%1\".").arg(findDialog_->findText()), Prompter::Buttons::Ok);
}

void FindController::findNext()
{
    if (refusedWhileBusy(session_, status_))
        return;
    const Document &doc = session_.document();
    const int selected = cursor_.selectedNode();
    if (selected >= 0 && findDialog_->startFromSelection)
        findIndex_ = selected;
    findDialog_->startFromSelection = false;
    const int count = doc.nodeCount();
    // The text in the display's characters; one the display lacks is in no menu text.
    const std::optional<std::string> pattern = session_.charset().fromUnicode(findDialog_->findText());
    if (!pattern) {
        reportNotFound();
        return;
    }
    const FindRequest request{*pattern, findDialog_->matchCase(), findDialog_->down(),
                              caseFoldingOf(session_.charset())};
    for (;;) {
        findIndex_ += request.down ? 1 : -1;
        if (request.down ? findIndex_ > count : findIndex_ < 0)
            findIndex_ = request.down ? 1 : count - 1;
        if (const auto hit = findFrom(doc, findIndex_, request)) {
            findIndex_ = hit->node;
            cursor_.selectNode(hit->node);
            if (hit->field == FoundIn::New)
                cursor_.editSelected();
            return;
        }
        findIndex_ = request.down ? count : 0;
        // Going round again is only worth asking about when there is something to find.
        if (!findFrom(doc, 1, FindRequest{request.pattern, request.matchCase, true, request.folding})) {
            reportNotFound();
            return;
        }
        const QString question =
            request.down
                ? tr("Tessaro has reached the end of the document. Do you want to continue searching at the "
                     "beginning ?")
                : tr("Tessaro has reached the end of the document. Do you want to continue searching at the end ?");
        if (prompter_.message(window_, Prompter::Kind::Confirmation, question, Prompter::Buttons::YesNo) !=
            Prompter::Answer::Yes)
            return;
    }
}

void FindController::translate()
{
    // The Open dialog, whose start folder the translation leaves where it was.
    const QString path = prompter_.openFileName(window_, customFileDialog(folders_.open));
    if (path.isEmpty())
        return;
    if (!translateFrom(path)) {
        // Where the source goes wrong, below the message, so that it can be mended.
        QString text = tr("There was an error while trying to translate the data.");
        const FileContents source = readWholeFile(path);
        if (const auto problem = findTextProblem(
                std::string_view(source.data.constData(), static_cast<std::size_t>(source.data.size()))))
            text += QStringLiteral("\n\n") + describeTextProblem(QFileInfo(path).fileName(), *problem);
        prompter_.message(window_, Prompter::Kind::Error, text, Prompter::Buttons::Cancel);
    }
}

bool FindController::translateFrom(const QString &path)
{
    const FileContents source = readWholeFile(path);
    if (!source.ok()) {
        prompter_.applicationError(window_, source.error);
        return true;  // reported already; the document is unchanged
    }
    // What is typed in the memo belongs to the document before texts are taken over.
    session_.commitPendingEdit();
    const auto taken = takeOverTranslations(
        session_.document(), std::string_view(source.data.constData(), static_cast<std::size_t>(source.data.size())));
    if (!taken)
        return false;
    // Taken-over texts are unsaved work like typed ones, and one step of the history.
    std::vector<TextChange> changes;
    changes.reserve(taken->texts.size());
    for (const TakenOver &each : taken->texts)
        changes.push_back({each.node, std::string(each.text)});
    //: the name of a step in Edit > Undo; %1 is the file translated from
    session_.changeTexts(tr("Translate From %1").arg(QFileInfo(path).fileName()), std::move(changes));
    if (taken->leftAloneCount > 0 || taken->tooLongCount > 0) {
        reportTranslationWithExceptions(*taken);
        return true;
    }
    QString found;
    if (taken->count == 0)
        found = tr("Could not find any string to translate.");
    else if (taken->count <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        found = tr("%n strings found and translated.", nullptr, static_cast<int>(taken->count));
    else  // every source item giving its text to every item: a count no plural form takes
        //: more than two thousand million texts taken over
        found = tr("%1 strings found and translated.").arg(taken->count);
    const QString result = tr("Translation finished.") + QStringLiteral("\n\n") + found;
    prompter_.message(window_, Prompter::Kind::Information, result, Prompter::Buttons::Ok);
    return true;
}

namespace {

// A count for a plural form; one beyond what such a form takes is said as the largest.
int pluralCount(std::uint64_t count)
{
    return static_cast<int>(std::min<std::uint64_t>(count, std::numeric_limits<int>::max()));
}

} // namespace

void FindController::reportTranslationWithExceptions(const Translation &taken)
{
    // What happened to every text the source offered, in counts that add up, and the items
    // that did not take theirs in the details.
    // Each count is a sentence of its own, on its own line: nothing is glued that a translator
    // could not order.
    QStringList parts;
    if (taken.count > 0)
        parts << tr("%n texts taken over.", nullptr, pluralCount(taken.count));
    if (taken.leftAloneCount > 0)
        parts << tr("%n texts left alone: not translated in the source.", nullptr, pluralCount(taken.leftAloneCount));
    if (taken.tooLongCount > 0)
        parts << tr("%n texts not taken: too long.", nullptr, pluralCount(taken.tooLongCount));
    const QString summary = parts.join(QLatin1Char('\n'));
    const Document &doc = session_.document();
    const DisplayCharset &charset = session_.charset();
    QStringList details;
    for (const TakenOver &each : taken.tooLong)
        details << tr("Not taken, too long: %1").arg(describeTooLong(doc, each.node, each.text.size(), charset));
    for (const int node : taken.leftAlone)
        details << tr("Left alone, not translated in the source: %1").arg(describeItem(doc, node, charset));
    prompter_.messageWithDetails(window_, Prompter::Kind::Information,
                                 tr("Translation finished.") + QStringLiteral("\n\n") + summary,
                                 details.join(QLatin1Char('\n')));
}
