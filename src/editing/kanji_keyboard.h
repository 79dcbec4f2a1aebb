#pragma once

#include <QDockWidget>

#include <array>
#include <functional>

#include "document/display_charset.h"
#include "kanji_keys.h"

class QAction;
class QCheckBox;
class QPushButton;
class QSettings;
class NewTextEdit;

// The on-screen keyboard for the cutter's characters, a panel docked in the main window or
// floating beside it. It types at the end of the New box without taking the focus from it, and
// keeps its state in section Kanji.
class KanjiKeyboard final : public QDockWidget {
    Q_OBJECT

public:
    KanjiKeyboard(QSettings &settings, QWidget *parent = nullptr);

    // The memo the keys type into, and what Enter does (the window's Next).
    void setTarget(NewTextEdit *memo, std::function<void()> next);
    // Docks or floats the panel as it was last time; call once it is in its window area.
    void restorePlace();
    // Each key shows the character its code gives in `charset`; a key whose code the display
    // shows nothing for is disabled.
    void setCharset(const DisplayCharset &charset);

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
    void changeEvent(QEvent *event) override;

private:
    QPushButton *makeButton(const char *name, const QString &caption, int x, int y, int width,
                            int height);
    void layOutKeys();
    void applyFontSize();
    void restoreState();
    void saveState();
    void onFloatingChanged(bool floating);
    void returnFocusToTarget();

    QSettings &settings_;
    QWidget *keysPanel_ = nullptr;
    KanjiKeyTable table_ = initKeyTable();
    KanjiKeyboardState state_;
    DisplayCharset charset_;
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
