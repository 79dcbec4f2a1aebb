// The window shows and takes the texts in the characters of the cutter's display: the table
// chosen in Options (or stored) draws the tree, the memos, the keyboard's keys, and maps what is
// typed, pasted, copied and searched; changing it changes no byte of the document.

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "editing/find_dialog.h"
#include "editing/kanji_keyboard.h"
#include "status_panel.h"
#include "test_support.h"
#include "ui/options_dialog.h"
#include "window_fixture.h"

namespace {

// Nodes of katakana.cmf: the group ﾂｰﾙ (C2 B0 D9) with the items ｶｯﾀｰ (English and custom
// B6 AF C0 B0), Menu (custom empty) and E4 'm' (μm on the Japanese display, äm in Western).
const QString kKatakana = QStringLiteral(TESSARO_TEST_DATA "/katakana.cmf");
enum Node { Root, Tool, Cutter, Menu, Micro };

const QString kJapanese = QStringLiteral("hd44780-a00");

std::string Bytes(const char *text)
{
    return std::string(text);
}

// Every byte of every text of `document`, to see that nothing changed.
std::vector<std::string> AllTexts(const Document &document)
{
    std::vector<std::string> texts{document.rootText()};
    for (int node = 1; node < document.nodeCount(); ++node) {
        if (const MenuGroup *group = document.groupAt(node))
            texts.emplace_back(group->name());
        if (const MenuItem *item = document.itemAt(node))
            texts.insert(texts.end(), {std::string(item->englishText()), std::string(item->customText()),
                                       std::string(item->newText())});
    }
    return texts;
}

} // namespace

class TestCharsetWindow final : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { startWindow(); }
    void cleanup() { closeWindow(); }

    void treeAndMemosFollowTheTable();
    void whatIsTypedSurvivesASwitch();
    void typedPastedAndComposedTextBecomesBytes_data();
    void typedPastedAndComposedTextBecomesBytes();
    void aCharacterTheDisplayLacksIsRefusedByName_data();
    void aCharacterTheDisplayLacksIsRefusedByName();
    void copyGivesTheDisplaysCharacters();
    void keyboardShowsTheTable();
    void findMapsTheTextToBytes_data();
    void findMapsTheTextToBytes();
    void filterMapsTheTextToBytes();
    void storedTableAtStart_data();
    void storedTableAtStart();
    void optionsTakeOnlyAGoodTableFile();
    void exchangeSpeaksTheTable();
    void aTableFileIsReadAgainOnOk();

private:
    void chooseCharset(const QString &setting)
    {
        ProgramOptions options = form_->session().options();
        options.displayCharacters = setting;
        log_.options = options;
        action("ConfigOptions")->trigger();
        QCOMPARE(form_->session().charset().setting(), setting);
    }
    QString shown(int node) const { return model()->data(model()->indexOfNode(node)).toString(); }
    QString memo(const char *name) const { return child<QPlainTextEdit>(name)->toPlainText(); }
    QString charsetPanel() const { return child<StatusPanel>("StatusPanelCharset")->text().trimmed(); }
    QString tableFile(const QByteArray &contents) const
    {
        const QString file = path(QStringLiteral("table.txt"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(contents) != contents.size())
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }
};

void TestCharsetWindow::treeAndMemosFollowTheTable()
{
    open(kKatakana);
    QCOMPARE(charsetPanel(), QStringLiteral("Western"));
    QCOMPARE(shown(Cutter), QString::fromLatin1("\xB6\xAF\xC0\xB0"));
    const std::vector<std::string> before = AllTexts(form_->session().document());

    chooseCharset(kJapanese);
    QCOMPARE(charsetPanel(), QStringLiteral("Japanese LCD"));
    QCOMPARE(child<StatusPanel>("StatusPanelCharset")->toolTip(),
             QStringLiteral("Display characters: Japanese LCD (HD44780 A00)"));
    QCOMPARE(shown(Tool), QStringLiteral("ﾂｰﾙ"));
    QCOMPARE(shown(Cutter), QStringLiteral("ｶｯﾀｰ"));
    QCOMPARE(shown(Micro), QStringLiteral("μm"));
    QVERIFY(model()->data(model()->indexOfNode(Tool), Qt::ToolTipRole).toString().startsWith(QStringLiteral("ﾂｰﾙ:")));
    select(Cutter);
    QCOMPARE(memo("edtEnglish"), QStringLiteral("ｶｯﾀｰ"));
    QCOMPARE(memo("edtCustom"), QStringLiteral("ｶｯﾀｰ"));
    QCOMPARE(memo("edtNew"), QStringLiteral("ｶｯﾀｰ"));
    QCOMPARE(child<QLabel>("lblGroup")->text(), QStringLiteral("Group : ﾂｰﾙ"));
    QCOMPARE(child<QLabel>("lblLength")->text(), QStringLiteral("Current length : 4"));

    // Back to Western, with the item shown: the memos redraw at once, and nothing changed.
    chooseCharset(QStringLiteral("western"));
    QCOMPARE(shown(Cutter), QString::fromLatin1("\xB6\xAF\xC0\xB0"));
    QCOMPARE(memo("edtCustom"), QString::fromLatin1("\xB6\xAF\xC0\xB0"));
    QCOMPARE(memo("edtNew"), QString::fromLatin1("\xB6\xAF\xC0\xB0"));
    form_->session().commitPendingEdit();
    QVERIFY(!form_->session().isModified());
    QVERIFY(!form_->session().hasPendingEdit());
    QVERIFY(AllTexts(form_->session().document()) == before);
}

