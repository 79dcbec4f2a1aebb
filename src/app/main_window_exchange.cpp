// Export to and import from translators' files (XLIFF, PO), and the comparison with a file.

#include <optional>

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "document/compare.h"
#include "document/file_io.h"
#include "document/po.h"
#include "document/text_import.h"
#include "document/text_problem.h"
#include "document/xliff.h"
#include "editing/document_model.h"
#include "main_window.h"
#include "ui/compare_dialog.h"

namespace {

// The chosen file's bytes; std::nullopt when nothing was chosen or it could not be read, which
// has then been said.
std::optional<QByteArray> askAndRead(Prompter &prompter, QWidget *parent, const Prompter::FileDialog &dialog,
                                     QString &path)
{
    // path is the caller's to use for naming the file in later messages; an empty one means the
    // dialog was cancelled.
    path = prompter.openFileName(parent, dialog);
    if (path.isEmpty())
        return std::nullopt;
    FileContents contents = readWholeFile(path);
    if (!contents.ok()) {
        // The read error is shown here, so a caller only has to return on std::nullopt.
        prompter.applicationError(parent, contents.error);
        return std::nullopt;
    }
    return std::move(contents.data);
}

} // namespace

void MainWindow::addExportImportEntries(QMenu *file)
{
    exportXliffAction_ = makeAction("FileExportXliff", QStringLiteral("&XLIFF..."),
                                    QStringLiteral("Export XLIFF|Export the items for a translation tool as XLIFF"));
    exportPoAction_ = makeAction("FileExportPo", QStringLiteral("&PO..."),
                                 QStringLiteral("Export PO|Export the items for a translation tool as a gettext PO file"));
    importAction_ = makeAction("FileImport", QStringLiteral("&Import..."),
                               QStringLiteral("Import|Take the translations of an XLIFF or PO file into New text"));
    // Both exports share exportTexts; the flag picks XLIFF when true and PO when false.
    connect(exportXliffAction_, &QAction::triggered, this, [this] { exportTexts(true); });
    connect(exportPoAction_, &QAction::triggered, this, [this] { exportTexts(false); });
    connect(importAction_, &QAction::triggered, this, &MainWindow::importTexts);
    QMenu *exportMenu = file->addMenu(QStringLiteral("&Export"));
    exportMenu->setObjectName(QStringLiteral("mnuExport"));
    exportMenu->setToolTipsVisible(true);
    exportMenu->addActions({exportXliffAction_, exportPoAction_});
    file->addAction(importAction_);
}

void MainWindow::addCompareEntry(QMenu *tools)
{
    compareAction_ = makeAction("ToolsCompare", QStringLiteral("&Compare With File..."),
                                QStringLiteral("Compare|Show what differs between this document and a file"));
    connect(compareAction_, &QAction::triggered, this, &MainWindow::compareWithFile);
    tools->addAction(compareAction_);
}

void MainWindow::updateExchangeActions()
{
    // All four need a document with content and no cutter work under way.
    const bool enabled = !busy_ && model_->document().hasContent();
    for (QAction *action : {exportXliffAction_, exportPoAction_, importAction_, compareAction_})
        action->setEnabled(enabled);
}

void MainWindow::exportTexts(bool xliff)
{
    if (refusedWhileBusy())
        return;
    // The language goes into the file for the translator's tool; it is remembered for the next
    // export, and none at all is "und", as a tool reads it.
    const QString languageKey = QStringLiteral("Export/Language");
    Prompter::TextField language{QStringLiteral("Language of the custom texts:"),
                                 settings_->value(languageKey).toString(), [](const QString &answer) {
                                     // An empty string accepts the answer; anything else is the
                                     // message shown, so an empty field and a valid tag pass and
                                     // "deutsch" is refused.
                                     return answer.isEmpty() || isLanguageTag(answer)
                                                ? QString()
                                                : QStringLiteral("\"%1\" is not a language tag such as de, fr-CA or "
                                                                 "pt-BR.")
                                                      .arg(answer);
                                 }};
    // The dialog takes title, starting folder, filters and default suffix, and asks for the
    // language alongside the file name.
    const QString path = prompter_->saveFileNameWithField(
        this,
        {xliff ? QStringLiteral("Export XLIFF") : QStringLiteral("Export PO"), saveDialogDir_,
         {xliff ? QStringLiteral("XLIFF Files (*.xlf *.xliff)") : QStringLiteral("PO Files (*.po)"),
          QStringLiteral("All Files (*)")},
         xliff ? QStringLiteral("xlf") : QStringLiteral("po")},
        language);
    if (path.isEmpty())
        return;
    // Saved only after a file was chosen, so a cancelled export keeps the last language; an
    // emptied field is remembered as empty.
    settings_->setValue(languageKey, language.value);
    const QString tag = language.value.isEmpty() ? kUnknownLanguage : language.value;
    // What is typed in the memo is part of what the translator gets.
    commitItemEdit();
    const Document &document = model_->document();
    // The source file's name goes into the export, with "untitled.cmf" for a document never saved.
    const QString original = fileName_.isEmpty() ? QStringLiteral("untitled.cmf") : QFileInfo(fileName_).fileName();
    const ExportResult exported =
        xliff ? composeXliff(document, original, tag) : composePo(document, QDateTime::currentDateTimeUtc(), tag);
    // A composing failure stops before any file is touched.
    if (!exported.ok()) {
        prompter_->applicationError(this, QStringLiteral("Nothing was exported."), exported.error);
        return;
    }
    // The bytes are handed over as a view of the QByteArray, without a copy.
    const FileResult written = writeFileAtomically(
        path, std::string_view(exported.data.constData(), static_cast<std::size_t>(exported.data.size())));
    if (!written.ok()) {
        prompter_->applicationError(this, written.error);
        return;
    }
    setStatusPanel(1, QStringLiteral(" Exported to %1").arg(QFileInfo(path).fileName()));
}

