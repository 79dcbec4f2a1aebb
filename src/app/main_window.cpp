// The main window: the features' controllers, their places in the window, and the window's
// own lifecycle and stored settings.

#include "main_window.h"

#include <csignal>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "check_controller.h"
#include "components/hyper_link.h"
#include "edit_controller.h"
#include "editing/item_delegate.h"
#include "editing/tree_filter.h"
#include "exchange_controller.h"
#include "file_controller.h"
#include "find_controller.h"
#include "help_controller.h"
#include "item_panel.h"
#include "link_controller.h"
#include "print_controller.h"
#include "session/document_session.h"
#include "spelling/spelling_dictionary.h"
#include "spelling_controller.h"
#include "splash.h"
#include "status_panels.h"
#include "link/stop_signals.h"
#include "tree_controller.h"
#include "view_controller.h"
#include "workbench_controller.h"

namespace {

constexpr int kDesignedWidth = 521;
constexpr int kDesignedHeight = 440;

} // namespace

void initTessaroResources();

MainWindow::MainWindow(std::unique_ptr<Prompter> prompter, QStringList arguments, QWidget *parent)
    : QMainWindow(parent)
    , prompter_(std::move(prompter))
    , settings_(openSettings())
    , arguments_(std::move(arguments))
{
    initTessaroResources();
    setObjectName(QStringLiteral("MainForm"));
    setWindowIcon(QIcon(QStringLiteral(":/tessaro.svg")));
    setAcceptDrops(true);
    session_ = new DocumentSession(*prompter_, this, readProgramOptions(*settings_), this);
    status_ = std::make_unique<StatusPanels>(*statusBar());
    status_->showBusy(false);
    createControllers();
    createToolBars();
    createMenus();
    layOutPanels();
    connect(session_, &DocumentSession::fileNameChanged, this, &MainWindow::updateCaption);
    connect(session_, &DocumentSession::modifiedChanged, this, &QWidget::setWindowModified);
    connect(session_, &DocumentSession::busyChanged, this, &MainWindow::onBusyChanged);
    connect(session_, &DocumentSession::charsetChanged, this, &MainWindow::showCharset);
    connect(session_, &DocumentSession::charsetNotLoaded, this, &MainWindow::reportCharsetNotLoaded);
    connect(workbench_, &WorkbenchController::progressChanged, this,
            [this](const QString &text) { status_->showProgress(text); });
    status_->showProgress(workbench_->progressText());
    showCharset();
    updateCaption();
    updateLeftPanelMinimum();
    resize(kDesignedWidth, kDesignedHeight);
    status_->layOut(width());
    restoreStoredProperties();
}

MainWindow::~MainWindow()
{
    finish();
    // The features go before the widgets they watch: the widgets' last signals (focus moving
    // away, selections cleared) must not reach a feature whose panel is half gone.
    const QList<QObject *> features = {checks_, spelling_, help_, print_, exchange_, workbench_,
                                       link_,   find_,     files_, view_, edit_,     tree_};
    checks_ = nullptr;  // the tree's marks ask it no more
    for (QObject *feature : features)
        delete feature;
}

