// The main window's construction, layout, lifecycle and stored settings.

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include "components/hyper_link.h"
#include "editing/document_model.h"
#include "editing/item_delegate.h"
#include "editing/kanji_keyboard.h"
#include "editing/new_text_edit.h"
#include "main_form.h"

namespace {

constexpr int kDesignedWidth = 521;
constexpr int kDesignedHeight = 440;

// Read-only memos are plain QPlainTextEdit and the editable one is a NewTextEdit, so a caller may
// cast the result to NewTextEdit only when it passed readOnly false. Each memo starts disabled.
QPlainTextEdit *MakeMemo(QWidget *parent, const char *name, bool readOnly)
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
    palette.setColor(QPalette::Base, lightGreen);
    // The disabled palette gets the same green, so a memo keeps its colour while disabled instead
    // of turning grey.
    palette.setColor(QPalette::Disabled, QPalette::Base, lightGreen);
    if (!readOnly)
        palette.setColor(QPalette::Text, QColor(0, 0, 128));
    memo->setPalette(palette);
    memo->setEnabled(false);
    // Menu texts are short: two lines show the longest, and the panel reads like a form.
    memo->setFixedHeight(2 * memo->fontMetrics().lineSpacing() + 16);
    return memo;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

void InitTessaroResources();

// Tries the installed place next to the executable first, then the source tree. The first folder
// that holds a regular file index.html wins, and cleanPath folds the "..": an executable in
// /usr/bin gives /usr/bin/../share/tessaro/manual, returned as /usr/share/tessaro/manual.
QString ManualFolder()
{
    const QStringList candidates = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tessaro/manual"),
        QStringLiteral(TESSARO_SOURCE_DIR "/docs/manual"),
    };
    for (const QString &folder : candidates) {
        if (QFileInfo(folder + QStringLiteral("/index.html")).isFile())
            return QDir::cleanPath(folder);
    }
    return {};
}

// The order matters. The model exists before the client panel gives it to the tree and the
// delegate. FormCreate reads ConfigAutoBaud, so it follows createActions. restoreStoredProperties
// comes last because it sizes the splitter and shows or hides the bars and status bar built above.
TMainForm::TMainForm(std::unique_ptr<Prompter> prompter, QStringList arguments, QWidget *parent)
    : QMainWindow(parent)
    , prompter_(std::move(prompter))
    , settings_(OpenSettings())
    , arguments_(std::move(arguments))
{
    InitTessaroResources();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tessaro"));
    setWindowIcon(QIcon(QStringLiteral(":/tessaro.svg")));
    setAcceptDrops(true);
    model_ = new DocumentModel(this);
    createActions();
    createClientPanel();
    createMenus();
    createToolBars();
    createStatusBar();
    resize(kDesignedWidth, kDesignedHeight);
    // An application-wide filter lets eventFilter see the tool-tip events of every widget. The
    // destructor removes it before anything else.
    qApp->installEventFilter(this);
    FormCreate();
    restoreStoredProperties();
}

TMainForm::~TMainForm()
{
    qApp->removeEventFilter(this);
    FormDestroy();
    // The children go after this part of the window: their last signals (focus moving away,
    // selections cleared) must not reach handlers of a window that is half gone.
    disconnect(qApp, nullptr, this, nullptr);
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
}

