#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QSettings;
class QToolBar;

// What the View menu shows and hides: the two toolbars and their home places, the status bar,
// and the hints.
class ViewController final : public QObject {
    Q_OBJECT

public:
    // `alwaysHinted` shows its hint whether hints are on or not, as the toolbars' buttons do.
    ViewController(QMainWindow &window, QToolBar &standardBar, QToolBar &communicationBar,
                   const QWidget *alwaysHinted, QObject *parent = nullptr);
    ~ViewController() override;

    QAction *standardBarAction() const { return standardBarAction_; }
    QAction *communicationBarAction() const { return communicationBarAction_; }
    QAction *rearrangeAction() const { return rearrangeAction_; }
    QAction *statusBarAction() const { return statusBarAction_; }
    // The check mark is the window's hint switch: the dialogs read it too.
    QAction *hintsAction() const { return hintsAction_; }
    // Once the bars hold their commands: a floating bar gets a close button after them.
    void addCloseButtons();
    // The menu of a right click on the toolbars; its parent deletes it.
    QMenu *toolBarMenu(QWidget *parent) const;

    void rearrangeToolBars();

    void restoreSettings(const QSettings &settings);
    void storeSettings(QSettings &settings) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addCloseButton(QToolBar &bar, QAction *check);
    void updateRearrangeCommand();
    void showAsChecked();

    QMainWindow &window_;
    QToolBar &standardBar_;
    QToolBar &communicationBar_;
    const QWidget *alwaysHinted_;
    QAction *standardBarAction_ = nullptr;
    QAction *communicationBarAction_ = nullptr;
    QAction *rearrangeAction_ = nullptr;
    QAction *statusBarAction_ = nullptr;
    QAction *hintsAction_ = nullptr;
};
