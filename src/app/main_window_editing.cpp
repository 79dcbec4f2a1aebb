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
#include "editing/tree_filter.h"
#include "main_window.h"

const Document &MainWindow::document() const
{
    return model_->document();
}

int MainWindow::selectedNode() const
{
    return model_->nodeOf(tree_->currentIndex());
}

// A node with no valid model index leaves the selection and the shown node untouched.
void MainWindow::selectNode(int node)
{
    const QModelIndex index = model_->indexOfNode(node);
    if (!index.isValid())
        return;
    treeFilter_->reveal(node);  // what Find, Next and Enter land on is always in view
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);  // expands a collapsed group
}

// The commit has to come first: shownNode_ still names the item whose text is in the New box, and
// showNode then overwrites both, so typed text would be lost otherwise.
void MainWindow::currentNodeChanged(const QModelIndex &current, const QModelIndex &)
{
    commitItemEdit();
    showNode(model_->nodeOf(current));
}

void MainWindow::showNode(int node)
{
    // shownNode_ is what commitItemEdit and hasPendingItemEdit read, so from here on they act on
    // this node.
    shownNode_ = node;
    const Document &doc = model_->document();
    const int level = model_->levelOf(node);
    // Only a level 2 node is an item; for the root, a group or no node, item stays null and the
    // three memos are emptied and disabled below.
    const MenuItem *item = level == 2 ? doc.itemAt(node) : nullptr;
    // Group index of the node, or -1 for the root and for no node, which leaves the label as just
    // "Group : ".
    const int group = level >= 1 ? doc.groupOf(node) : -1;

    groupLabel_->setText(QStringLiteral("Group : ") +
                      (group >= 0 ? textToDisplay(doc.groupAt(doc.groupNode(group))->name()) : QString()));
    englishEdit_->setPlainText(item ? textToDisplay(item->englishText()) : QString());
    customEdit_->setPlainText(item ? textToDisplay(item->customText()) : QString());
    // The limit is set before the text, so the item's own maximum is in place when its text goes
    // in; with no item the previous limit stays, as the box is disabled anyway.
    if (item)
        newTextEdit_->setMaxLength(item->maxLength());
    newTextEdit_->setPlainText(item ? textToDisplay(item->newText()) : QString());
    newTextEdit_->moveCursor(QTextCursor::Start);
    englishEdit_->setEnabled(item != nullptr);
    customEdit_->setEnabled(item != nullptr);
    // An item with a maximum length of 0 can be seen but not given a new text.
    newTextEdit_->setEnabled(item != nullptr && item->maxLength() != 0);
    newLabel_->setText(item ? QStringLiteral("&New : (max length : %1)").arg(item->maxLength())
                         : QStringLiteral("&New :"));
    lengthLabel_->setVisible(item != nullptr);

    QString facts;
    if (level == 0) {
        facts = QStringLiteral(" %1 Groups").arg(doc.groupCount());
    } else if (level == 1) {
        // Groups are counted from 1 for the user: group index 0 of 5 reads "Group 1 of 5".
        facts = QStringLiteral(" Group %1 of %2, %3 Items")
                    .arg(group + 1)
                    .arg(doc.groupCount())
                    .arg(doc.groupAt(node)->itemCount());
    } else if (level == 2) {
        // An item's number is its distance from its group's node: with the group at node 10, node
        // 13 reads "Item 3".
        facts = QStringLiteral(" Group %1 of %2, Item %3 of %4")
                    .arg(group + 1)
                    .arg(doc.groupCount())
                    .arg(node - doc.groupNode(group))
                    .arg(doc.itemsInGroup(group));
    }
    // The panel is left alone only for a non-negative node the model gives no level; node -1
    // writes the empty facts and so clears it.
    if (level >= 0 || node < 0)
        setStatusPanel(1, facts);
}

