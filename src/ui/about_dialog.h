#pragma once

#include <QDialog>

// The About box: the logo, the program's description, version and copyright.
class AboutDialog final : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
};

// The program's version record.
QString programDescription();
QString programVersion();  // four numbers joined by points
QString programCopyright();
