#pragma once

#include <memory>

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>

#include "app_settings.h"
#include "document/document.h"
#include "link/usb_route.h"
#include "prompter.h"
#include "recent_files.h"

class QAction;
class QContextMenuEvent;
class QLabel;
class StatusPanel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QSettings;
class QSplitter;
class QToolBar;
class QTreeView;
class DocumentModel;
class ItemDelegate;
class NewTextEdit;
class HyperLink;
class CutterLink;
struct Outcome;
class FindDialog;
class KanjiKeyboard;
class QComboBox;
class QLineEdit;
class TreeFilter;
class HelpWindow;
class OpenFileWatcher;

// The main window: owns the document, the options and the link state for the whole run.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // `prompter` answers the window's questions; the window owns it. Settings are read now
    // and written when the window is destroyed.
    explicit MainWindow(std::unique_ptr<Prompter> prompter, QStringList arguments = {},
                       QWidget *parent = nullptr);
    ~MainWindow() override;

    // The splash to remove at the first activation (may be null).
    void setSplash(QWidget *splash) { splash_ = splash; }

    const Document &document() const;
    bool isModified() const { return modified_; }
    const QString &fileName() const { return fileName_; }
    const ProgramOptions &options() const { return options_; }
    bool isBusy() const { return busy_; }
    // The link to the cutter (tests shorten its time-outs through it).
    CutterLink &link();
    QString homePage() const { return homePage_; }

    // Ready and Busy: Busy while a link to the cutter is open; only Stop is offered then.
    void enterBusyState();
    void enterReadyState();
    // Sleeps in the event loop for at least `ms` milliseconds; events run meanwhile.
    static void waitWithEvents(double ms);

    bool openCustomFile(const QString &path);
    // Takes translations over from another custom menu file; false when it does not parse.
    bool translateFrom(const QString &path);
    bool querySaveChanges();
    void commitItemEdit();

    // The drop of files from the desktop, split as the drop target reports it.
    void onDropStarted(int count);
    void onFileDropped(const QString &path);

public Q_SLOTS:
    void newFile();
    void open();
    void save();
    void saveAs();
    void exitProgram();
    // A logout or shutdown (SIGTERM): the link stops as on Stop, then the window closes as on Exit.
    void endSession();
    void undo();
    void undoAll();
    void cut();
    void copy();
    void paste();
    void nextItem();
    void expandNode();
    void expandAll();
    void collapseNode();
    void collapseAll();
    void toggleStandardToolBar();
    void toggleCommunicationToolBar();
    void rearrangeToolBars();
    void toggleStatusBar();
    void toggleHints();
    void about();
    void helpContents();
    void howToUseHelp();
    void openHomePage();
    void writeToDisk();
    void find();
    void findNext();
    void translate();
    void toggleKanjiKeyboard();
    void configureOptions();
    void readFromCutter();
    void writeToCutter();
    void configurePort();
    void print();
    void printPreview();
    void printSetup();
    void pageSetup();
    // The translator's workbench: the next item still to translate, the filter, recent files.
    void nextUntranslated();
    void previousUntranslated();
    void focusFilter();
    void clearRecentFiles();
    void exportTexts(bool xliff);
    void importTexts();
    void compareWithFile();