void TestCharsetWindow::whatIsTypedSurvivesASwitch()
{
    open(kKatakana);
    chooseCharset(kJapanese);
    typeInto(Menu, QStringLiteral("ｱｲ"));
    // A typed, uncommitted text is the same bytes in the other table, caret and all.
    chooseCharset(QStringLiteral("western"));
    QCOMPARE(newTextEdit()->text(), QString::fromLatin1("\xB1\xB2"));
    TypeText(newTextEdit(), QStringLiteral("!"));
    select(Cutter);
    QCOMPARE(item(Menu).newText(), Bytes("\xB1\xB2!"));
    QVERIFY(form_->session().isModified());
}

void TestCharsetWindow::typedPastedAndComposedTextBecomesBytes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("typed") << "typed";
    QTest::newRow("pasted") << "pasted";
    QTest::newRow("composed by an input method") << "composed";
}

void TestCharsetWindow::typedPastedAndComposedTextBecomesBytes()
{
    QFETCH(QString, how);
    open(kKatakana);
    chooseCharset(kJapanese);
    typeInto(Menu, QString());
    const QString menu = QStringLiteral("ﾒﾆｭｰ");
    if (how == QLatin1String("typed")) {
        TypeText(newTextEdit(), menu);
    } else if (how == QLatin1String("pasted")) {
        QApplication::clipboard()->setText(menu);
        QTest::keySequence(newTextEdit(), QKeySequence::Paste);
    } else {
        QInputMethodEvent composed;
        composed.setCommitString(menu);
        QApplication::sendEvent(newTextEdit(), &composed);
    }
    QCOMPARE(newTextEdit()->text(), menu);
    QCOMPARE(child<QLabel>("lblLength")->text(), QStringLiteral("Current length : 4"));
    select(Cutter);
    QCOMPARE(item(Menu).newText(), Bytes("\xD2\xC6\xAD\xB0"));
}

void TestCharsetWindow::aCharacterTheDisplayLacksIsRefusedByName_data()
{
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");
    QTest::newRow("Japanese: é") << kJapanese << "aéb" << "ab"
                                 << " é is not a character of the display (Japanese LCD (HD44780 A00))";
    QTest::newRow("Japanese: a byte the ROM leaves blank, typed by its look-alike")
        << kJapanese << "x\u00A0" << "x" << " U+00A0 is not a character of the display (Japanese LCD (HD44780 A00))";
    QTest::newRow("Western: ｸ") << "western" << "ｸ1" << "1"
                                << " ｸ is not a character of the display (Western (ISO 8859-1))";
}

void TestCharsetWindow::aCharacterTheDisplayLacksIsRefusedByName()
{
    QFETCH(QString, charset);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, message);
    open(kKatakana);
    chooseCharset(charset);
    typeInto(Menu, QString());
    TypeText(newTextEdit(), typed);
    QCOMPARE(newTextEdit()->text(), kept);
    QCOMPARE(panel(1), message);
    // Pasted, the rest of the text is taken and the same character named.
    newTextEdit()->clear();
    child<StatusPanel>("StatusPanel1")->setPanelText(QString());
    auto *mime = new QMimeData;
    mime->setText(typed);
    QApplication::clipboard()->setMimeData(mime);
    QTest::keySequence(newTextEdit(), QKeySequence::Paste);
    QCOMPARE(newTextEdit()->text(), kept);
    QCOMPARE(panel(1), message);
}