void TMainForm::createClientPanel()
{
    ClientPanel = new QWidget(this);
    ClientPanel->setObjectName(QStringLiteral("ClientPanel"));
    auto *clientLayout = new QHBoxLayout(ClientPanel);
    clientLayout->setContentsMargins(4, 4, 0, 4);
    splitter = new QSplitter(Qt::Horizontal, ClientPanel);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    // Neither panel can be dragged down to zero width.
    splitter->setChildrenCollapsible(false);
    clientLayout->addWidget(splitter);

    pnlLeft = new QWidget(splitter);
    pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
    auto *left = new QVBoxLayout(pnlLeft);
    left->setContentsMargins(0, 0, 0, 0);
    QLabel *items = MakeLabel(pnlLeft, "lblItems", QStringLiteral("&Items"));
    TreeView1 = new QTreeView(pnlLeft);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setModel(model_);
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    // The tree never edits in place; texts change only through edtNew.
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setFrameShape(QFrame::NoFrame);
    TreeView1->setUniformRowHeights(true);
    TreeView1->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Context-menu events on the viewport reach eventFilter, which hands them to
    // TreeView1ContextPopup.
    TreeView1->viewport()->installEventFilter(this);
    // The lambda reads options_ and FLoadedInitNew each time it is called, so a change to the
    // options shows without building a new delegate. The delegate is a child of this window, so
    // the captured pointer cannot outlive it.
    delegate_ = new ItemDelegate(*model_, [this] {
        return HighlightOptions{options_.highlightChanges, options_.recentOnly, FLoadedInitNew};
    }, this);
    TreeView1->setItemDelegate(delegate_);
    items->setBuddy(TreeView1);
    left->addWidget(items);
    left->addWidget(TreeView1);
    // selectionModel() is only there once setModel has run above.
    connect(TreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TMainForm::currentNodeChanged);

    pnlRight = new QWidget(splitter);
    pnlRight->setObjectName(QStringLiteral("pnlRight"));
    auto *right = new QVBoxLayout(pnlRight);
    // Everything ends 4 pixels from the panel's right edge, whatever its width.
    right->setContentsMargins(4, 0, 4, 0);
    right->setSpacing(2);
    auto *top = new QHBoxLayout;
    lblGroup = MakeLabel(pnlRight, "lblGroup", QStringLiteral("Group : "));
    HyperLink1 = new HyperLink(pnlRight);
    HyperLink1->setObjectName(QStringLiteral("HyperLink1"));
    HyperLink1->setText(QStringLiteral("Info on Kalda website"));
    QFont linkFont(QStringLiteral("Tahoma"));
    linkFont.setPointSize(8);
    linkFont.setUnderline(true);
    HyperLink1->setFont(linkFont);
    HyperLink1->setCursor(Qt::PointingHandCursor);
    top->addWidget(lblGroup, 1);
    top->addWidget(HyperLink1, 0, Qt::AlignRight | Qt::AlignTop);
    right->addLayout(top);

    lblEnglish = MakeLabel(pnlRight, "lblEnglish", QStringLiteral("English :"));
    edtEnglish = MakeMemo(pnlRight, "edtEnglish", true);
    lblCustom = MakeLabel(pnlRight, "lblCustom", QStringLiteral("Custom :"));
    edtCustom = MakeMemo(pnlRight, "edtCustom", true);
    lblNew = MakeLabel(pnlRight, "lblNew", QStringLiteral("&New :"));
    // The cast holds because MakeMemo built a NewTextEdit for readOnly false.
    edtNew = static_cast<NewTextEdit *>(MakeMemo(pnlRight, "edtNew", false));
    lblNew->setBuddy(edtNew);
    lblLength = MakeLabel(pnlRight, "lblLength", QStringLiteral("Current length : 0"));
    lblLength->hide();
    for (QWidget *widget : std::initializer_list<QWidget *>{lblEnglish, edtEnglish, lblCustom, edtCustom,
                                                            lblNew, edtNew, lblLength})
        right->addWidget(widget);
    // The stretch keeps the memos packed at the top when the panel grows taller.
    right->addStretch(1);

    splitter->addWidget(pnlLeft);
    splitter->addWidget(pnlRight);
    // Only the right panel takes extra width on a resize. At the designed width the panels start
    // at 185 and 336 pixels.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({185, kDesignedWidth - 185});
    setCentralWidget(ClientPanel);

    // Text changes, selection changes and changes in undo availability all run the same handler.
    connect(edtNew, &QPlainTextEdit::textChanged, this, &TMainForm::edtNewChange);
    connect(edtNew, &QPlainTextEdit::selectionChanged, this, &TMainForm::edtNewChange);
    connect(edtNew, &QPlainTextEdit::undoAvailable, this, [this] { edtNewChange(); });
    // Enter in the New box acts as the Next command.
    connect(edtNew, &NewTextEdit::enterPressed, this, &TMainForm::cmdNextClick);
    connect(edtNew, &NewTextEdit::focusEntered, this, &TMainForm::edtNewEnter);
    connect(edtNew, &NewTextEdit::focusLeft, this, &TMainForm::edtNewExit);
    for (QPlainTextEdit *memo : {edtEnglish, edtCustom})
        connect(memo, &QPlainTextEdit::selectionChanged, this, &TMainForm::updateCopyCommand);
    // The Copy command follows focus moving between any widgets, not only the two read-only memos.
    connect(qApp, &QApplication::focusChanged, this, &TMainForm::updateCopyCommand);
}