void MainWindow::importTexts()
{
    if (refusedWhileBusy())
        return;
    QString path;
    const auto contents = askAndRead(
        *prompter_, this,
        {QStringLiteral("Import Translations"), openDialogDir_,
         {QStringLiteral("Translation Files (*.xlf *.xliff *.po)"), QStringLiteral("All Files (*)")}, {}},
        path);
    if (!contents)
        return;
    // Committing first lets the plan see the typed text as the item's New text.
    commitItemEdit();
    // planImport works on the const document, so nothing changes until the accepted texts are
    // applied below.
    const ImportPlan plan = planImport(model_->document(), *contents);
    const QString name = QFileInfo(path).fileName();
    // The reasons and texts of a translator's file are UTF-8 all the way to the box.
    const auto located = [&](std::size_t line, const QString &reason) { return describeProblemAt(name, line, reason); };
    QStringList warnings;
    for (const TextProblem &each : plan.warnings)
        warnings << located(each.line, QStringLiteral("warning: ") + QString::fromStdString(each.reason));
    // One problem refuses the whole file; it is listed first, with the warnings gathered so far
    // after it.
    if (plan.problem) {
        warnings.prepend(located(plan.problem->line, QString::fromStdString(plan.problem->reason)));
        prompter_->applicationError(this, QStringLiteral("Nothing was imported."), warnings.join(QLatin1Char('\n')));
        return;
    }
    for (const ImportedText &each : plan.accepted)
        model_->updateItem(each.node, [&](MenuItem &item) { item.setNewText(each.text); });
    if (!plan.accepted.empty()) {
        // Imported texts are unsaved work like typed ones: Undo All takes them back.
        setModified(true);
        // The memo would otherwise still hold the old text and the next commit would write it back
        // over the import.
        showNode(shownNode_);
        repaintTree();
    }
    QStringList details = warnings;
    for (const RefusedUnit &each : plan.refused)
        details << located(each.line, describeRefusal(each));
    // Any refused unit turns the summary into a warning; the details list warnings first, then
    // refusals.
    prompter_->messageWithDetails(this, plan.refused.empty() ? Prompter::Kind::Information : Prompter::Kind::Warning,
                                  importSummary(plan), details.join(QLatin1Char('\n')));
}

void MainWindow::compareWithFile()
{
    if (refusedWhileBusy())
        return;
    QString path;
    const auto contents = askAndRead(
        *prompter_, this,
        {QStringLiteral("Compare With File"), openDialogDir_,
         {QStringLiteral("Custom Menu Files (*.cmf)"), QStringLiteral("All Files (*)")}, QStringLiteral("cmf")},
        path);
    if (!contents)
        return;
    const std::string_view text(contents->constData(), static_cast<std::size_t>(contents->size()));
    // Read as Open reads a file, but with the second argument true instead of the user's option.
    const BuildResult built = buildDocument(text, true);
    const QString name = QFileInfo(path).fileName();
    // A file that does not read is explained by its first text problem where one is found, and
    // nothing is compared.
    if (!built.document) {
        const auto problem = findTextProblem(text);
        prompter_->applicationError(this, QStringLiteral("Invalid data."),
                                    problem ? describeTextProblem(name, *problem) : QString());
        return;
    }
    // The commit comes after the file was read, so a failed read leaves the memo uncommitted.
    commitItemEdit();
    // The file is the older side: a document just read from a cutter with new firmware is
    // compared with the file of the old one.
    QStringList lines;
    for (const Difference &each : compareDocuments(*built.document, model_->document()))
        lines << describeDifference(each);
    const QString heading = lines.isEmpty()
                                ? QStringLiteral("%1 and this document are the same.").arg(name)
                                : QStringLiteral("What changed from %1 to this document:").arg(name);
    // The dialog is not modal and is deleted when closed, so several comparisons can stay open.
    auto *dialog = new CompareDialog(heading, lines, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
