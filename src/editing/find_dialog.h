#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The modeless Find dialog: a text, Match case, Up or Down (Down preselected), Find Next and
// Close. `tag` is 1 while the next search should start from the tree's selection.
class FindDialog final : public QDialog {
    Q_OBJECT

public:
    explicit FindDialog(QWidget *parent = nullptr);

    QString findText() const;
    bool matchCase() const;
    bool down() const;
    // True until the first Find Next after the dialog was shown: that search starts at the
    // selected node, later ones where the previous one stopped.
    bool startFromSelection = true;

Q_SIGNALS:
    void findNext();
    void closed();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QLineEdit *findTextEdit_ = nullptr;
    QCheckBox *matchCaseBox_ = nullptr;
    QRadioButton *upButton_ = nullptr;
    QRadioButton *downButton_ = nullptr;
    QPushButton *findNextButton_ = nullptr;
};
