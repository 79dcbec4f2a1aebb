// What a newcomer meets around the document: help on any desktop, the first start's size,
// room for the tree beside the docked keyboard, and keyboard mnemonics that all work.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QScopeGuard>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include "components/hyper_link.h"
#include "editing/kanji_keyboard.h"
#include "test_support.h"
#include "ui/help_window.h"
#include "window_dialogs.h"
#include "window_fixture.h"

namespace {

// The letter after the single "&" of `text` ("&&" is a plain ampersand), and how many there are.
std::pair<QChar, int> mnemonicOf(const QString &text)
{
    QChar letter;
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (count++ == 0)
            letter = text[i + 1].toLower();
    }
    return {letter, count};
}

// What is wrong with the mnemonics a user reaches with Alt in `root` as it is shown now: a
// text that underlines two letters, a letter two controls share, a label whose letter leads
// nowhere.
QStringList mnemonicProblems(const QWidget &root)
{
    QStringList problems;
    QMap<QChar, QString> taken;
    const auto note = [&](const QString &text, const QString &who, bool dead) {
        const auto [letter, count] = mnemonicOf(text);
        if (count == 0)
            return;
        if (count > 1)
            problems << QStringLiteral("%1 underlines %2 letters in \"%3\"").arg(who).arg(count).arg(text);
        if (dead)
            problems << QStringLiteral("%1: Alt+%2 leads nowhere").arg(who, letter);
        if (taken.contains(letter))
            problems << QStringLiteral("%1 and %2 share Alt+%3").arg(taken.value(letter), who, letter);
        else
            taken.insert(letter, who);
    };
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        const QString who = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                             : widget->objectName();
        if (qobject_cast<const QToolButton *>(widget))
            continue;  // shows an icon; its action's shortcut is what the keyboard reaches
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            note(button->text(), who, false);
        } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            // A label without a buddy would show its "&" as it stands.
            if (label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text()))
                note(label->text(), who, !label->buddy());
        } else if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
            note(group->title(), who, !group->isCheckable());
        } else if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int page = 0; page < tabs->count(); ++page)
                note(tabs->tabText(page), who + QStringLiteral(" tab %1").arg(page), false);
        }
    }
    return problems;
}

// The same for the entries of a menu (or the menu bar): each letter once.
QStringList menuMnemonicProblems(const QWidget &menu, const QString &name)
{
    QStringList problems;
    QMap<QChar, QString> taken;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString text = action->menu() ? action->menu()->title() : action->text();
        const auto [letter, count] = mnemonicOf(text);
        if (count > 1)
            problems << QStringLiteral("%1: \"%2\" underlines %3 letters").arg(name, text).arg(count);
        if (count == 0)
            continue;
        if (taken.contains(letter))
            problems << QStringLiteral("%1: \"%2\" and \"%3\" share Alt+%4").arg(name, taken.value(letter), text, letter);
        else
            taken.insert(letter, text);
    }
    return problems;
}

} // namespace

class TestWindowChrome final : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { startWindow(); }
    void cleanup() { closeWindow(); }

    void helpOpensWithoutADesktopLauncher();
    void helpWindowFollowsItsPages();
    void linkThatCannotOpenSaysSo();
    void firstStartShowsEveryCommand_data();
    void firstStartShowsEveryCommand();
    void storedPlaceOffEveryScreenComesBack();
    void dockedKeyboardLeavesTheTreeReadable();
    void mnemonicsAreUniqueAndAlive_data();
    void mnemonicsAreUniqueAndAlive();
    void menusHaveUniqueMnemonics();
};

// With no program on PATH to open a page, F1 still shows the manual: in the program's window.
void TestWindowChrome::helpOpensWithoutADesktopLauncher()
{
    const QByteArray path = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", dir_->path().toLocal8Bit());
    QTest::keyClick(form_.get(), Qt::Key_F1);
    auto *help = form_->findChild<HelpWindow *>(QStringLiteral("HelpWindow"));
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->page().fileName(), QStringLiteral("index.html"));
    QVERIFY(help->findChild<QTextBrowser *>()->toPlainText().contains(QStringLiteral("Tessaro user manual")));
    QVERIFY(log_.messages.isEmpty());
    QVERIFY(log_.errors.isEmpty());
}

// The help window keeps the manual's table of contents, goes back and forward, and sends
// addresses outside the manual to the desktop, saying so when nothing opens them.
void TestWindowChrome::helpWindowFollowsItsPages()
{
    QStringList elsewhere;
    HelpWindow help(manualFolder(), [&](const QUrl &url) { elsewhere << url.toString(); });
    auto *pages = help.findChild<QListWidget *>(QStringLiteral("helpPages"));
    QVERIFY(pages->count() >= 10);
    QCOMPARE(pages->item(0)->text(), QStringLiteral("Overview"));
    QCOMPARE(pages->item(1)->text(), QStringLiteral("Reading"));
    help.showPage(QStringLiteral("index.html"));
    QCOMPARE(pages->currentRow(), 0);

    auto *browser = help.findChild<QTextBrowser *>();
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("options.html#port")));
    QCOMPARE(help.page().fileName(), QStringLiteral("options.html"));
    QCOMPARE(help.page().fragment(), QStringLiteral("port"));
    QCOMPARE(pages->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("options.html"));
    QVERIFY(help.windowTitle().startsWith(QStringLiteral("Options")));
    help.findChild<QAction *>(QStringLiteral("helpBack"))->trigger();
    QCOMPARE(help.page().fileName(), QStringLiteral("index.html"));
    help.findChild<QAction *>(QStringLiteral("helpForward"))->trigger();
    QCOMPARE(help.page().fileName(), QStringLiteral("options.html"));

    pages->setCurrentRow(2);
    QCOMPARE(help.page().fileName(), pages->item(2)->data(Qt::UserRole).toString());

    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("https://www.kalda.example/")));
    QCOMPARE(elsewhere, QStringList{"https://www.kalda.example/"});
    QCOMPARE(help.page().fileName(), pages->item(2)->data(Qt::UserRole).toString());
}