void MainWindow::createControllers()
{
    clientPanel_ = new QWidget(this);
    clientPanel_->setObjectName(QStringLiteral("ClientPanel"));
    splitter_ = new QSplitter(Qt::Horizontal, clientPanel_);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    leftPanel_ = new QWidget(splitter_);
    leftPanel_->setObjectName(QStringLiteral("pnlLeft"));
    //: the name of a toolbar
    standardToolBar_ = new QToolBar(tr("Standard"), this);
    standardToolBar_->setObjectName(QStringLiteral("tbStandard"));
    //: the name of a toolbar
    communicationToolBar_ = new QToolBar(tr("Communication"), this);
    communicationToolBar_->setObjectName(QStringLiteral("tbCommunication"));

    DocumentSession &session = *session_;
    tree_ = new TreeController(session, leftPanel_, this);
    edit_ = new EditController(session, *tree_, *status_, *settings_, splitter_, this);
    view_ = new ViewController(*this, *standardToolBar_, *communicationToolBar_,
                               edit_->panel().webLink, this);
    files_ = new FileController(session, *edit_, *prompter_, *settings_, this, this);
    find_ = new FindController(session, *edit_, *prompter_, *status_, files_->folders(), this, this);
    link_ = new LinkController(session, *edit_, *prompter_, *settings_, *status_, *view_->hintsAction(), this, this);
    workbench_ = new WorkbenchController(session, *edit_, tree_->filter(), *status_, leftPanel_, this);
    exchange_ = new ExchangeController(session, *edit_, *prompter_, *status_, *settings_, files_->folders(), this, this);
    print_ = new PrintController(session, this, this);
    help_ = new HelpController(session, *prompter_, *settings_, *edit_->panel().webLink, *view_->hintsAction(), this,
                               this);
    spelling_ = new SpellingController(session, *edit_->panel().newTextEdit, *status_, *settings_,
                                       openEnchantDictionary, this);
    checks_ = new CheckController(session, *edit_, *status_, *settings_, clientPanel_, this);
    connectChecks();
    // Every command's keys work wherever the keyboard is in the window.
    for (const QObject *feature : children()) {
        if (feature->inherits("QWidget"))
            continue;
        addActions(feature->findChildren<QAction *>(Qt::FindDirectChildrenOnly));
    }
}

void MainWindow::connectChecks()
{
    const auto hasFindings = [this](int node) { return checks_ && checks_->hasFindings(node); };
    tree_->delegate().setFindingMarks(hasFindings);
    tree_->filter().setFindingMarks(hasFindings);
    connect(checks_, &CheckController::findingsChanged, this, [this](bool whole) {
        tree_->repaint();
        if (whole)
            tree_->filter().findingsChanged();
    });
    connect(spelling_, &SpellingController::dictionaryChanged, this,
            [this] { checks_->setSpellChecker(spelling_->dictionary()); });
}

void MainWindow::createToolBars()
{
    QToolBar *standard = standardToolBar_;
    standard->addActions({files_->openAction(), files_->saveAction()});
    standard->addSeparator();
    standard->addActions({edit_->cutAction(), edit_->copyAction(), edit_->pasteAction(), edit_->undoAction()});
    standard->addSeparator();
    standard->addActions({find_->findAction(), workbench_->previousUntranslatedAction(),
                          workbench_->nextUntranslatedAction()});
    standard->addSeparator();
    standard->addActions({print_->printAction(), print_->printSetupAction(), print_->pageSetupAction()});
    standard->addSeparator();
    standard->addAction(files_->exitAction());
    communicationToolBar_->addActions(
        {link_->portAction(), link_->readAction(), link_->writeAction(), link_->stopAction()});
    for (QToolBar *bar : {standardToolBar_, communicationToolBar_}) {
        bar->setIconSize(QSize(20, 20));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setAllowedAreas(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, bar);
    }
    view_->addCloseButtons();
}

