#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The modeless Find dialog: a text, Match case, Up or Down (Down preselected), Find Next and
// Close. `tag` is 1 while the next search should start from the tree's selection.
class TFindDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TFindDialog(QWidget *parent = nullptr);

    QString findText() const;
    bool matchCase() const;
    bool down() const;
    int tag = 1;

Q_SIGNALS:
    void findNext();
    void closed();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QLineEdit *edtFindText_ = nullptr;
    QCheckBox *cbMatchCase_ = nullptr;
    QRadioButton *rbUp_ = nullptr;
    QRadioButton *rbDown_ = nullptr;
    QPushButton *btnFindNext_ = nullptr;
};
