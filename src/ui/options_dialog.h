#pragma once

#include <array>
#include <functional>

#include <QDialog>

#include "app_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;

// The program options on three pages, Common, Save and Checks.
class OptionsDialog final : public QDialog {
    Q_OBJECT

public:
    // `showHints` is the main window's hint switch, which the dialog takes over.
    OptionsDialog(const ProgramOptions &options, bool showHints, QWidget *parent = nullptr);

    // The options as the boxes say; the caller copies them back only after OK.
    ProgramOptions options(ProgramOptions base) const;

    // Asks for a character table file: its path, or an empty string when cancelled.
    void setTableFileChooser(std::function<QString()> chooser) { chooseTableFile_ = std::move(chooser); }
    // Takes the table file at `path` for the display's characters; a file that is not a table
    // is not taken, and the dialog says why. True when it was taken.
    bool takeTableFile(const QString &path);

private:
    // "Program language": the desktop's, English or one of the translations.
    QLayout *languageRow(QWidget *page, const QString &current, bool showHints);
    void onHighlightToggled();
    // The translation checks that run, and the language spelling uses.
    QWidget *checksPage(const ProgramOptions &options, bool showHints);
    // "Display characters": the built-in tables, a table file, and the entry that asks for one.
    QLayout *charsetRow(QWidget *page, const QString &current, bool showHints);
    void onCharsetActivated(int index);
    void showTableFile(const QString &path);

    QCheckBox *autoUsbBox_ = nullptr;
    QCheckBox *highlightBox_ = nullptr;
    QCheckBox *recentOnlyBox_ = nullptr;
    QCheckBox *createBackupBox_ = nullptr;
    QCheckBox *initNewBox_ = nullptr;
    QCheckBox *verifyWriteBox_ = nullptr;
    QCheckBox *manualInBrowserBox_ = nullptr;
    QComboBox *languageBox_ = nullptr;
    std::array<QCheckBox *, kTranslationCheckCount> checkBoxes_{};
    QComboBox *spellingLanguageBox_ = nullptr;
    QComboBox *charsetBox_ = nullptr;
    QLabel *charsetError_ = nullptr;
    int charsetIndex_ = 0;  // the entry in use: a refused file goes back to it
    std::function<QString()> chooseTableFile_;
};
