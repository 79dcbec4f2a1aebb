/*
 * Shows the HTML manual from a folder in a window of its own: a page list beside a text browser,
 * with a toolbar for Back, Forward and the contents page. manualPages orders the list by the links
 * in index.html's navigation and then adds the remaining pages by name. The browser follows no
 * link by itself. onLinkClicked keeps links to manual files in the browser and passes every other
 * link to the opener. onSourceChanged keeps the window title and the list's selection in step with
 * the page shown, and choosing a list entry loads its page.
 */
#include "help_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Returns the whole file as UTF-8 text, or an empty string when the file cannot be opened.
QString readPage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The part of a page's title before " – Tessaro", or the file's name when it has none.
QString titleOf(const QString &path)
{
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    const QRegularExpressionMatch match = title.match(readPage(path));
    if (!match.hasMatch())
        return QFileInfo(path).fileName();
    // Example: "<title>Options – Manual</title>" gives "Options". An empty title gives an empty
    // string, not the file name.
    return match.captured(1).section(QStringLiteral(" – "), 0, 0).trimmed();
}

} // namespace

QList<std::pair<QString, QString>> manualPages(const QString &manualFolder)
{
    const QDir folder(manualFolder);
    QList<std::pair<QString, QString>> pages;
    QStringList listed;
    // The table of contents is the list of links in the first page's navigation.
    const QString index = readPage(folder.filePath(QStringLiteral("index.html")));
    // This is the text from the first "<nav" up to the next "</nav>". A missing index or an index
    // without "<nav" gives an empty string, and every page is then added by the second loop.
    const QString navigation = index.section(QStringLiteral("<nav"), 1).section(QStringLiteral("</nav>"), 0, 0);
    // Only links whose target is a plain .html name of letters, digits, "_" and "-" count. A link
    // with a fragment, a folder, or another attribute before href is left out of the table.
    static const QRegularExpression link(QStringLiteral("<a href=\"([A-Za-z0-9_-]+\\.html)\"[^>]*>([^<]+)</a>"));
    for (const QRegularExpressionMatch &match : link.globalMatch(navigation)) {
        const QString file = match.captured(1);
        // A page linked twice keeps its first place, and a link to a file that is not in the
        // folder adds nothing.
        if (listed.contains(file) || !QFileInfo(folder.filePath(file)).isFile())
            continue;
        listed << file;
        pages.append({file, match.captured(2).trimmed()});
    }
    // Appends, sorted by name, each .html file the navigation did not list, titled from its own
    // <title>.
    for (const QString &file : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        if (!listed.contains(file))
            pages.append({file, titleOf(folder.filePath(file))});
    }
    return pages;
}

