#pragma once

#include <QObject>

class DocumentSession;
class ItemDelegate;
class QAction;
class QContextMenuEvent;
class QMenu;
class QModelIndex;
class QTreeView;
class QWidget;
class TreeFilter;

// The item tree: its view, the selection, the filter over it, and Expand and Collapse in its
// context menu.
class TreeController final : public QObject {
    Q_OBJECT

public:
    // The view is made in `viewParent`; the window places it.
    TreeController(DocumentSession &session, QWidget *viewParent, QObject *parent = nullptr);

    QTreeView &view() { return *tree_; }
    TreeFilter &filter() { return *filter_; }
    ItemDelegate &delegate() { return *delegate_; }

    int selectedNode() const;
    void selectNode(int node);
    void repaint();

    void expandNode();
    void expandAll();
    void collapseNode();
    void collapseAll();

Q_SIGNALS:
    // The tree selected another node (-1 for none).
    void currentNodeChanged(int node);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showContextMenu(QContextMenuEvent *event);
    void showNewDocument();

    DocumentSession &session_;
    QTreeView *tree_;
    ItemDelegate *delegate_;
    TreeFilter *filter_;
    QMenu *menu_;
    QAction *expandAction_;
    QAction *expandAllAction_;
    QAction *collapseAction_;
    QAction *collapseAllAction_;
};