// Only an item is committed; the memo's display form goes back through textFromDisplay before it
// is stored through the model.
void MainWindow::commitItemEdit()
{
    if (model_->levelOf(shownNode_) != 2)
        return;
    const std::string typed = textFromDisplay(newTextEdit_->text());
    bool changed = false;
    model_->updateItem(shownNode_, [&](MenuItem &item) {
        item.setNewText(typed);
        // isChanged is read after the new text is set, so it tells whether the item now differs,
        // not whether this commit altered it.
        changed = item.isChanged();
    });
    if (!changed)
        return;  // a commit never clears the modified flag
    setModified(true);
}

// The New box holds a text for the shown item that is not committed yet and would change it.
bool MainWindow::hasPendingItemEdit() const
{
    if (model_->levelOf(shownNode_) != 2)
        return false;
    // Compares in stored form, so a difference that textFromDisplay removes does not count as
    // pending.
    return textFromDisplay(newTextEdit_->text()) != model_->document().itemAt(shownNode_)->newText();
}

void MainWindow::onNewTextChanged()
{
    // A save takes what is typed along, so Save is there as soon as something is typed.
    updateSaveCommand();
    // Undo follows the memo's own undo stack, not the document's modified state.
    undoAction_->setEnabled(newTextEdit_->document()->isUndoAvailable());
    const bool selection = newTextEdit_->textCursor().hasSelection();
    cutAction_->setEnabled(selection);
    copyAction_->setEnabled(selection);
    // The count is the length of the displayed QString, before textFromDisplay converts it.
    lengthLabel_->setText(QStringLiteral("Current length : %1").arg(newTextEdit_->text().size()));
}

void MainWindow::onNewTextEntered()
{
    undoAction_->setEnabled(newTextEdit_->document()->isUndoAvailable());
    cutAction_->setEnabled(newTextEdit_->textCursor().hasSelection());
    // Paste is offered only while the clipboard holds text; Copy is left to updateCopyCommand.
    pasteAction_->setEnabled(QApplication::clipboard()->mimeData() &&
                          QApplication::clipboard()->mimeData()->hasText());
}

void MainWindow::onNewTextLeft()
{
    // Leaving the New box commits it, and the commands that act only on that box are switched off.
    commitItemEdit();
    undoAction_->setEnabled(false);
    cutAction_->setEnabled(false);
    pasteAction_->setEnabled(false);
}

void MainWindow::updateCopyCommand()
{
    // Like a standard edit command: with the focus in one of the memos, Copy and Cut follow
    // its selection.
    if (busy_)
        return;
    QWidget *focus = QApplication::focusWidget();
    // The cast gives the initializer list one element type; with focus on none of the memos, Copy
    // and Cut keep their state.
    for (QPlainTextEdit *memo : {static_cast<QPlainTextEdit *>(newTextEdit_), customEdit_, englishEdit_}) {
        if (focus == memo) {
            const bool selection = memo->textCursor().hasSelection();
            copyAction_->setEnabled(selection);
            // Only the New box can be cut from; the English and custom memos only offer Copy.
            if (memo == newTextEdit_)
                cutAction_->setEnabled(selection);
            return;
        }
    }
}

void MainWindow::nextItem()
{
    // With a filter active, Next goes through the shown items instead of node order.
    if (treeFilter_->isActive()) {
        nextShownItem();
        return;
    }
    const Document &doc = model_->document();
    const int node = selectedNode();
    const int level = model_->levelOf(node);
    // Nothing follows the root or no selection, and a group without items has nowhere to go.
    if (level <= 0)
        return;
    if (level == 1 && doc.itemsInGroup(doc.groupOf(node)) == 0)
        return;
    // Example: group 5 with items 6 and 7, group 8 with item 9: from 7 the candidate 8 is a group,
    // so Next lands on 9; from group 5 it lands on 6.
    int candidate = node + 1;
    if (candidate < doc.nodeCount() && model_->levelOf(candidate) == 1)
        ++candidate;  // the next group's first item, or the group after an empty one
    // After the last node Next does nothing.
    if (candidate >= doc.nodeCount())
        return;
    selectNode(candidate);
}

