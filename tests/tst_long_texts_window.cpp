// Texts longer than their items in the window: the New box refuses more and says so, shows the
// count in the error colour and lets such a text be shortened; the tree marks the item; a file
// holding such texts names them on opening and keeps them whole; Translate From says what it
// left alone and what it did not take; Write To Cutter and Write To Disk refuse with the items
// named and a Go To.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>

#include "components/readable_colour.h"
#include "editing/item_delegate.h"
#include "editing/kanji_keyboard.h"
#include "test_support.h"
#include "window_fixture.h"

namespace {

const QString kEditing = QStringLiteral(TESSARO_TEST_DATA "/editing.cmf");

// Nodes of editing.cmf: 0 root, 1 Tool, 2 Pressure (at most 16), 3 Offset (at most 8), 4 Empty,
// 5 Media, 6 Width (at most 12), 7 Fixed (at most 0).
enum Node { Root, Tool, Pressure, Offset, Empty, Media, Width, Fixed };

// The routes by which input reaches the New box; offer plays each one.
enum class Way { Typing, Paste, InputMethod, KanjiKey };

} // namespace

// Way must be a registered metatype before QTest::addColumn<Way> can use it.
Q_DECLARE_METATYPE(Way)

class TestLongTextsWindow : public QObject, private WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before each test function and each data row, so every row starts with a
    // new window that cleanup closes.
    void init();
    void cleanup();

    void inputPastTheRoomIsRefusedWithAWord_data();
    void inputPastTheRoomIsRefusedWithAWord();
    void aRefusalIsSaidOncePerAttempt();
    void aTooLongTextCanBeShortenedNotLengthened_data();
    void aTooLongTextCanBeShortenedNotLengthened();
    void theCountReadsInTheErrorColour_data();
    void theCountReadsInTheErrorColour();
    void theTreeMarksATooLongItem();
    void openingAFileWithTooLongTextsNamesThem_data();
    void openingAFileWithTooLongTextsNamesThem();
    void writingIsRefusedWhileATextIsTooLong_data();
    void writingIsRefusedWhileATextIsTooLong();
    void translateFromSaysWhatItLeftAndDidNotTake_data();
    void translateFromSaysWhatItLeftAndDidNotTake();

private:
    // The New box of `node` of the open document holding `text` (the program's text, whatever
    // its length), with the keyboard in it and the caret at the end.
    void holdText(int node, const QByteArray &text);
    // `input` offered to the New box the `way` a person would.
    void offer(Way way, const QString &input);
    QString statusMessage() const { return panel(1); }
    // Emptying the label directly means a later check sees only messages produced after this
    // point.
    void clearStatus() { child<QLabel>("StatusPanel1")->setText(QString()); }
    QColor countColour() const
    {
        const QLabel *count = child<QLabel>("lblLength");
        return count->palette().color(count->foregroundRole());
    }
};

void TestLongTextsWindow::init()
{
    startWindow();
}

void TestLongTextsWindow::cleanup()
{
    closeWindow();
}

// The text is set through the model, so it bypasses the New box's length check and can exceed the
// item's maximum. Selecting Root and then node makes the selection change, so the box shows the
// text just set. The status is cleared last so that nothing said during selection counts.
void TestLongTextsWindow::holdText(int node, const QByteArray &text)
{
    form_->session().model().updateItem(node, [&](MenuItem &each) { each.setNewText(text.toStdString()); });
    select(Root);
    select(node);
    newTextEdit()->setFocus();
    newTextEdit()->moveCursor(QTextCursor::End);
    clearStatus();
}

// Paste goes through the system clipboard. InputMethod sends the commit string that ends a
// composition. KanjiKey first opens the ViewKanji keyboard if it is not yet checked, then clicks
// the button named "btn" plus each upper-cased character.
void TestLongTextsWindow::offer(Way way, const QString &input)
{
    switch (way) {
    case Way::Typing:
        TypeText(newTextEdit(), input);
        break;
    case Way::Paste:
        QApplication::clipboard()->setText(input);
        newTextEdit()->paste();
        break;
    case Way::InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(input);
        QApplication::sendEvent(newTextEdit(), &event);
        break;
    }
    case Way::KanjiKey: {
        if (!action("ViewKanji")->isChecked())
            action("ViewKanji")->trigger();
        auto *keyboard = form_->findChild<KanjiKeyboard *>(QStringLiteral("KanjiDlg"));
        QVERIFY(keyboard && keyboard->isVisible());
        for (const QChar c : input) {
            const QString name = QStringLiteral("btn") + c.toUpper();
            keyboard->findChild<QPushButton *>(name)->click();
        }
        break;
    }
    }
}