void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addActions({files_->newAction(), files_->openAction()});
    file->addMenu(files_->recentMenu());
    file->addActions({files_->saveAction(), files_->saveAsAction()});
    QMenu *exportMenu = file->addMenu(tr("&Export"));
    exportMenu->setObjectName(QStringLiteral("mnuExport"));
    exportMenu->addActions({exchange_->exportXliffAction(), exchange_->exportPoAction()});
    file->addAction(exchange_->importAction());
    file->addSeparator();
    file->addActions({print_->printAction(), print_->previewAction(), print_->printSetupAction(),
                      print_->pageSetupAction()});
    file->addSeparator();
    file->addAction(files_->exitAction());

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    edit->addActions({edit_->undoAction(), edit_->redoAction(), edit_->undoAllAction()});
    edit->addSeparator();
    edit->addActions({edit_->cutAction(), edit_->copyAction(), edit_->pasteAction()});
    edit->addSeparator();
    edit->addActions({find_->findAction(), workbench_->filterAction()});
    edit->addSeparator();
    edit->addActions({workbench_->nextUntranslatedAction(), workbench_->previousUntranslatedAction()});

    QMenu *view = menuBar()->addMenu(tr("&View"));
    QMenu *toolbar = view->addMenu(tr("&Toolbar"));
    toolbar->setObjectName(QStringLiteral("mnuToolbar"));
    toolbar->addActions({view_->standardBarAction(), view_->communicationBarAction()});
    toolbar->addSeparator();
    toolbar->addAction(view_->rearrangeAction());
    view->addActions({view_->statusBarAction(), view_->hintsAction()});
    view->addSeparator();
    view->addAction(edit_->kanjiAction());

    QMenu *config = menuBar()->addMenu(tr("&Configuration"));
    // Autodetect Baudrate has no menu entry: nothing reads the choice, the link always runs
    // at the configured speed. The command itself exists for the stored check mark.
    config->addAction(link_->portAction());
    config->addSeparator();
    config->addAction(help_->optionsAction());

    QMenu *tools = menuBar()->addMenu(tr("&Tools"));
    tools->addActions({link_->readAction(), link_->writeAction(), files_->writeDiskAction(), link_->stopAction()});
    tools->addSeparator();
    tools->addActions({find_->translateAction(), exchange_->compareAction(), checks_->checkAction()});

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addActions({help_->contentsAction(), help_->howToUseAction()});
    help->addSeparator();
    help->addAction(help_->homePageAction());
    help->addSeparator();
    help->addAction(help_->aboutAction());
    for (QMenu *menu : {file, exportMenu, edit, view, toolbar, config, tools, help})
        menu->setToolTipsVisible(true);
}

void MainWindow::layOutPanels()
{
    auto *clientLayout = new QHBoxLayout(clientPanel_);
    clientLayout->setContentsMargins(4, 4, 0, 4);
    splitter_->setChildrenCollapsible(false);
    clientLayout->addWidget(splitter_);

    auto *left = new QVBoxLayout(leftPanel_);
    left->setContentsMargins(0, 0, 0, 0);
    auto *items = new QLabel(tr("&Items"), leftPanel_);
    items->setObjectName(QStringLiteral("lblItems"));
    items->setBuddy(&tree_->view());
    left->addWidget(items);
    left->addWidget(&workbench_->filterBar());
    left->addWidget(&tree_->view());

    splitter_->addWidget(leftPanel_);
    splitter_->addWidget(&edit_->area());
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({185, kDesignedWidth - 185});
    // The findings of Check Translations go below the tree and the item, across the window.
    auto *central = new QSplitter(Qt::Vertical, this);
    central->setObjectName(QStringLiteral("splChecks"));
    central->setChildrenCollapsible(false);
    central->addWidget(clientPanel_);
    central->addWidget(&checks_->panel());
    central->setStretchFactor(0, 1);
    central->setStretchFactor(1, 0);
    setCentralWidget(central);
}

void MainWindow::updateCaption()
{
    // "[*]" is where the window shows its modified marker while there are unsaved changes.
    const QString &fileName = session_->fileName();
    setWindowTitle(fileName.isEmpty() ? QStringLiteral("Tessaro[*]")
                                      : QFileInfo(fileName).fileName() + QStringLiteral("[*] - Tessaro"));
}

