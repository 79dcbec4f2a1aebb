// The program in German, French, Spanish and Japanese: each translation file complete and up to
// date with the code, and every text of the window and its dialogs translated, with mnemonics
// that do not clash and room for the longer words.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include "command.h"
#include "fake_prompter.h"
#include "i18n/program_language.h"
#include "main_window.h"
#include "spelling/spelling_dictionary.h"
#include "window_dialogs.h"

namespace {

const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                QStringLiteral("ja")};
const QString kCli = QStringLiteral(TESSARO_BIN_DIR "/tessaro-cli");

// Texts that are the same in a translation, and why.
const QSet<QString> kSameEverywhere = {
    QStringLiteral("OK"),          // the button's own word in each of these languages
    QStringLiteral("USB"),         // a name
    QStringLiteral("Tessaro"),     // the program's name
    QStringLiteral("Tessaro[*]"),  // the caption without a file: the program's name
    QStringLiteral("&XLIFF..."),   // the formats' names
    QStringLiteral("&PO..."),
    QStringLiteral("XLIFF"),
    QStringLiteral("PO"),
    // The test's own texts in the Compare dialog.
    QStringLiteral("Compared with old.cmf"),
    QStringLiteral("Tool, item 2: renamed"),
};

bool isTheSameEverywhere(const QString &text)
{
    static const QRegularExpression name(QStringLiteral(
        "^(https?://\\S+|/dev/\\S+|COM[0-9]+)$"));  // addresses, devices and ports are names
    // Each language's name is written in that language whatever the program speaks.
    for (const ProgramLanguage &language : programLanguages()) {
        if (!language.name.isEmpty() && text == language.name)
            return true;
    }
    // So is each spelling dictionary's, followed by its tag: "Deutsch (de_DE)".
    static const QStringList dictionaries = installedSpellingLanguages();
    for (const QString &tag : dictionaries) {
        if (text.endsWith(QStringLiteral(" (%1)").arg(tag)))
            return true;
    }
    return kSameEverywhere.contains(text) || name.match(text).hasMatch() ||
           !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
}

struct Text {
    QString where;  // the widget or command, as a test message names it
    QString text;
    const QObject *owner;  // only while the window is there
};

QString plain(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The letter after a single '&', lower case; empty without one.
QString mnemonicOf(const QString &text)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("&([^&])")).match(text);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// Where an object sits, the same in two copies made alike: its name, or its class and place
// among its parent's children of that class, under its parent's.
QString keyOf(const QObject *object, const QObject &root)
{
    if (object == &root || !object->parent())
        return object->objectName();
    QString own = object->objectName();
    if (own.isEmpty()) {
        int place = 0;
        for (const QObject *sibling : object->parent()->children()) {
            if (sibling == object)
                break;
            if (sibling->metaObject() == object->metaObject() && sibling->objectName().isEmpty())
                ++place;
        }
        own = QStringLiteral("%1#%2").arg(QLatin1String(object->metaObject()->className())).arg(place);
    }
    return keyOf(object->parent(), root) + QLatin1Char('/') + own;
}

QString nameOf(const QObject *object)
{
    return object->objectName().isEmpty() ? QLatin1String(object->metaObject()->className()) : object->objectName();
}

// Every text a person reads in `root` and what it holds, each under its object's place.
QList<Text> textsOf(const QObject &root)
{
    QList<Text> texts;
    const auto add = [&](const QObject *owner, const QString &what, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts << Text{keyOf(owner, root) + what, text, owner};
    };
    QList<const QObject *> objects{&root};
    for (const QObject *child : root.findChildren<QObject *>())
        objects << child;
    for (const QObject *object : objects) {
        if (const auto *action = qobject_cast<const QAction *>(object)) {
            if (action->isSeparator())
                continue;
            add(action, QStringLiteral(" text"), action->text());
            // Qt's stand-in for a hint never set is the text less its "&"; menus show none.
            if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
                add(action, QStringLiteral(" tooltip"), action->toolTip());
        } else if (const auto *menu = qobject_cast<const QMenu *>(object)) {
            add(menu, QStringLiteral(" title"), menu->title());
        } else if (const auto *label = qobject_cast<const QLabel *>(object)) {
            add(label, QString(), label->text());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(object)) {
            add(button, QString(), button->text());
        } else if (const auto *tabs = qobject_cast<const QTabWidget *>(object)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(tabs, QStringLiteral(" tab %1").arg(tab), tabs->tabText(tab));
        } else if (const auto *box = qobject_cast<const QComboBox *>(object)) {
            for (int entry = 0; entry < box->count(); ++entry)
                add(box, QStringLiteral(" entry %1").arg(entry), box->itemText(entry));
        }
        if (const auto *widget = qobject_cast<const QWidget *>(object)) {
            add(widget, QStringLiteral(" tooltip"), widget->toolTip());
            if (widget->isWindow())
                add(widget, QStringLiteral(" title"), widget->windowTitle());
        }
    }
    return texts;
}