// Offset takes at most 8 bytes. Input that only partly fits is cut to the room left: 6 bytes plus
// "xyz" keeps only "xy". Any cut or refusal is reported in the status panel.
void TestLongTextsWindow::inputPastTheRoomIsRefusedWithAWord_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("said");

    // Offset takes at most 8 bytes.
    QTest::newRow("typed into room") << Way::Typing << QByteArray("Off") << "set" << "Offset" << false;
    QTest::newRow("typed at the limit") << Way::Typing << QByteArray("Offset12") << "x" << "Offset12" << true;
    QTest::newRow("typed past the limit") << Way::Typing << QByteArray("Offset") << "xyz" << "Offsetxy" << true;
    QTest::newRow("pasted into room") << Way::Paste << QByteArray("Off") << "set" << "Offset" << false;
    QTest::newRow("pasted past the limit") << Way::Paste << QByteArray("Offset") << "abcd" << "Offsetab" << true;
    QTest::newRow("pasted at the limit") << Way::Paste << QByteArray("Offset12") << "a" << "Offset12" << true;
    QTest::newRow("composed past the limit")
        << Way::InputMethod << QByteArray("Offset") << "abc" << "Offsetab" << true;
    QTest::newRow("kanji keys into room") << Way::KanjiKey << QByteArray("Off") << "x" << "Offx" << false;
    QTest::newRow("kanji keys past the limit")
        << Way::KanjiKey << QByteArray("Offset") << "xxx" << "Offsetxx" << true;
}

void TestLongTextsWindow::inputPastTheRoomIsRefusedWithAWord()
{
    QFETCH(Way, way);
    QFETCH(QByteArray, before);
    QFETCH(QString, input);
    QFETCH(QString, after);
    QFETCH(bool, said);

    open(kEditing);
    holdText(Offset, before);
    offer(way, input);
    QCOMPARE(newTextEdit()->toPlainText(), after);
    // The message starts with a space, as status panel texts do here.
    QCOMPARE(statusMessage(), said ? QStringLiteral(" No room: this item takes at most 8 bytes") : QString());
}

// The first refusal is reported. Auto-repeated key presses and further typing against the same
// full text are refused silently. After Backspace changes the text, "a" fits, "b" is refused and
// reported again. A refusal in Width, where "Breite123456" fills all 12 bytes, counts as a new
// attempt.
void TestLongTextsWindow::aRefusalIsSaidOncePerAttempt()
{
    open(kEditing);
    holdText(Offset, "Offset12");
    TypeText(newTextEdit(), QStringLiteral("x"));
    QCOMPARE(statusMessage(), QStringLiteral(" No room: this item takes at most 8 bytes"));

    // A held key, or the same refusal again and again, does not say it again.
    clearStatus();
    for (int i = 0; i < 5; ++i) {
        // The last constructor argument marks the event as an auto-repeat, as when a key is held
        // down.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), true);
        QApplication::sendEvent(newTextEdit(), &repeat);
    }
    TypeText(newTextEdit(), QStringLiteral("yz"));
    QCOMPARE(statusMessage(), QString());
    QCOMPARE(newTextEdit()->toPlainText(), QStringLiteral("Offset12"));

    // Once the text has changed, the next refusal is a new attempt.
    QTest::keyClick(newTextEdit(), Qt::Key_Backspace);
    TypeText(newTextEdit(), QStringLiteral("ab"));
    QCOMPARE(newTextEdit()->toPlainText(), QStringLiteral("Offset1a"));
    QCOMPARE(statusMessage(), QStringLiteral(" No room: this item takes at most 8 bytes"));

    // So is one in another item.
    clearStatus();
    holdText(Width, "Breite123456");
    TypeText(newTextEdit(), QStringLiteral("x"));
    QCOMPARE(statusMessage(), QStringLiteral(" No room: this item takes at most 12 bytes"));
}

