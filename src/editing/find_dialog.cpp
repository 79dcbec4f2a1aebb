#include "find_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFindDialog::TFindDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FindDialog1"));
    setWindowTitle(QStringLiteral("Find"));
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *label = new QLabel(QStringLiteral("Fi&nd what:"), this);
    edtFindText_ = new QLineEdit(this);
    edtFindText_->setObjectName(QStringLiteral("edtFindText"));
    label->setBuddy(edtFindText_);
    cbMatchCase_ = new QCheckBox(QStringLiteral("Match &case"), this);
    cbMatchCase_->setObjectName(QStringLiteral("cbMatchCase"));
    auto *direction = new QGroupBox(QStringLiteral("Direction"), this);
    rbUp_ = new QRadioButton(QStringLiteral("&Up"), direction);
    rbUp_->setObjectName(QStringLiteral("rbUp"));
    rbDown_ = new QRadioButton(QStringLiteral("&Down"), direction);
    rbDown_->setObjectName(QStringLiteral("rbDown"));
    rbDown_->setChecked(true);
    auto *directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(rbUp_);
    directionLayout->addWidget(rbDown_);

    btnFindNext_ = new QPushButton(QStringLiteral("&Find Next"), this);
    btnFindNext_->setObjectName(QStringLiteral("btnFindNext"));
    btnFindNext_->setDefault(true);
    btnFindNext_->setEnabled(false);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));

    auto *fields = new QVBoxLayout;
    auto *textRow = new QHBoxLayout;
    textRow->addWidget(label);
    textRow->addWidget(edtFindText_, 1);
    fields->addLayout(textRow);
    auto *optionsRow = new QHBoxLayout;
    optionsRow->addWidget(cbMatchCase_, 0, Qt::AlignBottom);
    optionsRow->addStretch(1);
    optionsRow->addWidget(direction);
    fields->addLayout(optionsRow);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnFindNext_);
    buttons->addWidget(close);
    buttons->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    connect(edtFindText_, &QLineEdit::textChanged, this,
            [this](const QString &text) { btnFindNext_->setEnabled(!text.isEmpty()); });
    connect(btnFindNext_, &QPushButton::clicked, this, &TFindDialog::findNext);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

QString TFindDialog::findText() const
{
    return edtFindText_->text();
}

bool TFindDialog::matchCase() const
{
    return cbMatchCase_->isChecked();
}

bool TFindDialog::down() const
{
    return rbDown_->isChecked();
}

void TFindDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    tag = 1;
    Q_EMIT closed();
}