void TestCharsetWindow::copyGivesTheDisplaysCharacters()
{
    open(kKatakana);
    chooseCharset(kJapanese);
    select(Micro);
    auto *custom = child<QPlainTextEdit>("edtCustom");
    custom->setFocus();
    custom->selectAll();
    QApplication::clipboard()->clear();
    action("EditCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("μm"));
}

void TestCharsetWindow::keyboardShowsTheTable()
{
    open(kKatakana);
    chooseCharset(kJapanese);
    typeInto(Menu, QString());
    action("ViewKanji")->trigger();
    auto *keyboard = form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg"));
    QVERIFY(keyboard);
    keyboard->findChild<QCheckBox *>(QStringLiteral("cbKanji"))->click();
    QVERIFY(keyboard->state().kanji);
    // Row 0 is the 1 key (49 + 128 = 0xB1), row 23 the A key (0xE1), row 29 the G key (0xE7,
    // a blank cell of this display's ROM).
    QCOMPARE(keyboard->keyButton(0)->text(), QStringLiteral("ｱ"));
    QCOMPARE(keyboard->keyButton(23)->text(), QStringLiteral("ä"));
    QVERIFY(keyboard->keyButton(0)->isEnabled());
    QVERIFY(!keyboard->keyButton(29)->isEnabled());
    QCOMPARE(keyboard->keyButton(29)->text(), QString());
    keyboard->pressShift();
    QCOMPARE(keyboard->keyButton(23)->text(), QStringLiteral("ﾁ"));  // A with Shift: 0xC1
    keyboard->pressKey(23);
    keyboard->pressKey(0);
    keyboard->pressKey(29);  // refused, as its key is disabled
    QCOMPARE(newTextEdit()->text(), QStringLiteral("ﾁｱ"));
    select(Cutter);
    QCOMPARE(item(Menu).newText(), Bytes("\xC1\xB1"));

    // Back in Western every key has its Latin-1 character again.
    chooseCharset(QStringLiteral("western"));
    QCOMPARE(keyboard->keyButton(0)->text(), QString::fromLatin1("\xB1"));
    QVERIFY(keyboard->keyButton(29)->isEnabled());
}

void TestCharsetWindow::findMapsTheTextToBytes_data()
{
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("found");  // -1: nothing
    QTest::newRow("katakana") << kJapanese << "ｶｯﾀ" << int(Cutter);
    QTest::newRow("a symbol of the display") << kJapanese << "μ" << int(Micro);
    // Ignoring case folds the display's own letters: ﾄ (0xC4) is not the upper case of μ (0xE4).
    QTest::newRow("no case of a symbol") << kJapanese << "ﾄ" << -1;
    QTest::newRow("a character the display lacks") << kJapanese << "é" << -1;
    QTest::newRow("Western folds Latin-1 as before") << "western" << QString::fromLatin1("\xC4M") << int(Micro);
    QTest::newRow("Western lacks katakana") << "western" << "ｶ" << -1;
}

void TestCharsetWindow::findMapsTheTextToBytes()
{
    QFETCH(QString, charset);
    QFETCH(QString, text);
    QFETCH(int, found);
    open(kKatakana);
    chooseCharset(charset);
    select(Root);
    action("EditFind")->trigger();
    auto *dialog = form_->findChild<FindDialog *>(QStringLiteral("FindDialog1"));
    QVERIFY(dialog);
    dialog->findChild<QLineEdit *>(QStringLiteral("edtFindText"))->setText(text);
    dialog->findChild<QCheckBox *>(QStringLiteral("cbMatchCase"))->setChecked(false);
    dialog->findChild<QPushButton *>(QStringLiteral("btnFindNext"))->click();
    if (found < 0) {
        QCOMPARE(log_.messages, QStringList{QStringLiteral("Information: No item contains \"%1\".").arg(text)});
        QCOMPARE(selected(), int(Root));
    } else {
        QCOMPARE(log_.messages, QStringList{});
        QCOMPARE(selected(), found);
    }
}

void TestCharsetWindow::filterMapsTheTextToBytes()
{
    open(kKatakana);
    chooseCharset(kJapanese);
    auto *filter = child<QLineEdit>("edtFilter");
    const auto shownItems = [this] {
        QList<int> nodes;
        for (const int node : {Cutter, Menu, Micro}) {
            const QModelIndex at = model()->indexOfNode(node);
            if (!tree()->isRowHidden(at.row(), at.parent()))
                nodes << node;
        }
        return nodes;
    };
    filter->setText(QStringLiteral("ｯﾀ"));
    QCOMPARE(shownItems(), QList<int>{Cutter});
    filter->setText(QStringLiteral("ﾄ"));
    QCOMPARE(shownItems(), QList<int>{});
    // The same filter text means other bytes in another table.
    filter->setText(QString::fromLatin1("\xE4"));
    QCOMPARE(shownItems(), QList<int>{});
    chooseCharset(QStringLiteral("western"));
    QCOMPARE(shownItems(), QList<int>{Micro});
}

void TestCharsetWindow::storedTableAtStart_data()
{
    QTest::addColumn<QByteArray>("table");  // empty: the built-in Japanese table
    QTest::addColumn<QString>("inUse");
    QTest::addColumn<QString>("message");   // why the table was not read; %1: the table file
    QTest::newRow("the Japanese table") << QByteArray() << kJapanese << QString();
    QTest::newRow("a table file") << QByteArray("# mine\n0xB6 U+30AB\n") << "file" << QString();
    QTest::newRow("a bad table file")
        << QByteArray("0xB6 U+30AB\n0x41 U+30AC\n") << "western"
        << "%1:2: byte 0x41 is below 0x80: bytes 0x00 to 0x7F are the same on every display";
    QTest::newRow("a table file that is gone") << QByteArray("gone") << "western" << "";
}

void TestCharsetWindow::storedTableAtStart()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, inUse);
    QFETCH(QString, message);
    QString setting = kJapanese;
    if (!table.isEmpty()) {
        setting = tableFile(table);
        if (table == "gone")
            QFile::remove(setting);
    }
    form_.reset();
    openSettings()->setValue(QStringLiteral("Main/Display characters"), setting);
    form_ = makeForm();
    open(kKatakana);
    const DisplayCharset &charset = form_->session().charset();
    if (inUse == QLatin1String("file")) {
        QCOMPARE(charset.setting(), setting);
        QCOMPARE(shown(Cutter), QStringLiteral("\u30AB") + QString::fromLatin1("\xAF\xC0\xB0"));
        QCOMPARE(charsetPanel(), QStringLiteral("table.txt"));
    } else {
        QCOMPARE(charset.setting(), inUse);
    }
    if (inUse == QLatin1String("western")) {
        // Never quietly: the status bar says why, and the stored choice stays for next time.
        QCOMPARE(form_->session().charsetError().isEmpty(), false);
        form_.reset();
        QCOMPARE(openSettings()->value(QStringLiteral("Main/Display characters")).toString(), setting);
        form_ = makeForm();
        // The panel of the characters says so for as long as it lasts, its tooltip why.
        QCOMPARE(charsetPanel(), QStringLiteral("Western (table not read)"));
        if (!message.isEmpty())
            QCOMPARE(form_->session().charsetError(), message.arg(setting));
        else
            QVERIFY2(form_->session().charsetError().contains(setting),
                     qPrintable(form_->session().charsetError()));
        QVERIFY(child<StatusPanel>("StatusPanelCharset")->toolTip().endsWith(form_->session().charsetError()));
    }
}

