// The window's commands, menus, toolbars, status bar and help.

#include <algorithm>

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

#include "ui/about_dialog.h"
#include "components/hyper_link.h"
#include "main_form.h"

namespace {

// Builds the main window's command set and every place it appears. makeAction creates each
// QAction, and createActions connects it to the form's Execute slot. createMenus, createToolBars
// and createPopupMenu then place those same action objects in menus, toolbars and the toolbar
// context menu, so enabling or checking one action updates it everywhere at once. createStatusBar
// sets up four label panels with a progress bar inside the third, and StatusBar1Resize sizes the
// middle two from the window width. The View handlers copy check marks onto toolbar and status bar
// visibility, and the Help handlers open manual pages, the link or the about dialog.
QString ShortHint(const QString &hint)
{
    // Keeps the text before the first '|'. A hint with no '|', such as "Print", comes back whole,
    // and "Save|Save the custom menu file" gives "Save".
    return hint.section(QLatin1Char('|'), 0, 0);
}

} // namespace

// The form owns the action, so it lives as long as the window, and its object name equals its
// member name. An empty shortcut gives it none, and an empty icon name leaves it without an icon.
// Otherwise the icon comes from the resource path ":/icons/<name>.svg". With an empty hint the
// tooltip is the text minus its '&', so "&Open..." becomes "Open...".
QAction *TMainForm::makeAction(const char *name, const QString &text, const QString &hint,
                               const QKeySequence &shortcut, const QString &icon)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // The short part of a hint is the tooltip; the long part is shown nowhere.
    action->setToolTip(hint.isEmpty() ? QString(text).remove(QLatin1Char('&')) : ShortHint(hint));
    if (!icon.isEmpty())
        action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    // An action added to the form has a window-wide shortcut. It works even if the action sits in
    // no menu or toolbar.
    addAction(action);
    return action;
}

