#include "workbench_controller.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "command.h"
#include "editing/document_model.h"
#include "editing/item_filter.h"
#include "editing/translation_progress.h"
#include "editing/tree_filter.h"
#include "item_cursor.h"
#include "session/document_session.h"
#include "status_line.h"

namespace {

// The filter's text as the bytes it is looked for in. A character the cutter cannot show
// becomes NUL, which no menu text holds, so that it matches nothing rather than something.
// The filter's text in the display's characters. A character the display lacks becomes a NUL,
// which no menu text holds, so such a filter shows nothing rather than everything.
std::string filterBytes(const QString &text, const DisplayCharset &charset)
{
    std::string bytes;
    for (const char32_t c : text.toUcs4()) {
        const std::optional<unsigned char> byte = charset.byteOf(c);
        bytes.push_back(byte ? static_cast<char>(*byte) : '\0');
    }
    return bytes;
}

} // namespace

WorkbenchController::WorkbenchController(DocumentSession &session, ItemCursor &cursor, TreeFilter &filter,
                                         StatusLine &status, QWidget *barParent, QObject *parent)
    : QObject(parent)
    , session_(session)
    , cursor_(cursor)
    , filter_(filter)
    , status_(status)
{
    nextAction_ = makeAction(this, "EditNextUntranslated", tr("Ne&xt Untranslated"),
                             tr("Next Untranslated|Go to the next item that is not translated yet"),
                             QKeySequence(Qt::CTRL | Qt::Key_J), QStringLiteral("next-untranslated"));
    previousAction_ = makeAction(
        this, "EditPreviousUntranslated", tr("Pre&vious Untranslated"),
        tr("Previous Untranslated|Go to the previous item that is not translated yet"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J), QStringLiteral("previous-untranslated"));
    filterAction_ = makeAction(this, "EditFilter", tr("Fi&lter Items"),
                               tr("Filter|Show only the items that hold a text"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    connect(nextAction_, &QAction::triggered, this, &WorkbenchController::nextUntranslated);
    connect(previousAction_, &QAction::triggered, this, &WorkbenchController::previousUntranslated);
    connect(filterAction_, &QAction::triggered, this, &WorkbenchController::focusFilter);
    createFilterBar(barParent);
    connect(&session_, &DocumentSession::busyChanged, this, &WorkbenchController::updateActions);
    connect(&session_, &DocumentSession::documentReplaced, this, &WorkbenchController::updateActions);
    // The filter's text means other bytes in another table.
    connect(&session_, &DocumentSession::charsetChanged, this, &WorkbenchController::applyFilter);
    connect(&session_.model(), &DocumentModel::progressChanged, this,
            [this] { Q_EMIT progressChanged(progressText()); });
    updateActions();
}

void WorkbenchController::createFilterBar(QWidget *barParent)
{
    filterBar_ = new QWidget(barParent);
    filterEdit_ = new QLineEdit(filterBar_);
    filterEdit_->setObjectName(QStringLiteral("edtFilter"));
    filterEdit_->setPlaceholderText(tr("Filter items"));
    filterEdit_->setClearButtonEnabled(true);
    filterEdit_->setToolTip(tr("Show the items whose English, custom or new text holds this"));
    filterMode_ = new QComboBox(filterBar_);
    filterMode_->setObjectName(QStringLiteral("cbFilterMode"));
    // In the order of FilterMode.
    filterMode_->addItems({tr("All items"),
                           //: a choice of which items the tree shows: those not translated yet
                           tr("Untranslated"), tr("Changed since the last save"),
                           //: a choice of which items the tree shows: those the translation checks found something in
                           tr("With findings")});
    filterMode_->setToolTip(tr("Which items the tree shows"));
    // The left panel is narrow: the box is just wide enough for "Untranslated" in its font, the
    // list shows every choice whole.
    filterMode_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    filterMode_->setMinimumContentsLength(1);
    QStyleOptionComboBox option;
    option.initFrom(filterMode_);
    const QFontMetrics metrics = filterMode_->fontMetrics();
    const QSize text(metrics.horizontalAdvance(filterMode_->itemText(1)), metrics.height());
    filterMode_->setMinimumWidth(
        filterMode_->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, filterMode_).width());
    auto *row = new QHBoxLayout(filterBar_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(filterEdit_, 1);
    row->addWidget(filterMode_, 0);
    connect(filterEdit_, &QLineEdit::textChanged, this, &WorkbenchController::applyFilter);
    connect(filterMode_, &QComboBox::currentIndexChanged, this, &WorkbenchController::applyFilter);
}

int WorkbenchController::filterBarMinimumWidth() const
{
    return filterMode_->minimumSizeHint().width() +
           filterEdit_->fontMetrics().horizontalAdvance(filterEdit_->placeholderText()) +
           3 * filterEdit_->fontMetrics().averageCharWidth();
}

void WorkbenchController::updateActions()
{
    // As Find: not while the cutter has the document, and not without one.
    const bool enabled = !session_.isBusy() && session_.document().hasContent();
    for (QAction *action : {nextAction_, previousAction_, filterAction_})
        action->setEnabled(enabled);
}

void WorkbenchController::applyFilter()
{
    filter_.setFilter(
        ItemFilter(filterBytes(filterEdit_->text(), session_.charset()), static_cast<FilterMode>(filterMode_->currentIndex()),
                   caseFoldingOf(session_.charset())));
}

void WorkbenchController::focusFilter()
{
    filterEdit_->setFocus(Qt::ShortcutFocusReason);
    filterEdit_->selectAll();
}

QString WorkbenchController::progressText() const
{
    if (!session_.document().hasContent())
        return {};
    const ProgressCount count = session_.model().progress().whole();
    return QLatin1Char(' ') + tr("%n of %1 translated", nullptr, count.translated).arg(count.total);
}

void WorkbenchController::nextUntranslated()
{
    goToUntranslated(true);
}

void WorkbenchController::previousUntranslated()
{
    goToUntranslated(false);
}

void WorkbenchController::goToUntranslated(bool forward)
{
    if (refusedWhileBusy(session_, status_))
        return;
    session_.commitPendingEdit();  // what was just typed may be the translation that was missing
    const auto hit = findUntranslated(session_.document(), cursor_.selectedNode(), forward);
    if (!hit) {
        status_.showMessage(QLatin1Char(' ') + tr("Every item is translated."));
        return;
    }
    cursor_.selectNode(hit->node);
    cursor_.editSelected();
    if (hit->wrapped) {
        status_.showMessage(QLatin1Char(' ') + (forward ? tr("Wrapped to the first untranslated item.")
                                                        : tr("Wrapped to the last untranslated item.")));
    }
}
