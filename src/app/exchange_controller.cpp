/*
 * Offers four window actions: export the open document's texts to a translator's XLIFF or PO file,
 * take a translator's file back into New text, and compare the document with another custom menu
 * file. All four are enabled only while the session is not busy and the document has content, and
 * each handler checks for busy again before it prompts. Each handler asks for a file through the
 * prompter, commits the memo's pending edit, and then works on the session's document with the
 * session's charset. Export composes the bytes and writes them, import turns a plan into one
 * undoable change, and comparison opens a dialog that lists the differences.
 */
#include "exchange_controller.h"

#include <optional>

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QSettings>

#include "command.h"
#include "document/file_io.h"
#include "document/po.h"
#include "document/text_import.h"
#include "document/text_problem.h"
#include "document/xliff.h"
#include "document_reports.h"
#include "editing/document_model.h"
#include "file_controller.h"
#include "item_cursor.h"
#include "prompter.h"
#include "session/document_session.h"
#include "status_line.h"
#include "ui/compare_dialog.h"

// Creates the actions and connects them. updateActions runs on busyChanged and documentReplaced so
// the enabled state follows the session, and it runs once at the end so the actions start in the
// right state before any signal arrives.
ExchangeController::ExchangeController(DocumentSession &session, ItemCursor &cursor, Prompter &prompter,
                                       StatusLine &status, QSettings &settings, const DialogFolders &folders,
                                       QWidget *window, QObject *parent)
    : QObject(parent)
    , session_(session)
    , cursor_(cursor)
    , prompter_(prompter)
    , status_(status)
    , settings_(settings)
    , folders_(folders)
    , window_(window)
{
    exportXliffAction_ = makeAction(this, "FileExportXliff", tr("&XLIFF..."),
                                    tr("Export XLIFF|Export the items for a translation tool as XLIFF"));
    exportPoAction_ = makeAction(this, "FileExportPo", tr("&PO..."),
                                 tr("Export PO|Export the items for a translation tool as a gettext PO file"));
    importAction_ = makeAction(this, "FileImport", tr("&Import..."),
                               tr("Import|Take the translations of an XLIFF or PO file into New text"));
    compareAction_ = makeAction(this, "ToolsCompare", tr("&Compare With File..."),
                                tr("Compare|Show what differs between this document and a file"));
    // Export XLIFF and Export PO share one handler, and the flag picks the format: true means
    // XLIFF.
    connect(exportXliffAction_, &QAction::triggered, this, [this] { exportTexts(true); });
    connect(exportPoAction_, &QAction::triggered, this, [this] { exportTexts(false); });
    connect(importAction_, &QAction::triggered, this, &ExchangeController::importTexts);
    connect(compareAction_, &QAction::triggered, this, &ExchangeController::compareWithFile);
    connect(&session_, &DocumentSession::busyChanged, this, &ExchangeController::updateActions);
    connect(&session_, &DocumentSession::documentReplaced, this, &ExchangeController::updateActions);
    updateActions();
}

// All four actions are switched together: none of them has anything to work on in a document
// without content, and none may start while the session is busy.
void ExchangeController::updateActions()
{
    const bool enabled = !session_.isBusy() && session_.document().hasContent();
    for (QAction *action : {exportXliffAction_, exportPoAction_, importAction_, compareAction_})
        action->setEnabled(enabled);
}

// Asks for the path and the language in one dialog, then composes the whole file in memory. A
// composition error is reported and stops before any file is written.
void ExchangeController::exportTexts(bool xliff)
{
    if (refusedWhileBusy(session_, status_))
        return;
    // The language goes into the file for the translator's tool; it is remembered for the next
    // export, and none at all is "und", as a tool reads it.
    const QString languageKey = QStringLiteral("Export/Language");
    // The validator returns an empty string to accept an answer. An empty answer is accepted too
    // and later becomes the unknown-language tag; any other answer that isLanguageTag rejects gets
    // a message naming it.
    Prompter::TextField language{tr("Language of the custom texts:"),
                                 settings_.value(languageKey).toString(), [](const QString &answer) {
                                     return answer.isEmpty() || isLanguageTag(answer)
                                                ? QString()
                                                : tr("\"%1\" is not a language tag such as de, fr-CA or pt-BR.")
                                                      .arg(answer);
                                 }};
    // The dialog leaves what was typed in language.value. An empty path means the user cancelled,
    // and then the remembered language is not changed either.
    const QString path = prompter_.saveFileNameWithField(
        window_,
        {xliff ? tr("Export XLIFF") : tr("Export PO"), folders_.save,
         {xliff ? tr("XLIFF Files (*.xlf *.xliff)") : tr("PO Files (*.po)"), tr("All Files (*)")},
         xliff ? QStringLiteral("xlf") : QStringLiteral("po")},
        language);
    if (path.isEmpty())
        return;
    // The answer is stored as typed, including an empty one, so the next dialog shows an empty
    // field rather than the substituted tag.
    settings_.setValue(languageKey, language.value);
    const QString tag = language.value.isEmpty() ? kUnknownLanguage : language.value;
    // What is typed in the memo is part of what the translator gets.
    session_.commitPendingEdit();
    const Document &document = session_.document();
    const QString &fileName = session_.fileName();
    // Only the bare name of the file goes into the export; a document that was never saved gets a
    // fixed name instead.
    const QString original = fileName.isEmpty() ? QStringLiteral("untitled.cmf") : QFileInfo(fileName).fileName();
    const ExportResult exported =
        xliff ? composeXliff(document, original, tag, session_.charset())
              : composePo(document, QDateTime::currentDateTimeUtc(), tag, session_.charset());
    if (!exported.ok()) {
        prompter_.applicationError(window_, tr("Nothing was exported."), exported.error);
        return;
    }
    // The view points into exported.data's own storage, which lives until this call returns.
    const FileResult written = writeFileAtomically(
        path, std::string_view(exported.data.constData(), static_cast<std::size_t>(exported.data.size())));
    if (!written.ok()) {
        prompter_.applicationError(window_, written.error);
        return;
    }
    status_.showMessage(QLatin1Char(' ') + tr("Exported to %1").arg(QFileInfo(path).fileName()));
}