// "Offset1234" is 10 bytes against 8. Over one byte, "x" replaces the "1" and keeps 10 bytes, but
// "y" would lengthen the text, so it is refused. Over "12", "x" shortens the text to 9 and "y"
// would make 10, so it is refused. Over "1234", "x" gives 7 bytes, which fits, so nothing is
// reported.
void TestLongTextsWindow::aTooLongTextCanBeShortenedNotLengthened_data()
{
    QTest::addColumn<int>("selectFrom");  // -1: no selection, the caret at the end
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("input");   // "\b" deletes
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("said");

    // "Offset1234" is 10 bytes where Offset takes 8.
    QTest::newRow("deleted") << -1 << 0 << "\b" << "Offset123" << false;
    QTest::newRow("typed more") << -1 << 0 << "x" << "Offset1234" << true;
    // A key takes the place of the selection when that does not lengthen the text.
    QTest::newRow("typed over one") << 6 << 1 << "xy" << "Offsetx234" << true;
    QTest::newRow("typed over two") << 6 << 2 << "xy" << "Offsetx34" << true;
    QTest::newRow("typed over four") << 6 << 4 << "x" << "Offsetx" << false;
}

void TestLongTextsWindow::aTooLongTextCanBeShortenedNotLengthened()
{
    QFETCH(int, selectFrom);
    QFETCH(int, selected);
    QFETCH(QString, input);
    QFETCH(QString, after);
    QFETCH(bool, said);

    open(kEditing);
    holdText(Offset, "Offset1234");
    // The over-long text is shown whole, not cut to 8 bytes.
    QCOMPARE(newTextEdit()->toPlainText(), QStringLiteral("Offset1234"));  // shown whole
    if (selectFrom >= 0) {
        QTextCursor cursor = newTextEdit()->textCursor();
        cursor.setPosition(selectFrom);
        cursor.setPosition(selectFrom + selected, QTextCursor::KeepAnchor);
        newTextEdit()->setTextCursor(cursor);
    }
    if (input == QStringLiteral("\b"))
        QTest::keyClick(newTextEdit(), Qt::Key_Backspace);
    else
        TypeText(newTextEdit(), input);
    QCOMPARE(newTextEdit()->toPlainText(), after);
    QCOMPARE(!statusMessage().isEmpty(), said);
    // What was typed is what the item gets.
    QTest::keyClick(newTextEdit(), Qt::Key_Return);
    QCOMPARE(QString::fromStdString(std::string(item(Offset).newText())), after);
}

void TestLongTextsWindow::theCountReadsInTheErrorColour_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("tooLong");

    for (const bool dark : {false, true}) {
        const char *palette = dark ? "dark" : "light";
        QTest::addRow("%s, within", palette) << dark << QByteArray("Offset") << false;
        // 8 bytes is exactly the limit, so this row is not too long.
        QTest::addRow("%s, at the limit", palette) << dark << QByteArray("Offset12") << false;
        QTest::addRow("%s, past it", palette) << dark << QByteArray("Offset123") << true;
    }
}

