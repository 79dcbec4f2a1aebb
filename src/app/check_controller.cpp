/*
 * Runs the translation checks over the session's document, keeps their findings and shows them in
 * a panel list whose rows lead to the item. Model and session signals mark either the whole
 * document or single edited items as pending and restart a single-shot timer. runChecks then
 * rebuilds all findings, or only those of the edited items plus the document-wide comparison.
 * showFindings refreshes the per-node marks read by hasFindings, the count label and the
 * FindingList model, and keeps the current row where it can. Ignored findings are keyed by item
 * place, check and English text, and the sorted keys are saved in the settings.
 */
#include "check_controller.h"

#include <algorithm>
#include <optional>

#include <QAbstractTableModel>
#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "command.h"
#include "document/exchange_units.h"
#include "editing/document_model.h"
#include "item_cursor.h"
#include "session/document_session.h"
#include "status_line.h"

namespace {

// Holds the ignore keys as a sorted string list; the key is removed when none are left.
const QString kIgnoredKey = QStringLiteral("Checks/Ignored");
// After a change the list waits for the typing to settle; a run is quick.
constexpr int kSettleMs = 300;

// Orders by node, then by check, so the list stays grouped by item after the partial rerun appends
// its findings at the end.
bool findingBefore(const Finding &a, const Finding &b)
{
    return a.node != b.node ? a.node < b.node : a.check < b.check;
}

} // namespace

// Titles for the panel's Check column; a value outside the cases listed gives an empty string.
QString checkTitle(TranslationCheck check)
{
    switch (check) {
    case TranslationCheck::Inconsistent:
        return CheckController::tr("Inconsistent");
    case TranslationCheck::UntranslatedSame:
        //: a check: the text is still its English text
        return CheckController::tr("Same as English");
    case TranslationCheck::Punctuation:
        return CheckController::tr("Punctuation");
    case TranslationCheck::Spaces:
        return CheckController::tr("Spaces");
    case TranslationCheck::Case:
        //: a check: all capitals in the English and not in the text, or the other way round
        return CheckController::tr("Capitals");
    case TranslationCheck::Numbers:
        return CheckController::tr("Numbers");
    case TranslationCheck::Spelling:
        return CheckController::tr("Spelling");
    case TranslationCheck::TooLong:
        //: a check: the text is longer than its item allows
        return CheckController::tr("Too long");
    }
    return {};
}

// The panel's list: the findings shown (without the ignored ones unless they are asked for).
class FindingList final : public QAbstractTableModel {
public:
    // Holds references to the controller and the session; the controller is the model's parent, so
    // the model does not outlive either.
    FindingList(const CheckController &checks, const DocumentSession &session, QObject *parent)
        : QAbstractTableModel(parent)
        , checks_(checks)
        , session_(session)
    {
    }

    // Copies the findings to show into rows_, so row numbers stay valid until the next show even
    // if the controller's findings change.
    void show(bool withIgnored)
    {
        beginResetModel();
        rows_.clear();
        for (const Finding &finding : checks_.findings()) {
            if (withIgnored || !checks_.isIgnored(finding))
                rows_.push_back(finding);
        }
        endResetModel();
    }
    // at() throws for a row outside rows_; the callers check the row against rowCount first.
    const Finding &finding(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    // A flat table of three columns (item, check, message): a valid parent has no children.
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const Finding &found = finding(index.row());
        const bool ignored = checks_.isIgnored(found);
        if (role == Qt::FontRole && ignored) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        if (role == Qt::ToolTipRole) {
            // Over the Check column the tooltip gives the check's key name; over the others it
            // gives the message only for an ignored finding.
            return index.column() == 1 ? checkName(found.check)
                                       : ignored ? CheckController::tr("Ignored: %1").arg(found.message) : QVariant();
        }
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0: {
            const Document &document = session_.document();
            // Only items (level 2) name a group and item; the text is shown through the display
            // charset, as on the cutter.
            if (DocumentModel::levelOf(document, found.node) != 2)
                return QString();
            const MenuItem *item = document.itemAt(found.node);
            const MenuGroup *group = document.groupAt(document.groupNode(document.groupOf(found.node)));
            const DisplayCharset &charset = session_.charset();
            return item && group ? charset.toUnicode(group->name()) + QStringLiteral(" / ") + charset.toUnicode(item->englishText())
                                 : QString();
        }
        case 1:
            return checkTitle(found.check);
        default:
            return found.message;
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case 0:
            //: a column of the list of findings: the group and the item
            return CheckController::tr("Item");
        case 1:
            return CheckController::tr("Check");
        default:
            return CheckController::tr("Message");
        }
    }