void MainWindow::undo()
{
    newTextEdit_->undo();
}

void MainWindow::undoAll()
{
    if (refusedWhileBusy() || model_->document().nodeCount() < 3)
        return;
    // loadedInitNew_ was taken at the last load: then New text goes back to the custom text,
    // otherwise it is emptied.
    const bool toCustom = loadedInitNew_;
    model_->updateAllItems([toCustom](MenuItem &item) {
        item.setNewText(toCustom ? item.customText() : std::string_view{});
    });
    // Every New text is back where the load left it, so the document counts as unsaved no more.
    setModified(false);
    undoAction_->setEnabled(false);
    // The memo shows the selected item's text as it is now, so it cannot write the old one back.
    showNode(shownNode_);
    repaintTree();
}

void MainWindow::cut()
{
    newTextEdit_->cut();
}

void MainWindow::copy()
{
    QWidget *active = QApplication::focusWidget();
    for (QPlainTextEdit *memo : {static_cast<QPlainTextEdit *>(newTextEdit_), customEdit_, englishEdit_}) {
        if (active == memo) {
            memo->copy();
            return;
        }
    }
}

void MainWindow::paste()
{
    newTextEdit_->paste();
}

void MainWindow::repaintTree()
{
    tree_->viewport()->update();
}

void MainWindow::showTreeContextMenu(QContextMenuEvent *event)
{
    // A menu opened from the keyboard has no position, so it gets no node and no menu.
    const QModelIndex index = event->reason() == QContextMenuEvent::Mouse
                                  ? tree_->indexAt(event->pos())
                                  : QModelIndex();
    const QList<QAction *> actions = {expandAction_, expandAllAction_, collapseAction_,
                                      collapseAllAction_};
    if (!index.isValid()) {
        for (QAction *action : actions) {
            // Hidden and disabled, so nothing from an earlier menu stays usable.
            action->setVisible(false);
            action->setEnabled(false);
        }
        return;  // nothing to offer, so no menu
    }
    // The clicked node becomes current, and the expand and collapse commands act on the current
    // node.
    tree_->setCurrentIndex(index);
    const bool expanded = tree_->isExpanded(index);
    const bool canExpand = !expanded && model_->rowCount(index) > 0;
    // Collapse is offered for an expanded node and for anything inside an expanded parent, which
    // collapseNode turns into collapsing the group.
    const bool canCollapse = expanded || (index.parent().isValid() && tree_->isExpanded(index.parent()));
    // Expand All and Collapse All need more than the root.
    const bool several = model_->document().nodeCount() > 1;
    const auto show = [](QAction *action, bool on) {
        action->setVisible(on);
        action->setEnabled(on);
    };
    show(expandAction_, canExpand);
    show(collapseAction_, canCollapse);
    show(expandAllAction_, several);
    show(collapseAllAction_, several);
    treeMenu_->popup(event->globalPos());
}

void MainWindow::expandNode()
{
    const QModelIndex index = tree_->currentIndex();
    if (!index.isValid())
        return;
    tree_->expand(index);
    // Putting the node at the top leaves room for its children below it.
    tree_->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void MainWindow::collapseNode()
{
    const int node = selectedNode();
    const int level = model_->levelOf(node);
    if (level < 0)
        return;
    // An item collapses its group; a group or the root collapses itself.
    const int target = level == 2 ? model_->document().groupNode(model_->document().groupOf(node)) : node;
    tree_->collapse(model_->indexOfNode(target));
    if (target != node)
        selectNode(target);  // the selection was inside what was collapsed
}

void MainWindow::expandAll()
{
    tree_->expandAll();
    const QModelIndex index = tree_->currentIndex();
    if (index.isValid())
        tree_->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void MainWindow::collapseAll()
{
    const int node = selectedNode();
    tree_->collapseAll();
    // Everything below the root is hidden, so a selection there moves to the root; the root or no
    // selection stays as it is.
    if (node > 0)
        selectNode(0);
}