// For dark rows the window is restarted after the palette is set, so its widgets are built with
// it.
void TestLongTextsWindow::theCountReadsInTheErrorColour()
{
    QFETCH(bool, dark);
    QFETCH(QByteArray, text);
    QFETCH(bool, tooLong);

    const QPalette original = QApplication::palette();
    if (dark) {
        closeWindow();
        QApplication::setPalette(darkPalette(original));
        startWindow();
    }
    open(kEditing);
    holdText(Offset, text);
    const QLabel *count = child<QLabel>("lblLength");
    QCOMPARE(count->text(), QStringLiteral("Current length : %1").arg(text.size()));
    const QColor window = count->palette().color(QPalette::Window);
    const QColor normal = QApplication::palette().color(QPalette::WindowText);
    const QColor shown = countColour();
    // The palette is restored before any check, so a failing QCOMPARE that returns early still
    // leaves later rows with the original palette.
    QApplication::setPalette(original);
    if (!tooLong) {
        QCOMPARE(shown, normal);
        return;
    }
    QVERIFY(shown != normal);
    // The count must read as red, with red more than twice both green and blue, and must have a
    // contrast ratio of at least 4.5 against the window colour.
    QVERIFY2(shown.red() > 2 * std::max(shown.green(), shown.blue()), qPrintable(shown.name()));
    QVERIFY2(contrastRatio(shown, window) >= 4.5, qPrintable(shown.name() + QLatin1String(" on ") + window.name()));

    // Shortened to the limit, the count reads as any text again.
    QTest::keyClick(newTextEdit(), Qt::Key_Backspace);
    QCOMPARE(countColour(), count->parentWidget()->palette().color(QPalette::WindowText));
}

// "Versatz um 3" is 12 bytes against 8, and only the model update can put it in. Four Backspaces
// remove "um 3" and leave "Versatz " with its trailing space, which is exactly 8 bytes, so the
// mark and the tooltip go.
void TestLongTextsWindow::theTreeMarksATooLongItem()
{
    open(kEditing);
    // The cast relies on the tree's delegate being an ItemDelegate.
    const auto &delegate = *static_cast<ItemDelegate *>(tree()->itemDelegate());
    const QModelIndex offset = model()->indexOfNode(Offset);
    QVERIFY(!delegate.isMarkedTooLong(offset));
    QVERIFY(offset.data(Qt::ToolTipRole).toString().isEmpty());

    // Typed texts are refused past the limit: another way in is needed for a text too long.
    form_->session().model().updateItem(Offset, [](MenuItem &each) { each.setNewText("Versatz um 3"); });
    QVERIFY(delegate.isMarkedTooLong(offset));
    QCOMPARE(offset.data(Qt::ToolTipRole).toString(), QStringLiteral("Too long: 12 bytes, at most 8"));
    // Every other node stays unmarked, including Fixed with its maximum of 0.
    for (const int other : {Root, Tool, Pressure, Media, Width, Fixed})
        QVERIFY2(!delegate.isMarkedTooLong(model()->indexOfNode(other)), qPrintable(QString::number(other)));

    // Shortened in the New box and taken by Enter, the mark goes.
    select(Offset);
    newTextEdit()->setFocus();
    newTextEdit()->moveCursor(QTextCursor::End);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(newTextEdit(), Qt::Key_Backspace);
    QTest::keyClick(newTextEdit(), Qt::Key_Return);
    QCOMPARE(std::string(item(Offset).newText()), std::string("Versatz "));
    QVERIFY(!delegate.isMarkedTooLong(offset));
    QVERIFY(offset.data(Qt::ToolTipRole).toString().isEmpty());
}

// "Anpressdruck" is 12 bytes and fits Pressure's 16. "Anpressdruck Messer" is 19 and
// "Schnittbreite 1" is 15 against Width's 12. The message is the warning text, a newline and the
// same lines as the details.
void TestLongTextsWindow::openingAFileWithTooLongTextsNamesThem_data()
{
    QTest::addColumn<QByteArrayList>("replaced");  // pairs: a custom text of editing.cmf, its stand-in
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details");

    QTest::newRow("fits") << QByteArrayList{"\"Druck\"", "\"Anpressdruck\""} << QString() << QString();
    QTest::newRow("one too long")
        << QByteArrayList{"\"Druck\"", "\"Anpressdruck Messer\""}
        << "Warning: 1 texts are longer than their items take. They are kept whole; shorten them before "
           "writing to the cutter or to disk:\nGroup \"Tool\", item \"Pressure\": 19 bytes, at most 16"
        << "Group \"Tool\", item \"Pressure\": 19 bytes, at most 16";
    QTest::newRow("two too long")
        << QByteArrayList{"\"Druck\"", "\"Anpressdruck Messer\"", "\"Breite\"", "\"Schnittbreite 1\""}
        << "Warning: 2 texts are longer than their items take. They are kept whole; shorten them before "
           "writing to the cutter or to disk:\nGroup \"Tool\", item \"Pressure\": 19 bytes, at most 16\n"
           "Group \"Media\", item \"Width\": 15 bytes, at most 12"
        << "Group \"Tool\", item \"Pressure\": 19 bytes, at most 16\n"
           "Group \"Media\", item \"Width\": 15 bytes, at most 12";
}

