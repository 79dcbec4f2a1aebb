#pragma once

#include <functional>

#include <QStyledItemDelegate>

#include "tree_highlight.h"

class DocumentModel;

// Draws changed and customised items bold, and navy (yellow while selected) where the
// highlighting options say so. An item whose text does not fit it carries a red mark on its
// icon; one the translation checks found something in, an amber one.
class ItemDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    ItemDelegate(const DocumentModel &model, std::function<HighlightOptions()> options,
                 QObject *parent = nullptr);

    // Public so that the look of an item can be checked without painting it.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

    // Items the translation checks found something in carry a mark on their icon.
    void setFindingMarks(std::function<bool(int node)> hasFindings) { hasFindings_ = std::move(hasFindings); }
    bool isMarked(const QModelIndex &index) const;
    bool isMarkedTooLong(const QModelIndex &index) const;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const DocumentModel &model_;
    std::function<HighlightOptions()> options_;
    std::function<bool(int node)> hasFindings_;
};
