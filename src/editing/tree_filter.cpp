/*
 * Hides rows of the item tree for an ItemFilter by calling setRowHidden on the QTreeView, while
 * hidden_ mirrors each node's state so isShown can answer without asking the view. apply walks
 * each group, hides items the filter rejects and groups left with no shown item, then expands the
 * whole tree. When the filter first goes on the open groups are recorded, and when it goes off
 * they are opened again. restart resets the mirror whenever the model is reset, and reveal lets a
 * search show one hidden node until the next apply.
 */
#include "tree_filter.h"

#include <QTreeView>

#include "document_model.h"

TreeFilter::TreeFilter(QTreeView &tree, const DocumentModel &model, QObject *parent)
    : QObject(parent)
    , tree_(tree)
    , model_(model)
{
    // The view forgets its hidden rows when the model is reset; so does the filter.
    connect(&model_, &DocumentModel::modelReset, this, &TreeFilter::restart);
    // Only whole-document changes re-run the filter; a single edited text arrives through no
    // connection here, so its row stays.
    connect(&model_, &DocumentModel::allItemsChanged, this, &TreeFilter::apply);
    // restart sizes hidden_ to the node count; until then setHidden ignores every node as out of
    // range.
    restart();
}

void TreeFilter::setFilter(ItemFilter filter)
{
    filter_ = std::move(filter);
    apply();
}

bool TreeFilter::isShown(int node) const
{
    const Document &document = model_.document();
    // A node the mirror does not cover counts as shown as long as the document has it.
    if (node < 0 || node >= static_cast<int>(hidden_.size()))
        return node >= 0 && node < document.nodeCount();
    if (hidden_[static_cast<std::size_t>(node)])
        return false;
    // An item is shown only when its group's row is shown too; the root has no group to check.
    return node == 0 || !hidden_[static_cast<std::size_t>(document.groupNode(document.groupOf(node)))];
}

void TreeFilter::reveal(int node)
{
    const int level = model_.levelOf(node);
    // The root (level 0 or less) is never hidden, and while no filter is applied nothing is
    // hidden, so there is nothing to reveal.
    if (level <= 0 || !applied_)
        return;
    const Document &document = model_.document();
    // The group is shown first so the item's row sits under a visible parent.
    setHidden(document.groupNode(document.groupOf(node)), false);
    setHidden(node, false);
}

void TreeFilter::setFindingMarks(std::function<bool(int node)> hasFindings)
{
    hasFindings_ = std::move(hasFindings);
    findingsChanged();
}

void TreeFilter::findingsChanged()
{
    // Only the findings mode reads hasFindings_; other modes would give the same rows again.
    if (filter_.mode() == FilterMode::WithFindings)
        apply();
}

void TreeFilter::restart()
{
    // The flags are cleared directly, not through setHidden, because the reset view already shows
    // every row.
    hidden_.assign(static_cast<std::size_t>(model_.document().nodeCount()), false);
    // A new document opens with its groups closed, which is what clearing the filter goes back to.
    expandedBefore_.clear();
    applied_ = false;
    apply();
}

void TreeFilter::apply()
{
    const bool active = filter_.isActive();
    // Filter off and nothing applied: every row is already shown and the expansion is the user's
    // own.
    if (!active && !applied_)
        return;
    // Expansion is recorded only when the filter goes from off to on, so a later apply does not
    // record the expandAll state.
    if (active && !applied_)
        rememberExpandedGroups();
    const Document &document = model_.document();
    for (int group = 0; group < document.groupCount(); ++group) {
        const int groupNode = document.groupNode(group);
        bool anyShown = false;
        for (int node = groupNode + 1; node <= groupNode + document.itemsInGroup(group); ++node) {
            // With no findings callback set, no item counts as having findings.
            const bool shown = !active || filter_.matches(*document.itemAt(node), hasFindings_ && hasFindings_(node));
            setHidden(node, !shown);
            anyShown = anyShown || shown;
        }
        // While the filter is active an empty group (no items) is hidden as well, since anyShown
        // stays false.
        setHidden(groupNode, active && !anyShown);
    }
    applied_ = active;
    // One layout for all groups: expanding them one by one lays the tree out again each time.
    if (active)
        tree_.expandAll();
    else
        restoreExpandedGroups();
}

void TreeFilter::setHidden(int node, bool hide)
{
    const auto at = static_cast<std::size_t>(node);
    // Out-of-range nodes and unchanged states make no call on the view.
    if (at >= hidden_.size() || hidden_[at] == hide)
        return;
    hidden_[at] = hide;
    const QModelIndex index = model_.indexOfNode(node);
    tree_.setRowHidden(index.row(), index.parent(), hide);
}

void TreeFilter::rememberExpandedGroups()
{
    expandedBefore_.clear();
    const Document &document = model_.document();
    for (int group = 0; group < document.groupCount(); ++group) {
        const int node = document.groupNode(group);
        if (tree_.isExpanded(model_.indexOfNode(node)))
            expandedBefore_.push_back(node);
    }
}

void TreeFilter::restoreExpandedGroups()
{
    tree_.collapseAll();
    // The root row is opened first, then each group that was open before the filter.
    tree_.expand(model_.indexOfNode(0));
    for (const int node : expandedBefore_)
        tree_.expand(model_.indexOfNode(node));
    expandedBefore_.clear();
    // After collapsing, the current row may be out of view; scrolling brings it back.
    if (tree_.currentIndex().isValid())
        tree_.scrollTo(tree_.currentIndex());
}