private:
    const CheckController &checks_;
    const DocumentSession &session_;
    std::vector<Finding> rows_;
};

CheckController::CheckController(DocumentSession &session, ItemCursor &cursor, StatusLine &status,
                                 QSettings &settings, QWidget *panelParent, QObject *parent)
    : QObject(parent)
    , session_(session)
    , cursor_(cursor)
    , status_(status)
    , settings_(settings)
    , checks_(session.options().checks)
{
    // The ignored keys saved earlier are loaded before any finding is shown, so they take effect
    // on the first run.
    const QStringList ignored = settings_.value(kIgnoredKey).toStringList();
    ignored_ = QSet<QString>(ignored.begin(), ignored.end());
    checkAction_ = makeAction(this, "ToolsCheckTranslations", tr("C&heck Translations"),
                              tr("Check Translations|List what the translation checks find in the texts"),
                              QKeySequence(Qt::Key_F7));
    goToAction_ = makeAction(this, "ChecksGoTo", tr("&Go to Item"), {});
    ignoreAction_ = makeAction(this, "ChecksIgnore", tr("&Ignore"), {});
    unignoreAction_ = makeAction(this, "ChecksUnignore", tr("Do&n't Ignore"), {});
    showIgnoredAction_ = makeAction(this, "ChecksShowIgnored", tr("&Show Ignored"), {});
    showIgnoredAction_->setCheckable(true);
    connect(checkAction_, &QAction::triggered, this, &CheckController::checkTranslations);
    connect(showIgnoredAction_, &QAction::toggled, this, &CheckController::setShowIgnored);
    connect(ignoreAction_, &QAction::triggered, this, [this] { setIgnored(selectedRows(), true); });
    connect(unignoreAction_, &QAction::triggered, this, [this] { setIgnored(selectedRows(), false); });
    // The panel is built after the actions, as it wires showIgnoredAction_ to its check box and
    // puts the actions in its menu.
    createPanel(panelParent);
    connect(goToAction_, &QAction::triggered, this, [this] {
        if (list_->currentIndex().isValid())
            goToRow(list_->currentIndex().row());
    });

    // Each schedule call restarts this single-shot timer, so a burst of edits leads to one run 300
    // ms after the last.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(kSettleMs);
    connect(timer_, &QTimer::timeout, this, &CheckController::runChecks);
    const DocumentModel &model = session_.model();
    // The findings name nodes of the document that went: they go with it at once.
    connect(&model, &DocumentModel::modelReset, this, [this] {
        findings_.clear();
        showFindings(true);
        scheduleWhole();
    });
    connect(&model, &DocumentModel::allItemsChanged, this, &CheckController::scheduleWhole);
    // Only a change of a single index counts as one edited item; a range is not scheduled by this
    // handler.
    connect(&model, &DocumentModel::dataChanged, this, [this](const QModelIndex &first, const QModelIndex &last) {
        if (first == last)
            scheduleItem(session_.model().nodeOf(first));
    });
    // A change of other options leaves the findings alone; only a different set of checks reruns
    // them.
    connect(&session_, &DocumentSession::optionsChanged, this, [this] {
        if (session_.options().checks == checks_)
            return;
        checks_ = session_.options().checks;
        scheduleWhole();
    });
    // The checks read the texts as the display shows them ("…" is a character of some tables).
    connect(&session_, &DocumentSession::charsetChanged, this, &CheckController::scheduleWhole);
    connect(&session_, &DocumentSession::busyChanged, this, &CheckController::updateAction);
    connect(&session_, &DocumentSession::documentReplaced, this, &CheckController::updateAction);
    updateAction();
    scheduleWhole();
}