protected:
    QMenu *createPopupMenu() override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building the window.
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void createClientPanel();
    QAction *makeAction(const char *name, const QString &text, const QString &hint,
                        const QKeySequence &shortcut = {}, const QString &icon = {});

    // Lifecycle.
    void initialize();
    void onShown();
    void onActivated();
    void finish();
    void storeLinkSettings();
    void createLink();
    void detectUsb();
    bool reportOutcome(const Outcome &outcome, const QString &failureText);
    void restoreStoredProperties();
    // A first start opens at a size that shows every command and whole status texts.
    void placeForFirstStart();
    // A stored place on a screen that is no longer there is moved onto one that is.
    void keepOnScreen();
    // The tree and the filter keep room for an item's name whatever docks beside them.
    void updateLeftPanelMinimum();
    void saveStoredProperties();

    // The document and its display.
    bool buildItemTree(const QByteArray &languageText);
    void replaceDocument(Document document);
    // `forceBackup` keeps the version on the disk as the backup whatever the option says.
    bool saveTo(const QString &path, bool forceBackup = false);
    // The open file and another program's changes to it.
    void setFileName(const QString &path);
    void onFileChangedOutside();
    enum class OutsideChange { Reload, KeepMine, Later };
    OutsideChange askAboutOutsideChange();
    bool reloadFromDisk();
    // Asked before a file whose folder takes no new files is written over in place.
    bool confirmInPlaceWrite(const QString &folder);
    void compareWithDisk();
    // The Open Custom Menu File dialog, shared by Open and Translate From.
    QString askForCustomFile();
    void showNode(int node);
    void currentNodeChanged(const QModelIndex &current, const QModelIndex &previous);
    int selectedNode() const;
    void selectNode(int node);
    void setCaption();
    // The one place the modified flag changes: the caption's marker, Undo All and Save follow it.
    void setModified(bool modified);
    // Save is offered for unsaved changes, typed or committed, and for a document without a file.
    void updateSaveCommand();
    // "Invalid data.", with where and why in the text from `source` (a file's name).
    void showInvalidData(const QString &source, const QByteArray &languageText);
    bool linkIsOpen() const;
    // True, with a word in the status bar, while the cutter is busy: nothing may change then.
    bool refusedWhileBusy();
    void layOutStatusPanels();
    void showLink();
    void setStatusPanel(int panel, const QString &text);
    void updateRearrangeCommand();
    void openManualPage(const QString &page);
    // Hands an address to the desktop; where nothing opens it, the user is told which.
    void openAddressElsewhere(const QUrl &url);
    void reportAddressNotOpened(const QString &address);

    // Translators' files and the comparison (main_window_exchange.cpp).
    void addExportImportEntries(QMenu *file);
    void addCompareEntry(QMenu *tools);
    void updateExchangeActions();

    // Editing.
    void onNewTextChanged();
    bool hasPendingItemEdit() const;
    void onNewTextEntered();
    void onNewTextLeft();
    void showTreeContextMenu(QContextMenuEvent *event);
    void updateCopyCommand();
    void repaintTree();

    // The workbench (main_window_workbench.cpp).
    void createWorkbench();
    void createFilterBar();
    void goToUntranslated(bool forward);
    void nextShownItem();
    void applyFilter();
    void updateProgress();
    void noteRecentFile(const QString &path);
    void openRecentFile(int position);
    void updateRecentMenu();

    std::unique_ptr<Prompter> prompter_;
    std::unique_ptr<QSettings> settings_;
    QStringList arguments_;
    QPointer<QWidget> splash_;

    // The window's controls and commands; each carries its name as its objectName.
    QWidget *clientPanel_ = nullptr;
    QSplitter *splitter_ = nullptr;
    QWidget *leftPanel_ = nullptr;
    QWidget *rightPanel_ = nullptr;
    // Holds the right-hand panel and the kanji keyboard docked under it.
    QMainWindow *rightArea_ = nullptr;
    QTreeView *tree_ = nullptr;
    QLabel *groupLabel_ = nullptr;
    QLabel *englishLabel_ = nullptr;
    QLabel *customLabel_ = nullptr;
    QLabel *newLabel_ = nullptr;
    QLabel *lengthLabel_ = nullptr;
    HyperLink *webLink_ = nullptr;
    QPlainTextEdit *englishEdit_ = nullptr;
    QPlainTextEdit *customEdit_ = nullptr;
    NewTextEdit *newTextEdit_ = nullptr;
    QProgressBar *progressBar_ = nullptr;
    StatusPanel *statusPanels_[4] = {};
    QToolBar *standardToolBar_ = nullptr;
    QToolBar *communicationToolBar_ = nullptr;
    QMenu *treeMenu_ = nullptr;

    QAction *newAction_ = nullptr;
    QAction *openAction_ = nullptr;
    QAction *saveAction_ = nullptr;
    QAction *saveAsAction_ = nullptr;
    QAction *printAction_ = nullptr;
    QAction *previewAction_ = nullptr;
    QAction *printSetupAction_ = nullptr;
    QAction *pageSetupAction_ = nullptr;
    QAction *exitAction_ = nullptr;
    QAction *undoAction_ = nullptr;
    QAction *undoAllAction_ = nullptr;
    QAction *cutAction_ = nullptr;
    QAction *copyAction_ = nullptr;
    QAction *pasteAction_ = nullptr;
    QAction *findAction_ = nullptr;
    QAction *standardBarAction_ = nullptr;
    QAction *communicationBarAction_ = nullptr;
    QAction *rearrangeAction_ = nullptr;
    QAction *statusBarAction_ = nullptr;
    QAction *hintsAction_ = nullptr;
    QAction *kanjiAction_ = nullptr;
    QAction *portAction_ = nullptr;
    QAction *autoBaudAction_ = nullptr;
    QAction *optionsAction_ = nullptr;
    QAction *readCutterAction_ = nullptr;
    QAction *writeCutterAction_ = nullptr;
    QAction *writeDiskAction_ = nullptr;
    QAction *translateAction_ = nullptr;
    QAction *stopAction_ = nullptr;
    QAction *aboutAction_ = nullptr;
    QAction *expandAction_ = nullptr;
    QAction *expandAllAction_ = nullptr;
    QAction *collapseAction_ = nullptr;
    QAction *collapseAllAction_ = nullptr;
    QAction *exportXliffAction_ = nullptr;
    QAction *exportPoAction_ = nullptr;
    QAction *importAction_ = nullptr;
    QAction *compareAction_ = nullptr;

    CutterLink *link_ = nullptr;
    UsbRoute usbRoute_;  // how USB reaches the cutter: the settings "USB driver" and "USB device"
    FindDialog *findDialog_ = nullptr;
    KanjiKeyboard *kanjiKeyboard_ = nullptr;
    QPointer<HelpWindow> helpWindow_;
    OpenFileWatcher *fileWatcher_ = nullptr;
    bool outsideChangePending_ = false;  // seen while Busy: asked about once Ready
    bool askingAboutOutsideChange_ = false;
    int findIndex_ = 0;  // where the last search stopped
    QPrinter printer_{QPrinter::HighResolution};

    DocumentModel *model_ = nullptr;
    ItemDelegate *delegate_ = nullptr;
    ProgramOptions options_;
    QString homePage_;
    QString fileName_;
    QString openDialogDir_;
    QString saveDialogDir_;
    QString cutFileDialogDir_;
    bool modified_ = false;
    bool loadedInitNew_ = true;
    bool autoBaud_ = false;
    bool busy_ = false;
    QPointer<QWidget> focusBeforeBusy_;  // where the keyboard goes back to after Busy
    int dropCount_ = 0;
    int shownNode_ = -1;  // the node the right-hand panel shows
    bool shown_ = false;
    bool activating_ = false;
    bool storedPropertiesSaved_ = false;

    QAction *nextUntranslatedAction_ = nullptr;
    QAction *previousUntranslatedAction_ = nullptr;
    QAction *filterAction_ = nullptr;
    QAction *clearRecentAction_ = nullptr;
    QList<QAction *> recentFileActions_;
    QMenu *recentMenu_ = nullptr;
    QLineEdit *filterEdit_ = nullptr;
    QComboBox *filterMode_ = nullptr;
    TreeFilter *treeFilter_ = nullptr;
    StatusPanel *progressPanel_ = nullptr;
    RecentFiles recentFiles_;
};

// Where a first start puts the window on a screen whose free area is `available`: centred, two
// thirds of it, at least 900 x 620 and `minimumWidth` wide. Empty when the screen has no room to
// spare for that: the window is maximized instead.
QRect firstStartGeometry(const QRect &available, int minimumWidth);

// The folder of the user manual (index.html and its pages), or empty if it is not installed.
QString manualFolder();
