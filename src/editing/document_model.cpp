/*
 * Presents a Document as a three-level Qt tree of root, groups and items. Each model index carries
 * the node's absolute number as its internal id, so index, parent, rowCount and data work back to
 * the document from that number alone. Every edit changes the owned document, keeps the
 * TranslationProgress tally in step and emits dataChanged and progressChanged. Bulk edits also
 * emit allItemsChanged. A new document resets the whole model, while a new charset only re-emits
 * dataChanged so that views decode every text again.
 */
#include "document_model.h"

#include <algorithm>

namespace {

// Builds an icon with its own pixmap for the Selected mode, so that a selected row shows the
// selected variant.
QIcon treeIcon(const QString &normal, const QString &selected)
{
    QIcon icon(normal);
    icon.addFile(selected, {}, QIcon::Selected);
    return icon;
}

} // namespace

DocumentModel::DocumentModel(QObject *parent)
    : QAbstractItemModel(parent)
    , rootIcon_(QStringLiteral(":/icons/tree-root.svg"))
    , groupIcon_(treeIcon(QStringLiteral(":/icons/tree-group.svg"),
                          QStringLiteral(":/icons/tree-group-selected.svg")))
    , itemIcon_(treeIcon(QStringLiteral(":/icons/tree-item.svg"),
                         QStringLiteral(":/icons/tree-item-selected.svg")))
{
}

void DocumentModel::setDocument(Document document)
{
    // The reset brackets the swap so views drop every index into the old document. The progress is
    // recounted before endResetModel because group tooltips read it as soon as views query again.
    beginResetModel();
    document_ = std::move(document);
    progress_.recount(document_);
    endResetModel();
    Q_EMIT progressChanged();
}

void DocumentModel::setCharset(const DisplayCharset &charset)
{
    charset_ = charset;
    // With no root there are no rows to redraw.
    if (!document_.hasRoot())
        return;
    // Every node's text and every group's tooltip: the root, the groups, the items.
    const QModelIndex root = indexOfNode(0);
    Q_EMIT dataChanged(root, root);
    // Group rows are rows 0..groupCount-1 under the root. A range of no rows is skipped, since its
    // last index would be invalid.
    if (document_.groupCount() > 0)
        Q_EMIT dataChanged(index(0, 0, root), index(document_.groupCount() - 1, 0, root));
    for (int group = 0; group < document_.groupCount(); ++group) {
        const int items = document_.itemsInGroup(group);
        if (items > 0) {
            const QModelIndex groupIndex = indexOfNode(document_.groupNode(group));
            Q_EMIT dataChanged(index(0, 0, groupIndex), index(items - 1, 0, groupIndex));
        }
    }
}

// Node 0 is always the root, and isGroup tells any other valid node apart as a group or an item. A
// node out of range gives -1.
int DocumentModel::levelOf(const Document &document, int node)
{
    if (node < 0 || node >= document.nodeCount())
        return -1;
    if (node == 0)
        return 0;
    return isGroup(document.node(node)) ? 1 : 2;
}

