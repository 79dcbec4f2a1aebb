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
class TKanjiDlg final : public QDialog {
    Q_OBJECT

public:
    TKanjiDlg(QSettings &settings, QWidget *parent = nullptr);

    // The memo the keys type into, and what Enter does (the window's Next).
    void setTarget(NewTextEdit *memo, std::function<void()> next);

    const KanjiKeyboardState &state() const { return state_; }
    QPushButton *keyButton(int row) const { return keys_[static_cast<std::size_t>(row)]; }
    bool largeFont() const;

    void btnKeyClick(int row);
    void btnSHIFTClick();
    void btnCAPSClick();
    void cbKanjiClick();
    void btnBACKSPACEClick();
    void btnENTERClick();
    void mnuLargeFontClick();
    void UpdateKeyCaptions();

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
    KanjiKeyTable table_ = InitKeyTable();
    KanjiKeyboardState state_;
    std::array<QPushButton *, kKanjiKeyCount> keys_{};
    QPushButton *btnSHIFTL_ = nullptr;
    QPushButton *btnSHIFTR_ = nullptr;
    QPushButton *btnCAPS_ = nullptr;
    QPushButton *btnBACKSPACE_ = nullptr;
    QPushButton *btnENTER_ = nullptr;
    QCheckBox *cbKanji_ = nullptr;
    QAction *mnuLargeFont_ = nullptr;
    NewTextEdit *memo_ = nullptr;
    std::function<void()> next_;
    bool restored_ = false;
};