HelpWindow::HelpWindow(const QString &manualFolder, Opener openElsewhere, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , folder_(manualFolder)
    , openElsewhere_(std::move(openElsewhere))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Tessaro Help"));
    setAttribute(Qt::WA_DeleteOnClose, false);  // kept, with its history, for the next F1

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    // Clicks go to onLinkClicked instead, which decides whether the page opens here or elsewhere.
    browser_->setOpenLinks(false);
    browser_->setSearchPaths({folder_});
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::onLinkClicked);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::onSourceChanged);

    pages_ = new QListWidget(this);
    pages_->setObjectName(QStringLiteral("helpPages"));
    addPageList();

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(pages_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    // The manual is written in English; a program that speaks another language says so first.
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    if (QLocale().language() != QLocale::English && QLocale().language() != QLocale::C) {
        auto *note = new QLabel(tr("This manual is written in English."), central);
        note->setObjectName(QStringLiteral("helpLanguageNote"));
        note->setContentsMargins(6, 4, 6, 4);
        column->addWidget(note);
    }
    column->addWidget(splitter, 1);
    setCentralWidget(central);

    QToolBar *bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("helpNavigation"));
    bar->setMovable(false);
    const auto add = [&](const char *name, const QString &text, QStyle::StandardPixmap icon,
                         const QKeySequence &shortcut) {
        QAction *action = bar->addAction(style()->standardIcon(icon), text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        // The words without the accelerator, whether it is in them or after them in brackets.
        static const QRegularExpression bracketed(QStringLiteral("\\s*\\(&[^&]\\)"));
        // Example: "&Back" becomes "Back" and "Retour (&B)" becomes "Retour". Each is followed by
        // the shortcut in the platform's own form, such as "Back (Alt+Left)".
        action->setToolTip(QString(text).remove(bracketed).remove(QLatin1Char('&')) + QStringLiteral(" (") +
                           shortcut.toString(QKeySequence::NativeText) + QLatin1Char(')'));
        return action;
    };
    QAction *back = add("helpBack", tr("&Back"), QStyle::SP_ArrowBack, QKeySequence::Back);
    QAction *forward = add("helpForward", tr("&Forward"), QStyle::SP_ArrowForward,
                           QKeySequence::Forward);
    QAction *home = add("helpHome", tr("&Contents"), QStyle::SP_DirHomeIcon,
                        QKeySequence(Qt::ALT | Qt::Key_Home));
    // Back and Forward stay greyed until the browser reports history in that direction.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(home, &QAction::triggered, this, [this] { showPage(QStringLiteral("index.html")); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    // Room for the page list and a page of text at the font in use.
    const int character = fontMetrics().averageCharWidth();
    resize(110 * character, 45 * fontMetrics().lineSpacing());
    // The list's 24 characters and the page's 86 add up to the window's 110.
    splitter->setSizes({24 * character, 86 * character});
}

void HelpWindow::addPageList()
{
    for (const auto &[file, title] : manualPages(folder_)) {
        auto *entry = new QListWidgetItem(title, pages_);
        entry->setData(Qt::UserRole, file);
    }
    connect(pages_, &QListWidget::itemActivated, this, [this](QListWidgetItem *entry) {
        showPage(entry->data(Qt::UserRole).toString());
    });
    connect(pages_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *entry) {
        // A page that is already shown is not loaded again. entry is null when the list loses its
        // current item.
        if (entry && entry->data(Qt::UserRole).toString() != browser_->source().fileName())
            showPage(entry->data(Qt::UserRole).toString());
    });
}

void HelpWindow::showPage(const QString &page)
{
    // Example: "options.html#port" gives the file "options.html" and the fragment "port". A page
    // name without "#" gets no fragment.
    const QString file = page.section(QLatin1Char('#'), 0, 0);
    QUrl url = QUrl::fromLocalFile(QDir(folder_).filePath(file));
    const QString fragment = page.section(QLatin1Char('#'), 1);
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    browser_->setSource(url);
}

QUrl HelpWindow::page() const
{
    return browser_->source();
}

void HelpWindow::onLinkClicked(const QUrl &link)
{
    // A relative link is resolved against the page shown, so "options.html" on a manual page
    // becomes the file of that name in the manual folder.
    const QUrl url = browser_->source().resolved(link);
    // A page of the manual stays here; anything else (the maker's site, mail) goes elsewhere.
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).absolutePath() == QFileInfo(folder_).absoluteFilePath() &&
        QFileInfo(url.toLocalFile()).isFile()) {
        browser_->setSource(url);
        return;
    }
    // Files in subfolders of the manual, missing pages and links of other schemes all reach this
    // point. Without an opener they are dropped.
    if (openElsewhere_)
        openElsewhere_(url);
}

void HelpWindow::onSourceChanged(const QUrl &url)
{
    const QString title = browser_->documentTitle();
    // The window shows the page's whole title, while the list shows the link text or the shortened
    // title from manualPages.
    setWindowTitle(title.isEmpty() ? tr("Tessaro Help") : title);
    for (int row = 0; row < pages_->count(); ++row) {
        if (pages_->item(row)->data(Qt::UserRole).toString() == url.fileName()) {
            // Blocking the list's signals keeps currentItemChanged from loading the page a second
            // time. A page that is not in the list leaves the selection as it was.
            const QSignalBlocker quiet(pages_);
            pages_->setCurrentRow(row);
            return;
        }
    }
}