// The mnemonics of the entries of one menu, or of the buttons, labels and tabs of one dialog,
// that more than one of them uses.
QStringList clashingMnemonics(const QList<Text> &texts)
{
    QHash<QString, QStringList> users;
    for (const Text &each : texts) {
        const QString letter = mnemonicOf(each.text);
        if (!letter.isEmpty() && !each.where.endsWith(QLatin1String("tooltip")))
            users[letter] << each.text;
    }
    QStringList clashes;
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        if (it.value().size() > 1)
            clashes << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    }
    return clashes;
}

// The labels and buttons on screen whose words do not fit them.
QStringList cutShort(const QWidget &root)
{
    QStringList cut;
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->objectName().startsWith(QLatin1String("StatusPanel")))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->wordWrap() &&
                                                                       label->textFormat() != Qt::RichText) {
            for (const QString &line : plain(label->text()).split(QLatin1Char('\n'))) {
                if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
                    cut << QStringLiteral("%1 \"%2\"").arg(nameOf(label), line);
            }
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
                   button && !button->text().isEmpty()) {
            // The room the style leaves the words, beside a check box's box and inside a button's frame.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QStyle::SubElement contents = qobject_cast<const QCheckBox *>(button)
                                                    ? QStyle::SE_CheckBoxContents
                                                    : qobject_cast<const QRadioButton *>(button)
                                                          ? QStyle::SE_RadioButtonContents
                                                          : QStyle::SE_PushButtonContents;
            const int room = button->style()->subElementRect(contents, &option, button).width();
            if (qobject_cast<const QToolButton *>(button) == nullptr &&
                button->fontMetrics().horizontalAdvance(plain(button->text())) > room)
                cut << QStringLiteral("%1 \"%2\"").arg(nameOf(button), button->text());
        }
    }
    return cut;
}

// The window and each dialog, made anew under the translation in force.
QList<std::pair<QString, QList<Text>>> allTexts(MainWindow &form, QPrinter &printer, QStringList &tooNarrow,
                                                QStringList &clashes)
{
    // The kanji keyboard docks in the window once it is asked for.
    if (QAction *keyboard = form.findChild<QAction *>(QStringLiteral("ViewKanji")); !keyboard->isChecked())
        keyboard->trigger();
    QCoreApplication::processEvents();
    QList<std::pair<QString, QList<Text>>> all{{QStringLiteral("window"), textsOf(form)}};
    QList<Text> titles;
    for (const QAction *title : form.menuBar()->actions())
        titles << Text{title->objectName(), title->text(), title};
    for (const QString &clash : clashingMnemonics(titles))
        clashes << QStringLiteral("menu bar: ") + clash;
    for (const QMenu *menu : form.menuBar()->findChildren<QMenu *>()) {
        QList<Text> entries;
        for (const QAction *action : menu->actions()) {
            if (action->isVisible() && !action->isSeparator())
                entries << Text{action->objectName(), action->text(), action};
        }
        for (const QString &clash : clashingMnemonics(entries))
            clashes << QStringLiteral("menu %1: %2").arg(plain(menu->title()), clash);
    }
    tooNarrow << cutShort(form);
    for (const QString &name : {QStringLiteral("about"), QStringLiteral("options"), QStringLiteral("port"),
                                QStringLiteral("find"), QStringLiteral("compare"), QStringLiteral("help"),
                                QStringLiteral("print")}) {
        const std::unique_ptr<QWidget> dialog = OpenDialog(name, form, printer);
        const QList<Text> texts = textsOf(*dialog);
        all << std::pair{name, texts};
        QList<Text> controls;
        for (const Text &each : texts) {
            if (!qobject_cast<const QAction *>(each.owner))
                controls << each;
        }
        for (const QString &clash : clashingMnemonics(controls))
            clashes << name + QStringLiteral(": ") + clash;
        if (name != QLatin1String("print"))
            tooNarrow << cutShort(*dialog);
    }
    return all;
}

