// The translator's workbench: the progress count, Next and Previous Untranslated, the filter
// over the tree and the recent files.

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "editing/document_model.h"
#include "editing/item_filter.h"
#include "editing/new_text_edit.h"
#include "editing/translation_progress.h"
#include "editing/tree_filter.h"
#include "main_window.h"
#include "status_panel.h"

namespace {

// Looks through the top-level menus of the bar only, not their submenus. Returns nullptr when none
// holds the action.
QMenu *menuHolding(const QMenuBar &bar, const QAction *action)
{
    for (const QAction *top : bar.actions()) {
        if (top->menu() && top->menu()->actions().contains(action))
            return top->menu();
    }
    return nullptr;
}

// The filter's text as the bytes it is looked for in. A character the cutter cannot show
// becomes NUL, which no menu text holds, so that it matches nothing rather than something.
std::string filterBytes(const QString &text)
{
    // One byte per UTF-16 unit. Example: "é" (U+00E9) becomes byte 0xE9, while "日" (U+65E5)
    // becomes NUL. A character outside the BMP gives two units, both above 0xFF, so two NULs.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text)
        bytes.push_back(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '\0');
    return bytes;
}

// The commands follow another command's enabled state: Busy and no document, as it has them.
void followEnabled(QAction *leader, const QList<QAction *> &followers)
{
    // The lambda holds copies of the pointer and the list. It runs on every change signal of the
    // leader, not only changes of enabled, and once at once to match the current state.
    const auto follow = [leader, followers] {
        for (QAction *follower : followers)
            follower->setEnabled(leader->isEnabled());
    };
    // The connection's context is the leader itself, so it ends when the leader is destroyed.
    QObject::connect(leader, &QAction::changed, leader, follow);
    follow();
}

} // namespace