// Reads the chosen file whole and lets planImport sort its units against the current document.
// When the plan holds a problem, the whole import is refused; otherwise every accepted text is
// applied and the warnings, conflicts and refusals are reported.
void ExchangeController::importTexts()
{
    if (refusedWhileBusy(session_, status_))
        return;
    const QString path = prompter_.openFileName(
        window_, {tr("Import Translations"), folders_.open,
                  {tr("Translation Files (*.xlf *.xliff *.po)"), tr("All Files (*)")}, {}});
    if (path.isEmpty())
        return;
    const FileContents contents = readWholeFile(path);
    if (!contents.ok()) {
        prompter_.applicationError(window_, contents.error);
        return;
    }
    // Committed before planning, so the plan sees the text in the memo as part of the document.
    session_.commitPendingEdit();
    const ImportPlan plan = planImport(session_.document(), contents.data, session_.charset());
    const QString name = QFileInfo(path).fileName();
    // The reasons and texts of a translator's file are UTF-8 all the way to the box.
    const auto located = [&](std::size_t line, const QString &reason) { return describeProblemAt(name, line, reason); };
    // Warnings are formatted first because both outcomes show them.
    QStringList warnings;
    for (const TextProblem &each : plan.warnings)
        //: before what is odd about a line of a translator's file, as a compiler writes it
        warnings << located(each.line, tr("warning: %1").arg(QString::fromStdString(each.reason)));
    if (plan.problem) {
        // The stopping problem goes ahead of the warnings, so the reason leads the message.
        // Nothing in the document changes on this path.
        warnings.prepend(located(plan.problem->line, QString::fromStdString(plan.problem->reason)));
        prompter_.applicationError(window_, tr("Nothing was imported."), warnings.join(QLatin1Char('\n')));
        return;
    }
    // Imported texts are unsaved work like typed ones, and one step of the history.
    std::vector<TextChange> changes;
    changes.reserve(plan.accepted.size());
    for (const ImportedText &each : plan.accepted)
        changes.push_back({each.node, each.text});
    //: the name of a step in Edit > Undo; %1 is the file imported
    session_.changeTexts(tr("Import %1").arg(name), std::move(changes));
    QStringList details = warnings;
    for (const ConflictingUnit &each : plan.conflicts)
        details << located(each.line, describeConflict(each));
    for (const RefusedUnit &each : plan.refused)
        details << located(each.line, describeRefusal(each));
    // The summary is shown as information only when nothing was refused or in conflict; warnings
    // alone do not make it a warning.
    const bool allTaken = plan.refused.empty() && plan.conflicts.empty();
    prompter_.messageWithDetails(window_, allTaken ? Prompter::Kind::Information : Prompter::Kind::Warning,
                                 importSummary(plan), details.join(QLatin1Char('\n')));
}

// Reads another custom menu file and lists what changed from that file to this document.
void ExchangeController::compareWithFile()
{
    if (refusedWhileBusy(session_, status_))
        return;
    const QString path = prompter_.openFileName(
        window_, {tr("Compare With File"), folders_.open,
                  {tr("Custom Menu Files (*.cmf)"), tr("All Files (*)")},
                  QStringLiteral("cmf")});
    if (path.isEmpty())
        return;
    const auto older = readDocumentToCompare(prompter_, window_, path);
    // An empty result ends the comparison, and no further message is shown here.
    if (!older)
        return;
    session_.commitPendingEdit();
    // The file is the older side: a document just read from a cutter with new firmware is
    // compared with the file of the old one.
    const QStringList lines = describeChanges(*older, session_.document(), session_.charset());
    const QString name = QFileInfo(path).fileName();
    // An empty list of lines means no difference was found, so the heading says the two are the
    // same.
    const QString heading = lines.isEmpty() ? tr("%1 and this document are the same.").arg(name)
                                            : tr("What changed from %1 to this document:").arg(name);
    // The dialog is modeless and parented to the window. WA_DeleteOnClose frees it when it is
    // closed, so repeated comparisons do not accumulate dialogs.
    auto *dialog = new CompareDialog(heading, lines, window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
