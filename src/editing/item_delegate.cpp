#include "item_delegate.h"

#include "components/readable_colour.h"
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
        // Navy, and yellow while selected, as long as they read on this palette's colours.
        const QPalette &palette = option->palette;
        option->palette.setColor(QPalette::Text, readableOn(QColor(0, 0, 128), palette.color(QPalette::Base)));
        option->palette.setColor(QPalette::HighlightedText,
                                 readableOn(QColor(255, 255, 0), palette.color(QPalette::Highlight)));
    }
}