void MainWindow::createWorkbench()
{
    nextUntranslatedAction_ = makeAction(
        "EditNextUntranslated", QStringLiteral("Ne&xt Untranslated"),
        QStringLiteral("Next Untranslated|Go to the next item that is not translated yet"),
        QKeySequence(Qt::CTRL | Qt::Key_J), QStringLiteral("next-untranslated"));
    previousUntranslatedAction_ = makeAction(
        "EditPreviousUntranslated", QStringLiteral("Pre&vious Untranslated"),
        QStringLiteral("Previous Untranslated|Go to the previous item that is not translated yet"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J), QStringLiteral("previous-untranslated"));
    filterAction_ = makeAction("EditFilter", QStringLiteral("Fi&lter Items"),
                               QStringLiteral("Filter|Show only the items that hold a text"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    connect(nextUntranslatedAction_, &QAction::triggered, this, &MainWindow::nextUntranslated);
    connect(previousUntranslatedAction_, &QAction::triggered, this, &MainWindow::previousUntranslated);
    connect(filterAction_, &QAction::triggered, this, &MainWindow::focusFilter);
    // Find is disabled while busy and enabled in Ready only when the document has content. These
    // three commands now do the same without being listed in enterBusyState or enterReadyState.
    followEnabled(findAction_, {nextUntranslatedAction_, previousUntranslatedAction_, filterAction_});

    if (QMenu *edit = menuHolding(*menuBar(), findAction_)) {
        edit->addAction(filterAction_);
        edit->addSeparator();
        edit->addActions({nextUntranslatedAction_, previousUntranslatedAction_});
    }
    const QList<QAction *> standard = standardToolBar_->actions();
    const qsizetype find = standard.indexOf(findAction_);
    // The buttons go right after Find, Previous before Next. When Find is the last button, value()
    // returns null and they are appended at the end.
    standardToolBar_->insertActions(standard.value(find + 1), {previousUntranslatedAction_, nextUntranslatedAction_});

    recentMenu_ = new QMenu(QStringLiteral("Recent &Files"), this);
    recentMenu_->setObjectName(QStringLiteral("mnuRecentFiles"));
    recentMenu_->setToolTipsVisible(true);
    // RecentFiles::kLimit entries are made once and reused. The position is captured by value, so
    // entry n opens whatever path is n-th when it is clicked.
    for (int position = 0; position < RecentFiles::kLimit; ++position) {
        QAction *entry = recentMenu_->addAction(QString());
        entry->setObjectName(QStringLiteral("FileRecent%1").arg(position + 1));
        connect(entry, &QAction::triggered, this, [this, position] { openRecentFile(position); });
        recentFileActions_ << entry;
    }
    recentMenu_->addSeparator();
    clearRecentAction_ = recentMenu_->addAction(QStringLiteral("&Clear Menu"), this, &MainWindow::clearRecentFiles);
    clearRecentAction_->setObjectName(QStringLiteral("FileRecentClear"));
    // The Recent Files submenu goes just before Save in whichever menu holds Save.
    if (QMenu *file = menuHolding(*menuBar(), saveAction_))
        file->insertMenu(saveAction_, recentMenu_);
    recentFiles_.load(*settings_);
    // The recent entries follow Open's enabled state, which enterBusyState and enterReadyState
    // set.
    connect(openAction_, &QAction::changed, this, &MainWindow::updateRecentMenu);
    updateRecentMenu();

    createFilterBar();

    progressPanel_ = new StatusPanel(statusBar());
    progressPanel_->setObjectName(QStringLiteral("StatusPanelProgress"));
    // The progress panel is inserted at position 3 of the status bar's widgets.
    statusBar()->insertWidget(3, progressPanel_);
    connect(model_, &DocumentModel::progressChanged, this, &MainWindow::updateProgress);
    updateProgress();
}

void MainWindow::createFilterBar()
{
    filterEdit_ = new QLineEdit(leftPanel_);
    filterEdit_->setObjectName(QStringLiteral("edtFilter"));
    filterEdit_->setPlaceholderText(QStringLiteral("Filter items"));
    filterEdit_->setClearButtonEnabled(true);
    filterEdit_->setToolTip(QStringLiteral("Show the items whose English, custom or new text holds this"));
    filterMode_ = new QComboBox(leftPanel_);
    filterMode_->setObjectName(QStringLiteral("cbFilterMode"));
    // In the order of FilterMode.
    filterMode_->addItems({QStringLiteral("All items"), QStringLiteral("Untranslated"),
                           QStringLiteral("Changed since the last save")});
    filterMode_->setToolTip(QStringLiteral("Which items the tree shows"));
    // The left panel is narrow: the box is just wide enough for "Untranslated" in its font, the
    // list shows every choice whole.
    filterMode_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box's minimum width is the width of item 1's text, plus the frame and arrow the style
    // adds for a combo box.
    filterMode_->setMinimumContentsLength(1);
    QStyleOptionComboBox option;
    option.initFrom(filterMode_);
    const QFontMetrics metrics = filterMode_->fontMetrics();
    const QSize text(metrics.horizontalAdvance(filterMode_->itemText(1)), metrics.height());
    filterMode_->setMinimumWidth(
        filterMode_->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, filterMode_).width());
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(filterEdit_, 1);
    row->addWidget(filterMode_, 0);
    // The row goes right above the tree. If the left panel's layout is not a QVBoxLayout, the row
    // is not added.
    if (auto *left = qobject_cast<QVBoxLayout *>(leftPanel_->layout()))
        left->insertLayout(left->indexOf(tree_), row);

    treeFilter_ = new TreeFilter(*tree_, *model_, this);
    connect(filterEdit_, &QLineEdit::textChanged, this, &MainWindow::applyFilter);
    connect(filterMode_, &QComboBox::currentIndexChanged, this, &MainWindow::applyFilter);
}

void MainWindow::applyFilter()
{
    // The combo's index is cast straight to FilterMode, so the items must stay in the enum's
    // order.
    treeFilter_->setFilter(
        ItemFilter(filterBytes(filterEdit_->text()), static_cast<FilterMode>(filterMode_->currentIndex())));
}

void MainWindow::focusFilter()
{
    filterEdit_->setFocus(Qt::ShortcutFocusReason);
    filterEdit_->selectAll();
}

void MainWindow::updateProgress()
{
    const Document &doc = model_->document();
    const ProgressCount count = model_->progress().whole();
    // With no document content the text is empty, and the panel is hidden rather than left blank.
    const QString text = doc.hasContent()
                             ? QStringLiteral(" %1 of %2 translated").arg(count.translated).arg(count.total)
                             : QString();
    progressPanel_->setPanelText(text);
    progressPanel_->setFixedWidth(progressPanel_->widthFor(text));
    progressPanel_->setVisible(!text.isEmpty());
}

void MainWindow::nextUntranslated()
{
    goToUntranslated(true);
}

void MainWindow::previousUntranslated()
{
    goToUntranslated(false);
}

void MainWindow::goToUntranslated(bool forward)
{
    if (refusedWhileBusy())
        return;
    commitItemEdit();  // what was just typed may be the translation that was missing
    // The search starts from the selected node in the given direction. wrapped says whether it
    // passed an end of the document to find the hit.
    const auto hit = findUntranslated(model_->document(), selectedNode(), forward);
    if (!hit) {
        setStatusPanel(1, QStringLiteral(" Every item is translated."));
        return;
    }
    selectNode(hit->node);
    newTextEdit_->setFocus(Qt::ShortcutFocusReason);
    newTextEdit_->selectAll();
    if (hit->wrapped) {
        setStatusPanel(1, forward ? QStringLiteral(" Wrapped to the first untranslated item.")
                                  : QStringLiteral(" Wrapped to the last untranslated item."));
    }
}

void MainWindow::nextShownItem()
{
    // Enter under a filter: the next item the tree shows, across groups.
    const Document &doc = model_->document();
    const int node = selectedNode();
    // Nothing happens when the selected node's level is 0 or less.
    if (model_->levelOf(node) <= 0)
        return;
    // Only level-2 nodes the filter shows are taken, and groups are stepped over. Past the last
    // shown item the selection stays where it is, with no wrap.
    for (int candidate = node + 1; candidate < doc.nodeCount(); ++candidate) {
        if (model_->levelOf(candidate) == 2 && treeFilter_->isShown(candidate)) {
            selectNode(candidate);
            return;
        }
    }
}

void MainWindow::noteRecentFile(const QString &path)
{
    recentFiles_.add(path);
    // The list is stored at once, so an open survives a crash of the program.
    recentFiles_.store(*settings_);
    updateRecentMenu();
}

void MainWindow::openRecentFile(int position)
{
    // A position past the end of the list gives an empty path and does nothing.
    const QString path = recentFiles_.paths().value(position);
    if (path.isEmpty())
        return;
    // A file gone from the disk is dropped, stored and removed from the menu before the message is
    // shown.
    if (!QFileInfo(path).isFile()) {
        recentFiles_.remove(path);
        recentFiles_.store(*settings_);
        updateRecentMenu();
        prompter_->applicationError(
            this, QStringLiteral("%1 cannot be found; it is taken off the recent files.").arg(path));
        return;
    }
    openCustomFile(path);
}

void MainWindow::clearRecentFiles()
{
    recentFiles_.clear();
    recentFiles_.store(*settings_);
    updateRecentMenu();
}

void MainWindow::updateRecentMenu()
{
    const QStringList &paths = recentFiles_.paths();
    const bool allowed = openAction_->isEnabled();  // not while the cutter is busy
    for (int position = 0; position < recentFileActions_.size(); ++position) {
        QAction *entry = recentFileActions_.at(position);
        const QString path = paths.value(position);
        // An ampersand in a file's name is shown, not taken for the entry's accelerator.
        const QString name = QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Example: position 0 and "A&B.txt" give "&1 A&&B.txt", shown as "1 A&B.txt" with 1 as the
        // accelerator.
        entry->setText(QStringLiteral("&%1 %2").arg(position + 1).arg(name));
        entry->setToolTip(path);
        entry->setStatusTip(path);
        entry->setVisible(!path.isEmpty());
        entry->setEnabled(allowed && !path.isEmpty());
    }
    clearRecentAction_->setEnabled(allowed && !paths.isEmpty());
    // The whole submenu is disabled while busy or when the list is empty.
    recentMenu_->menuAction()->setEnabled(allowed && !paths.isEmpty());
}
