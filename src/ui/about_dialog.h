#pragma once

#include <QDialog>

// The About box: the logo, the program's description, version and copyright.
class TAboutDlg final : public QDialog {
    Q_OBJECT

public:
    explicit TAboutDlg(QWidget *parent = nullptr);
};

// The program's version record.
QString ProgramDescription();
QString ProgramVersion();  // four numbers joined by points
QString ProgramCopyright();
