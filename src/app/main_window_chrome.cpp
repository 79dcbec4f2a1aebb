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
#include "ui/help_window.h"
#include "components/hyper_link.h"
#include "main_window.h"
#include "status_panel.h"

namespace {

// Returns the text before the first '|', so "Open|Open a custom menu file" gives "Open". A hint
// with no '|' is returned whole ("Print" gives "Print"), and an empty hint gives an empty string.
QString shortHint(const QString &hint)
{
    return hint.section(QLatin1Char('|'), 0, 0);
}

} // namespace

// Builds one command whose parent is the window, so the window deletes it. Its object name is
// `name`. An empty `shortcut` sets no key, and an empty `icon` leaves the command without one. The
// hint decides the tooltip: "Undo &All" with no hint gets the tooltip "Undo All", while "Save|Save
// the custom menu file" gets "Save".
QAction *MainWindow::makeAction(const char *name, const QString &text, const QString &hint,
                               const QKeySequence &shortcut, const QString &icon)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // The short part of a hint is the tooltip; the long part is shown nowhere.
    action->setToolTip(hint.isEmpty() ? QString(text).remove(QLatin1Char('&')) : shortHint(hint));
    // An icon name maps to a resource file, e.g. "new" becomes ":/icons/new.svg".
    if (!icon.isEmpty())
        action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    // Registering the command on the window makes its shortcut work while the window is active,
    // even if it appears in no menu or toolbar.
    addAction(action);
    return action;
}

