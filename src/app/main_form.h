#pragma once

#include <memory>

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>

#include "app_settings.h"
#include "document/document.h"
#include "prompter.h"

class QAction;
class QContextMenuEvent;
class QLabel;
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
class FindDialog;
class KanjiKeyboard;

// The main window: owns the document, the options and the link state for the whole run.
class TMainForm final : public QMainWindow {
    Q_OBJECT

public:
    // `prompter` answers the window's questions; the window owns it. Settings are read now
    // and written when the window is destroyed.
    explicit TMainForm(std::unique_ptr<Prompter> prompter, QStringList arguments = {},
                       QWidget *parent = nullptr);
    ~TMainForm() override;

    // The splash to remove at the first activation (may be null).
    void setSplash(QWidget *splash) { splash_ = splash; }

    const Document &document() const;
    bool isModified() const { return FModified; }
    const QString &fileName() const { return FFileName; }
    const ProgramOptions &options() const { return options_; }
    bool isBusy() const { return busy_; }
    // The link to the cutter (tests shorten its time-outs through it).
    CutterLink &link();
    QString homePage() const { return homePage_; }

    // Ready and Busy: Busy while a link to the cutter is open; only Stop is offered then.
    void ComPort1Open();
    void ComPort1Close();
    // Sleeps in the event loop for at least `ms` milliseconds; events run meanwhile.
    static void WaitWithMessages(double ms);

    bool OpenCustomFile(const QString &path);
    // Takes translations over from another custom menu file; false when it does not parse.
    bool TranslateFrom(const QString &path);
    bool QuerySaveChanges();
    void CommitItemEdit();

    // The drop of files from the desktop, split as the drop target reports it.
    void DnDForm1DnDStart(int count);
    void DnDForm1DnDItem(const QString &path);

public Q_SLOTS:
    void FileNewExecute();
    void FileOpenExecute();
    void FileSaveExecute();
    void FileSaveAsExecute();
    void FileExitExecute();
    void EditUndoExecute();
    void EditUndoAllExecute();
    void EditCutExecute();
    void EditCopyExecute();
    void EditPasteExecute();
    void cmdNextClick();
    void TreeViewExpandExecute();
    void TreeViewExpandAllExecute();
    void TreeViewCollapseExecute();
    void TreeViewCollapseAllExecute();
    void ViewStandardExecute();
    void ViewCommunicationExecute();
    void ViewRearrangeExecute();
    void ViewStatusbarExecute();
    void ViewHintsExecute();
    void HelpAboutExecute();
    void mnuContentsClick();
    void mnuHowtoUseHelpClick();
    void mnuKaldaHomePageClick();
    void ToolsWriteDiskExecute();
    void EditFindExecute();
    void FindDialog1Find();
    void ToolsTranslateExecute();
    void ViewKanjiExecute();
    void ConfigOptionsExecute();
    void ToolsReadCutterExecute();
    void ToolsWriteCutterExecute();
    void ConfigPortExecute();
    void FilePrintExecute();
    void FilePreviewExecute();
    void FilePrintSetupExecute();
    void FilePageSetupExecute();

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
    void FormCreate();
    void FormShow();
    void onActivated();
    void FormDestroy();
    void FormClose();
    void createLink();
    void detectUsb();
    void endConnection();
    void restoreStoredProperties();
    void saveStoredProperties();

    // The document and its display.
    bool BuildItemTree(const QByteArray &languageText);
    void replaceDocument(Document document);
    bool saveTo(const QString &path);
    // The Open Custom Menu File dialog, shared by Open and Translate From.
    QString OpenDialog1Execute();
    void TreeView1Change(int node);
    void currentNodeChanged(const QModelIndex &current, const QModelIndex &previous);
    int selectedNode() const;
    void selectNode(int node);
    void setCaption();
    void showInvalidData();
    bool linkIsOpen() const;
    void StatusBar1Resize();
    void setStatusPanel(int panel, const QString &text);
    void TopDockInsertRemoveBar();
    void openManualPage(const QString &page);

