// Takes the documentation's pictures of the main window: opens a file, selects a node, types
// into the New box as a user would, and saves what the window shows.

#include <algorithm>
#include <cstdio>
#include <memory>

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include "editing/document_model.h"
#include "editing/kanji_keyboard.h"
#include "link/usb_devices.h"
#include "ui/port_setup_dialog.h"
#include "ui/help_window.h"
#include "ui/options_dialog.h"
#include "app_settings.h"
#include "components/readable_colour.h"
#include "file_controller.h"
#include "main_window.h"
#include "session/document_session.h"
#include "prompter.h"
#include "i18n/program_language.h"
#include "splash.h"

// Applies the options in a fixed order (settings, window size, file, actions, selection, typing,
// filter, later actions, checks, keyboard, help, dialogs) and saves one PNG to the single
// positional argument; it returns 1 when the file cannot be opened or the help window is not
// found, and otherwise ends from a timer.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The pictures speak the language of LANGUAGE or LANG, as the program does.
    installTranslations(app, QLocale::system());
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    const QCommandLineOption open(QStringLiteral("open"), QStringLiteral("File to open"), QStringLiteral("file"));
    const QCommandLineOption select(QStringLiteral("select"), QStringLiteral("Node to select"), QStringLiteral("node"));
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("Text to type"), QStringLiteral("text"));
    const QCommandLineOption commit(QStringLiteral("commit"), QStringLiteral("Node to select afterwards"),
                                    QStringLiteral("node"));
    const QCommandLineOption keyboard(QStringLiteral("keyboard"),
                                      QStringLiteral("Show the kanji keyboard beside the window"));
    const QCommandLineOption kanji(QStringLiteral("kanji"), QStringLiteral("Switch the keyboard to kanji"));
    const QCommandLineOption options(QStringLiteral("options"),
                                     QStringLiteral("Draw the Options dialog instead of the window"));
    const QCommandLineOption trigger(QStringLiteral("action"), QStringLiteral("Command to run first, by name"),
                                     QStringLiteral("name"));
    const QCommandLineOption splash(QStringLiteral("splash"),
                                    QStringLiteral("Draw the splash window as the desktop shows it"));
    const QCommandLineOption portSetup(QStringLiteral("port-setup"),
                                       QStringLiteral("Draw the Communication Setup dialog instead of the window"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Talk to the cutter on this serial device (115200 baud, no flow control)"),
                                  QStringLiteral("device"));
    const QCommandLineOption then(QStringLiteral("then"),
                                  QStringLiteral("Command to run after typing, by name"), QStringLiteral("name"));
    const QCommandLineOption screen(QStringLiteral("screen"),
                                    QStringLiteral("Take the whole screen after MS milliseconds, message boxes and all"),
                                    QStringLiteral("ms"));
    const QCommandLineOption charset(QStringLiteral("charset"),
                                     QStringLiteral("Display characters: western, hd44780-a00 or a table file"),
                                     QStringLiteral("table"));
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Use a dark palette, as a dark desktop gives"));
    const QCommandLineOption filter(QStringLiteral("filter"), QStringLiteral("Text to type into the tree's filter"),
                                    QStringLiteral("text"));
    const QCommandLineOption filterMode(QStringLiteral("filter-mode"),
                                        QStringLiteral("The filter's choice: 0 all, 1 untranslated, 2 changed"),
                                        QStringLiteral("n"));
    const QCommandLineOption firstStart(QStringLiteral("first-start"),
                                        QStringLiteral("Leave the window at the size of a first start"));
    const QCommandLineOption helpWindow(QStringLiteral("help-window"),
                                        QStringLiteral("Draw the help window at this page of the manual"),
                                        QStringLiteral("page"));
    const QCommandLineOption spelling(QStringLiteral("spelling"),
                                      QStringLiteral("Spell in this language (a dictionary's tag, de_DE)"),
                                      QStringLiteral("language"));
    const QCommandLineOption checks(QStringLiteral("checks"),
                                    QStringLiteral("Run Tools > Check Translations last, in a larger window"));
    const QCommandLineOption dismiss(QStringLiteral("dismiss-boxes"),
                                     QStringLiteral("Close each message box with its default answer as it comes"));
    parser.addOptions({charset, open, select, type, commit, keyboard, kanji, options, trigger, splash, portSetup, port,
                       then, screen, dark, filter, filterMode, firstStart, helpWindow, spelling, checks, dismiss});
    parser.addHelpOption();
    parser.process(app);
    // showHelp ends the process with exit code 64, so nothing below runs unless exactly one output
    // path was given.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(64);

    // The palette is set before any window is made, so the splash and the main window are both
    // drawn with it.
    if (parser.isSet(dark))
        QApplication::setPalette(darkPalette(QApplication::palette()));
    // The splash picture is a path of its own: it returns from main, and every option other than
    // dark is ignored.
    if (parser.isSet(splash)) {
        // The splash on a desktop: only what its window region keeps covers the background.
        SplashScreen window;
        window.show();
        QTimer::singleShot(500, &app, [&] {
            // The canvas is 80 pixels wider and taller than the splash, which is drawn 40 pixels
            // in: a 400 by 300 splash gives a 480 by 380 picture with a 40-pixel margin of
            // gradient all round.
            QImage desktop(window.width() + 80, window.height() + 80, QImage::Format_RGB32);
            QPainter painter(&desktop);
            QLinearGradient sky(0, 0, desktop.width(), desktop.height());
            sky.setColorAt(0, QColor(46, 88, 140));
            sky.setColorAt(1, QColor(120, 160, 200));
            painter.fillRect(desktop.rect(), sky);
            painter.setClipRegion(window.mask().translated(40, 40));
            painter.drawPixmap(40, 40, window.grab());
            painter.end();
            const bool saved = desktop.save(parser.positionalArguments().constFirst());
            std::printf("%s\n", saved ? "saved" : "failed");
            // A splash with an empty mask counts as a failure even when the file was written.
            QApplication::exit(saved && !window.mask().isEmpty() ? 0 : 1);
        });
        return app.exec();
    }

    // These values are written before the main window exists, so they are in place when it is
    // built; the port gets 115200 baud and no flow control, as the option's help promises.
    if (parser.isSet(port)) {
        const auto settings = openSettings();
        settings->setValue(QStringLiteral("ComPort1/Port"), parser.value(port));
        settings->setValue(QStringLiteral("ComPort1/BaudRate"), QStringLiteral("115200"));
        settings->setValue(QStringLiteral("ComPort1/FlowControl"), QStringLiteral("None"));
        settings->setValue(QStringLiteral("Main/Auto USB"), QStringLiteral("0"));
        settings->setValue(QStringLiteral("Main/Verify delay"), QStringLiteral("200"));
    }
    // Each of these settings opens the settings store afresh and writes one value before the
    // window is made.
    if (parser.isSet(charset))
        openSettings()->setValue(QStringLiteral("Main/Display characters"), parser.value(charset));
    if (parser.isSet(helpWindow))
        openSettings()->setValue(QStringLiteral("Main/Manual in web browser"), QStringLiteral("0"));
    if (parser.isSet(spelling))
        openSettings()->setValue(QStringLiteral("Main/Spelling language"), parser.value(spelling));
    MainWindow window(std::make_unique<WidgetPrompter>());
    // Check Translations gets 900 by 680, other pictures 760 by 560; first-start skips the resize
    // and keeps the size the window picks itself.
    if (parser.isSet(checks))
        window.resize(900, 680);
    else if (!parser.isSet(firstStart))
        window.resize(760, 560);
    window.show();
    // The timer is declared outside the if so that it lives until main returns and keeps firing
    // throughout the event loop.
    QTimer dismissing;
    if (parser.isSet(dismiss)) {
        // Enter on each box that comes: what it says is not in the picture, what follows is.
        QObject::connect(&dismissing, &QTimer::timeout, &app, [] {
            // Every 300 ms a Return press, with no release, goes to the active modal widget; when
            // no box is open nothing is sent.
            if (QWidget *box = QApplication::activeModalWidget()) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(box, &press);
            }
        });
        dismissing.start(300);
    }
    if (parser.isSet(screen)) {
        // Set before anything runs: a message box that a command shows is taken with the rest.
        QTimer::singleShot(parser.value(screen).toInt(), &app, [&] {
            // The window's place on the screen, with whatever box stands over it.
            const QRect frame = window.frameGeometry();
            // grabWindow with window id 0 takes the screen itself within the frame's rectangle, so
            // any box standing over the window is in the picture.
            const QImage picture = QGuiApplication::primaryScreen()
                                       ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                                       .toImage();
            const bool saved = picture.save(parser.positionalArguments().constFirst());
            std::printf("%s\n", saved ? "saved" : "failed");
            // stdout is flushed by hand because _exit skips the C library's exit handling and
            // would drop the buffered line.
            std::fflush(stdout);
            ::_exit(saved ? 0 : 1);  // from inside whatever box is open
        });
    }

    // The tree and its model are used unchecked, so the window must hold a TreeView1 whose model
    // is a DocumentModel.
    const auto tree = window.findChild<QTreeView *>(QStringLiteral("TreeView1"));
    const auto model = static_cast<DocumentModel *>(tree->model());
    const auto selectNode = [&](const QString &node) {
        // The node is given as a number; text that is no number becomes node 0.
        const QModelIndex index = model->indexOfNode(node.toInt());
        tree->setCurrentIndex(index);
        tree->scrollTo(index);
    };
    // A file that cannot be opened ends the run with 1 before any picture is taken.
    if (parser.isSet(open) && !window.files().openCustomFile(parser.value(open)))
        return 1;
    // Actions run in the order given, found by object name; a name with no action is skipped
    // without a word.
    for (const QString &name : parser.values(trigger)) {
        if (auto *command = window.findChild<QAction *>(name))
            command->trigger();
    }
    if (parser.isSet(select))
        selectNode(parser.value(select));
    if (parser.isSet(type)) {
        auto *memo = window.findChild<QPlainTextEdit *>(QStringLiteral("edtNew"));
        memo->setFocus();
        // Selecting all first makes the typed text replace what the New box held.
        memo->selectAll();
        for (const QChar c : parser.value(type)) {
            // Each character goes as a key press with Key_unknown and the character as its text,
            // so it passes through the editor's own key handling as typing would.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(memo, &press);
        }
    }
    // Selecting a second node after typing moves off the edited one, and the tree takes the focus.
    if (parser.isSet(commit)) {
        selectNode(parser.value(commit));
        tree->setFocus();
    }
    // The combo box is used unchecked; the index comes from toInt, so text that is no number picks
    // entry 0.
    if (parser.isSet(filterMode))
        window.findChild<QComboBox *>(QStringLiteral("cbFilterMode"))->setCurrentIndex(parser.value(filterMode).toInt());
    if (parser.isSet(filter)) {
        auto *edit = window.findChild<QLineEdit *>(QStringLiteral("edtFilter"));
        for (const QChar c : parser.value(filter)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }
    // These actions come after typing and filtering, so they see the edited text and the filtered
    // tree.
    for (const QString &name : parser.values(then)) {
        if (auto *command = window.findChild<QAction *>(name))
            command->trigger();
    }
    if (parser.isSet(checks)) {
        // The check runs after every other command, on the text as typed.
        window.findChild<QAction *>(QStringLiteral("ToolsCheckTranslations"))->trigger();
        // The New box keeps the keyboard, as while typing, so that its underlines show as they are typed.
        window.findChild<QPlainTextEdit *>(QStringLiteral("edtNew"))->setFocus();
    }
    if (parser.isSet(keyboard)) {
        window.findChild<QAction *>(QStringLiteral("ViewKanji"))->trigger();
        auto *keys = window.findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg"));
        // The kanji option only has an effect together with the keyboard option.
        if (parser.isSet(kanji))
            keys->findChild<QCheckBox *>(QStringLiteral("cbKanji"))->click();
    }
    // help stays null unless the help window is asked for, and the picture below uses it only when
    // it is set.
    QWidget *help = nullptr;
    if (parser.isSet(helpWindow)) {
        window.findChild<QAction *>(QStringLiteral("mnuContents"))->trigger();
        help = window.findChild<HelpWindow *>(QStringLiteral("HelpWindow"));
        if (!help)
            return 1;
        static_cast<HelpWindow *>(help)->showPage(parser.value(helpWindow));
    }
    // Holds whichever dialog is shown, parented to the window; options wins when both options are
    // given.
    std::unique_ptr<QDialog> optionsDialog;
    if (parser.isSet(options)) {
        optionsDialog = std::make_unique<OptionsDialog>(window.session().options(), true, &window);
        optionsDialog->show();
    } else if (parser.isSet(portSetup)) {
        SerialSettings serial;
        // The serial settings handed to the dialog name COM1 as their port.
        serial.port = QStringLiteral("COM1");
        // A USB cutter connected (as the simulator's under umockdev) is chosen in the dialog.
        const std::vector<UsbCutterInfo> cutters = listUsbCutters();
        const bool usb = !cutters.empty();
        // The availability callback always answers with the value found when the dialog was made;
        // it does not look again.
        auto dialog = std::make_unique<PortSetupDialog>(serial, usb, [usb] { return usb; }, true, &window);
        dialog->offerUsbDevices(usb ? cutters.front().id.toText() : QString());
        optionsDialog = std::move(dialog);
        optionsDialog->show();
    }
    // With the screen option the earlier timer saves the picture and ends the process, so the
    // widget grab below is never set up.
    if (parser.isSet(screen))
        return app.exec();
    // The last assignment wins: help over dialog over window, so with options and help-window both
    // given the help window is saved.
    QTimer::singleShot(800, &app, [&] {
        QImage picture = window.grab().toImage();
        if (optionsDialog)
            picture = optionsDialog->grab().toImage();
        if (help)
            picture = help->grab().toImage();
        const bool saved = picture.save(parser.positionalArguments().constFirst());
        std::printf("%s\n", saved ? "saved" : "failed");
        QApplication::exit(saved ? 0 : 1);
    });
    return app.exec();
}