void MainWindow::onBusyChanged(bool busy)
{
    status_->showBusy(busy);
    if (busy) {
        // The keyboard comes back where it was when the cutter is done: the client panel, which
        // holds the tree and the New box, is disabled meanwhile and would lose it for good.
        QWidget *focus = QApplication::focusWidget();
        focusBeforeBusy_ = focus && isAncestorOf(focus) ? focus : nullptr;
        clientPanel_->setEnabled(false);
        return;
    }
    clientPanel_->setEnabled(true);
    QWidget *focus = focusBeforeBusy_ && focusBeforeBusy_->isVisible() ? focusBeforeBusy_.data() : &tree_->view();
    focus->setFocus(Qt::OtherFocusReason);
    focusBeforeBusy_ = nullptr;
}

void MainWindow::showCharset()
{
    const DisplayCharset &charset = session_->charset();
    const QString setting = charset.setting();
    //: the status bar's short name of the display's characters
    QString shortName = setting == QLatin1String("western")       ? tr("Western")
                        : setting == QLatin1String("hd44780-a00") ? tr("Japanese LCD")
                                                                  : charset.name();
    QString description = tr("Display characters: %1").arg(charset.name());
    // The chosen table could not be read: the panel says so for as long as Western stands in.
    if (!session_->charsetError().isEmpty()) {
        //: the status bar's word that the chosen table of the display's characters could not be read
        shortName = tr("%1 (table not read)").arg(shortName);
        description += QLatin1Char('\n') + session_->charsetError();
    }
    status_->showCharset(shortName, description);
}

void MainWindow::reportCharsetNotLoaded(const QString &reason)
{
    showCharset();
    status_->showMessage(QLatin1Char(' ') +
                         tr("The display characters could not be read (%1): Western is used.").arg(reason));
}

void MainWindow::reportSettingsProblem()
{
    QString problem;
    if (!settings_->readProblem().isEmpty()) {
        problem = tr("The settings could not be read, so the defaults are used: %1").arg(settings_->readProblem());
    } else if (const FileResult keepable = settings_->checkKeepable(); !keepable.ok()) {
        problem = tr("The settings cannot be kept: %1").arg(keepable.error);
    }
    if (problem.isEmpty())
        return;
    // Said once, in a box: the status line is taken by the first item shown at once, and what
    // the program cannot keep must not pass unseen.
    status_->showMessage(QLatin1Char(' ') + problem);
    prompter_->message(this, Prompter::Kind::Warning, problem, Prompter::Buttons::Ok);
}

void MainWindow::endSession()
{
    link_->stopThen([this] { close(); });
}

std::unique_ptr<StopSignals> endSessionOnSignals(MainWindow &window)
{
    auto watch = std::make_unique<StopSignals>(std::initializer_list<int>{SIGTERM, SIGHUP, SIGINT});
    QObject::connect(watch.get(), &StopSignals::caught, &window, &MainWindow::endSession);
    return watch;
}

QMenu *MainWindow::createPopupMenu()
{
    return view_->toolBarMenu(this);
}

void MainWindow::restoreStoredProperties()
{
    const QSettings &s = *settings_;
    if (restoreGeometry(s.value(QStringLiteral("Main/Placement")).toByteArray()))
        keepOnScreen();
    else
        placeForFirstStart();
    restoreState(s.value(QStringLiteral("Main/Toolbars")).toByteArray());
    const int leftWidth = s.value(QStringLiteral("Main/pnlLeft.Width"), 185).toInt();
    splitter_->setSizes({leftWidth, std::max(width() - leftWidth, 100)});
    link_->restoreSettings(s);
    view_->restoreSettings(s);
    edit_->restoreSettings(s);
    files_->restoreSettings(s);
}

QRect firstStartGeometry(const QRect &available, int minimumWidth)
{
    const QSize wanted(std::max({available.width() * 2 / 3, 900, minimumWidth}), std::max(available.height() * 2 / 3, 620));
    // A screen with no room to spare around that, frame and all, gets the window maximized.
    if (wanted.width() > available.width() * 9 / 10 || wanted.height() > available.height() * 9 / 10)
        return {};
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, wanted, available);
}

