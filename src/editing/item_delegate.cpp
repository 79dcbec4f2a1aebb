/*
 * Paints the rows of the item tree. Items get bold text and, where the highlight options ask,
 * colours adjusted to stay readable on the palette. Items that are too long or have findings get
 * coloured dots on their icon. The look is worked out at each paint from the model's document and
 * from the options callback given at construction, so a change of options applies at the next
 * repaint.
 */
#include "item_delegate.h"

#include <QApplication>
#include <QPainter>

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
    // Only item rows are styled; the root and groups keep the default look.
    const int node = model_.nodeOf(index);
    if (model_.levelOf(node) != 2)
        return;
    // The options are read through the callback each time, so the current settings apply.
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

bool ItemDelegate::isMarked(const QModelIndex &index) const
{
    const int node = model_.nodeOf(index);
    // With no findings callback set, no item is marked.
    return hasFindings_ && model_.levelOf(node) == 2 && hasFindings_(node);
}

bool ItemDelegate::isMarkedTooLong(const QModelIndex &index) const
{
    const int node = model_.nodeOf(index);
    return model_.levelOf(node) == 2 && model_.document().itemAt(node)->isTooLong();
}

namespace {

enum class Corner { Top, Bottom };

// A dot on the icon's right corner, ringed in the row's background (its text colour while
// selected) so that it stands apart from the icon and the highlight. The dot's own colour is
// the same on a selected row: it says something about the item.
void drawMark(QPainter *painter, const QRect &icon, const QStyleOptionViewItem &option, Corner corner,
              const QColor &colour)
{
    const QColor base = option.palette.color(QPalette::Base);
    const bool selected = option.state & QStyle::State_Selected;
    const QColor ring = selected ? option.palette.color(QPalette::HighlightedText) : base;
    // The dot is 60% of the icon's height but at least 5 pixels. A 16-pixel icon gets a 9.6-pixel
    // dot, ringed by a 1.92-pixel pen.
    const qreal size = std::max<qreal>(icon.height() * 0.6, 5.0);
    // Top puts the dot level with the icon's top edge and Bottom with its bottom edge; either way
    // it is flush right.
    const qreal top = corner == Corner::Top ? icon.top() : icon.bottom() + 1 - size;
    const QRectF dot(icon.right() + 1 - size, top, size, size);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ring, std::max<qreal>(size / 5.0, 1.0)));
    painter->setBrush(colour);
    // The half-pixel inset keeps the antialiased ring inside the dot's box.
    painter->drawEllipse(dot.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

} // namespace

void ItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The default row is painted first, and the marks go over its icon.
    QStyledItemDelegate::paint(painter, option, index);
    const bool tooLong = isMarkedTooLong(index);
    const bool findings = isMarked(index);
    if (!tooLong && !findings)
        return;
    QStyleOptionViewItem look = option;
    // Finding the icon's rect needs a style option filled in for this index, as the base paint
    // uses.
    initStyleOption(&look, index);
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect icon = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &look, widget);
    // A row with no icon area gets no marks.
    if (icon.isEmpty())
        return;
    const QColor base = option.palette.color(QPalette::Base);
    if (findings)
        drawMark(painter, icon, option, Corner::Bottom, readableOn(QColor(232, 128, 0), base, 3.0));
    if (tooLong)
        drawMark(painter, icon, option, Corner::Top, errorColourOn(base));
}