// Makes every command, sets the states they start in and connects each one to its slot.
// createMenus, createToolBars and createPopupMenu read these pointers, so this must run before any
// of them.
void MainWindow::createActions()
{
    // The hint's part before '|', "New", becomes the tooltip; QKeySequence::New is the platform's
    // own New key.
    newAction_ = makeAction("FileNew", QStringLiteral("&New"), QStringLiteral("New|Start an empty document"),
                         QKeySequence::New, QStringLiteral("new"));
    openAction_ = makeAction("FileOpen", QStringLiteral("&Open..."),
                          QStringLiteral("Open|Open a custom menu file"), QKeySequence(Qt::CTRL | Qt::Key_O),
                          QStringLiteral("open"));
    saveAction_ = makeAction("FileSave", QStringLiteral("&Save"),
                          QStringLiteral("Save|Save the custom menu file"), QKeySequence(Qt::CTRL | Qt::Key_S),
                          QStringLiteral("save"));
    // value(0, …) takes the first binding the platform lists; if the list is empty it falls back
    // to Ctrl+Shift+S.
    saveAsAction_ = makeAction("FileSaveAs", QStringLiteral("Save &As..."),
                            QStringLiteral("Save As|Save the custom menu file under another name"),
                            // The desktop's own Save As keys; some desktops define none.
                            QKeySequence::keyBindings(QKeySequence::SaveAs)
                                .value(0, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    // The hint "Print" has no '|', so the whole hint is the tooltip.
    printAction_ = makeAction("FilePrint", QStringLiteral("&Print"), QStringLiteral("Print"),
                           QKeySequence(Qt::CTRL | Qt::Key_P), QStringLiteral("print"));
    previewAction_ = makeAction("FilePreview", QStringLiteral("Print Pre&view"),
                             QStringLiteral("Print Preview|Show the printout before printing"));
    // Print Setup and Page Setup have no shortcut: the empty braces leave the key sequence empty.
    printSetupAction_ = makeAction("FilePrintSetup", QStringLiteral("P&rint Setup ..."),
                                QStringLiteral("Setup"), {}, QStringLiteral("print-setup"));
    pageSetupAction_ = makeAction("FilePageSetup", QStringLiteral("Page Set&up..."),
                               QStringLiteral("Page Setup"), {}, QStringLiteral("page-setup"));
    exitAction_ = makeAction("FileExit", QStringLiteral("E&xit"), QStringLiteral("Exit|Exit Tessaro"), {},
                          QStringLiteral("exit"));

    undoAction_ = makeAction("EditUndo", QStringLiteral("&Undo"), QStringLiteral("Undo|Undo last action"),
                          QKeySequence(Qt::CTRL | Qt::Key_Z), QStringLiteral("undo"));
    // With an empty hint, the tooltip comes from the menu text without its '&'.
    undoAllAction_ = makeAction("EditUndoAll", QStringLiteral("Undo &All"), {});
    cutAction_ = makeAction("EditCut", QStringLiteral("Cu&t"), QStringLiteral("Cut"),
                         QKeySequence(Qt::CTRL | Qt::Key_X), QStringLiteral("cut"));
    copyAction_ = makeAction("EditCopy", QStringLiteral("&Copy"), QStringLiteral("Copy"),
                          QKeySequence(Qt::CTRL | Qt::Key_C), QStringLiteral("copy"));
    pasteAction_ = makeAction("EditPaste", QStringLiteral("&Paste"), QStringLiteral("Paste"),
                           QKeySequence(Qt::CTRL | Qt::Key_V), QStringLiteral("paste"));
    findAction_ = makeAction("EditFind", QStringLiteral("&Find..."), QStringLiteral("Find"),
                          QKeySequence(Qt::CTRL | Qt::Key_F), QStringLiteral("find"));

    // The View commands give no hint, so "Status &Bar" shows the tooltip "Status Bar".
    standardBarAction_ = makeAction("ViewStandard", QStringLiteral("&Standard"), {});
    communicationBarAction_ = makeAction("ViewCommunication", QStringLiteral("&Communication"), {});
    rearrangeAction_ = makeAction("ViewRearrange", QStringLiteral("&Rearrange"), {});
    statusBarAction_ = makeAction("ViewStatusbar", QStringLiteral("Status &Bar"), {});
    hintsAction_ = makeAction("ViewHints", QStringLiteral("Show &Hints"), {});
    kanjiAction_ = makeAction("ViewKanji", QStringLiteral("&Kanji Keyboard"), {}, {},
                           QStringLiteral("keyboard"));
    // These five keep a check mark. The toggle slots read isChecked(), and by the time triggered
    // is emitted Qt has already flipped it, so each slot sees the new state.
    for (QAction *toggle : {standardBarAction_, communicationBarAction_, statusBarAction_, hintsAction_, kanjiAction_})
        toggle->setCheckable(true);

    portAction_ = makeAction("ConfigPort", QStringLiteral("Configure &Port..."),
                            QStringLiteral("Port|Configure communications port"), {},
                            QStringLiteral("port-setup"));
    // Autodetect Baudrate is the one checkable command outside the View group.
    autoBaudAction_ = makeAction("ConfigAutoBaud", QStringLiteral("&Autodetect Baudrate"),
                                QStringLiteral("Autobaud|Autodetect baudrate of cutter"));
    autoBaudAction_->setCheckable(true);
    optionsAction_ = makeAction("ConfigOptions", QStringLiteral("&Options..."),
                               QStringLiteral("Options|Configure program options"), {},
                               QStringLiteral("options"));

    readCutterAction_ = makeAction("ToolsReadCutter", QStringLiteral("&Read From Cutter"),
                                 QStringLiteral("Read|Read languages from cutter"),
                                 QKeySequence(Qt::CTRL | Qt::Key_R), QStringLiteral("read-cutter"));
    writeCutterAction_ = makeAction("ToolsWriteCutter", QStringLiteral("&Write To Cutter"),
                                  QStringLiteral("Write|Write custom language to cutter"), {},
                                  QStringLiteral("write-cutter"));
    writeDiskAction_ = makeAction("ToolsWriteDisk", QStringLiteral("Write To &Disk..."),
                                QStringLiteral("Write Disk|Write custom language to disk"), {},
                                QStringLiteral("write-disk"));
    // Escape is registered on the window itself, so it stops the link whichever menu or toolbar
    // shows Stop.
    stopAction_ = makeAction("ToolsStop", QStringLiteral("Stop"), QStringLiteral("Stop|Stop communications"),
                           QKeySequence(Qt::Key_Escape), QStringLiteral("stop"));
    translateAction_ = makeAction("ToolsTranslate", QStringLiteral("&Translate From..."),
                                QStringLiteral("Translate|Translate from another custom language file"),
                                {}, QStringLiteral("translate"));

    // About has no hint, so its tooltip is "About...".
    aboutAction_ = makeAction("HelpAbout", QStringLiteral("&About..."), {}, {}, QStringLiteral("about"));

    // The four tree commands have no hint, key or icon; createMenus places them only in the tree's
    // popup menu.
    expandAction_ = makeAction("TreeViewExpand", QStringLiteral("&Expand"), {});
    expandAllAction_ = makeAction("TreeViewExpandAll", QStringLiteral("Expand &All"), {});
    collapseAction_ = makeAction("TreeViewCollapse", QStringLiteral("&Collapse"), {});
    collapseAllAction_ = makeAction("TreeViewCollapseAll", QStringLiteral("Collapse All"), {});

    // A command is one object shared by its menu entry and its toolbar button, so disabling it
    // here greys both at once.
    undoAction_->setEnabled(false);
    undoAllAction_->setEnabled(false);
    cutAction_->setEnabled(false);
    pasteAction_->setEnabled(false);
    findAction_->setEnabled(false);

    // Toggles connect to triggered, which setChecked() does not emit. Setting a check mark in code
    // therefore neither shows nor hides a bar by itself.
    connect(newAction_, &QAction::triggered, this, &MainWindow::newFile);
    connect(openAction_, &QAction::triggered, this, &MainWindow::open);
    connect(saveAction_, &QAction::triggered, this, &MainWindow::save);
    connect(saveAsAction_, &QAction::triggered, this, &MainWindow::saveAs);
    connect(exitAction_, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(undoAction_, &QAction::triggered, this, &MainWindow::undo);
    connect(undoAllAction_, &QAction::triggered, this, &MainWindow::undoAll);
    connect(cutAction_, &QAction::triggered, this, &MainWindow::cut);
    connect(copyAction_, &QAction::triggered, this, &MainWindow::copy);
    connect(pasteAction_, &QAction::triggered, this, &MainWindow::paste);
    connect(writeDiskAction_, &QAction::triggered, this, &MainWindow::writeToDisk);
    connect(standardBarAction_, &QAction::triggered, this, &MainWindow::toggleStandardToolBar);
    connect(communicationBarAction_, &QAction::triggered, this, &MainWindow::toggleCommunicationToolBar);
    connect(rearrangeAction_, &QAction::triggered, this, &MainWindow::rearrangeToolBars);
    connect(statusBarAction_, &QAction::triggered, this, &MainWindow::toggleStatusBar);
    connect(hintsAction_, &QAction::triggered, this, &MainWindow::toggleHints);
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::about);
    connect(expandAction_, &QAction::triggered, this, &MainWindow::expandNode);
    connect(expandAllAction_, &QAction::triggered, this, &MainWindow::expandAll);
    connect(collapseAction_, &QAction::triggered, this, &MainWindow::collapseNode);
    connect(collapseAllAction_, &QAction::triggered, this, &MainWindow::collapseAll);

    connect(findAction_, &QAction::triggered, this, &MainWindow::find);
    connect(translateAction_, &QAction::triggered, this, &MainWindow::translate);
    connect(kanjiAction_, &QAction::triggered, this, &MainWindow::toggleKanjiKeyboard);
    connect(optionsAction_, &QAction::triggered, this, &MainWindow::configureOptions);

    connect(printAction_, &QAction::triggered, this, &MainWindow::print);
    connect(previewAction_, &QAction::triggered, this, &MainWindow::printPreview);
    connect(printSetupAction_, &QAction::triggered, this, &MainWindow::printSetup);
    connect(pageSetupAction_, &QAction::triggered, this, &MainWindow::pageSetup);

    // Configure Port is connected here and also appears in the Communication toolbar built by
    // createToolBars.
    connect(portAction_, &QAction::triggered, this, &MainWindow::configurePort);
    // Autodetect Baudrate only keeps its check mark: the link always runs at the chosen speed.
    connect(autoBaudAction_, &QAction::toggled, this, [this](bool on) { autoBaud_ = on; });
    connect(readCutterAction_, &QAction::triggered, this, &MainWindow::readFromCutter);
    connect(writeCutterAction_, &QAction::triggered, this, &MainWindow::writeToCutter);
}

// Builds the menu bar from the commands made by createActions. A command added to several menus or
// toolbars keeps a single enabled and checked state everywhere.
void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions({newAction_, openAction_, saveAction_, saveAsAction_});
    // The export and import entries land between Save As and the print group, before the
    // separator.
    addExportImportEntries(file);
    file->addSeparator();
    file->addActions({printAction_, previewAction_, printSetupAction_, pageSetupAction_});
    file->addSeparator();
    file->addAction(exitAction_);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addActions({undoAction_, undoAllAction_});
    edit->addSeparator();
    edit->addActions({cutAction_, copyAction_, pasteAction_});
    edit->addSeparator();
    edit->addAction(findAction_);

    QMenu *view = menuBar()->addMenu(QStringLiteral("&View"));
    // The Toolbar submenu holds the same two toggles and Rearrange as the right-click menu from
    // createPopupMenu, so both menus always show the same check marks.
    QMenu *toolbar = view->addMenu(QStringLiteral("&Toolbar"));
    toolbar->setObjectName(QStringLiteral("mnuToolbar"));
    toolbar->addActions({standardBarAction_, communicationBarAction_});
    toolbar->addSeparator();
    toolbar->addAction(rearrangeAction_);
    view->addActions({statusBarAction_, hintsAction_});
    view->addSeparator();
    view->addAction(kanjiAction_);

    QMenu *config = menuBar()->addMenu(QStringLiteral("&Configuration"));
    // Autodetect Baudrate has no menu entry: nothing reads the choice, the link always runs
    // at the configured speed. The command itself exists for the stored check mark.
    config->addAction(portAction_);
    config->addSeparator();
    config->addAction(optionsAction_);

    // Stop is reachable here and from the Communication toolbar, both through the same command.
    QMenu *tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->addActions({readCutterAction_, writeCutterAction_, writeDiskAction_, stopAction_});
    tools->addSeparator();
    tools->addAction(translateAction_);
    // The compare entry follows Translate, after the separator.
    addCompareEntry(tools);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    // The Help entries are made here rather than with makeAction. They are therefore not added to
    // the window's own list, and they take their tooltips only where one is set.
    QAction *contents = help->addAction(QStringLiteral("&Contents"), this, &MainWindow::helpContents);
    contents->setObjectName(QStringLiteral("mnuContents"));
    contents->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    // QKeySequence::HelpContents is the platform's standard help key.
    contents->setShortcut(QKeySequence::HelpContents);
    QAction *howTo = help->addAction(QStringLiteral("&How to Use Help"), this,
                                     &MainWindow::howToUseHelp);
    howTo->setObjectName(QStringLiteral("mnuHowtoUseHelp"));
    help->addSeparator();
    // The home page entry is the one entry here that is given an explicit tooltip.
    QAction *homePage = help->addAction(QStringLiteral("Kalda Home &Page"), this,
                                        &MainWindow::openHomePage);
    homePage->setObjectName(QStringLiteral("mnuKaldaHomePage"));
    homePage->setToolTip(QStringLiteral("Surf to Kalda's home page"));
    help->addSeparator();
    help->addAction(aboutAction_);
    // By default a QMenu does not show tooltips. Turning them on lets the short hints from
    // makeAction appear when hovering a menu entry.
    for (QMenu *menu : {file, edit, view, toolbar, config, tools, help})
        menu->setToolTipsVisible(true);

    // The tree's popup menu is made once and kept by the window. createPopupMenu, by contrast,
    // makes a new menu on each right click.
    treeMenu_ = new QMenu(this);
    treeMenu_->setObjectName(QStringLiteral("pumTreeView"));
    treeMenu_->addActions({expandAction_, expandAllAction_, collapseAction_, collapseAllAction_});
}

// Builds both toolbars from existing commands, so createActions must already have run. Each bar
// docks only along the top or floats, and each gets its own close command for the floating case.
void MainWindow::createToolBars()
{
    standardToolBar_ = new QToolBar(QStringLiteral("Standard"), this);
    standardToolBar_->setObjectName(QStringLiteral("tbStandard"));
    standardToolBar_->addActions({openAction_, saveAction_});
    standardToolBar_->addSeparator();
    standardToolBar_->addActions({cutAction_, copyAction_, pasteAction_, undoAction_});
    standardToolBar_->addSeparator();
    standardToolBar_->addAction(findAction_);
    standardToolBar_->addSeparator();
    standardToolBar_->addActions({printAction_, printSetupAction_, pageSetupAction_});
    standardToolBar_->addSeparator();
    standardToolBar_->addAction(exitAction_);

    communicationToolBar_ = new QToolBar(QStringLiteral("Communication"), this);
    communicationToolBar_->setObjectName(QStringLiteral("tbCommunication"));
    communicationToolBar_->addActions({portAction_, readCutterAction_, writeCutterAction_, stopAction_});

    for (QToolBar *bar : {standardToolBar_, communicationToolBar_}) {
        // All icons are drawn at 20 x 20, without text.
        bar->setIconSize(QSize(20, 20));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // Only the top area accepts the bars; floating stays allowed, so a bar is either in the
        // top row or floating.
        bar->setAllowedAreas(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, bar);
        // A floating bar has a close button of its own; closing it clears its check mark.
        auto *close = new QAction(style()->standardIcon(QStyle::SP_TitleBarCloseButton),
                                  QStringLiteral("Close"), bar);
        // The close command's name is the bar's name plus "Close", e.g. "tbStandardClose".
        close->setObjectName(bar->objectName() + QStringLiteral("Close"));
        // The close command is hidden while the bar is docked; the topLevelChanged handler below
        // shows it only when floating.
        close->setVisible(false);
        bar->addAction(close);
        // Hiding the bar alone would leave its View check mark set, so the matching toggle is
        // cleared as well.
        connect(close, &QAction::triggered, this, [this, bar] {
            bar->hide();
            (bar == standardToolBar_ ? standardBarAction_ : communicationBarAction_)->setChecked(false);
        });
        // Docking or undocking either bar both switches this bar's close button and re-evaluates
        // whether Rearrange can act.
        connect(bar, &QToolBar::topLevelChanged, this, [this, close](bool floating) {
            close->setVisible(floating);
            updateRearrangeCommand();
        });
    }
}

// QMainWindow calls this on a right click over the toolbar area. Returning the window's own
// toggles, rather than the default menu, keeps the bars' visibility tied to the same check marks
// as the View menu.
QMenu *MainWindow::createPopupMenu()
{
    // The menu of a right click on the toolbars; the main window deletes it after use.
    auto *toolBarMenu = new QMenu(this);
    toolBarMenu->setObjectName(QStringLiteral("pumToolbar"));
    toolBarMenu->addActions({standardBarAction_, communicationBarAction_});
    toolBarMenu->addSeparator();
    toolBarMenu->addAction(rearrangeAction_);
    return toolBarMenu;
}

// Four panels go into the status bar in order 0 to 3. Panel 2 holds the progress bar in a layout
// with 1-pixel margins, so the bar fills that panel. statusPanels_ must have room for four
// entries.
void MainWindow::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    for (int panel = 0; panel < 4; ++panel) {
        auto *label = new StatusPanel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(panel));
        statusPanels_[panel] = label;
        // Panels 1 and 2 share what panels 0 and 3 leave.
        bar->addWidget(label, panel == 1 || panel == 2 ? 1 : 0);
    }
    // The progress bar is a child of panel 2, not of the status bar, so it moves and resizes with
    // that panel.
    progressBar_ = new QProgressBar(statusPanels_[2]);
    progressBar_->setObjectName(QStringLiteral("FProgressBar"));
    // The range 0 to 100 means the value is a percentage; the bar starts empty and shows no text.
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    auto *inside = new QHBoxLayout(statusPanels_[2]);
    inside->setContentsMargins(1, 1, 1, 1);
    inside->addWidget(progressBar_);
}

