// The item tree and the right-hand panel: showing a node, committing typed text, Next, the
// Edit commands and the tree's context menu.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTreeView>

#include "editing/document_model.h"
#include "editing/new_text_edit.h"
#include "main_form.h"

// Keeps the tree view, the English and custom memos and the editable edtNew memo in step with the
// document model. Nodes are ints in document order with levels 0 (the root), 1 (a group) and 2 (an
// item). TreeView1Change fills the right-hand panel for one node and records it in shownNode_.
// CommitItemEdit writes edtNew's text back to that same node before the selection moves or the
// memo loses focus. The memo handlers and updateCopyCommand keep the Edit actions' enabled state
// matched to undo history, selection and clipboard.
const Document &TMainForm::document() const
{
    return model_->document();
}

int TMainForm::selectedNode() const
{
    return model_->nodeOf(TreeView1->currentIndex());
}

// Does nothing for a node the model cannot map to a valid index.
void TMainForm::selectNode(int node)
{
    const QModelIndex index = model_->indexOfNode(node);
    if (!index.isValid())
        return;
    TreeView1->setCurrentIndex(index);
    TreeView1->scrollTo(index);  // expands a collapsed group
}

// The commit must come first. It writes edtNew to shownNode_, the node still shown, before
// TreeView1Change replaces both shownNode_ and the memo.
void TMainForm::currentNodeChanged(const QModelIndex &current, const QModelIndex &)
{
    CommitItemEdit();
    TreeView1Change(model_->nodeOf(current));
}

// Only an item fills the memos. A group or the root clears all three and disables them. An item
// with a maximum length of 0 shows its texts, but its edtNew memo stays disabled.
void TMainForm::TreeView1Change(int node)
{
    shownNode_ = node;
    const Document &doc = model_->document();
    const int level = model_->levelOf(node);
    const MenuItem *item = level == 2 ? doc.itemAt(node) : nullptr;
    const int group = level >= 1 ? doc.groupOf(node) : -1;

    lblGroup->setText(QStringLiteral("Group : ") +
                      (group >= 0 ? textToDisplay(doc.groupAt(doc.groupNode(group))->name()) : QString()));
    edtEnglish->setPlainText(item ? textToDisplay(item->englishText()) : QString());
    edtCustom->setPlainText(item ? textToDisplay(item->customText()) : QString());
    if (item)
        edtNew->setMaxLength(item->maxLength());
    edtNew->setPlainText(item ? textToDisplay(item->newText()) : QString());
    edtNew->moveCursor(QTextCursor::Start);
    edtEnglish->setEnabled(item != nullptr);
    edtCustom->setEnabled(item != nullptr);
    edtNew->setEnabled(item != nullptr && item->maxLength() != 0);
    lblNew->setText(item ? QStringLiteral("&New : (max length : %1)").arg(item->maxLength())
                         : QStringLiteral("&New :"));
    lblLength->setVisible(item != nullptr);

    QString facts;
    if (level == 0) {
        facts = QStringLiteral(" %1 Groups").arg(doc.groupCount());
    } else if (level == 1) {
        facts = QStringLiteral(" Group %1 of %2, %3 Items")
                    .arg(group + 1)
                    .arg(doc.groupCount())
                    .arg(doc.groupAt(node)->itemCount());
    } else if (level == 2) {
        // Group numbers go from zero-based to one-based. An item counts from its group's node, so
        // with the group at node 10 and the item at node 13, the panel shows "Item 3".
        facts = QStringLiteral(" Group %1 of %2, Item %3 of %4")
                    .arg(group + 1)
                    .arg(doc.groupCount())
                    .arg(node - doc.groupNode(group))
                    .arg(doc.itemsInGroup(group));
    }
    if (level >= 0 || node < 0)
        setStatusPanel(1, facts);
}

// Runs only while an item is shown. The modified flag is set when the item reports isChanged after
// the write. Save is enabled only once a file name exists.
void TMainForm::CommitItemEdit()
{
    if (model_->levelOf(shownNode_) != 2)
        return;
    const std::string typed = textFromDisplay(edtNew->toPlainText());
    bool changed = false;
    model_->updateItem(shownNode_, [&](MenuItem &item) {
        item.setNewText(typed);
        changed = item.isChanged();
    });
    if (!changed)
        return;  // a commit never clears the modified flag
    FModified = true;
    EditUndoAll->setEnabled(true);
    FileSave->setEnabled(!FFileName.isEmpty());
}

void TMainForm::edtNewChange()
{
    EditUndo->setEnabled(edtNew->document()->isUndoAvailable());
    const bool selection = edtNew->textCursor().hasSelection();
    EditCut->setEnabled(selection);
    EditCopy->setEnabled(selection);
    // The length is QString::size, so a character outside the Basic Multilingual Plane counts as
    // 2.
    lblLength->setText(QStringLiteral("Current length : %1").arg(edtNew->toPlainText().size()));
}

void TMainForm::edtNewEnter()
{
    EditUndo->setEnabled(edtNew->document()->isUndoAvailable());
    EditCut->setEnabled(edtNew->textCursor().hasSelection());
    // Paste is enabled only if the clipboard holds text when the memo gains focus.
    EditPaste->setEnabled(QApplication::clipboard()->mimeData() &&
                          QApplication::clipboard()->mimeData()->hasText());
}

// Only commands that act on edtNew are disabled here. updateCopyCommand handles Copy, because the
// other memos can copy too.
void TMainForm::edtNewExit()
{
    CommitItemEdit();
    EditUndo->setEnabled(false);
    EditCut->setEnabled(false);
    EditPaste->setEnabled(false);
}

