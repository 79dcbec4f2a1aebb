#pragma once

#include <QObject>

class DocumentSession;
class ItemCursor;
class QAction;
class QComboBox;
class QLineEdit;
class QWidget;
class StatusLine;
class TreeFilter;

// The translator's workbench: how many items are translated, Next and Previous Untranslated,
// and the filter over the tree.
class WorkbenchController final : public QObject {
    Q_OBJECT

public:
    // The filter's row is made in `barParent`; the window places `filterBar()`.
    WorkbenchController(DocumentSession &session, ItemCursor &cursor, TreeFilter &filter, StatusLine &status,
                        QWidget *barParent, QObject *parent = nullptr);

    QAction *nextUntranslatedAction() const { return nextAction_; }
    QAction *previousUntranslatedAction() const { return previousAction_; }
    QAction *filterAction() const { return filterAction_; }
    QWidget &filterBar() { return *filterBar_; }
    // The least width that shows the filter's row whole.
    int filterBarMinimumWidth() const;
    // " 3 of 40 translated", or nothing without a document.
    QString progressText() const;

    void nextUntranslated();
    void previousUntranslated();
    void focusFilter();

Q_SIGNALS:
    void progressChanged(const QString &text);

private:
    void createFilterBar(QWidget *barParent);
    void updateActions();
    void goToUntranslated(bool forward);
    void applyFilter();

    DocumentSession &session_;
    ItemCursor &cursor_;
    TreeFilter &filter_;
    StatusLine &status_;
    QWidget *filterBar_ = nullptr;
    QLineEdit *filterEdit_ = nullptr;
    QComboBox *filterMode_ = nullptr;
    QAction *nextAction_ = nullptr;
    QAction *previousAction_ = nullptr;
    QAction *filterAction_ = nullptr;
};