void MainWindow::placeForFirstStart()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Two thirds of the screen, at least 900 x 620 where the screen has them, and never less
    // than the toolbars need side by side.
    int toolBars = 0;
    for (const QToolBar *bar : {standardToolBar_, communicationToolBar_})
        toolBars += bar->sizeHint().width();
    const QRect place = firstStartGeometry(available, toolBars + 4 * fontMetrics().averageCharWidth());
    if (place.isEmpty()) {
        resize(available.size());
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    setGeometry(place);
}

void MainWindow::keepOnScreen()
{
    const QRect frame = frameGeometry();
    for (const QScreen *screen : QGuiApplication::screens()) {
        // The title bar on a screen is enough to take hold of the window.
        if (screen->availableGeometry().intersects(QRect(frame.topLeft(), QSize(frame.width(), 40))))
            return;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize size = this->size().boundedTo(available.size());
    setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, available));
}

void MainWindow::updateLeftPanelMinimum()
{
    // An item's name of 20 characters beside the tree's indentation and scroll bar, and the
    // filter row whole.
    const QTreeView &tree = tree_->view();
    const int treeWidth = 20 * tree.fontMetrics().averageCharWidth() + 2 * tree.indentation() +
                          tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &tree);
    leftPanel_->setMinimumWidth(std::max(treeWidth, workbench_->filterBarMinimumWidth()));
}

void MainWindow::saveStoredProperties()
{
    if (storedPropertiesSaved_)
        return;
    storedPropertiesSaved_ = true;
    QSettings &s = *settings_;
    s.setValue(QStringLiteral("Main/Placement"), saveGeometry());
    s.setValue(QStringLiteral("Main/pnlLeft.Width"), leftPanel_->width());
    view_->storeSettings(s);
    edit_->storeSettings(s);
    files_->storeSettings(s);
}

void MainWindow::finish()
{
    saveStoredProperties();
    link_->storeSettings(*settings_);
    edit_->finish();
    settings_->setValue(QStringLiteral("Main/Toolbars"), saveState());
    writeProgramOptions(*settings_, session_->options());
    // The settings file itself is written when settings_ goes, through the guarded writer.
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    status_->layOut(width());
    // Where no window manager ever activates the window, the splash still goes.
    QTimer::singleShot(0, this, &MainWindow::onActivated);
    // A stored table that cannot be read is never dropped quietly: said once the window and
    // its first selection are there, so that nothing writes over it at once.
    if (!session_->charsetError().isEmpty())
        QTimer::singleShot(0, this, [this] { reportCharsetNotLoaded(session_->charsetError()); });
    QTimer::singleShot(0, this, &MainWindow::reportSettingsProblem);
    // A single file named on the command line opens once the window is on screen, so that a
    // question or an error about it has the window behind it.
    QTimer::singleShot(0, this, [this] { files_->openFromCommandLine(arguments_); });
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activating_)
        QTimer::singleShot(0, this, &MainWindow::onActivated);
    // The panels are as wide as their words in the font now in use.
    if (event->type() == QEvent::FontChange && status_) {
        status_->layOut(width());
        updateLeftPanelMinimum();
    }
}

void MainWindow::onActivated()
{
    if (activating_)
        return;
    activating_ = true;
    if (splash_) {
        // The splash stays a little while after the window is first there.
        setEnabled(false);
        waitWithEvents(2000);
        splash_->close();
        splash_ = nullptr;
        setEnabled(true);
    }
    edit_->restoreKanjiKeyboard();
    activating_ = false;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (status_)
        status_->layOut(width());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // While a link is open the window stays, and nothing is asked.
    if (session_->isBusy() || !session_->querySaveChanges()) {
        event->ignore();
        return;
    }
    saveStoredProperties();
    link_->storeSettings(*settings_);
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (files_->acceptsDrop(*event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (files_->dropUrls(event->mimeData()->urls()))
        event->acceptProposedAction();
}