void TestCharsetWindow::optionsTakeOnlyAGoodTableFile()
{
    ProgramOptions options;
    OptionsDialog dialog(options, false);
    auto *box = dialog.findChild<QComboBox *>(QStringLiteral("cbDisplayCharacters"));
    auto *error = dialog.findChild<QLabel *>(QStringLiteral("lblDisplayCharactersError"));
    QVERIFY(box && error);
    QCOMPARE(box->currentText(), QStringLiteral("Western (ISO 8859-1)"));
    QCOMPARE(dialog.options(options).displayCharacters, QStringLiteral("western"));

    box->setCurrentIndex(1);
    Q_EMIT box->activated(1);
    QCOMPARE(dialog.options(options).displayCharacters, kJapanese);

    // A bad file: its line and reason in the dialog, and the table in use stays.
    const QString bad = tableFile("0xB6 U+30AB\n0xB7 U+30AB\n");
    QString chosen = bad;
    dialog.setTableFileChooser([&chosen] { return chosen; });
    const int fileEntry = box->count() - 1;
    box->setCurrentIndex(fileEntry);
    Q_EMIT box->activated(fileEntry);
    QVERIFY(!error->isHidden());
    QVERIFY2(error->text().startsWith(bad + QStringLiteral(":2: ")), qPrintable(error->text()));
    QCOMPARE(box->currentText(), QStringLiteral("Japanese LCD (HD44780 A00)"));
    QCOMPARE(dialog.options(options).displayCharacters, kJapanese);

    // Cancelled: nothing changes.
    chosen.clear();
    box->setCurrentIndex(box->count() - 1);
    Q_EMIT box->activated(box->count() - 1);
    QCOMPARE(dialog.options(options).displayCharacters, kJapanese);

    // A good one is taken and named by its file.
    chosen = tableFile("0xB6 U+30AB\n");
    box->setCurrentIndex(box->count() - 1);
    Q_EMIT box->activated(box->count() - 1);
    QVERIFY(error->isHidden());
    QCOMPARE(box->currentText(), QStringLiteral("table.txt"));
    QCOMPARE(dialog.options(options).displayCharacters, chosen);

    // The dialog opened again shows the stored file.
    options.displayCharacters = chosen;
    OptionsDialog again(options, false);
    QCOMPARE(again.findChild<QComboBox *>(QStringLiteral("cbDisplayCharacters"))->currentText(), QStringLiteral("table.txt"));
    QCOMPARE(again.options(options).displayCharacters, chosen);
}

