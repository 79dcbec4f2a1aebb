#pragma once

#include <memory>

#include <QMainWindow>
#include <QPointer>

#include "prompter.h"

class CheckController;
class DocumentSession;
class EditController;
class ExchangeController;
class FileController;
class FindController;
class HelpController;
class LinkController;
class PrintController;
class QSettings;
class StopSignals;
class StoredSettings;
class QSplitter;
class QToolBar;
class SpellingController;
class StatusPanels;
class TreeController;
class ViewController;
class WorkbenchController;

// The main window lays out what the features provide: it makes the document session and a
// controller for each feature, builds the menus and toolbars from their commands, places their
// panels and the status bar, and hands the events only a window receives to the feature that
// owns them. The settings are read now and written when the window is destroyed.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // `prompter` answers the window's questions; the window owns it.
    explicit MainWindow(std::unique_ptr<Prompter> prompter, QStringList arguments = {},
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    // The splash to remove at the first activation (may be null).
    void setSplash(QWidget *splash) { splash_ = splash; }

    DocumentSession &session() { return *session_; }
    FileController &files() { return *files_; }
    EditController &editing() { return *edit_; }
    LinkController &cutterLink() { return *link_; }
    HelpController &help() { return *help_; }
    CheckController &checks() { return *checks_; }
    SpellingController &spelling() { return *spelling_; }

public Q_SLOTS:
    // A logout or shutdown (SIGTERM): the link stops as on Stop, then the window closes as on Exit.
    void endSession();

protected:
    QMenu *createPopupMenu() override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createControllers();
    // The translation checks' marks in the tree and its filter, spelling for the checks.
    void connectChecks();
    void createToolBars();
    void createMenus();
    void layOutPanels();
    void updateCaption();
    void onBusyChanged(bool busy);
    void showCharset();
    void reportCharsetNotLoaded(const QString &reason);
    // Settings that could not be read, or cannot be kept, are said once; the window goes on.
    void reportSettingsProblem();
    void onActivated();
    void restoreStoredProperties();
    // A first start opens at a size that shows every command and whole status texts.
    void placeForFirstStart();
    // A stored place on a screen that is no longer there is moved onto one that is.
    void keepOnScreen();
    // The tree and the filter keep room for an item's name whatever docks beside them.
    void updateLeftPanelMinimum();
    void saveStoredProperties();
    void finish();

    std::unique_ptr<Prompter> prompter_;
    std::unique_ptr<StoredSettings> settings_;
    QStringList arguments_;
    QPointer<QWidget> splash_;
    std::unique_ptr<StatusPanels> status_;

    DocumentSession *session_ = nullptr;
    TreeController *tree_ = nullptr;
    EditController *edit_ = nullptr;
    ViewController *view_ = nullptr;
    FileController *files_ = nullptr;
    FindController *find_ = nullptr;
    LinkController *link_ = nullptr;
    WorkbenchController *workbench_ = nullptr;
    ExchangeController *exchange_ = nullptr;
    PrintController *print_ = nullptr;
    HelpController *help_ = nullptr;
    SpellingController *spelling_ = nullptr;
    CheckController *checks_ = nullptr;

    QWidget *clientPanel_ = nullptr;
    QSplitter *splitter_ = nullptr;
    QWidget *leftPanel_ = nullptr;
    QToolBar *standardToolBar_ = nullptr;
    QToolBar *communicationToolBar_ = nullptr;
    QPointer<QWidget> focusBeforeBusy_;  // where the keyboard goes back to after Busy
    bool shown_ = false;
    bool activating_ = false;
    bool storedPropertiesSaved_ = false;
};

// Where a first start puts the window on a screen whose free area is `available`: centred, two
// thirds of it, at least 900 x 620 and `minimumWidth` wide. Empty when the screen has no room to
// spare for that: the window is maximized instead.
QRect firstStartGeometry(const QRect &available, int minimumWidth);

// SIGTERM (a logout, a shutdown), SIGHUP (the terminal that started the window closed) and
// SIGINT (Ctrl+C there) end `window` as Exit does while the result lives: the link stops, and
// unsaved changes are asked about.
std::unique_ptr<StopSignals> endSessionOnSignals(MainWindow &window);