// Creates each command once and wires it to its handler. createMenus, createToolBars and
// createPopupMenu read these pointers, so this must run before any of them.
void TMainForm::createActions()
{
    FileNew = makeAction("FileNew", QStringLiteral("&New"), QStringLiteral("New|Start an empty document"),
                         QKeySequence::New, QStringLiteral("new"));
    FileOpen = makeAction("FileOpen", QStringLiteral("&Open..."),
                          QStringLiteral("Open|Open a custom menu file"), QKeySequence(Qt::CTRL | Qt::Key_O),
                          QStringLiteral("open"));
    FileSave = makeAction("FileSave", QStringLiteral("&Save"),
                          QStringLiteral("Save|Save the custom menu file"), QKeySequence(Qt::CTRL | Qt::Key_S),
                          QStringLiteral("save"));
    FileSaveAs = makeAction("FileSaveAs", QStringLiteral("Save &As..."),
                            QStringLiteral("Save As|Save the custom menu file under another name"));
    FilePrint = makeAction("FilePrint", QStringLiteral("&Print"), QStringLiteral("Print"),
                           QKeySequence(Qt::CTRL | Qt::Key_P), QStringLiteral("print"));
    FilePreview = makeAction("FilePreview", QStringLiteral("Print Pre&view"),
                             QStringLiteral("Print Preview|Show the printout before printing"));
    FilePrintSetup = makeAction("FilePrintSetup", QStringLiteral("P&rint Setup ..."),
                                QStringLiteral("Setup"), {}, QStringLiteral("print-setup"));
    FilePageSetup = makeAction("FilePageSetup", QStringLiteral("Page Set&up..."),
                               QStringLiteral("Page Setup"), {}, QStringLiteral("page-setup"));
    FileExit = makeAction("FileExit", QStringLiteral("E&xit"), QStringLiteral("Exit|Exit Tessaro"), {},
                          QStringLiteral("exit"));

    EditUndo = makeAction("EditUndo", QStringLiteral("&Undo"), QStringLiteral("Undo|Undo last action"),
                          QKeySequence(Qt::CTRL | Qt::Key_Z), QStringLiteral("undo"));
    // The empty hint falls back to the menu text, so the tooltip reads "Undo All".
    EditUndoAll = makeAction("EditUndoAll", QStringLiteral("Undo &All"), {});
    EditCut = makeAction("EditCut", QStringLiteral("Cu&t"), QStringLiteral("Cut"),
                         QKeySequence(Qt::CTRL | Qt::Key_X), QStringLiteral("cut"));
    EditCopy = makeAction("EditCopy", QStringLiteral("&Copy"), QStringLiteral("Copy"),
                          QKeySequence(Qt::CTRL | Qt::Key_C), QStringLiteral("copy"));
    EditPaste = makeAction("EditPaste", QStringLiteral("&Paste"), QStringLiteral("Paste"),
                           QKeySequence(Qt::CTRL | Qt::Key_V), QStringLiteral("paste"));
    EditFind = makeAction("EditFind", QStringLiteral("&Find..."), QStringLiteral("Find"),
                          QKeySequence(Qt::CTRL | Qt::Key_F), QStringLiteral("find"));

    ViewStandard = makeAction("ViewStandard", QStringLiteral("&Standard"), {});
    ViewCommunication = makeAction("ViewCommunication", QStringLiteral("&Communication"), {});
    ViewRearrange = makeAction("ViewRearrange", QStringLiteral("&Rearrange"), {});
    ViewStatusbar = makeAction("ViewStatusbar", QStringLiteral("Status &Bar"), {});
    ViewHints = makeAction("ViewHints", QStringLiteral("Show &Hints"), {});
    ViewKanji = makeAction("ViewKanji", QStringLiteral("&Kanji Keyboard"), {}, {},
                           QStringLiteral("keyboard"));
    // Only these five toggle. ViewRearrange stays a one-shot command, and ConfigAutoBaud is made
    // checkable on its own below.
    for (QAction *toggle : {ViewStandard, ViewCommunication, ViewStatusbar, ViewHints, ViewKanji})
        toggle->setCheckable(true);

    ConfigPort = makeAction("ConfigPort", QStringLiteral("Configure &Port..."),
                            QStringLiteral("Port|Configure communications port"), {},
                            QStringLiteral("port-setup"));
    ConfigAutoBaud = makeAction("ConfigAutoBaud", QStringLiteral("&Autodetect Baudrate"),
                                QStringLiteral("Autobaud|Autodetect baudrate of cutter"));
    ConfigAutoBaud->setCheckable(true);
    ConfigOptions = makeAction("ConfigOptions", QStringLiteral("&Options..."),
                               QStringLiteral("Options|Configure program options"), {},
                               QStringLiteral("options"));

    ToolsReadCutter = makeAction("ToolsReadCutter", QStringLiteral("&Read From Cutter"),
                                 QStringLiteral("Read|Read languages from cutter"),
                                 QKeySequence(Qt::CTRL | Qt::Key_R), QStringLiteral("read-cutter"));
    ToolsWriteCutter = makeAction("ToolsWriteCutter", QStringLiteral("&Write To Cutter"),
                                  QStringLiteral("Write|Write custom language to cutter"), {},
                                  QStringLiteral("write-cutter"));
    ToolsWriteDisk = makeAction("ToolsWriteDisk", QStringLiteral("Write To &Disk..."),
                                QStringLiteral("Write Disk|Write custom language to disk"), {},
                                QStringLiteral("write-disk"));
    ToolsStop = makeAction("ToolsStop", QStringLiteral("Stop"), QStringLiteral("Stop|Stop communications"),
                           QKeySequence(Qt::Key_Escape), QStringLiteral("stop"));
    ToolsTranslate = makeAction("ToolsTranslate", QStringLiteral("&Translate From..."),
                                QStringLiteral("Translate|Translate from another custom language file"),
                                {}, QStringLiteral("translate"));

    HelpAbout = makeAction("HelpAbout", QStringLiteral("&About..."), {}, {}, QStringLiteral("about"));

    TreeViewExpand = makeAction("TreeViewExpand", QStringLiteral("&Expand"), {});
    TreeViewExpandAll = makeAction("TreeViewExpandAll", QStringLiteral("Expand &All"), {});
    TreeViewCollapse = makeAction("TreeViewCollapse", QStringLiteral("&Collapse"), {});
    TreeViewCollapseAll = makeAction("TreeViewCollapseAll", QStringLiteral("Collapse All"), {});

    // These start disabled. The memo handlers in the editing code turn them on when there is
    // something to undo, cut or paste. Copy starts enabled.
    EditUndo->setEnabled(false);
    EditUndoAll->setEnabled(false);
    EditCut->setEnabled(false);
    EditPaste->setEnabled(false);
    EditFind->setEnabled(false);

    // The triggered signal's checked argument is dropped here. A checkable action has already
    // flipped its mark when triggered fires, so the View handlers read isChecked() and see the new
    // state.
    connect(FileNew, &QAction::triggered, this, &TMainForm::FileNewExecute);
    connect(FileOpen, &QAction::triggered, this, &TMainForm::FileOpenExecute);
    connect(FileSave, &QAction::triggered, this, &TMainForm::FileSaveExecute);
    connect(FileSaveAs, &QAction::triggered, this, &TMainForm::FileSaveAsExecute);
    connect(FileExit, &QAction::triggered, this, &TMainForm::FileExitExecute);
    connect(EditUndo, &QAction::triggered, this, &TMainForm::EditUndoExecute);
    connect(EditUndoAll, &QAction::triggered, this, &TMainForm::EditUndoAllExecute);
    connect(EditCut, &QAction::triggered, this, &TMainForm::EditCutExecute);
    connect(EditCopy, &QAction::triggered, this, &TMainForm::EditCopyExecute);
    connect(EditPaste, &QAction::triggered, this, &TMainForm::EditPasteExecute);
    connect(ToolsWriteDisk, &QAction::triggered, this, &TMainForm::ToolsWriteDiskExecute);
    connect(ViewStandard, &QAction::triggered, this, &TMainForm::ViewStandardExecute);
    connect(ViewCommunication, &QAction::triggered, this, &TMainForm::ViewCommunicationExecute);
    connect(ViewRearrange, &QAction::triggered, this, &TMainForm::ViewRearrangeExecute);
    connect(ViewStatusbar, &QAction::triggered, this, &TMainForm::ViewStatusbarExecute);
    connect(ViewHints, &QAction::triggered, this, &TMainForm::ViewHintsExecute);
    connect(HelpAbout, &QAction::triggered, this, &TMainForm::HelpAboutExecute);
    connect(TreeViewExpand, &QAction::triggered, this, &TMainForm::TreeViewExpandExecute);
    connect(TreeViewExpandAll, &QAction::triggered, this, &TMainForm::TreeViewExpandAllExecute);
    connect(TreeViewCollapse, &QAction::triggered, this, &TMainForm::TreeViewCollapseExecute);
    connect(TreeViewCollapseAll, &QAction::triggered, this, &TMainForm::TreeViewCollapseAllExecute);

    connect(EditFind, &QAction::triggered, this, &TMainForm::EditFindExecute);
    connect(ToolsTranslate, &QAction::triggered, this, &TMainForm::ToolsTranslateExecute);
    connect(ViewKanji, &QAction::triggered, this, &TMainForm::ViewKanjiExecute);
    connect(ConfigOptions, &QAction::triggered, this, &TMainForm::ConfigOptionsExecute);

    connect(FilePrint, &QAction::triggered, this, &TMainForm::FilePrintExecute);
    connect(FilePreview, &QAction::triggered, this, &TMainForm::FilePreviewExecute);
    connect(FilePrintSetup, &QAction::triggered, this, &TMainForm::FilePrintSetupExecute);
    connect(FilePageSetup, &QAction::triggered, this, &TMainForm::FilePageSetupExecute);

    connect(ConfigPort, &QAction::triggered, this, &TMainForm::ConfigPortExecute);
    // Autodetect Baudrate only keeps its check mark: the link always runs at the chosen speed.
    connect(ConfigAutoBaud, &QAction::toggled, this, [this](bool on) { FAutoBaud = on; });
    connect(ToolsReadCutter, &QAction::triggered, this, &TMainForm::ToolsReadCutterExecute);
    connect(ToolsWriteCutter, &QAction::triggered, this, &TMainForm::ToolsWriteCutterExecute);
}