void TMainForm::FormCreate()
{
    homePage_ = HomePageAddress(*settings_, TimeZoneBias());
    HyperLink1->setToolTip(homePage_);
    // The link composes its address from a scheme and the rest.
    QString address = homePage_;
    HyperLink::UrlType scheme = HyperLink::UrlType::Http;
    if (address.startsWith(QLatin1String("https://"))) {
        scheme = HyperLink::UrlType::Https;
        address.remove(0, 8);
    } else if (address.startsWith(QLatin1String("http://"))) {
        address.remove(0, 7);
    }
    HyperLink1->setUrlType(scheme);
    HyperLink1->setUrlAddress(address);
    HyperLink1->finishSetup();
    // This reads the check mark before restoreStoredProperties sets it from the settings; that
    // method reads FAutoBaud again afterwards.
    FAutoBaud = ConfigAutoBaud->isChecked();
    options_ = ReadProgramOptions(*settings_);
    // A copy taken once at start; the delegate's lambda reads this copy, not
    // options_.initNewField.
    FLoadedInitNew = options_.initNewField;
    createLink();
    // The window starts in the Ready state with the link just created.
    ComPort1Close();
}

void TMainForm::restoreStoredProperties()
{
    QSettings &s = *settings_;
    s.beginGroup(QStringLiteral("Main"));
    // On a first start the stored value is empty, restoreGeometry fails, and the size from resize
    // in the constructor stays.
    restoreGeometry(s.value(QStringLiteral("Placement")).toByteArray());
    restoreState(s.value(QStringLiteral("Toolbars")).toByteArray());
    const int leftWidth = s.value(QStringLiteral("pnlLeft.Width"), 185).toInt();
    // The right panel gets the rest of the width but never less than 100. At width 521 a stored
    // 185 gives 336; a stored 500 gives 100 and the splitter shares out the shortfall.
    splitter->setSizes({leftWidth, std::max(width() - leftWidth, 100)});
    // Keys are the action's objectName plus ".Checked" inside group Main, e.g.
    // "Main/ViewHints.Checked". Each action must carry its objectName for its mark to be found
    // again.
    const auto checked = [&](QAction *action, bool byDefault) {
        action->setChecked(s.value(action->objectName() + QStringLiteral(".Checked"), byDefault).toBool());
    };
    checked(ConfigAutoBaud, false);
    checked(ViewHints, true);
    checked(ViewStandard, true);
    checked(ViewCommunication, true);
    checked(ViewStatusbar, true);
    checked(ViewKanji, false);
    openDialogDir_ = s.value(QStringLiteral("OpenDialog1.InitialDir")).toString();
    saveDialogDir_ = s.value(QStringLiteral("SaveDialog1.InitialDir")).toString();
    cutFileDialogDir_ = s.value(QStringLiteral("SaveDialog2.InitialDir")).toString();
    s.endGroup();
    FAutoBaud = ConfigAutoBaud->isChecked();
    // The bars follow their check marks, so the two always agree.
    tbStandard->setVisible(ViewStandard->isChecked());
    tbCommunication->setVisible(ViewCommunication->isChecked());
    statusBar()->setVisible(ViewStatusbar->isChecked());
    TopDockInsertRemoveBar();
}

void TMainForm::saveStoredProperties()
{
    // closeEvent and FormDestroy both call this; only the first call writes. A normal close stores
    // the geometry before the window is torn down.
    if (storedPropertiesSaved_)
        return;
    storedPropertiesSaved_ = true;
    QSettings &s = *settings_;
    s.beginGroup(QStringLiteral("Main"));
    s.setValue(QStringLiteral("Placement"), saveGeometry());
    s.setValue(QStringLiteral("pnlLeft.Width"), pnlLeft->width());
    for (QAction *action : {ConfigAutoBaud, ViewHints, ViewStandard, ViewCommunication, ViewStatusbar,
                            ViewKanji})
        s.setValue(action->objectName() + QStringLiteral(".Checked"), action->isChecked());
    s.setValue(QStringLiteral("OpenDialog1.InitialDir"), openDialogDir_);
    s.setValue(QStringLiteral("SaveDialog1.InitialDir"), saveDialogDir_);
    s.setValue(QStringLiteral("SaveDialog2.InitialDir"), cutFileDialogDir_);
    s.endGroup();
}

