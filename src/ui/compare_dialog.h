#pragma once

#include <QDialog>
#include <QStringList>

// The differences between two language files, one per line, with a button that copies them
// for a mail or a ticket. It stays open beside the window while the user works.
class CompareDialog final : public QDialog {
    Q_OBJECT

public:
    CompareDialog(const QString &heading, const QStringList &lines, QWidget *parent = nullptr);

    const QStringList &lines() const { return lines_; }

private:
    void copyLines() const;

    QStringList lines_;
};
