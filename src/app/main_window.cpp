// The main window's construction, layout, lifecycle and stored settings.

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include "components/hyper_link.h"
#include "document/file_io.h"
#include "components/readable_colour.h"
#include "editing/document_model.h"
#include "editing/item_delegate.h"
#include "editing/kanji_keyboard.h"
#include "editing/new_text_edit.h"
#include "main_window.h"
#include "open_file_watcher.h"

namespace {

constexpr int kDesignedWidth = 521;
constexpr int kDesignedHeight = 440;

QPlainTextEdit *makeMemo(QWidget *parent, const char *name, bool readOnly)
{
    QPlainTextEdit *memo = readOnly ? new QPlainTextEdit(parent) : new NewTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(readOnly);
    memo->setTabChangesFocus(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setWordWrapMode(QTextOption::WrapAnywhere);
    // The KANJI font draws the cutter's characters at their codes; without it the system
    // substitutes another font.
    QFont font(QStringLiteral("KANJI"));
    font.setPixelSize(19);
    memo->setFont(font);
    QPalette palette = memo->palette();
    const QColor lightGreen(192, 220, 192);
    // A fixed background comes with fixed text colours, whatever the desktop's palette: black
    // (navy for the New box) and, while disabled, a grey that still reads on the green.
    palette.setColor(QPalette::Base, lightGreen);
    palette.setColor(QPalette::Disabled, QPalette::Base, lightGreen);
    palette.setColor(QPalette::Text, readOnly ? QColor(Qt::black) : QColor(0, 0, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(80, 80, 80));
    memo->setPalette(palette);
    memo->setEnabled(false);
    // Menu texts are short: two lines show the longest, and the panel reads like a form.
    memo->setFixedHeight(2 * memo->fontMetrics().lineSpacing() + 16);
    return memo;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

void initTessaroResources();

QString manualFolder()
{
    const QStringList candidates = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/" TESSARO_MANUAL_FROM_BIN),
        QStringLiteral(TESSARO_SOURCE_DIR "/docs/manual"),
    };
    for (const QString &folder : candidates) {
        if (QFileInfo(folder + QStringLiteral("/index.html")).isFile())
            return QDir::cleanPath(folder);
    }
    return {};
}

MainWindow::MainWindow(std::unique_ptr<Prompter> prompter, QStringList arguments, QWidget *parent)
    : QMainWindow(parent)
    , prompter_(std::move(prompter))
    , settings_(openSettings())
    , arguments_(std::move(arguments))
{
    initTessaroResources();
    setObjectName(QStringLiteral("MainForm"));
    setCaption();
    setWindowIcon(QIcon(QStringLiteral(":/tessaro.svg")));
    setAcceptDrops(true);
    model_ = new DocumentModel(this);
    fileWatcher_ = new OpenFileWatcher(this);
    connect(fileWatcher_, &OpenFileWatcher::changedOutside, this, &MainWindow::onFileChangedOutside);
    createActions();
    createClientPanel();
    createMenus();
    createToolBars();
    createStatusBar();
    createWorkbench();
    updateLeftPanelMinimum();
    resize(kDesignedWidth, kDesignedHeight);
    qApp->installEventFilter(this);
    initialize();
    restoreStoredProperties();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    finish();
    // The children go after this part of the window: their last signals (focus moving away,
    // selections cleared) must not reach handlers of a window that is half gone.
    disconnect(qApp, nullptr, this, nullptr);
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
}

void MainWindow::createClientPanel()
{
    clientPanel_ = new QWidget(this);
    clientPanel_->setObjectName(QStringLiteral("ClientPanel"));
    auto *clientLayout = new QHBoxLayout(clientPanel_);
    clientLayout->setContentsMargins(4, 4, 0, 4);
    splitter_ = new QSplitter(Qt::Horizontal, clientPanel_);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->setChildrenCollapsible(false);
    clientLayout->addWidget(splitter_);

    leftPanel_ = new QWidget(splitter_);
    leftPanel_->setObjectName(QStringLiteral("pnlLeft"));
    auto *left = new QVBoxLayout(leftPanel_);
    left->setContentsMargins(0, 0, 0, 0);
    QLabel *items = makeLabel(leftPanel_, "lblItems", QStringLiteral("&Items"));
    tree_ = new QTreeView(leftPanel_);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setModel(model_);
    tree_->setHeaderHidden(true);
    tree_->setIndentation(19);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setUniformRowHeights(true);
    tree_->setContextMenuPolicy(Qt::DefaultContextMenu);
    tree_->viewport()->installEventFilter(this);
    delegate_ = new ItemDelegate(*model_, [this] {
        return HighlightOptions{options_.highlightChanges, options_.recentOnly, loadedInitNew_};
    }, this);
    tree_->setItemDelegate(delegate_);
    items->setBuddy(tree_);
    left->addWidget(items);
    left->addWidget(tree_);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::currentNodeChanged);

    rightArea_ = new QMainWindow(splitter_);
    rightArea_->setWindowFlags(Qt::Widget);  // a main window is a window unless told otherwise
    rightArea_->setObjectName(QStringLiteral("pnlRightArea"));
    rightArea_->setDockOptions(QMainWindow::AnimatedDocks);
    rightPanel_ = new QWidget(rightArea_);
    rightPanel_->setObjectName(QStringLiteral("pnlRight"));
    auto *right = new QVBoxLayout(rightPanel_);
    // Everything ends 4 pixels from the panel's right edge, whatever its width.
    right->setContentsMargins(4, 0, 4, 0);
    right->setSpacing(2);
    auto *top = new QHBoxLayout;
    groupLabel_ = makeLabel(rightPanel_, "lblGroup", QStringLiteral("Group : "));
    webLink_ = new HyperLink(rightPanel_);
    webLink_->setObjectName(QStringLiteral("HyperLink1"));
    webLink_->setText(QStringLiteral("Info on Kalda website"));
    // The desktop's font, a little smaller, and the link's colours as they read on this palette.
    QFont linkFont = webLink_->font();
    linkFont.setPointSizeF(linkFont.pointSizeF() * 0.9);
    linkFont.setUnderline(true);
    webLink_->setFont(linkFont);
    const QColor background = rightPanel_->palette().color(QPalette::Window);
    webLink_->setFontColor(readableOn(QColor(0, 128, 0), background));
    webLink_->setLinkColor(readableOn(webLink_->linkColor(), background));
    webLink_->setFollowedColor(readableOn(webLink_->followedColor(), background));
    webLink_->setCursor(Qt::PointingHandCursor);
    connect(webLink_, &HyperLink::openFailed, this, &MainWindow::reportAddressNotOpened);
    top->addWidget(groupLabel_, 1);
    top->addWidget(webLink_, 0, Qt::AlignRight | Qt::AlignTop);
    right->addLayout(top);

    englishLabel_ = makeLabel(rightPanel_, "lblEnglish", QStringLiteral("English :"));
    englishEdit_ = makeMemo(rightPanel_, "edtEnglish", true);
    customLabel_ = makeLabel(rightPanel_, "lblCustom", QStringLiteral("Custom :"));
    customEdit_ = makeMemo(rightPanel_, "edtCustom", true);
    newLabel_ = makeLabel(rightPanel_, "lblNew", QStringLiteral("&New :"));
    newTextEdit_ = static_cast<NewTextEdit *>(makeMemo(rightPanel_, "edtNew", false));
    newLabel_->setBuddy(newTextEdit_);
    lengthLabel_ = makeLabel(rightPanel_, "lblLength", QStringLiteral("Current length : 0"));
    lengthLabel_->hide();
    for (QWidget *widget : std::initializer_list<QWidget *>{englishLabel_, englishEdit_, customLabel_, customEdit_,
                                                            newLabel_, newTextEdit_, lengthLabel_})
        right->addWidget(widget);
    right->addStretch(1);

    rightArea_->setCentralWidget(rightPanel_);
    splitter_->addWidget(leftPanel_);
    splitter_->addWidget(rightArea_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({185, kDesignedWidth - 185});
    setCentralWidget(clientPanel_);

    connect(newTextEdit_, &QPlainTextEdit::textChanged, this, &MainWindow::onNewTextChanged);
    connect(newTextEdit_, &QPlainTextEdit::selectionChanged, this, &MainWindow::onNewTextChanged);
    connect(newTextEdit_, &QPlainTextEdit::undoAvailable, this, [this] { onNewTextChanged(); });
    connect(newTextEdit_, &NewTextEdit::enterPressed, this, &MainWindow::nextItem);
    connect(newTextEdit_, &NewTextEdit::focusEntered, this, &MainWindow::onNewTextEntered);
    connect(newTextEdit_, &NewTextEdit::focusLeft, this, &MainWindow::onNewTextLeft);
    for (QPlainTextEdit *memo : {englishEdit_, customEdit_})
        connect(memo, &QPlainTextEdit::selectionChanged, this, &MainWindow::updateCopyCommand);
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::updateCopyCommand);
}

void MainWindow::initialize()
{
    homePage_ = homePageAddress(*settings_, timeZoneBias());
    webLink_->setToolTip(homePage_);
    // The link composes its address from a scheme and the rest.
    QString address = homePage_;
    HyperLink::UrlType scheme = HyperLink::UrlType::Http;
    if (address.startsWith(QLatin1String("https://"))) {
        scheme = HyperLink::UrlType::Https;
        address.remove(0, 8);
    } else if (address.startsWith(QLatin1String("http://"))) {
        address.remove(0, 7);
    }
    webLink_->setUrlType(scheme);
    webLink_->setUrlAddress(address);
    webLink_->finishSetup();
    autoBaud_ = autoBaudAction_->isChecked();
    options_ = readProgramOptions(*settings_);
    loadedInitNew_ = options_.initNewField;
    createLink();
    enterReadyState();
}

void MainWindow::restoreStoredProperties()
{
    QSettings &s = *settings_;
    s.beginGroup(QStringLiteral("Main"));
    if (restoreGeometry(s.value(QStringLiteral("Placement")).toByteArray()))
        keepOnScreen();
    else
        placeForFirstStart();
    restoreState(s.value(QStringLiteral("Toolbars")).toByteArray());
    const int leftWidth = s.value(QStringLiteral("pnlLeft.Width"), 185).toInt();
    splitter_->setSizes({leftWidth, std::max(width() - leftWidth, 100)});
    const auto checked = [&](QAction *action, bool byDefault) {
        action->setChecked(s.value(action->objectName() + QStringLiteral(".Checked"), byDefault).toBool());
    };
    checked(autoBaudAction_, false);
    checked(hintsAction_, true);
    checked(standardBarAction_, true);
    checked(communicationBarAction_, true);
    checked(statusBarAction_, true);
    checked(kanjiAction_, false);
    openDialogDir_ = s.value(QStringLiteral("OpenDialog1.InitialDir")).toString();
    saveDialogDir_ = s.value(QStringLiteral("SaveDialog1.InitialDir")).toString();
    cutFileDialogDir_ = s.value(QStringLiteral("SaveDialog2.InitialDir")).toString();
    s.endGroup();
    autoBaud_ = autoBaudAction_->isChecked();
    // The bars follow their check marks, so the two always agree.
    standardToolBar_->setVisible(standardBarAction_->isChecked());
    communicationToolBar_->setVisible(communicationBarAction_->isChecked());
    statusBar()->setVisible(statusBarAction_->isChecked());
    updateRearrangeCommand();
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
    const QFontMetrics metrics = tree_->fontMetrics();
    const int tree = 20 * metrics.averageCharWidth() + 2 * tree_->indentation() +
                     tree_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree_);
    const int filter = filterEdit_ && filterMode_
                           ? filterMode_->minimumSizeHint().width() +
                                 filterEdit_->fontMetrics().horizontalAdvance(filterEdit_->placeholderText()) +
                                 3 * metrics.averageCharWidth()
                           : 0;
    leftPanel_->setMinimumWidth(std::max(tree, filter));
}

void MainWindow::saveStoredProperties()
{
    if (storedPropertiesSaved_)
        return;
    storedPropertiesSaved_ = true;
    QSettings &s = *settings_;
    s.beginGroup(QStringLiteral("Main"));
    s.setValue(QStringLiteral("Placement"), saveGeometry());
    s.setValue(QStringLiteral("pnlLeft.Width"), leftPanel_->width());
    for (QAction *action : {autoBaudAction_, hintsAction_, standardBarAction_, communicationBarAction_, statusBarAction_,
                            kanjiAction_})
        s.setValue(action->objectName() + QStringLiteral(".Checked"), action->isChecked());
    s.setValue(QStringLiteral("OpenDialog1.InitialDir"), openDialogDir_);
    s.setValue(QStringLiteral("SaveDialog1.InitialDir"), saveDialogDir_);
    s.setValue(QStringLiteral("SaveDialog2.InitialDir"), cutFileDialogDir_);
    s.endGroup();
}

void MainWindow::finish()
{
    saveStoredProperties();
    storeLinkSettings();
    if (kanjiKeyboard_)
        kanjiKeyboard_->hide();  // the keyboard keeps its state in section Kanji when hidden
    settings_->setValue(QStringLiteral("Main/Toolbars"), saveState());
    writeProgramOptions(*settings_, options_);
    settings_->sync();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    layOutStatusPanels();
    // Where no window manager ever activates the window, the splash still goes.
    QTimer::singleShot(0, this, &MainWindow::onActivated);
    // A single file named on the command line opens once the window is on screen, so that a
    // question or an error about it has the window behind it.
    QTimer::singleShot(0, this, &MainWindow::onShown);
}

void MainWindow::onShown()
{
    if (arguments_.size() == 1)
        openCustomFile(QFileInfo(arguments_.constFirst()).absoluteFilePath());
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activating_)
        QTimer::singleShot(0, this, &MainWindow::onActivated);
    // The panels are as wide as their words in the font now in use.
    if (event->type() == QEvent::FontChange && statusPanels_[0]) {
        layOutStatusPanels();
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
    // The keyboard comes back with the window when its View check mark is set.
    if (kanjiAction_->isChecked() || kanjiKeyboard_)
        toggleKanjiKeyboard();
    activating_ = false;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    layOutStatusPanels();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // While a link is open the window stays, and nothing is asked.
    if (linkIsOpen() || !querySaveChanges()) {
        event->ignore();
        return;
    }
    saveStoredProperties();
    storeLinkSettings();
    event->accept();
}

void MainWindow::exitProgram()
{
    close();
}

bool MainWindow::linkIsOpen() const
{
    return busy_;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != this)
            return QMainWindow::eventFilter(watched, event);
        // Toolbar buttons and the web link always show their hints; the rest only while
        // Show Hints is on. Hints stay 20 seconds.
        const bool ownHint = widget == webLink_ ||
                             (qobject_cast<QToolButton *>(widget) &&
                              qobject_cast<QToolBar *>(widget->parentWidget()));
        if (!ownHint && !hintsAction_->isChecked())
            return true;
        if (!widget->toolTip().isEmpty()) {
            const auto *help = static_cast<QHelpEvent *>(event);
            QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, 20000);
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == tree_->viewport() && event->type() == QEvent::ContextMenu) {
        showTreeContextMenu(static_cast<QContextMenuEvent *>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!busy_ && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    QStringList paths;
    QStringList unreadable;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (!url.isLocalFile())
            continue;
        // The name as the file system has it: one that is not UTF-8 would open another file.
        if (const std::optional<QString> name = localFileName(url))
            paths << *name;
        else
            unreadable << printableName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    }
    if (busy_ || (paths.isEmpty() && unreadable.isEmpty()))
        return;
    event->acceptProposedAction();
    if (!unreadable.isEmpty()) {
        prompter_->applicationError(this, QStringLiteral("The name %1 is not UTF-8, the only encoding of file names "
                                                         "that Tessaro takes; rename the file.")
                                              .arg(unreadable.join(QStringLiteral(", "))));
        return;
    }
    onDropStarted(static_cast<int>(paths.size()));
    for (const QString &path : paths)
        onFileDropped(path);
}
