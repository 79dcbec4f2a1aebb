/*
 * Sets up the tree view over the session's model, with an item delegate, a filter and a context
 * menu of four actions. The view's current index is the selection: changes go out as node numbers
 * through `currentNodeChanged`, and `selectNode` goes the other way. A replaced document expands
 * and selects node 0, while changed options only repaint. The viewport's context-menu events are
 * caught by the event filter, which shows or hides each action to suit the clicked row before the
 * menu pops up.
 */
#include "tree_controller.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTreeView>

#include "command.h"
#include "editing/document_model.h"
#include "editing/item_delegate.h"
#include "editing/tree_filter.h"
#include "session/document_session.h"

TreeController::TreeController(DocumentSession &session, QWidget *viewParent, QObject *parent)
    : QObject(parent)
    , session_(session)
    , tree_(new QTreeView(viewParent))
{
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setModel(&session_.model());
    tree_->setHeaderHidden(true);
    tree_->setIndentation(19);
    // Nothing is edited in the tree itself.
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setUniformRowHeights(true);
    tree_->setContextMenuPolicy(Qt::DefaultContextMenu);
    // With the default context-menu policy the viewport gets ContextMenu events, which
    // `eventFilter` takes over.
    tree_->viewport()->installEventFilter(this);
    // The lambda reads the session's options and the loaded init state each time it is called, so
    // later option changes need no new delegate.
    delegate_ = new ItemDelegate(session_.model(), [this] {
        const ProgramOptions &options = session_.options();
        return HighlightOptions{options.highlightChanges, options.recentOnly, session_.loadedInitNew()};
    }, this);
    tree_->setItemDelegate(delegate_);
    filter_ = new TreeFilter(*tree_, session_.model(), this);
    // `nodeOf` maps the index to a node number; an invalid index gives -1 as the signal documents.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { Q_EMIT currentNodeChanged(session_.model().nodeOf(current)); });
    connect(&session_, &DocumentSession::documentReplaced, this, &TreeController::showNewDocument);
    connect(&session_, &DocumentSession::optionsChanged, this, &TreeController::repaint);

    expandAction_ = makeAction(this, "TreeViewExpand", tr("&Expand"), {});
    expandAllAction_ = makeAction(this, "TreeViewExpandAll", tr("Expand &All"), {});
    collapseAction_ = makeAction(this, "TreeViewCollapse", tr("&Collapse"), {});
    collapseAllAction_ = makeAction(this, "TreeViewCollapseAll", tr("Collapse All"), {});
    connect(expandAction_, &QAction::triggered, this, &TreeController::expandNode);
    connect(expandAllAction_, &QAction::triggered, this, &TreeController::expandAll);
    connect(collapseAction_, &QAction::triggered, this, &TreeController::collapseNode);
    connect(collapseAllAction_, &QAction::triggered, this, &TreeController::collapseAll);
    menu_ = new QMenu(tree_);
    menu_->setObjectName(QStringLiteral("pumTreeView"));
    menu_->addActions({expandAction_, expandAllAction_, collapseAction_, collapseAllAction_});
}

void TreeController::showNewDocument()
{
    // A document without a root leaves the view untouched.
    if (!session_.document().hasRoot())
        return;
    // Node 0 is the root; it is opened and made current so the user starts at the top.
    const QModelIndex root = session_.model().indexOfNode(0);
    tree_->expand(root);
    tree_->setCurrentIndex(root);
}

int TreeController::selectedNode() const
{
    return session_.model().nodeOf(tree_->currentIndex());
}

void TreeController::selectNode(int node)
{
    const QModelIndex index = session_.model().indexOfNode(node);
    if (!index.isValid())
        return;
    filter_->reveal(node);  // what Find, Next and Enter land on is always in view
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);  // expands a collapsed group
}

void TreeController::repaint()
{
    tree_->viewport()->update();
}

bool TreeController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tree_->viewport() && event->type() == QEvent::ContextMenu) {
        showContextMenu(static_cast<QContextMenuEvent *>(event));
        // Returning true keeps the view from handling the event itself.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TreeController::showContextMenu(QContextMenuEvent *event)
{
    // Only a mouse click names a row; the keyboard's menu key gives an invalid index, and so no
    // menu.
    const QModelIndex index = event->reason() == QContextMenuEvent::Mouse ? tree_->indexAt(event->pos())
                                                                          : QModelIndex();
    const QList<QAction *> actions = {expandAction_, expandAllAction_, collapseAction_, collapseAllAction_};
    if (!index.isValid()) {
        for (QAction *action : actions) {
            // Hidden and disabled together, so the actions stay off until a later menu turns them
            // on.
            action->setVisible(false);
            action->setEnabled(false);
        }
        return;  // nothing to offer, so no menu
    }
    // The clicked row becomes current because the action slots all work on `currentIndex`.
    tree_->setCurrentIndex(index);
    const DocumentModel &model = session_.model();
    const bool expanded = tree_->isExpanded(index);
    const bool canExpand = !expanded && model.rowCount(index) > 0;
    // Collapse is offered for an open node, or for a node whose parent is open; in the latter case
    // `collapseNode` closes the group around an item.
    const bool canCollapse = expanded || (index.parent().isValid() && tree_->isExpanded(index.parent()));
    // With a single node, Expand All and Collapse All would change nothing.
    const bool several = model.document().nodeCount() > 1;
    const auto show = [](QAction *action, bool on) {
        action->setVisible(on);
        action->setEnabled(on);
    };
    show(expandAction_, canExpand);
    show(collapseAction_, canCollapse);
    show(expandAllAction_, several);
    show(collapseAllAction_, several);
    menu_->popup(event->globalPos());
}

void TreeController::expandNode()
{
    const QModelIndex index = tree_->currentIndex();
    if (!index.isValid())
        return;
    tree_->expand(index);
    tree_->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void TreeController::collapseNode()
{
    const DocumentModel &model = session_.model();
    const int node = selectedNode();
    const int level = model.levelOf(node);
    // No selection (or an unknown node) does nothing.
    if (level < 0)
        return;
    // An item (level 2) collapses its group instead. For example, an item selected in an open
    // group closes that group, and the group then becomes selected.
    const int target = level == 2 ? model.document().groupNode(model.document().groupOf(node)) : node;
    tree_->collapse(model.indexOfNode(target));
    if (target != node)
        selectNode(target);  // the selection was inside what was collapsed
}

void TreeController::expandAll()
{
    tree_->expandAll();
    const QModelIndex index = tree_->currentIndex();
    if (index.isValid())
        tree_->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void TreeController::collapseAll()
{
    const int node = selectedNode();
    tree_->collapseAll();
    // Collapsing all hides everything below the root, so a selection other than the root moves to
    // it. With no selection, or with the root selected, nothing changes.
    if (node > 0)
        selectNode(0);
}
