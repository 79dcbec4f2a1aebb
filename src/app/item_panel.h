#pragma once

#include <QWidget>

class DisplayCharset;
class HyperLink;
class NewTextEdit;
class QLabel;
class QPlainTextEdit;

// The right-hand panel: the selected item's group, its English, custom and new texts, the new
// text's length, and the link to the maker's web site.
class ItemPanel final : public QWidget {
    Q_OBJECT

public:
    explicit ItemPanel(QWidget *parent = nullptr);

    // The memos show and take the texts in `charset`, in the font that draws it.
    void setCharset(const DisplayCharset &charset);

    QLabel *groupLabel = nullptr;
    QLabel *newLabel = nullptr;
    QLabel *lengthLabel = nullptr;
    HyperLink *webLink = nullptr;
    QPlainTextEdit *englishEdit = nullptr;
    QPlainTextEdit *customEdit = nullptr;
    NewTextEdit *newTextEdit = nullptr;
};