void TestLongTextsWindow::openingAFileWithTooLongTextsNamesThem()
{
    QFETCH(QByteArrayList, replaced);
    QFETCH(QString, message);
    QFETCH(QString, details);

    QByteArray file = ReadFile(kEditing);
    // QByteArray::replace changes every occurrence, applying the pairs in order.
    for (qsizetype i = 0; i + 1 < replaced.size(); i += 2)
        file.replace(replaced[i], replaced[i + 1]);
    WriteFile(path("long.cmf"), file);
    open(path("long.cmf"));
    QCOMPARE(log_.messages, message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(log_.messageDetails, details.isEmpty() ? QStringList{} : QStringList{details});
    // Reporting the too-long texts does not change them, so the freshly opened document is not
    // marked modified.
    QVERIFY(!form_->session().isModified());
    // The whole text is kept, in the document and in the New box.
    const QByteArray pressure = replaced[1].mid(1, replaced[1].size() - 2);
    QCOMPARE(QByteArray::fromStdString(std::string(item(Pressure).customText())), pressure);
    select(Pressure);
    QCOMPARE(newTextEdit()->toPlainText().toLatin1(), pressure);
    // Showing the over-long text in the New box does not modify the document either.
    QVERIFY(!form_->session().isModified());
}

void TestLongTextsWindow::writingIsRefusedWhileATextIsTooLong_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("choice");  // 0 Go To, -1 Cancel

    QTest::newRow("cutter, go to") << QByteArray("ToolsWriteCutter") << "Nothing is written to the cutter." << 0;
    QTest::newRow("cutter, cancel") << QByteArray("ToolsWriteCutter") << "Nothing is written to the cutter." << -1;
    QTest::newRow("disk, go to") << QByteArray("ToolsWriteDisk") << "The cut file is not written." << 0;
    QTest::newRow("disk, cancel") << QByteArray("ToolsWriteDisk") << "The cut file is not written." << -1;
}

void TestLongTextsWindow::writingIsRefusedWhileATextIsTooLong()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, refusal);
    QFETCH(int, choice);

    open(kEditing);
    // "Zwoelf Zeichen" is 14 bytes, which is over both Width's 12 and Offset's 8.
    for (const int node : {Width, Offset})
        form_->session().model().updateItem(node, [](MenuItem &each) { each.setNewText("Zwoelf Zeichen"); });
    select(Pressure);
    // The answer queued for the message box: index 0 is the Go To button, -1 is Cancel.
    log_.choices = {choice};
    action(command.constData())->trigger();
    // Items are listed in tree order, so Offset in Tool comes before Width in Media even though
    // Width was set first. The trailing "[&Go To]" is the button the log records.
    QCOMPARE(log_.messages,
             QStringList{QStringLiteral("Error: %1 2 texts are longer than their items take; shorten them first:\n"
                                        "Group \"Tool\", item \"Offset\": 14 bytes, at most 8\n"
                                        "Group \"Media\", item \"Width\": 14 bytes, at most 12 [&Go To]")
                             .arg(refusal)});
    // Go To selects the first item listed, Offset, while Cancel leaves Pressure selected.
    QCOMPARE(selected(), choice == 0 ? int(Offset) : int(Pressure));
    // Refused before anything began: no file asked for, the cutter not busy, nothing said done.
    QVERIFY(log_.fileDialogs.isEmpty());
    QCOMPARE(panel(0), QStringLiteral(" Ready"));
    QVERIFY(log_.errors.isEmpty());

    // Shortened, the write goes on to ask where.
    form_->session().model().updateItem(Offset, [](MenuItem &each) { each.setNewText("Versatz"); });
    form_->session().model().updateItem(Width, [](MenuItem &each) { each.setNewText("Breite"); });
    form_->editing().showChangedTexts();  // as every change outside the New box does
    // For the disk command the path for the file dialog is queued in advance. The message count
    // staying at 1 shows that the second write raised no new message, and the file appears on
    // disk.
    if (command == "ToolsWriteDisk") {
        log_.paths = {path("cut.dmp")};
        action(command.constData())->trigger();
        QCOMPARE(log_.messages.size(), 1);
        QVERIFY(QFileInfo::exists(path("cut.dmp")));
    }
}