// A window made anew under the translation in force, its texts and its dialogs'; false when it
// never came on the screen.
bool textsOfAWindow(FakePrompter::Log &log, QPrinter &printer, QList<std::pair<QString, QList<Text>>> &texts,
                    QStringList &tooNarrow, QStringList &clashes)
{
    MainWindow form(std::make_unique<FakePrompter>(log));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    // The translation checks run once the window has settled, and only then say how many
    // findings they have: their label is part of the window's texts.
    const QLabel *findings = form.findChild<QLabel *>(QStringLiteral("lblFindings"));
    if (!findings || !QTest::qWaitFor([findings] { return !findings->text().isEmpty(); }, 60000))
        return false;
    texts = allTexts(form, printer, tooNarrow, clashes);
    return true;
}

// A row for each language Tessaro is translated into.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

class TestTranslations final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void filesAreComplete_data();
    void filesAreComplete();
    void filesFollowTheCode();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void toolSpeaksTheLanguage();
    void hintsLeaveTheAcceleratorOut_data();
    void hintsLeaveTheAcceleratorOut();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestTranslations::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_->filePath(QStringLiteral("config")));
}

void TestTranslations::cleanup()
{
    dir_.reset();
}

void TestTranslations::filesAreComplete_data()
{
    addLanguageRows();
}

// No entry waits for its translation and none is left over from texts the code no longer has;
// a count shown in a text has each plural form of the language.
void TestTranslations::filesAreComplete()
{
    QFETCH(QString, language);
    QFile file(QStringLiteral(TESSARO_TRANSLATIONS_DIR "/tessaro_%1.ts").arg(language));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList unfinished;
    int messages = 0;
    QString source;
    // A line break of a text is written as <byte value="xd"/> inside it: texts are read with
    // their child elements.
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS"))
            QCOMPARE(xml.attributes().value(QLatin1String("language")).toString(), language);
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (xml.name() != QLatin1String("translation"))
            continue;
        ++messages;
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        // A plural has its forms inside; a simple text is the element's own.
        const bool empty = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().isEmpty();
        if (!type.isEmpty() || empty)
            unfinished << QStringLiteral("%1 (%2)").arg(source, type.isEmpty() ? QStringLiteral("empty") : type);
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(messages > 300, qPrintable(QStringLiteral("only %1 texts").arg(messages)));
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QLatin1Char('\n'))));

    // Qt's own tool agrees: every text finished, none ignored.
    QProcess lrelease;
    lrelease.start(QStringLiteral(TESSARO_LRELEASE), {file.fileName(), QStringLiteral("-qm"),
                                                      dir_->filePath(QStringLiteral("check.qm"))});
    QVERIFY(lrelease.waitForFinished(60000));
    const QString report = QString::fromLocal8Bit(lrelease.readAllStandardOutput() + lrelease.readAllStandardError());
    QCOMPARE(lrelease.exitCode(), 0);
    QVERIFY2(report.contains(QStringLiteral(" 0 unfinished")), qPrintable(report));
    QVERIFY2(!report.contains(QStringLiteral("Ignored")), qPrintable(report));
}

// The files hold what the code asks for: lupdate over the sources adds nothing and drops nothing.
void TestTranslations::filesFollowTheCode()
{
    for (const QString &language : kLanguages) {
        const QString copy = dir_->filePath(QStringLiteral("tessaro_%1.ts").arg(language));
        QVERIFY(QFile::copy(QStringLiteral(TESSARO_TRANSLATIONS_DIR "/tessaro_%1.ts").arg(language), copy));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(TESSARO_SOURCE_DIR));
        lupdate.start(QStringLiteral(TESSARO_LUPDATE), {QStringLiteral("-recursive"), QStringLiteral("src"),
                                                        QStringLiteral("-source-language"), QStringLiteral("en"),
                                                        QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                                                        QStringLiteral("none"), QStringLiteral("-ts"), copy});
        QVERIFY(lupdate.waitForFinished(120000));
        const QString report = QString::fromLocal8Bit(lupdate.readAllStandardOutput());
        QCOMPARE(lupdate.exitCode(), 0);
        // "Found 412 source text(s) (0 new and 412 already existing)"; "Removed 3 obsolete entries".
        QVERIFY2(report.contains(QStringLiteral("(0 new and")) && !report.contains(QStringLiteral("Removed")),
                 qPrintable(language + QStringLiteral(": run make translations\n") + report));
    }
}

void TestTranslations::windowSpeaksTheLanguage_data()
{
    addLanguageRows();
}

