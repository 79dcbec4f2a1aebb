#include "item_delegate.h"

#include "document_model.h"

ItemDelegate::ItemDelegate(const DocumentModel &model, std::function<HighlightOptions()> options,
                           QObject *parent)
    : QStyledItemDelegate(parent)
    , model_(model)
    , options_(std::move(options))
{
}

void ItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int node = model_.nodeOf(index);
    if (model_.levelOf(node) != 2)
        return;
    const ItemLook look = lookOf(*model_.document().itemAt(node), options_());
    if (look == ItemLook::Normal)
        return;
    option->font.setBold(true);
    if (look == ItemLook::BoldColoured) {
        option->palette.setColor(QPalette::Text, QColor(0, 0, 128));
        option->palette.setColor(QPalette::HighlightedText, QColor(255, 255, 0));
    }
}