// Panel 0's width must be set before panel 3's, because panel 3 reads state->width() as its lower
// cap. For example, a window 1200 wide allows panel 3 up to 300: a link name needing 180 gets 180,
// one needing 400 gets 300. In a window 240 wide the quarter is 60, so panel 0's width is used as
// the cap instead.
void MainWindow::layOutStatusPanels()
{
    // Sizes follow the font: panel 0 fits its longest word, panel 3 the link's short name up
    // to a quarter of the window; panels 1 and 2 share the rest.
    StatusPanel *state = statusPanels_[0];
    StatusPanel *link = statusPanels_[3];
    // Measured in the font they will be drawn in, which the style gives them when polished.
    state->ensurePolished();
    link->ensurePolished();
    // Panel 0 takes the wider of " Ready" and " Busy", leading space included, so switching
    // between the two texts never changes its width.
    state->setFixedWidth(std::max(state->widthFor(QStringLiteral(" Ready")), state->widthFor(QStringLiteral(" Busy"))));
    link->setFixedWidth(std::min(link->widthFor(link->text()), std::max(width() / 4, state->width())));
}

// `panel` must lie between 0 and 3; nothing here checks it.
void MainWindow::setStatusPanel(int panel, const QString &text)
{
    statusPanels_[panel]->setPanelText(text);
}

