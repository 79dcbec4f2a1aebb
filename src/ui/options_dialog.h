#pragma once

#include <QDialog>

#include "app_settings.h"

class QCheckBox;

// The five program options on two pages, Common and Save.
class TOptionsDlg final : public QDialog {
    Q_OBJECT

public:
    // `showHints` is the main window's hint switch, which the dialog takes over.
    TOptionsDlg(const ProgramOptions &options, bool showHints, QWidget *parent = nullptr);

    // The options as the boxes say; the caller copies them back only after OK.
    ProgramOptions options(ProgramOptions base) const;

private:
    void cbHighLiteClick();

    QCheckBox *cbAutoUSB = nullptr;
    QCheckBox *cbHighLite = nullptr;
    QCheckBox *cbRecentOnly = nullptr;
    QCheckBox *cbCreateBackup = nullptr;
    QCheckBox *cbInitNew = nullptr;
};
