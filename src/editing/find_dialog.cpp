/*
 * Builds the modeless Find dialog and exposes its text, case and direction to the caller, which
 * runs the search when findNext is emitted. Hiding the dialog, by Close or otherwise, sets
 * startFromSelection again and emits closed, so the next session starts from the tree's selection.
 */
#include "find_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FindDialog::FindDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FindDialog1"));
    setWindowTitle(tr("Find"));
    setModal(false);
    // No context help button in the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *label = new QLabel(tr("Fi&nd what:"), this);
    findTextEdit_ = new QLineEdit(this);
    findTextEdit_->setObjectName(QStringLiteral("edtFindText"));
    // The buddy lets the label's mnemonic move the focus to the text box.
    label->setBuddy(findTextEdit_);
    matchCaseBox_ = new QCheckBox(tr("Match &case"), this);
    matchCaseBox_->setObjectName(QStringLiteral("cbMatchCase"));
    auto *direction = new QGroupBox(tr("Direction"), this);
    upButton_ = new QRadioButton(tr("&Up"), direction);
    upButton_->setObjectName(QStringLiteral("rbUp"));
    downButton_ = new QRadioButton(tr("&Down"), direction);
    downButton_->setObjectName(QStringLiteral("rbDown"));
    // Both radios share the group box, so checking Down at start leaves exactly one direction
    // checked from the outset.
    downButton_->setChecked(true);
    auto *directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(upButton_);
    directionLayout->addWidget(downButton_);

    findNextButton_ = new QPushButton(tr("&Find Next"), this);
    findNextButton_->setObjectName(QStringLiteral("btnFindNext"));
    // As the default button, Enter triggers Find Next. It is disabled until there is text, so no
    // search runs for an empty pattern.
    findNextButton_->setDefault(true);
    findNextButton_->setEnabled(false);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));

    auto *fields = new QVBoxLayout;
    auto *textRow = new QHBoxLayout;
    textRow->addWidget(label);
    textRow->addWidget(findTextEdit_, 1);
    fields->addLayout(textRow);
    auto *optionsRow = new QHBoxLayout;
    optionsRow->addWidget(matchCaseBox_, 0, Qt::AlignBottom);
    optionsRow->addStretch(1);
    optionsRow->addWidget(direction);
    fields->addLayout(optionsRow);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(findNextButton_);
    buttons->addWidget(close);
    buttons->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    // Find Next is enabled exactly while the text is not empty.
    connect(findTextEdit_, &QLineEdit::textChanged, this,
            [this](const QString &text) { findNextButton_->setEnabled(!text.isEmpty()); });
    // The button only re-emits as findNext; the search itself belongs to the receiver.
    connect(findNextButton_, &QPushButton::clicked, this, &FindDialog::findNext);
    // Close only hides the dialog, which goes through hideEvent.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

QString FindDialog::findText() const
{
    return findTextEdit_->text();
}

bool FindDialog::matchCase() const
{
    return matchCaseBox_->isChecked();
}

bool FindDialog::down() const
{
    return downButton_->isChecked();
}

void FindDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // The flag is reset before closed is emitted, so a receiver of closed already sees it.
    startFromSelection = true;
    Q_EMIT closed();
}