// The web link that cannot be opened names its address and is not shown as followed.
void TestWindowChrome::linkThatCannotOpenSaysSo()
{
    auto *link = form_->findChild<HyperLink *>(QStringLiteral("HyperLink1"));
    link->setOpener([](const QUrl &) { return false; });
    const QColor before = link->fontColor();
    form_->findChild<QAction *>(QStringLiteral("mnuKaldaHomePage"))->trigger();
    QCOMPARE(log_.messages.size(), 1);
    QVERIFY2(log_.messages.constFirst().startsWith(QStringLiteral("Error: ") + form_->help().homePage() +
                                                   QStringLiteral(" could not be opened")),
             qPrintable(log_.messages.constFirst()));
    QVERIFY(!link->isClicked());
    QCOMPARE(link->fontColor(), before);
}

// Without a stored place the window opens centred at two thirds of the screen, at least
// 900 x 620, with every toolbar command on the bar; a screen too small for that with room to
// spare gets it maximized.
void TestWindowChrome::firstStartShowsEveryCommand_data()
{
    QTest::addColumn<QRect>("available");  // the screen's free area
    QTest::addColumn<int>("toolBars");     // the width the toolbars need
    QTest::addColumn<QRect>("place");      // empty: maximized
    QTest::newRow("1920 x 1080 below a panel") << QRect(0, 32, 1920, 1048) << 700 << QRect(320, 207, 1280, 698);
    QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768) << 700 << QRect(228, 74, 910, 620);
    QTest::newRow("toolbars of a large font") << QRect(0, 0, 1920, 1080) << 1400 << QRect(260, 180, 1400, 720);
    QTest::newRow("second screen") << QRect(1920, 0, 2560, 1440) << 700 << QRect(2347, 240, 1706, 960);
    QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << 700 << QRect(62, 74, 900, 620);
    QTest::newRow("900 x 700: maximized") << QRect(0, 0, 900, 700) << 700 << QRect();
    QTest::newRow("800 x 600: maximized") << QRect(0, 0, 800, 600) << 700 << QRect();
}

void TestWindowChrome::firstStartShowsEveryCommand()
{
    QFETCH(QRect, available);
    QFETCH(int, toolBars);
    QFETCH(QRect, place);
    QCOMPARE(firstStartGeometry(available, toolBars), place);

    // The window itself, on the test's screen.
    const QRect screen = form_->screen()->availableGeometry();
    const QRect expected = firstStartGeometry(screen, 0);
    if (expected.isEmpty()) {
        QVERIFY(form_->isMaximized());
    } else {
        QCOMPARE(form_->geometry(), expected);
    }
    for (const QToolBar *bar : form_->findChildren<QToolBar *>()) {
        for (QAction *action : bar->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            QWidget *button = bar->widgetForAction(action);
            QVERIFY2(button && button->isVisible(), qPrintable(action->objectName() + QStringLiteral(" is hidden")));
        }
    }
}

// A place stored on a screen that is gone (a second monitor unplugged) comes back onto one.
void TestWindowChrome::storedPlaceOffEveryScreenComesBack()
{
    form_->move(form_->screen()->availableGeometry().bottomRight() + QPoint(3000, 3000));
    form_.reset();
    form_ = makeForm();
    QVERIFY(form_->screen()->availableGeometry().intersects(form_->frameGeometry()));
}

// The keyboard docked under the texts takes its room from them, never from the tree: an item's
// name and the filter row stay whole.
void TestWindowChrome::dockedKeyboardLeavesTheTreeReadable()
{
    open(QStringLiteral(TESSARO_TEST_DATA "/editing.cmf"));
    form_->resize(700, form_->height());
    action("ViewKanji")->trigger();
    auto *keyboard = form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg"));
    QVERIFY(keyboard && keyboard->isVisible() && !keyboard->isFloating());
    QCoreApplication::processEvents();
    const QWidget *left = child<QWidget>("pnlLeft");
    const int name = tree()->fontMetrics().horizontalAdvance(QStringLiteral("Pressure of the blade")) +
                     2 * tree()->indentation();
    QVERIFY2(left->width() >= name, qPrintable(QStringLiteral("the tree is %1 wide").arg(left->width())));
    const auto *filter = child<QLineEdit>("edtFilter");
    QVERIFY(filter->width() >= filter->fontMetrics().horizontalAdvance(filter->placeholderText()));
}

void TestWindowChrome::mnemonicsAreUniqueAndAlive_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char *name : {"about", "options", "port", "find", "print", "compare", "help", "main window"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestWindowChrome::mnemonicsAreUniqueAndAlive()
{
    QFETCH(QString, dialog);
    QPrinter printer;
    const std::unique_ptr<QWidget> shown =
        dialog == QLatin1String("main window") ? nullptr : OpenDialog(dialog, *form_, printer);
    QWidget &checked = shown ? *shown : *form_;
    QStringList problems = mnemonicProblems(checked);
    for (auto *tabs : checked.findChildren<QTabWidget *>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            problems << mnemonicProblems(checked);
        }
    }
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestWindowChrome::menusHaveUniqueMnemonics()
{
    QStringList problems = menuMnemonicProblems(*form_->menuBar(), QStringLiteral("menu bar"));
    for (const QMenu *menu : form_->findChildren<QMenu *>())
        problems << menuMnemonicProblems(*menu, menu->title().isEmpty() ? menu->objectName() : menu->title());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWindowChrome)
#include "tst_window_chrome.moc"