// Export writes the table's characters and names the table; import reads them back to bytes,
// and under another table refuses a character it lacks by name.
void TestCharsetWindow::exchangeSpeaksTheTable()
{
    open(kKatakana);
    chooseCharset(kJapanese);
    log_.paths = {path(QStringLiteral("menu.po"))};
    action("FileExportPo")->trigger();
    QCOMPARE(log_.errors, QStringList{});
    const QByteArray po = ReadFile(path(QStringLiteral("menu.po")));
    QVERIFY2(po.contains("msgid \"ｶｯﾀｰ\"") && po.contains("X-Display-Characters: Japanese LCD (HD44780 A00)"), po);
    WriteFile(path(QStringLiteral("edited.po")),
              QByteArray(po).replace("msgid \"Menu\"\nmsgstr \"\"", "msgid \"Menu\"\nmsgstr \"ﾒﾆｭｰ\""));
    log_.paths = {path(QStringLiteral("edited.po"))};
    action("FileImport")->trigger();
    QCOMPARE(log_.messages, QStringList{"Information: 1 text imported. 2 texts unchanged."});
    QCOMPARE(item(Menu).newText(), Bytes("\xD2\xC6\xAD\xB0"));

    // Under Western the same file is refused, the character named, with a word on the table.
    action("EditUndoAll")->trigger();
    chooseCharset(QStringLiteral("western"));
    log_ = {};
    log_.paths = {path(QStringLiteral("edited.po"))};
    action("FileImport")->trigger();
    QCOMPARE(log_.messageDetails.size(), 1);
    QVERIFY2(log_.messageDetails.constFirst().contains(QStringLiteral("ﾒ is not a character of the display (Western (ISO 8859-1))")),
             qPrintable(log_.messageDetails.constFirst()));
    QVERIFY2(log_.messageDetails.constFirst().contains(QStringLiteral("Japanese LCD (HD44780 A00)")),
             qPrintable(log_.messageDetails.constFirst()));
    QVERIFY(item(Menu).newText().empty());
}

// The same table file taken again in Options is read again: the user may have edited it; one
// that no longer reads leaves Western in use, and says so.
void TestCharsetWindow::aTableFileIsReadAgainOnOk()
{
    open(kKatakana);
    const QString file = tableFile("0xB6 U+30AB\n");
    chooseCharset(file);
    QCOMPARE(shown(Cutter).left(1), QStringLiteral("\u30AB"));
    tableFile("0xB6 U+30AC\n");
    chooseCharset(file);
    QCOMPARE(shown(Cutter).left(1), QStringLiteral("\u30AC"));
    tableFile("0xB6 U+30AC\n0xB7 U+30AC\n");
    log_.options = form_->session().options();
    action("ConfigOptions")->trigger();
    QCOMPARE(form_->session().charset().setting(), QStringLiteral("western"));
    QVERIFY(form_->session().charsetError().startsWith(file + QStringLiteral(":2: ")));
    QCOMPARE(charsetPanel(), QStringLiteral("Western (table not read)"));
    QVERIFY(!form_->session().isModified());
}

QTEST_MAIN(TestCharsetWindow)
#include "tst_charset_window.moc"