void TMainForm::FormDestroy()
{
    saveStoredProperties();
    FormClose();
    if (kanjiKeyboard_)
        kanjiKeyboard_->hide();  // the keyboard keeps its state in section Kanji when hidden
    // Written on every destroy, outside the guard above, under the same key that
    // restoreStoredProperties reads for restoreState.
    settings_->setValue(QStringLiteral("Main/Toolbars"), saveState());
    WriteProgramOptions(*settings_, options_);
    // Flushes before settings_ is destroyed with the window.
    settings_->sync();
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Later show events, such as after a minimize, skip the first-show work.
    if (shown_)
        return;
    shown_ = true;
    StatusBar1Resize();
    // Where no window manager ever activates the window, the splash still goes.
    QTimer::singleShot(0, this, &TMainForm::onActivated);
    // A single file named on the command line opens once the window is on screen, so that a
    // question or an error about it has the window behind it.
    QTimer::singleShot(0, this, &TMainForm::FormShow);
}

void TMainForm::FormShow()
{
    // Only a single argument opens a file; none, or two and more, open nothing here.
    if (arguments_.size() == 1)
        OpenCustomFile(QFileInfo(arguments_.constFirst()).absoluteFilePath());
}

void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // While onActivated runs, its own changes of enabled state must not queue it again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activating_)
        QTimer::singleShot(0, this, &TMainForm::onActivated);
}

void TMainForm::onActivated()
{
    // Both showEvent and changeEvent queue this call, and the events run inside WaitWithMessages
    // can deliver the second one; the flag makes it return.
    if (activating_)
        return;
    activating_ = true;
    // splash_ is a QPointer, so it reads null once the splash is gone. The wait therefore happens
    // at most once, with the window disabled so no input reaches it meanwhile.
    if (splash_) {
        // The splash stays a little while after the window is first there.
        setEnabled(false);
        WaitWithMessages(2000);
        splash_->close();
        splash_ = nullptr;
        setEnabled(true);
    }
    // The keyboard comes back with the window when its View check mark is set.
    if (ViewKanji->isChecked() || kanjiKeyboard_)
        ViewKanjiExecute();
    activating_ = false;
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    StatusBar1Resize();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // While a link is open the window stays, and nothing is asked.
    if (linkIsOpen() || !QuerySaveChanges()) {
        // With a link open, QuerySaveChanges is never reached because of the short-circuit.
        event->ignore();
        return;
    }
    // Saving here sets the guard, so FormDestroy later leaves these values as they are.
    saveStoredProperties();
    FormClose();
    event->accept();
}

void TMainForm::FileExitExecute()
{
    close();
}

bool TMainForm::linkIsOpen() const
{
    return busy_;
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Widgets of other top-level windows, such as dialogs, keep Qt's normal tool tips.
        if (!widget || widget->window() != this)
            return QMainWindow::eventFilter(watched, event);
        // Toolbar buttons and the web link always show their hints; the rest only while
        // Show Hints is on. Hints stay 20 seconds.
        const bool ownHint = widget == HyperLink1 ||
                             (qobject_cast<QToolButton *>(widget) &&
                              qobject_cast<QToolBar *>(widget->parentWidget()));
        // Returning true consumes the event, so no hint appears at all.
        if (!ownHint && !ViewHints->isChecked())
            return true;
        if (!widget->toolTip().isEmpty()) {
            const auto *help = static_cast<QHelpEvent *>(event);
            // Shown for 20000 ms, the 20 seconds above.
            QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, 20000);
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    // The app-wide filter also receives this; consuming it stops the tree's own context-menu
    // handling.
    if (watched == TreeView1->viewport() && event->type() == QEvent::ContextMenu) {
        TreeView1ContextPopup(static_cast<QContextMenuEvent *>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    // Refusing here keeps the cursor from offering a drop while the link is busy.
    if (!busy_ && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent *event)
{
    QStringList paths;
    // URLs that are not local files are dropped without a word.
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    // busy_ is checked again because the link may have opened after the drag entered. A drop with
    // no local files is left unaccepted.
    if (busy_ || paths.isEmpty())
        return;
    event->acceptProposedAction();
    // Announces the count first, then passes each path in the order the drop listed them.
    DnDForm1DnDStart(static_cast<int>(paths.size()));
    for (const QString &path : paths)
        DnDForm1DnDItem(path);
}