// Called from triggered after Qt has flipped the check mark, so the bar follows the new state. The
// same holds for the other toggles below.
void MainWindow::toggleStandardToolBar()
{
    standardToolBar_->setVisible(standardBarAction_->isChecked());
}

void MainWindow::toggleCommunicationToolBar()
{
    communicationToolBar_->setVisible(communicationBarAction_->isChecked());
}

void MainWindow::toggleStatusBar()
{
    statusBar()->setVisible(statusBarAction_->isChecked());
}

void MainWindow::toggleHints()
{
    // The check mark itself is the window's hint switch; the tooltip filter reads it.
}

// Rearrange is enabled while at least one bar is docked. With both floating it is disabled, which
// matches the early return in rearrangeToolBars.
void MainWindow::updateRearrangeCommand()
{
    const bool anyDocked = !standardToolBar_->isFloating() || !communicationToolBar_->isFloating();
    rearrangeAction_->setEnabled(anyDocked);
}

// Removing a docked bar and adding it back puts it at the end of the top row. Doing Standard
// first, then Communication, restores that order. Floating bars are left where they are.
void MainWindow::rearrangeToolBars()
{
    const bool standardDocked = !standardToolBar_->isFloating();
    const bool communicationDocked = !communicationToolBar_->isFloating();
    if (!standardDocked && !communicationDocked)
        return;
    // Home places: one row along the top, Standard first.
    if (standardDocked) {
        // removeToolBar also hides the bar, so its visibility is restored from its check mark
        // after it is added back.
        removeToolBar(standardToolBar_);
        addToolBar(Qt::TopToolBarArea, standardToolBar_);
        standardToolBar_->setVisible(standardBarAction_->isChecked());
    }
    if (communicationDocked) {
        removeToolBar(communicationToolBar_);
        addToolBar(Qt::TopToolBarArea, communicationToolBar_);
        communicationToolBar_->setVisible(communicationBarAction_->isChecked());
    }
}