void TestTranslations::windowSpeaksTheLanguage()
{
    QFETCH(QString, language);
    FakePrompter::Log log;
    QPrinter printer(QPrinter::HighResolution);
    QStringList englishNarrow;
    QStringList englishClashes;
    QList<std::pair<QString, QList<Text>>> english;
    QVERIFY(textsOfAWindow(log, printer, english, englishNarrow, englishClashes));
    QVERIFY2(englishClashes.isEmpty(), qPrintable(englishClashes.join(QLatin1Char('\n'))));
    QVERIFY2(englishNarrow.isEmpty(), qPrintable(englishNarrow.join(QLatin1Char('\n'))));

    // A window of its own settings: nothing the English one stored changes what this one shows.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_->filePath(QStringLiteral("translated")));
    // Tessaro's translation and Qt's, as the program loads them.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("tessaro_") + language, QStringLiteral(TESSARO_BUILD_TRANSLATIONS)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QTranslator qt;
    if (qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    const QLocale previous;
    QLocale::setDefault(QLocale(language));
    QStringList narrow;
    QStringList clashes;
    QList<std::pair<QString, QList<Text>>> translated;
    QVERIFY(textsOfAWindow(log, printer, translated, narrow, clashes));
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(previous);

    QStringList untranslated;
    QStringList missing;
    // A hint shows the words of a command, not its accelerator: no "&", no "(&F)" left as "(F)".
    static const QRegularExpression accelerator(QStringLiteral("&[^&]|\\([A-Za-z]\\)"));
    QStringList hintsWithAccelerators;
    for (const auto &[part, texts] : std::as_const(translated)) {
        for (const Text &each : texts) {
            if (each.where.endsWith(QLatin1String(" tooltip")) && accelerator.match(each.text).hasMatch())
                hintsWithAccelerators << QStringLiteral("%1 %2: \"%3\"").arg(part, each.where, each.text);
        }
    }
    QVERIFY2(hintsWithAccelerators.isEmpty(), qPrintable(hintsWithAccelerators.join(QLatin1Char('\n'))));
    QCOMPARE(translated.size(), english.size());
    for (qsizetype part = 0; part < english.size(); ++part) {
        QHash<QString, QString> after;
        for (const Text &each : std::as_const(translated[part].second))
            after.insert(each.where, each.text);
        for (const Text &before : std::as_const(english[part].second)) {
            const auto found = after.constFind(before.where);
            if (found == after.constEnd())
                missing << english[part].first + QLatin1Char(' ') + before.where;
            else if (*found == before.text && !isTheSameEverywhere(before.text))
                untranslated << QStringLiteral("%1 %2: \"%3\"").arg(english[part].first, before.where, before.text);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QLatin1Char('\n'))));
}

// The tool follows LANGUAGE as gettext's programs do; its exit status says the same in every
// language.
void TestTranslations::toolSpeaksTheLanguage()
{
    const auto run = [&](const QString &language, QString &output) {
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        cli.setProcessEnvironment(environment);
        cli.start(kCli, {QStringLiteral("check"), dir_->filePath(QStringLiteral("missing.cmf"))});
        if (!cli.waitForFinished(30000))
            return -1;
        output = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitCode();
    };
    QString english;
    QString german;
    const int englishStatus = run(QStringLiteral("en"), english);
    QVERIFY2(english.contains(QStringLiteral("missing.cmf")), qPrintable(english));
    QCOMPARE(run(QStringLiteral("de"), german), englishStatus);
    QVERIFY2(german.contains(QStringLiteral("missing.cmf")), qPrintable(german));
    QVERIFY2(german != english, qPrintable(german));
}

void TestTranslations::hintsLeaveTheAcceleratorOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::newRow("in the word") << QStringLiteral("Undo &All") << QStringLiteral("Undo All");
    QTest::newRow("in brackets after the words") << QStringLiteral("\u5143\u306B\u623B\u3059(&U)")
                                                 << QStringLiteral("\u5143\u306B\u623B\u3059");
    QTest::newRow("in brackets before the dots") << QStringLiteral("\u958B\u304F(&O)...")
                                                 << QStringLiteral("\u958B\u304F...");
    QTest::newRow("a space before the brackets") << QStringLiteral("Ouvrir (&O)") << QStringLiteral("Ouvrir");
    QTest::newRow("brackets that are words") << QStringLiteral("&Logiciel (Xon / Xoff)")
                                             << QStringLiteral("Logiciel (Xon / Xoff)");
}

void TestTranslations::hintsLeaveTheAcceleratorOut()
{
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QCOMPARE(withoutMnemonic(text), hint);
    QObject owner;
    QCOMPARE(makeAction(&owner, "test", text, {})->toolTip(), hint);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