// Builds the menu bar from the shared actions. The Toolbar submenu and the toolbar context menu
// list the same ViewStandard and ViewCommunication objects, so their check marks always agree.
void TMainForm::createMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions({FileNew, FileOpen, FileSave, FileSaveAs});
    file->addSeparator();
    file->addActions({FilePrint, FilePreview, FilePrintSetup, FilePageSetup});
    file->addSeparator();
    file->addAction(FileExit);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addActions({EditUndo, EditUndoAll});
    edit->addSeparator();
    edit->addActions({EditCut, EditCopy, EditPaste});
    edit->addSeparator();
    edit->addAction(EditFind);

    QMenu *view = menuBar()->addMenu(QStringLiteral("&View"));
    QMenu *toolbar = view->addMenu(QStringLiteral("&Toolbar"));
    // The object name identifies the submenu, as makeAction does for actions.
    toolbar->setObjectName(QStringLiteral("mnuToolbar"));
    toolbar->addActions({ViewStandard, ViewCommunication});
    toolbar->addSeparator();
    toolbar->addAction(ViewRearrange);
    view->addActions({ViewStatusbar, ViewHints});
    view->addSeparator();
    view->addAction(ViewKanji);

    QMenu *config = menuBar()->addMenu(QStringLiteral("&Configuration"));
    // Autodetect Baudrate has no menu entry: nothing reads the choice, the link always runs
    // at the configured speed. The command itself exists for the stored check mark.
    config->addAction(ConfigPort);
    config->addSeparator();
    config->addAction(ConfigOptions);

    QMenu *tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->addActions({ToolsReadCutter, ToolsWriteCutter, ToolsWriteDisk, ToolsStop});
    tools->addSeparator();
    tools->addAction(ToolsTranslate);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    // The Help entries that have no member action are created here. The menu owns them and
    // connects their triggered signal to the given slot. The shortcut is the platform's standard
    // help key.
    QAction *contents = help->addAction(QStringLiteral("&Contents"), this, &TMainForm::mnuContentsClick);
    contents->setObjectName(QStringLiteral("mnuContents"));
    contents->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    contents->setShortcut(QKeySequence::HelpContents);
    QAction *howTo = help->addAction(QStringLiteral("&How to Use Help"), this,
                                     &TMainForm::mnuHowtoUseHelpClick);
    howTo->setObjectName(QStringLiteral("mnuHowtoUseHelp"));
    help->addSeparator();
    QAction *homePage = help->addAction(QStringLiteral("Kalda &Home Page"), this,
                                        &TMainForm::mnuKaldaHomePageClick);
    homePage->setObjectName(QStringLiteral("mnuKaldaHomePage"));
    homePage->setToolTip(QStringLiteral("Surf to Kalda's home page"));
    help->addSeparator();
    help->addAction(HelpAbout);
    // Menus hide action tooltips by default. This turns them on so the short hints and the home
    // page tooltip show on hover.
    for (QMenu *menu : {file, edit, view, toolbar, config, tools, help})
        menu->setToolTipsVisible(true);

    // Built once and reused. TreeView1ContextPopup sets which entries are visible and enabled
    // before each popup.
    pumTreeView = new QMenu(this);
    pumTreeView->setObjectName(QStringLiteral("pumTreeView"));
    pumTreeView->addActions({TreeViewExpand, TreeViewExpandAll, TreeViewCollapse, TreeViewCollapseAll});
}