void MainWindow::helpContents()
{
    openManualPage(QStringLiteral("index.html"));
}

void MainWindow::howToUseHelp()
{
    openManualPage(QStringLiteral("using-help.html"));
}

// If no manual folder is found, an error is reported and nothing opens. With the browser option
// on, the page is handed to the desktop. If the option is off or the desktop cannot open it, the
// window's own help window shows the page instead.
void MainWindow::openManualPage(const QString &page)
{
    const QString manual = manualFolder();
    if (manual.isEmpty()) {
        prompter_->applicationError(this, QStringLiteral("The manual of Tessaro cannot be found."));
        return;
    }
    // A desktop without a browser (or a launcher) still gets its manual, in our own window.
    if (options_.manualInBrowser && QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(manual).filePath(page))))
        return;
    // The help window is made on first use and reused afterwards. It is given openAddressElsewhere
    // as its way to open an address.
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(manual, [this](const QUrl &url) { openAddressElsewhere(url); }, this);
    helpWindow_->showPage(page);
    // Showing, raising and activating brings the help window to the front even if it was hidden or
    // behind the main window.
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

// If the desktop has nothing that can open the address, the user is told and given the address to
// copy.
void MainWindow::openAddressElsewhere(const QUrl &url)
{
    if (!QDesktopServices::openUrl(url))
        reportAddressNotOpened(url.toString());
}

// The error offers only Cancel, since nothing else can be done from here.
void MainWindow::reportAddressNotOpened(const QString &address)
{
    prompter_->message(this, Prompter::Kind::Error,
                       QStringLiteral("%1 could not be opened: this desktop has no program set up to open it. "
                                      "Copy the address into a web browser.")
                           .arg(address),
                       Prompter::Buttons::Cancel);
}

// The home page goes through the link's own click handling, so the menu entry and the link behave
// the same way.
void MainWindow::openHomePage()
{
    webLink_->click();  // exactly as a click on the link
}

// The About dialog is modal and lives on the stack; it is destroyed when exec() returns.
void MainWindow::about()
{
    AboutDialog about(this);
    about.exec();
}
