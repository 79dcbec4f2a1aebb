#pragma once

#include <array>

#include <QDialog>

#include "app_settings.h"

class QCheckBox;
class QComboBox;
class QLayout;

// The program options on three pages, Common, Save and Checks.
class OptionsDialog final : public QDialog {
    Q_OBJECT

public:
    // `showHints` is the main window's hint switch, which the dialog takes over.
    OptionsDialog(const ProgramOptions &options, bool showHints, QWidget *parent = nullptr);

    // The options as the boxes say; the caller copies them back only after OK.
    ProgramOptions options(ProgramOptions base) const;

private:
    // "Program language": the desktop's, English or one of the translations.
    QLayout *languageRow(QWidget *page, const QString &current, bool showHints);
    void onHighlightToggled();
    // The translation checks that run, and the language spelling uses.
    QWidget *checksPage(const ProgramOptions &options, bool showHints);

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
};