// Both bars hold the shared actions, so a disabled command also greys out on its bar. Each bar may
// dock only along the top but can float.
void TMainForm::createToolBars()
{
    tbStandard = new QToolBar(QStringLiteral("Standard"), this);
    tbStandard->setObjectName(QStringLiteral("tbStandard"));
    tbStandard->addActions({FileOpen, FileSave});
    tbStandard->addSeparator();
    tbStandard->addActions({EditCut, EditCopy, EditPaste, EditUndo});
    tbStandard->addSeparator();
    tbStandard->addAction(EditFind);
    tbStandard->addSeparator();
    tbStandard->addActions({FilePrint, FilePrintSetup, FilePageSetup});
    tbStandard->addSeparator();
    tbStandard->addAction(FileExit);

    tbCommunication = new QToolBar(QStringLiteral("Communication"), this);
    tbCommunication->setObjectName(QStringLiteral("tbCommunication"));
    tbCommunication->addActions({ConfigPort, ToolsReadCutter, ToolsWriteCutter, ToolsStop});

    // The same setup runs for each bar: 20-pixel icons with no text, top area only, and a close
    // button that appears while floating.
    for (QToolBar *bar : {tbStandard, tbCommunication}) {
        bar->setIconSize(QSize(20, 20));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setAllowedAreas(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, bar);
        // A floating bar has a close button of its own; closing it clears its check mark.
        auto *close = new QAction(style()->standardIcon(QStyle::SP_TitleBarCloseButton),
                                  QStringLiteral("Close"), bar);
        // Gives names such as "tbStandardClose".
        close->setObjectName(bar->objectName() + QStringLiteral("Close"));
        // Hidden while the bar is docked. The topLevelChanged handler below shows it only while
        // the bar floats.
        close->setVisible(false);
        bar->addAction(close);
        // Hiding the bar here does not run the View action's handler. Calling setChecked does not
        // emit triggered, so the check mark is cleared by hand to keep the menu in step with the
        // bar.
        connect(close, &QAction::triggered, this, [this, bar] {
            bar->hide();
            (bar == tbStandard ? ViewStandard : ViewCommunication)->setChecked(false);
        });
        // Floating or docking either bar updates Rearrange, which needs at least one docked bar.
        connect(bar, &QToolBar::topLevelChanged, this, [this, close](bool floating) {
            close->setVisible(floating);
            TopDockInsertRemoveBar();
        });
    }
}

