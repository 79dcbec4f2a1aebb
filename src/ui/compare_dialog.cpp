/*
 * Shows a heading over the given lines in a read-only, unwrapped, fixed-width text box, with Close
 * and Copy buttons. The lines are also kept in the dialog, so Copy puts the text the box shows on
 * the clipboard, with one final newline added.
 */
#include "compare_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CompareDialog::CompareDialog(const QString &heading, const QStringList &lines, QWidget *parent)
    : QDialog(parent),
      lines_(lines)
{
    setObjectName(QStringLiteral("CompareDialog"));
    setWindowTitle(tr("Compare With File"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(heading, this);
    label->setObjectName(QStringLiteral("compareHeading"));
    label->setWordWrap(true);
    layout->addWidget(label);
    auto *list = new QPlainTextEdit(this);
    list->setObjectName(QStringLiteral("compareList"));
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setPlainText(lines.join(QLatin1Char('\n')));
    // Room for a line of a typical difference and a screenful of them.
    list->setMinimumSize(list->fontMetrics().averageCharWidth() * 80, list->fontMetrics().lineSpacing() * 16);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("compareCopy"));
    // With no lines there is nothing to copy, so Copy starts greyed out.
    copy->setEnabled(!lines.isEmpty());
    connect(copy, &QPushButton::clicked, this, &CompareDialog::copyLines);
    // The Close button has the reject role, so clicking it closes the dialog the same way Escape
    // does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CompareDialog::copyLines() const
{
    // Example: the lines "a" and "b" give "a\nb\n" on the clipboard.
    QGuiApplication::clipboard()->setText(lines_.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}
