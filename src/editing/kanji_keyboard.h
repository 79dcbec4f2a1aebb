#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "kanji_keys.h"

class QAction;
class QCheckBox;
class QPushButton;
class QSettings;
class NewTextEdit;

// The on-screen keyboard for the cutter's characters. It types at the end of the New box of
// the main window without taking the focus from it, and keeps its state in section Kanji.
class KanjiKeyboard final : public QDialog {
    Q_OBJECT

public:
    KanjiKeyboard(QSettings &settings, QWidget *parent = nullptr);

    // The memo the keys type into, and what Enter does (the window's Next).
    void setTarget(NewTextEdit *memo, std::function<void()> next);

    const KanjiKeyboardState &state() const { return state_; }
    QPushButton *keyButton(int row) const { return keys_[static_cast<std::size_t>(row)]; }
    bool largeFont() const;

    void pressKey(int row);
    void pressShift();
    void pressCaps();
    void toggleKanji();
    void pressBackspace();
    void pressEnter();
    void toggleLargeFont();
    void updateKeyCaptions();

Q_SIGNALS:
    // The user closed the keyboard with its close box.
    void closedByUser();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *makeButton(const char *name, const QString &caption, int x, int y, int width,
                            int height);
    void layOutKeys();
    void applyFontSize();
    void restoreState();
    void saveState();

    QSettings &settings_;
    KanjiKeyTable table_ = initKeyTable();
    KanjiKeyboardState state_;
    std::array<QPushButton *, kKanjiKeyCount> keys_{};
    QPushButton *leftShiftKey_ = nullptr;
    QPushButton *rightShiftKey_ = nullptr;
    QPushButton *capsKey_ = nullptr;
    QPushButton *backspaceKey_ = nullptr;
    QPushButton *enterKey_ = nullptr;
    QCheckBox *kanjiBox_ = nullptr;
    QAction *largeFontAction_ = nullptr;
    NewTextEdit *memo_ = nullptr;
    std::function<void()> next_;
    bool restored_ = false;
};
