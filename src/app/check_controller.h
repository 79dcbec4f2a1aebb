#pragma once

#include <vector>

#include <QObject>
#include <QSet>
#include <QString>

#include "editing/translation_checks.h"

class DocumentSession;
class FindingList;
class ItemCursor;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QModelIndex;
class QSettings;
class QTimer;
class QTreeView;
class QWidget;
class StatusLine;

// Tools > Check Translations: the translation checks over the open document, listed in a panel
// (item, check, message) that follows the document as it changes, findings the user ignores
// (kept in the settings, never in the document's file), and which items have findings, for the
// tree's marks and its filter.
class CheckController final : public QObject {
    Q_OBJECT

public:
    // The panel is made in `panelParent`; the window places `panel()`.
    CheckController(DocumentSession &session, ItemCursor &cursor, StatusLine &status, QSettings &settings,
                    QWidget *panelParent, QObject *parent = nullptr);
    ~CheckController() override;

    QAction *checkAction() const { return checkAction_; }
    QWidget &panel() { return *panel_; }

    // The spelling check's word list; null leaves spelling out.
    void setSpellChecker(const SpellChecker *checker);

    // Runs the checks now and shows the panel.
    void checkTranslations();
    // The item has findings that are not ignored.
    bool hasFindings(int node) const;
    // Every finding of the last run, ignored ones too, in document order.
    const std::vector<Finding> &findings() const { return findings_; }
    bool isIgnored(const Finding &finding) const;
    // The findings of these rows of the panel's list are ignored from now on, or no longer.
    void setIgnored(const QList<int> &rows, bool ignored);
    void setShowIgnored(bool show);
    // Goes to the item of a row of the panel's list.
    void goToRow(int row);

Q_SIGNALS:
    // The findings are new. `whole`: from a look at the whole document (another document, many
    // texts, other checks or ignores), not after one typed text.
    void findingsChanged(bool whole);

private:
    void createPanel(QWidget *panelParent);
    void updateAction();
    void scheduleWhole();
    void scheduleItem(int node);
    void runChecks();
    void showFindings(bool whole);
    CheckOptions checkOptions() const;
    QString ignoreKey(const Finding &finding) const;
    void storeIgnored() const;
    QList<int> selectedRows() const;
    void showContextMenu(const QPoint &position);

    DocumentSession &session_;
    ItemCursor &cursor_;
    StatusLine &status_;
    QSettings &settings_;
    const SpellChecker *spelling_ = nullptr;
    CheckSet checks_;
    std::vector<Finding> findings_;
    std::vector<bool> marked_;  // by node: findings that are not ignored
    QSet<QString> ignored_;
    bool showIgnored_ = false;
    QTimer *timer_ = nullptr;
    bool wholePending_ = true;
    QSet<int> editedNodes_;

    QAction *checkAction_ = nullptr;
    QAction *goToAction_ = nullptr;
    QAction *ignoreAction_ = nullptr;
    QAction *unignoreAction_ = nullptr;
    QAction *showIgnoredAction_ = nullptr;
    QWidget *panel_ = nullptr;
    QLabel *countLabel_ = nullptr;
    QCheckBox *showIgnoredBox_ = nullptr;
    QTreeView *list_ = nullptr;
    FindingList *model_ = nullptr;
    QMenu *menu_ = nullptr;
};

// The check's name as the window shows it: "Punctuation", "Spelling".
QString checkTitle(TranslationCheck check);