    // Editing.
    void edtNewChange();
    void edtNewEnter();
    void edtNewExit();
    void TreeView1ContextPopup(QContextMenuEvent *event);
    void updateCopyCommand();
    void repaintTree();

    std::unique_ptr<Prompter> prompter_;
    std::unique_ptr<QSettings> settings_;
    QStringList arguments_;
    QPointer<QWidget> splash_;

    // The window's controls and commands; each carries its name as its objectName.
    QWidget *ClientPanel = nullptr;
    QSplitter *splitter = nullptr;
    QWidget *pnlLeft = nullptr;
    QWidget *pnlRight = nullptr;
    QTreeView *TreeView1 = nullptr;
    QLabel *lblGroup = nullptr;
    QLabel *lblEnglish = nullptr;
    QLabel *lblCustom = nullptr;
    QLabel *lblNew = nullptr;
    QLabel *lblLength = nullptr;
    HyperLink *HyperLink1 = nullptr;
    QPlainTextEdit *edtEnglish = nullptr;
    QPlainTextEdit *edtCustom = nullptr;
    NewTextEdit *edtNew = nullptr;
    QProgressBar *FProgressBar = nullptr;
    QLabel *statusPanels[4] = {};
    QToolBar *tbStandard = nullptr;
    QToolBar *tbCommunication = nullptr;
    QMenu *pumTreeView = nullptr;

    QAction *FileNew = nullptr;
    QAction *FileOpen = nullptr;
    QAction *FileSave = nullptr;
    QAction *FileSaveAs = nullptr;
    QAction *FilePrint = nullptr;
    QAction *FilePreview = nullptr;
    QAction *FilePrintSetup = nullptr;
    QAction *FilePageSetup = nullptr;
    QAction *FileExit = nullptr;
    QAction *EditUndo = nullptr;
    QAction *EditUndoAll = nullptr;
    QAction *EditCut = nullptr;
    QAction *EditCopy = nullptr;
    QAction *EditPaste = nullptr;
    QAction *EditFind = nullptr;
    QAction *ViewStandard = nullptr;
    QAction *ViewCommunication = nullptr;
    QAction *ViewRearrange = nullptr;
    QAction *ViewStatusbar = nullptr;
    QAction *ViewHints = nullptr;
    QAction *ViewKanji = nullptr;
    QAction *ConfigPort = nullptr;
    QAction *ConfigAutoBaud = nullptr;
    QAction *ConfigOptions = nullptr;
    QAction *ToolsReadCutter = nullptr;
    QAction *ToolsWriteCutter = nullptr;
    QAction *ToolsWriteDisk = nullptr;
    QAction *ToolsTranslate = nullptr;
    QAction *ToolsStop = nullptr;
    QAction *HelpAbout = nullptr;
    QAction *TreeViewExpand = nullptr;
    QAction *TreeViewExpandAll = nullptr;
    QAction *TreeViewCollapse = nullptr;
    QAction *TreeViewCollapseAll = nullptr;

    CutterLink *link_ = nullptr;
    FindDialog *findDialog_ = nullptr;
    KanjiKeyboard *kanjiKeyboard_ = nullptr;
    int FindIndex = 0;  // where the last search stopped
    QPrinter printer_{QPrinter::HighResolution};

    DocumentModel *model_ = nullptr;
    ItemDelegate *delegate_ = nullptr;
    ProgramOptions options_;
    QString homePage_;
    QString FFileName;
    QString openDialogDir_;
    QString saveDialogDir_;
    QString cutFileDialogDir_;
    bool FModified = false;
    bool FLoadedInitNew = true;
    bool FAutoBaud = false;
    bool busy_ = false;
    int FDropCount = 0;
    int shownNode_ = -1;  // the node the right-hand panel shows
    bool shown_ = false;
    bool activating_ = false;
    bool storedPropertiesSaved_ = false;
};

// The folder of the user manual (index.html and its pages), or empty if it is not installed.
QString ManualFolder();