CheckController::~CheckController() = default;

// The panel starts hidden and is shown by checkTranslations; its close button only hides it.
void CheckController::createPanel(QWidget *panelParent)
{
    panel_ = new QWidget(panelParent);
    panel_->setObjectName(QStringLiteral("pnlChecks"));
    panel_->hide();
    QWidget *body = panel_;
    auto *title = new QLabel(tr("Translation Checks"), body);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto *close = new QToolButton(body);
    close->setObjectName(QStringLiteral("btnCloseChecks"));
    close->setIcon(close->style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, close));
    close->setAutoRaise(true);
    close->setToolTip(tr("Close the list of findings"));
    connect(close, &QToolButton::clicked, panel_, &QWidget::hide);
    countLabel_ = new QLabel(body);
    countLabel_->setObjectName(QStringLiteral("lblFindings"));
    showIgnoredBox_ = new QCheckBox(tr("Show i&gnored"), body);
    showIgnoredBox_->setObjectName(QStringLiteral("cbShowIgnored"));
    // Box and action follow each other; setChecked with the value already set emits no toggled, so
    // the pair does not loop.
    connect(showIgnoredBox_, &QCheckBox::toggled, showIgnoredAction_, &QAction::setChecked);
    connect(showIgnoredAction_, &QAction::toggled, showIgnoredBox_, &QCheckBox::setChecked);
    list_ = new QTreeView(body);
    list_->setObjectName(QStringLiteral("lvFindings"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    model_ = new FindingList(*this, session_, this);
    list_->setModel(model_);
    list_->header()->setStretchLastSection(true);
    // The item column gets 28 average characters, and the check column gets the widest title plus
    // 3 of them.
    const QFontMetrics metrics = list_->fontMetrics();
    const int em = metrics.averageCharWidth();
    int checkWidth = metrics.horizontalAdvance(tr("Check"));
    for (int i = 0; i < kTranslationCheckCount; ++i)
        checkWidth = std::max(checkWidth, metrics.horizontalAdvance(checkTitle(static_cast<TranslationCheck>(i))));
    list_->setColumnWidth(0, 28 * em);
    list_->setColumnWidth(1, checkWidth + 3 * em);
    connect(list_, &QTreeView::activated, this, [this](const QModelIndex &index) { goToRow(index.row()); });
    connect(list_, &QWidget::customContextMenuRequested, this, &CheckController::showContextMenu);
    menu_ = new QMenu(list_);
    menu_->setObjectName(QStringLiteral("pumFindings"));
    menu_->addAction(goToAction_);
    menu_->addSeparator();
    menu_->addActions({ignoreAction_, unignoreAction_});
    menu_->addSeparator();
    menu_->addAction(showIgnoredAction_);

    auto *top = new QHBoxLayout;
    top->addWidget(title);
    top->addSpacing(2 * em);
    top->addWidget(countLabel_, 1);
    top->addWidget(showIgnoredBox_);
    top->addWidget(close);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
}

void CheckController::updateAction()
{
    checkAction_->setEnabled(!session_.isBusy() && session_.document().hasContent());
    // Going to an item commits what is typed: not while the cutter has the document.
    panel_->setEnabled(!session_.isBusy());
}

void CheckController::setSpellChecker(const SpellChecker *checker)
{
    spelling_ = checker;
    scheduleWhole();
}

// A whole run covers every item, so the single edits waiting are dropped.
void CheckController::scheduleWhole()
{
    wholePending_ = true;
    editedNodes_.clear();
    timer_->start();
}

// Only items are checked one by one. While a whole run is pending, the node is not recorded, but
// the timer is still restarted.
void CheckController::scheduleItem(int node)
{
    if (session_.model().levelOf(node) != 2)
        return;
    if (!wholePending_)
        editedNodes_.insert(node);
    timer_->start();
}

CheckOptions CheckController::checkOptions() const
{
    CheckOptions options;
    options.checks = checks_;
    options.spelling = spelling_;
    // The checks see each text through the session's display charset, as the cutter shows it.
    options.toText = [&charset = session_.charset()](std::string_view text) { return charset.toUnicode(text); };
    return options;
}

void CheckController::runChecks()
{
    // Stopped first because checkTranslations calls this directly while a timed run may still be
    // pending.
    timer_->stop();
    const Document &document = session_.document();
    const CheckOptions options = checkOptions();
    const bool whole = wholePending_;
    if (whole) {
        findings_ = document.hasContent() ? checkDocument(document, options) : std::vector<Finding>{};
    } else {
        // One text changed: only its own checks and the document-wide comparison run again.
        std::erase_if(findings_, [this](const Finding &finding) {
            return finding.check == TranslationCheck::Inconsistent || editedNodes_.contains(finding.node);
        });
        if (checks_.has(TranslationCheck::Inconsistent)) {
            // The document-wide pass runs Inconsistent alone, without spelling, so it stays cheap.
            CheckOptions across;
            across.checks = CheckSet::none();
            across.checks.set(TranslationCheck::Inconsistent, true);
            across.toText = options.toText;
            const std::vector<Finding> found = checkDocument(document, across);
            findings_.insert(findings_.end(), found.begin(), found.end());
        }
        for (const int node : std::as_const(editedNodes_)) {
            const std::vector<Finding> found = checkItem(document, node, options);
            findings_.insert(findings_.end(), found.begin(), found.end());
        }
        std::stable_sort(findings_.begin(), findings_.end(), findingBefore);
    }
    wholePending_ = false;
    editedNodes_.clear();
    showFindings(whole);
}

void CheckController::showFindings(bool whole)
{
    // The row that was current stays current where its finding is still there.
    const QModelIndex current = list_->currentIndex();
    // The current row is remembered by node and check, not by row number, as the rows are rebuilt
    // below.
    std::optional<std::pair<int, TranslationCheck>> was;
    if (current.isValid())
        was.emplace(model_->finding(current.row()).node, model_->finding(current.row()).check);

    // Only findings that are not ignored mark their node; nodes outside the document are skipped,
    // so hasFindings never reads past marked_.
    marked_.assign(static_cast<std::size_t>(session_.document().nodeCount()), false);
    int ignoredCount = 0;
    for (const Finding &finding : findings_) {
        if (isIgnored(finding))
            ++ignoredCount;
        else if (finding.node >= 0 && finding.node < static_cast<int>(marked_.size()))
            marked_[static_cast<std::size_t>(finding.node)] = true;
    }
    model_->show(showIgnored_);
    // Shown counts only findings not ignored, whether or not the ignored rows are listed.
    const int shown = static_cast<int>(findings_.size()) - ignoredCount;
    countLabel_->setText(ignoredCount > 0 ? tr("Findings: %1, ignored: %2").arg(shown).arg(ignoredCount)
                                          : tr("Findings: %1").arg(shown));
    if (was) {
        for (int row = 0; row < model_->rowCount(); ++row) {
            const Finding &finding = model_->finding(row);
            if (finding.node == was->first && finding.check == was->second) {
                list_->setCurrentIndex(model_->index(row, 0));
                break;
            }
        }
    }
    Q_EMIT findingsChanged(whole);
}

bool CheckController::hasFindings(int node) const
{
    return node >= 0 && node < static_cast<int>(marked_.size()) && marked_[static_cast<std::size_t>(node)];
}

// Built from the item's 1-based group number and its offset from the group's node, plus the check
// name and the English text. Reading that text as Latin-1 maps each byte to one character, so the
// key does not depend on the display charset. Anything that is not an item gives an empty key.
QString CheckController::ignoreKey(const Finding &finding) const
{
    // The item's place, the check and the English text: an ignore does not move to another
    // item when the file changes around it.
    const Document &document = session_.document();
    if (DocumentModel::levelOf(document, finding.node) != 2)
        return {};
    const int group = document.groupOf(finding.node);
    const MenuItem *item = document.itemAt(finding.node);
    const std::string id = unitId(group + 1, finding.node - document.groupNode(group));
    const std::string_view english = item->englishText();
    return QString::fromStdString(id) + QLatin1Char(' ') + checkName(finding.check) + QLatin1Char(' ') +
           QString::fromLatin1(english.data(), static_cast<qsizetype>(english.size()));
}

bool CheckController::isIgnored(const Finding &finding) const
{
    // An empty set answers at once, without building a key for each finding.
    return !ignored_.isEmpty() && ignored_.contains(ignoreKey(finding));
}

// Rows out of range and findings that give an empty key are skipped. The settings are written and
// the list redrawn only when the set really changed.
void CheckController::setIgnored(const QList<int> &rows, bool ignored)
{
    bool changed = false;
    for (const int row : rows) {
        if (row < 0 || row >= model_->rowCount())
            continue;
        const QString key = ignoreKey(model_->finding(row));
        if (key.isEmpty())
            continue;
        if (ignored) {
            changed = changed || !ignored_.contains(key);
            ignored_.insert(key);
        } else {
            changed = ignored_.remove(key) || changed;
        }
    }
    if (!changed)
        return;
    storeIgnored();
    showFindings(true);
}

void CheckController::storeIgnored() const
{
    // Sorted so the same set is always stored in the same order.
    QStringList keys(ignored_.begin(), ignored_.end());
    keys.sort();
    if (keys.isEmpty())
        settings_.remove(kIgnoredKey);
    else
        settings_.setValue(kIgnoredKey, keys);
}

void CheckController::setShowIgnored(bool show)
{
    // The guard stops the change from repeating when the action and the box echo it back.
    if (show == showIgnored_)
        return;
    showIgnored_ = show;
    showIgnoredAction_->setChecked(show);
    model_->show(showIgnored_);
}

QList<int> CheckController::selectedRows() const
{
    // With nothing selected, the current row alone is acted on.
    QList<int> rows;
    for (const QModelIndex &index : list_->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty() && list_->currentIndex().isValid())
        rows << list_->currentIndex().row();
    return rows;
}

void CheckController::showContextMenu(const QPoint &position)
{
    const QModelIndex index = list_->indexAt(position);
    // A right-click on a row outside the selection makes that row current before the menu's
    // actions are judged.
    if (index.isValid() && !list_->selectionModel()->isRowSelected(index.row(), {}))
        list_->setCurrentIndex(index);
    bool anyIgnored = false;
    bool anyShown = false;
    // Ignore is offered when any chosen finding is still shown, and Don't Ignore when any is
    // ignored; a mixed choice enables both.
    for (const int row : selectedRows()) {
        const bool ignored = isIgnored(model_->finding(row));
        anyIgnored = anyIgnored || ignored;
        anyShown = anyShown || !ignored;
    }
    goToAction_->setEnabled(list_->currentIndex().isValid());
    ignoreAction_->setEnabled(anyShown);
    unignoreAction_->setEnabled(anyIgnored);
    menu_->popup(list_->viewport()->mapToGlobal(position));
}

void CheckController::goToRow(int row)
{
    // Refused while the cutter has the document, as editing commits what is typed.
    if (row < 0 || row >= model_->rowCount() || refusedWhileBusy(session_, status_))
        return;
    const int node = model_->finding(row).node;
    // A finding can name a node past the end of a document that shrank before the next run; it
    // leads nowhere.
    if (node >= session_.document().nodeCount())
        return;
    cursor_.selectNode(node);
    cursor_.editSelected();
}

void CheckController::checkTranslations()
{
    if (refusedWhileBusy(session_, status_))
        return;
    // The text being typed is committed first, and the run is immediate instead of waiting for the
    // timer, so the list is current when the panel opens.
    session_.commitPendingEdit();  // what was just typed is checked too
    runChecks();
    panel_->show();
    list_->setFocus(Qt::ShortcutFocusReason);
    // Focus lands on the first finding when no row is current, so the keyboard can go straight to
    // it.
    if (!list_->currentIndex().isValid() && model_->rowCount() > 0)
        list_->setCurrentIndex(model_->index(0, 0));
}
