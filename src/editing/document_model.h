#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <QAbstractItemModel>
#include <QIcon>

#include "document/display_charset.h"
#include "document/document.h"
#include "translation_progress.h"

// The item tree's view of the open document. The model owns the document; everything that
// changes texts goes through it so the tree hears of every change. Rows: the root node, its
// groups, their items. A node's internal id is its absolute index in display order.
class DocumentModel final : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit DocumentModel(QObject *parent = nullptr);

    const Document &document() const { return document_; }
    void setDocument(Document document);

    // The characters every text is shown in; another table redraws every node, and changes no
    // byte of the document.
    const DisplayCharset &charset() const { return charset_; }
    void setCharset(const DisplayCharset &charset);

    // 0 root, 1 group, 2 item; -1 for an invalid index.
    static int levelOf(const Document &document, int node);
    int levelOf(int node) const { return levelOf(document_, node); }
    int nodeOf(const QModelIndex &index) const;
    QModelIndex indexOfNode(int node) const;

    // Changes the texts of one item, or of every item, and tells the views.
    void updateItem(int node, const std::function<void(MenuItem &)> &change);
    void updateAllItems(const std::function<void(MenuItem &)> &change);
    // Gives each item node its typed text, telling the views once for many; with `wholeDocument`
    // (an undo of everything) as a change of every item, whatever the number of texts.
    void setNewTexts(const std::vector<std::pair<int, std::string_view>> &texts, bool wholeDocument);
    // The save's merge of typed texts into custom texts.
    void mergeNewTexts(bool initNewField);

    // How many items are translated, kept up to date with every change made through the model.
    const TranslationProgress &progress() const { return progress_; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    // The progress may have changed: after any change of texts and after a new document.
    void progressChanged();
    // Many items changed at once (an undo of everything, a save's merge), not one typed text.
    void allItemsChanged();

private:
    void everythingChanged();

    Document document_;
    DisplayCharset charset_;
    TranslationProgress progress_;
    QIcon rootIcon_;
    QIcon groupIcon_;
    QIcon itemIcon_;
};