void TMainForm::updateCopyCommand()
{
    // Like a standard edit command: with the focus in one of the memos, Copy and Cut follow
    // its selection.
    if (busy_)
        return;
    // If focus is in none of the three memos, Copy and Cut stay as they are.
    QWidget *focus = QApplication::focusWidget();
    for (QPlainTextEdit *memo : {static_cast<QPlainTextEdit *>(edtNew), edtCustom, edtEnglish}) {
        if (focus == memo) {
            const bool selection = memo->textCursor().hasSelection();
            EditCopy->setEnabled(selection);
            if (memo == edtNew)
                EditCut->setEnabled(selection);
            return;
        }
    }
}

// Example: on item node 13 where node 14 is the next group, the selection moves to node 15, that
// group's first item. From a group, node + 1 is its first item. It does nothing on the root, on an
// empty group or at the last node.
void TMainForm::cmdNextClick()
{
    const Document &doc = model_->document();
    const int node = selectedNode();
    const int level = model_->levelOf(node);
    if (level <= 0)
        return;
    if (level == 1 && doc.itemsInGroup(doc.groupOf(node)) == 0)
        return;
    int candidate = node + 1;
    if (candidate < doc.nodeCount() && model_->levelOf(candidate) == 1)
        ++candidate;  // the next group's first item, or the group after an empty one
    if (candidate >= doc.nodeCount())
        return;
    selectNode(candidate);
}

void TMainForm::EditUndoExecute()
{
    edtNew->undo();
}

void TMainForm::EditUndoAllExecute()
{
    // Fewer than 3 nodes cannot hold a root, a group and an item, so there is nothing to reset.
    // With FLoadedInitNew set, each item takes its custom text back; otherwise each item's text is
    // emptied.
    if (model_->document().nodeCount() < 3)
        return;
    const bool toCustom = FLoadedInitNew;
    model_->updateAllItems([toCustom](MenuItem &item) {
        item.setNewText(toCustom ? item.customText() : std::string_view{});
    });
    FModified = false;
    EditUndo->setEnabled(false);
    EditUndoAll->setEnabled(false);
    // The memo shows the selected item's text as it is now, so it cannot write the old one back.
    TreeView1Change(shownNode_);
    repaintTree();
}

void TMainForm::EditCutExecute()
{
    edtNew->cut();
}

void TMainForm::EditCopyExecute()
{
    QWidget *active = QApplication::focusWidget();
    // Copies from whichever memo has focus. With focus elsewhere it does nothing.
    for (QPlainTextEdit *memo : {static_cast<QPlainTextEdit *>(edtNew), edtCustom, edtEnglish}) {
        if (active == memo) {
            memo->copy();
            return;
        }
    }
}

void TMainForm::EditPasteExecute()
{
    edtNew->paste();
}

void TMainForm::repaintTree()
{
    TreeView1->viewport()->update();
}

void TMainForm::TreeView1ContextPopup(QContextMenuEvent *event)
{
    // Only a mouse click on a row opens the menu. A keyboard request or a click on empty space
    // disables all four entries and shows nothing.
    const QModelIndex index = event->reason() == QContextMenuEvent::Mouse
                                  ? TreeView1->indexAt(event->pos())
                                  : QModelIndex();
    const QList<QAction *> actions = {TreeViewExpand, TreeViewExpandAll, TreeViewCollapse,
                                      TreeViewCollapseAll};
    if (!index.isValid()) {
        for (QAction *action : actions) {
            action->setVisible(false);
            action->setEnabled(false);
        }
        return;  // nothing to offer, so no menu
    }
    // The clicked row becomes current so the Execute handlers act on it.
    TreeView1->setCurrentIndex(index);
    const bool expanded = TreeView1->isExpanded(index);
    const bool canExpand = !expanded && model_->rowCount(index) > 0;
    // Collapse is offered for an expanded row or for a child of an expanded row. For an item,
    // TreeViewCollapseExecute then folds its group.
    const bool canCollapse = expanded || (index.parent().isValid() && TreeView1->isExpanded(index.parent()));
    const bool several = model_->document().nodeCount() > 1;
    const auto show = [](QAction *action, bool on) {
        action->setVisible(on);
        action->setEnabled(on);
    };
    show(TreeViewExpand, canExpand);
    show(TreeViewCollapse, canCollapse);
    show(TreeViewExpandAll, several);
    show(TreeViewCollapseAll, several);
    pumTreeView->popup(event->globalPos());
}

void TMainForm::TreeViewExpandExecute()
{
    const QModelIndex index = TreeView1->currentIndex();
    if (!index.isValid())
        return;
    TreeView1->expand(index);
    TreeView1->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void TMainForm::TreeViewCollapseExecute()
{
    const int node = selectedNode();
    const int level = model_->levelOf(node);
    if (level < 0)
        return;
    // An item maps to its group's node, so the fold hides the selected row and the selection moves
    // up to the group.
    const int target = level == 2 ? model_->document().groupNode(model_->document().groupOf(node)) : node;
    TreeView1->collapse(model_->indexOfNode(target));
    if (target != node)
        selectNode(target);  // the selection was inside what was collapsed
}

void TMainForm::TreeViewExpandAllExecute()
{
    TreeView1->expandAll();
    const QModelIndex index = TreeView1->currentIndex();
    if (index.isValid())
        TreeView1->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void TMainForm::TreeViewCollapseAllExecute()
{
    const int node = selectedNode();
    TreeView1->collapseAll();
    // Every row except the root becomes hidden, so a selection below node 0 moves to the root.
    if (node > 0)
        selectNode(0);
}
