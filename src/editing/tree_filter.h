#pragma once

#include <functional>
#include <vector>

#include <QObject>

#include "item_filter.h"

class DocumentModel;
class QTreeView;

// Hides the rows of the item tree that a filter leaves out, groups without a shown item among
// them; the root always stays. The tree keeps showing the document model itself, so every
// index, node number and selection means what it means without a filter. The rows follow the
// filter when it changes and when the whole document changes, but not when one typed text
// changes: the item being worked on does not vanish under the user's hands.
class TreeFilter final : public QObject {
    Q_OBJECT

public:
    TreeFilter(QTreeView &tree, const DocumentModel &model, QObject *parent = nullptr);

    void setFilter(ItemFilter filter);
    const ItemFilter &filter() const { return filter_; }
    bool isActive() const { return filter_.isActive(); }

    // The node's row is shown, and its group's row too.
    bool isShown(int node) const;
    // Shows a node the filter hides, with its group, until the filter is applied again: what a
    // search over the whole document lands on is always in view.
    void reveal(int node);

    // Which items the translation checks found something in, for "With findings".
    void setFindingMarks(std::function<bool(int node)> hasFindings);
    // The checks looked at the document again: a filter on findings applies again.
    void findingsChanged();

private:
    void restart();
    void apply();
    void setHidden(int node, bool hide);
    void rememberExpandedGroups();
    void restoreExpandedGroups();

    QTreeView &tree_;
    const DocumentModel &model_;
    ItemFilter filter_;
    std::function<bool(int node)> hasFindings_;
    std::vector<bool> hidden_;  // by node
    std::vector<int> expandedBefore_;  // the groups that were open before the filter went on
    bool applied_ = false;  // rows may be hidden and the groups expanded for the filter
};