int DocumentModel::nodeOf(const QModelIndex &index) const
{
    // The internal id set by indexOfNode is the node number. An invalid index, the invisible top,
    // maps to -1.
    return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

QModelIndex DocumentModel::indexOfNode(int node) const
{
    // The root is row 0 of the top, and a group's row is its group number. An item's row is its
    // distance after its group's node: an item at node 7 in a group at node 4 is row 7-4-1 = 2.
    switch (levelOf(node)) {
    case 0:
        return createIndex(0, 0, quintptr{0});
    case 1:
        return createIndex(document_.groupOf(node), 0, static_cast<quintptr>(node));
    case 2: {
        const int groupNode = document_.groupNode(document_.groupOf(node));
        return createIndex(node - groupNode - 1, 0, static_cast<quintptr>(node));
    }
    default:
        return {};
    }
}

void DocumentModel::updateItem(int node, const std::function<void(MenuItem &)> &change)
{
    // Only items change; a root, group or out-of-range node is ignored and no signal is sent.
    if (levelOf(node) != 2)
        return;
    MenuItem &item = *document_.itemAt(node);
    // The translated state before and after the change lets the progress adjust one group's count
    // instead of recounting the whole document.
    const bool wasTranslated = item.isTranslated();
    change(item);
    progress_.itemChanged(document_.groupOf(node), wasTranslated, item.isTranslated());
    const QModelIndex index = indexOfNode(node);
    Q_EMIT dataChanged(index, index);
    Q_EMIT progressChanged();
}

void DocumentModel::updateAllItems(const std::function<void(MenuItem &)> &change)
{
    // Only nodes that have an item are changed. The progress is recounted afterwards by
    // everythingChanged.
    for (int node = 1; node < document_.nodeCount(); ++node) {
        if (MenuItem *item = document_.itemAt(node))
            change(*item);
    }
    everythingChanged();
}

void DocumentModel::setNewTexts(const std::vector<std::pair<int, std::string_view>> &texts, bool wholeDocument)
{
    // Telling each item apart costs more than redrawing all once a few hundred change.
    constexpr std::size_t kOneByOne = 64;
    // Up to 64 texts, each item gets its own dataChanged and progress update. Beyond that, or for
    // an undo of everything, the texts are set directly and one pass of signals with a full
    // recount follows.
    if (texts.size() <= kOneByOne && !wholeDocument) {
        for (const auto &[node, text] : texts)
            updateItem(node, [text](MenuItem &item) { item.setNewText(text); });
        return;
    }
    for (const auto &[node, text] : texts) {
        // A node with no item is skipped.
        if (MenuItem *item = document_.itemAt(node))
            item->setNewText(text);
    }
    everythingChanged();
}

void DocumentModel::mergeNewTexts(bool initNewField)
{
    // The merge may change any item, so every item row and the progress are refreshed after it.
    document_.mergeNewTexts(initNewField);
    everythingChanged();
}

void DocumentModel::everythingChanged()
{
    // Item rows are re-announced as one range per group, and groups with no items are skipped.
    for (int group = 0; group < document_.groupCount(); ++group) {
        const int items = document_.itemsInGroup(group);
        if (items > 0) {
            const QModelIndex groupIndex = indexOfNode(document_.groupNode(group));
            Q_EMIT dataChanged(index(0, 0, groupIndex), index(items - 1, 0, groupIndex));
        }
    }
    // Recounting from scratch keeps the progress right whatever the bulk change did.
    progress_.recount(document_);
    Q_EMIT progressChanged();
    Q_EMIT allItemsChanged();
}

QModelIndex DocumentModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex checks row and column against this model's rowCount and columnCount for the parent.
    if (!hasIndex(row, column, parent))
        return {};
    const int parentNode = nodeOf(parent);
    // The top level holds only the root.
    if (parentNode < 0)
        return indexOfNode(0);
    // Under the root, row r is group r. Under a group, the items follow the group's node in a
    // block, so row r is node parentNode+1+r.
    if (parentNode == 0)
        return indexOfNode(document_.groupNode(row));
    return indexOfNode(parentNode + 1 + row);
}

QModelIndex DocumentModel::parent(const QModelIndex &child) const
{
    const int node = nodeOf(child);
    // The root and invalid nodes have no parent. A group's parent is the root, and an item's
    // parent is its group's node.
    switch (levelOf(node)) {
    case 1:
        return indexOfNode(0);
    case 2:
        return indexOfNode(document_.groupNode(document_.groupOf(node)));
    default:
        return {};
    }
}

int DocumentModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children.
    if (parent.column() > 0)
        return 0;
    const int node = nodeOf(parent);
    switch (levelOf(node)) {
    case -1:
        // The invisible top holds one row, the root, if the document has one; items have no
        // children.
        return document_.hasRoot() ? 1 : 0;
    case 0:
        return document_.groupCount();
    case 1:
        return document_.itemsInGroup(document_.groupOf(node));
    default:
        return 0;
    }
}

int DocumentModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant DocumentModel::data(const QModelIndex &index, int role) const
{
    const int node = nodeOf(index);
    const int level = levelOf(node);
    if (level < 0)
        return {};
    // Texts are stored as bytes and decoded through the current charset, so a charset change
    // alters only what is shown.
    if (role == Qt::DisplayRole) {
        if (level == 0)
            return charset_.toUnicode(document_.rootText());
        if (level == 1)
            return charset_.toUnicode(document_.groupAt(node)->name());
        return charset_.toUnicode(document_.itemAt(node)->englishText());
    }
    if (role == Qt::ToolTipRole && level == 1) {
        const ProgressCount count = progress_.ofGroup(document_.groupOf(node));
        // One pass: a group's name may hold a "%2" of its own.
        return tr("%1: %n of %2 translated", nullptr, count.translated)
            .arg(charset_.toUnicode(document_.groupAt(node)->name()), QString::number(count.total));
    }
    // The tooltip appears only for an item whose text doesn't fit. With 12 bytes to send and a
    // maximum of 10 it reads "Too long: 12 bytes, at most 10", and a negative maximum shows as 0.
    if (role == Qt::ToolTipRole && level == 2 && document_.itemAt(node)->isTooLong()) {
        const MenuItem &item = *document_.itemAt(node);
        return tr("Too long: %1 bytes, at most %2")
            .arg(item.textToSend().size())
            .arg(std::max(item.maxLength(), 0));
    }
    // Icons are chosen by level; the group and item icons carry their selected variants.
    if (role == Qt::DecorationRole)
        return level == 0 ? rootIcon_ : level == 1 ? groupIcon_ : itemIcon_;
    return {};
}

Qt::ItemFlags DocumentModel::flags(const QModelIndex &index) const
{
    // Every valid node is enabled and selectable, and none is editable in place.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
