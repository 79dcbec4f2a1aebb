#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>

#include "item_cursor.h"

class DocumentSession;
class ItemPanel;
class KanjiKeyboard;
class QAction;
class QMainWindow;
class QSettings;
class StatusLine;
class TreeController;

// Item editing: the right-hand panel that shows the selected item and takes its new text,
// Undo, Undo All, the clipboard, Next (Enter) and the kanji keyboard that types into the panel.
class EditController final : public QObject, public ItemCursor {
    Q_OBJECT

public:
    // The panel is made in `areaParent`; the window places `area()`.
    EditController(DocumentSession &session, TreeController &tree, StatusLine &status, QSettings &settings,
                   QWidget *areaParent, QObject *parent = nullptr);

    // The panel and the kanji keyboard docked under it.
    QMainWindow &area() { return *area_; }
    ItemPanel &panel() { return *panel_; }
    QAction *undoAction() const { return undoAction_; }
    QAction *redoAction() const { return redoAction_; }
    QAction *undoAllAction() const { return undoAllAction_; }
    QAction *cutAction() const { return cutAction_; }
    QAction *copyAction() const { return copyAction_; }
    QAction *pasteAction() const { return pasteAction_; }
    QAction *kanjiAction() const { return kanjiAction_; }

    // What is typed in the New box goes into the document.
    void commit();
    // Enter: the next item, across groups; under a filter, the next item the tree shows.
    void nextItem();
    // Undo: typing in the New box first, while it holds an edit not committed; else the last
    // step of the document's history, whatever item it changed. Redo goes forward again.
    void undo();
    void redo();
    void undoAll();
    void cut();
    void copy();
    void paste();
    void toggleKanjiKeyboard();
    // The keyboard comes back with the window when its check mark is set.
    void restoreKanjiKeyboard();

    void restoreSettings(const QSettings &settings);
    void storeSettings(QSettings &settings) const;
    // Before the window's docks are stored: the keyboard keeps its own state when hidden.
    void finish();

    int selectedNode() const override;
    void selectNode(int node) override;
    void editSelected() override;
    void showChangedTexts() override;

private:
    void createActions();
    void showNode(int node);
    // The group and the English and custom texts of the shown node, in the table in use.
    void showFixedTexts();
    void onCharsetChanged();
    void reportRefusedCharacter(char32_t character);
    void reportNoRoom();
    // The count under the New box, in the error colour while the text does not fit the item.
    void showLength();
    bool hasPendingEdit() const;
    void onNewTextChanged();
    void onNewTextEntered();
    void onNewTextLeft();
    void updateCopyCommand();
    void onBusyChanged(bool busy);
    // Undo and Redo from the New box and the history, with the step's name in their texts.
    void updateUndoCommands();
    // Texts the history changed: the panel shows them, not what it showed before.
    void onTextsChanged(const QList<int> &nodes);
    // After Undo or Redo: the item the step changed is shown.
    void showStepOf(const std::function<void()> &walk);
    void nextShownItem();

    DocumentSession &session_;
    TreeController &tree_;
    StatusLine &status_;
    QSettings &settings_;
    QMainWindow *area_;
    ItemPanel *panel_;
    QPointer<KanjiKeyboard> kanjiKeyboard_;
    int shownNode_ = -1;  // the node the panel shows
    // "No room" was said for the present attempt: a held key or a burst of refusals says it
    // once, until the text, the item or the focus changes.
    bool noRoomSaid_ = false;
    QList<int> lastChanged_;  // the nodes the last step walked changed
    QAction *undoAction_ = nullptr;
    QAction *redoAction_ = nullptr;
    QAction *undoAllAction_ = nullptr;
    QAction *cutAction_ = nullptr;
    QAction *copyAction_ = nullptr;
    QAction *pasteAction_ = nullptr;
    QAction *kanjiAction_ = nullptr;
};