void TestLongTextsWindow::translateFromSaysWhatItLeftAndDidNotTake_data()
{
    QTest::addColumn<QByteArrayList>("source");  // pairs replaced in editing.cmf to make the source
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QByteArray>("width");  // the Width item's text after

    // Where the source's items take 24 bytes, the document's take 16 (Pressure) and 12 (Width).
    QTest::newRow("all taken")
        << QByteArrayList{"\"Breite\"", "\"Largeur\""}
        << "Information: Translation finished.\n\n1 strings found and translated." << QString()
        << QByteArray("Largeur");
    // "Largeur de coupe" is 16 bytes, over Width's 12, so Width keeps "Breite".
    QTest::newRow("too long")
        << QByteArrayList{"12 \"Width\"", "24 \"Width\"", "12 \"Breite\"", "24 \"Largeur de coupe\""}
        << "Information: Translation finished.\n\n1 texts not taken: too long."
        << "Not taken, too long: Group \"Media\", item \"Width\": 16 bytes, at most 12" << QByteArray("Breite");
    // Setting the source's text to the English "Width" marks it as not translated there, so the
    // document's text is left alone.
    QTest::newRow("left alone")
        << QByteArrayList{"\"Breite\"", "\"Width\""}
        << "Information: Translation finished.\n\n1 texts left alone: not translated in the source."
        << "Left alone, not translated in the source: Group \"Media\", item \"Width\"" << QByteArray("Breite");
    // Pressure's source text of 19 bytes is too long, Width is left alone, and Offset's source
    // text becomes "Versatz", the one text taken. The summary orders the counts as taken, left
    // alone, too long, but the details list too long first.
    QTest::newRow("taken, left alone and too long")
        << QByteArrayList{"\"Breite\"", "\"Width\"", "16 \"Pressure\"", "24 \"Pressure\"", "16 \"Druck\"",
                          "24 \"Anpressdruck Messer\"", "8 \"Offset\"\r\n\r\n  0 \"Leer\"",
                          "8 \"Versatz\"\r\n\r\n  0 \"Leer\""}
        << "Information: Translation finished.\n\n1 texts taken over.\n1 texts left alone: not translated "
           "in the source.\n1 texts not taken: too long."
        << "Not taken, too long: Group \"Tool\", item \"Pressure\": 19 bytes, at most 16\n"
           "Left alone, not translated in the source: Group \"Media\", item \"Width\""
        << QByteArray("Breite");
}

void TestLongTextsWindow::translateFromSaysWhatItLeftAndDidNotTake()
{
    QFETCH(QByteArrayList, source);
    QFETCH(QString, message);
    QFETCH(QString, details);
    QFETCH(QByteArray, width);

    // The pairs are applied in order, and each replace changes every occurrence in the text.
    const auto edited = [](QByteArray text, const QByteArrayList &pairs) {
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
            text.replace(pairs[i], pairs[i + 1]);
        return text;
    };
    WriteFile(path("source.cmf"), edited(ReadFile(kEditing), source));
    open(kEditing);
    log_.paths = {path("source.cmf")};
    // Translate From reads the queued source.cmf into the already open editing.cmf.
    action("ToolsTranslate")->trigger();
    QCOMPARE(log_.messages, QStringList{message});
    QCOMPARE(log_.messageDetails, details.isEmpty() ? QStringList{} : QStringList{details});
    QCOMPARE(QByteArray::fromStdString(std::string(item(Width).textToSend())), width);
    // A text that was not taken leaves no too-long item behind.
    for (const int node : {Pressure, Width})
        QVERIFY(!item(node).isTooLong());
}

QTEST_MAIN(TestLongTextsWindow)
#include "tst_long_texts_window.moc"