// Replaces the main window's default toolbar list with the same toggles as View > Toolbar plus
// Rearrange.
QMenu *TMainForm::createPopupMenu()
{
    // The menu of a right click on the toolbars; the main window deletes it after use.
    auto *pumToolbar = new QMenu(this);
    pumToolbar->setObjectName(QStringLiteral("pumToolbar"));
    pumToolbar->addActions({ViewStandard, ViewCommunication});
    pumToolbar->addSeparator();
    pumToolbar->addAction(ViewRearrange);
    return pumToolbar;
}

// Panels are added left to right, so index 0 is the leftmost. Panels 0 and 3 get a fixed 50 pixels
// here, and panels 1 and 2 are sized by StatusBar1Resize. With no size grip, the panels reach the
// right edge.
void TMainForm::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    for (int panel = 0; panel < 4; ++panel) {
        auto *label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(panel));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // statusPanels holds exactly these four labels, so valid panel indices run from 0 to 3.
        statusPanels[panel] = label;
        bar->addWidget(label);
    }
    statusPanels[0]->setFixedWidth(50);
    statusPanels[3]->setFixedWidth(50);
    // A child of panel 2 rather than a status-bar widget, so no layout places it. StatusBar1Resize
    // sets its geometry by hand. It starts empty and shows no percentage text.
    FProgressBar = new QProgressBar(statusPanels[2]);
    FProgressBar->setObjectName(QStringLiteral("FProgressBar"));
    FProgressBar->setRange(0, 100);
    FProgressBar->setValue(0);
    FProgressBar->setTextVisible(false);
    FProgressBar->show();
}

// Example: an 800-pixel window with both outer panels at 50 gives (800 - 50 - 50 - 95) / 2 = 302
// for panels 1 and 2 each. At 150 pixels the result is (150 - 195) / 2 = -22, which is clamped to
// 0.
void TMainForm::StatusBar1Resize()
{
    // Panels 1 and 2 share what panels 0 and 3 and the frame leave of the window's width.
    const int outerWidth = frameGeometry().width();
    const int shared = (outerWidth - statusPanels[0]->width() - statusPanels[3]->width() - 95) / 2;
    statusPanels[1]->setFixedWidth(std::max(shared, 0));
    statusPanels[2]->setFixedWidth(std::max(shared, 0));
    // Inset 2 pixels from panel 2's left edge and 2 pixels narrower, at the panel's full height:
    // 300 wide in the 800-pixel example.
    FProgressBar->setGeometry(2, 0, std::max(shared - 2, 0), statusPanels[2]->height());
}

// panel must be 0 to 3. Only panel 3 also copies its text, trimmed, into a tooltip.
void TMainForm::setStatusPanel(int panel, const QString &text)
{
    statusPanels[panel]->setText(text);
    // The link's description is often longer than its narrow panel shows.
    if (panel == 3)
        statusPanels[panel]->setToolTip(text.trimmed());
}

// Runs after the action has flipped its check mark, so the bar takes the new state.
void TMainForm::ViewStandardExecute()
{
    tbStandard->setVisible(ViewStandard->isChecked());
}

void TMainForm::ViewCommunicationExecute()
{
    tbCommunication->setVisible(ViewCommunication->isChecked());
}

void TMainForm::ViewStatusbarExecute()
{
    statusBar()->setVisible(ViewStatusbar->isChecked());
}

void TMainForm::ViewHintsExecute()
{
    // The check mark itself is the window's hint switch; the tooltip filter reads it.
}

// Rearrange is enabled while at least one bar is docked, even a hidden one. With both bars
// floating it is disabled, the same case in which ViewRearrangeExecute returns early.
void TMainForm::TopDockInsertRemoveBar()
{
    const bool anyDocked = !tbStandard->isFloating() || !tbCommunication->isFloating();
    ViewRearrange->setEnabled(anyDocked);
}

// Re-adding a docked bar puts it at the end of the top area. Handling Standard first, then
// Communication, restores that order, and floating bars are left where they are. removeToolBar
// also hides the bar, so its visibility is restored from its check mark.
void TMainForm::ViewRearrangeExecute()
{
    const bool standardDocked = !tbStandard->isFloating();
    const bool communicationDocked = !tbCommunication->isFloating();
    if (!standardDocked && !communicationDocked)
        return;
    // Home places: one row along the top, Standard first.
    if (standardDocked) {
        removeToolBar(tbStandard);
        addToolBar(Qt::TopToolBarArea, tbStandard);
        tbStandard->setVisible(ViewStandard->isChecked());
    }
    if (communicationDocked) {
        removeToolBar(tbCommunication);
        addToolBar(Qt::TopToolBarArea, tbCommunication);
        tbCommunication->setVisible(ViewCommunication->isChecked());
    }
}

void TMainForm::mnuContentsClick()
{
    openManualPage(QStringLiteral("index.html"));
}

void TMainForm::mnuHowtoUseHelpClick()
{
    openManualPage(QStringLiteral("using-help.html"));
}

// An empty ManualFolder result means there is no manual, which is reported as an error. Otherwise
// the page opens as a local file URL in the desktop's default handler, for example <manual
// folder>/index.html.
void TMainForm::openManualPage(const QString &page)
{
    const QString manual = ManualFolder();
    if (manual.isEmpty()) {
        prompter_->applicationError(this, QStringLiteral("The manual of Tessaro cannot be found."));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(manual).filePath(page)));
}

void TMainForm::mnuKaldaHomePageClick()
{
    HyperLink1->click();  // exactly as a click on the link
}

// Modal: exec blocks until the dialog closes, and the dialog is destroyed when this method
// returns.
void TMainForm::HelpAboutExecute()
{
    AboutDialog about(this);
    about.exec();
}
