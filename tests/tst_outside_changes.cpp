// The open file changed by another program while the window holds it: the window says so at
// once and never overwrites that version unasked.

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "open_file_watcher.h"
#include "prompter.h"
#include "test_support.h"
#include "window_fixture.h"

namespace {

// Nodes of editing.cmf: 2 is Pressure (custom text "Druck"), 3 Offset.
constexpr int kPressure = 2;
constexpr int kOffset = 3;

// As `sed -i` does it: a new file renamed over the old one.
void ReplaceFile(const QString &path, const QByteArray &contents)
{
    WriteFile(path + QStringLiteral(".sed"), contents);
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(path + QStringLiteral(".sed"), path));
}

} // namespace

class TestOutsideChanges final : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { startWindow(); }
    void cleanup() { closeWindow(); }

    void identityTellsVersionsApart();
    void changeIsAskedAboutAtOnce_data();
    void changeIsAskedAboutAtOnce();
    void ownSavesAreNoChange();
    void discardingAnswerIsNeverTheDefault_data();
    void discardingAnswerIsNeverTheDefault();
    void enterGivesTheDefaultAnswer_data();
    void enterGivesTheDefaultAnswer();
    void replacementRightAfterSaveIsAskedAbout_data();
    void replacementRightAfterSaveIsAskedAbout();
    void comparisonShowsNamesAsTheyAre();

private:
    // Opens a copy of editing.cmf and types a text that is not saved yet.
    void openAndEdit()
    {
        WriteFile(path("menu.cmf"), ReadFile(QStringLiteral(TESSARO_TEST_DATA "/editing.cmf")));
        open(path("menu.cmf"));
        typeInto(kPressure, QStringLiteral("Pression"));
        select(kOffset);
        QVERIFY(form_->session().isModified());
    }
    QByteArray outsideVersion() const
    {
        return ReadFile(QStringLiteral(TESSARO_TEST_DATA "/editing.cmf")).replace("\"Druck\"", "\"Andruck\"");
    }
};

void TestOutsideChanges::identityTellsVersionsApart()
{
    const QString file = path("a.cmf");
    QVERIFY(!identityOf(file).exists);
    WriteFile(file, "one");
    const FileIdentity first = identityOf(file);
    QVERIFY(first.exists);
    QCOMPARE(identityOf(file), first);
    // The same size and, to the second, the same time: the rename gives it away.
    ReplaceFile(file, "two");
    QVERIFY(identityOf(file) != first);
    const FileIdentity second = identityOf(file);
    QFile appended(file);
    QVERIFY(appended.open(QIODevice::Append));
    appended.write("!");
    appended.close();
    QVERIFY(identityOf(file) != second);
}

// Each answer to "… was changed by another program.": Reload takes the other version, Keep Mine
// saves this one and keeps the other as the backup, Compare shows the texts first and asks
// again, Cancel writes nothing and the next save asks again.
void TestOutsideChanges::changeIsAskedAboutAtOnce_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("onDisk");      // the custom text of Pressure in the file after
    QTest::addColumn<QString>("document");    // what the document would send for Pressure
    QTest::addColumn<bool>("modified");
    QTest::newRow("Reload") << QList<int>{0} << "Andruck" << "Andruck" << false;
    QTest::newRow("Keep Mine") << QList<int>{1} << "Pression" << "Pression" << false;
    QTest::newRow("Compare, then Keep Mine") << QList<int>{2, 1} << "Pression" << "Pression" << false;
    QTest::newRow("Cancel") << QList<int>{-1} << "Andruck" << "Pression" << true;
}

void TestOutsideChanges::changeIsAskedAboutAtOnce()
{
    QFETCH(QList<int>, choices);
    QFETCH(QString, onDisk);
    QFETCH(QString, document);
    QFETCH(bool, modified);
    openAndEdit();
    log_.choices = {choices.begin(), choices.end()};
    ReplaceFile(path("menu.cmf"), outsideVersion());
    QTRY_VERIFY_WITH_TIMEOUT(!log_.messages.isEmpty(), 5000);
    QVERIFY2(log_.messages.constFirst().startsWith(
                 QStringLiteral("Warning: menu.cmf was changed by another program.")),
             qPrintable(log_.messages.constFirst()));
    QVERIFY(log_.messages.constFirst().endsWith(
        QStringLiteral("[&Reload (discard your changes)|&Keep Mine|&Compare]")));
    QCOMPARE(log_.messages.size(), choices.size());
    QVERIFY(log_.errors.isEmpty());

    QVERIFY(ReadFile(path("menu.cmf")).contains(QStringLiteral("\"%1\"").arg(onDisk).toLatin1()));
    QCOMPARE(QString::fromLatin1(item(kPressure).textToSend()), document);
    QCOMPARE(form_->session().isModified(), modified);
    if (choices.constFirst() == 2)
        QVERIFY2(log_.comparisons.contains(QStringLiteral("Tool, item 1 (Pressure): \"Andruck\" on the disk, "
                                                          "\"Pression\" here")),
                 qPrintable(log_.comparisons.join(QLatin1Char('\n'))));
    if (choices.constLast() == 1) {
        // The other program's version is the backup, whatever the backup had before.
        QVERIFY(ReadFile(path("menu.bak")).contains("\"Andruck\""));
    }
    if (modified) {
        // Not forgotten: Save asks again before it writes over the other version.
        QTest::keyClick(tree(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(log_.messages.size(), 2);
        QCOMPARE(log_.messages.constLast(), log_.messages.constFirst());
        QVERIFY(ReadFile(path("menu.cmf")).contains("\"Andruck\""));
        QVERIFY(form_->session().isModified());
    }
}

// The window's own saves, under the same name or another, are not taken for a change by
// another program: the one question comes for the one change from outside.
void TestOutsideChanges::ownSavesAreNoChange()
{
    openAndEdit();
    QTest::keyClick(tree(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!form_->session().isModified());
    log_.paths = {path("other.cmf")};
    QTest::keyClick(tree(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(form_->session().fileName(), path("other.cmf"));
    QTest::qWait(400);  // longer than the watcher waits for the disk to settle
    // The file left behind is not watched any more; the one now open is.
    ReplaceFile(path("menu.cmf"), outsideVersion());
    ReplaceFile(path("other.cmf"), outsideVersion());
    QTRY_VERIFY_WITH_TIMEOUT(!log_.messages.isEmpty(), 5000);
    QTest::qWait(400);
    QCOMPARE(log_.messages.size(), 1);
    QVERIFY(log_.messages.constFirst().startsWith(QStringLiteral("Warning: other.cmf was changed")));
}

// Enter never throws work away: with edits not saved, Reload says what it discards and Compare
// is the default; with nothing unsaved, Reload loses nothing and is the default.
void TestOutsideChanges::discardingAnswerIsNeverTheDefault_data()
{
    QTest::addColumn<QString>("typed");  // typed into Pressure before the change, or nothing
    QTest::addColumn<bool>("commit");    // moved on to another item (committed) or still in the box
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("defaultAnswer");
    const QString discarding = QStringLiteral("[&Reload (discard your changes)|&Keep Mine|&Compare]");
    QTest::newRow("committed edit") << "Pression" << true << discarding << 2;
    QTest::newRow("edit still in the box") << "Pression" << false << discarding << 2;
    QTest::newRow("nothing unsaved") << QString() << true << "[&Reload|&Keep Mine|&Compare]" << 0;
}

void TestOutsideChanges::discardingAnswerIsNeverTheDefault()
{
    QFETCH(QString, typed);
    QFETCH(bool, commit);
    QFETCH(QString, answers);
    QFETCH(int, defaultAnswer);
    WriteFile(path("menu.cmf"), ReadFile(QStringLiteral(TESSARO_TEST_DATA "/editing.cmf")));
    open(path("menu.cmf"));
    if (!typed.isEmpty())
        typeInto(kPressure, typed);
    if (commit)
        select(kOffset);
    ReplaceFile(path("menu.cmf"), outsideVersion());
    QTRY_VERIFY_WITH_TIMEOUT(!log_.messages.isEmpty(), 5000);
    QVERIFY2(log_.messages.constFirst().endsWith(answers), qPrintable(log_.messages.constFirst()));
    QCOMPARE(log_.defaultChoices, QList<int>{defaultAnswer});
    // Cancelled: nothing typed is lost, committed or still in the box.
    if (!typed.isEmpty()) {
        form_->session().commitPendingEdit();
        QCOMPARE(QString::fromLatin1(item(kPressure).textToSend()), typed);
    }
}

// The real boxes: Enter gives the answer asked for as the default, whatever its place.
void TestOutsideChanges::enterGivesTheDefaultAnswer_data()
{
    QTest::addColumn<int>("defaultAnswer");
    QTest::addColumn<int>("expected");
    QTest::newRow("last of three") << 2 << 2;
    QTest::newRow("first of three") << 0 << 0;
    QTest::newRow("Cancel") << -1 << -1;
}

void TestOutsideChanges::enterGivesTheDefaultAnswer()
{
    QFETCH(int, defaultAnswer);
    QFETCH(int, expected);
    WidgetPrompter prompter;
    bool pressed = false;
    QTimer press;
    connect(&press, &QTimer::timeout, this, [&pressed] {
        if (QWidget *box = QApplication::activeModalWidget(); box && !pressed) {
            pressed = true;
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    press.start(20);
    const int answer = prompter.choose(nullptr, Prompter::Kind::Warning, QStringLiteral("menu.cmf was changed."),
                                       {QStringLiteral("&Reload"), QStringLiteral("&Keep Mine"),
                                        QStringLiteral("&Compare")},
                                       defaultAnswer);
    QVERIFY(pressed);
    QCOMPARE(answer, expected);

    // "Save changes?": Enter saves; it never answers No.
    pressed = false;
    QCOMPARE(prompter.message(nullptr, Prompter::Kind::Warning, QStringLiteral("Save changes ?"),
                              Prompter::Buttons::YesNoCancel),
             Prompter::Answer::Yes);
    QVERIFY(pressed);
}

void TestOutsideChanges::replacementRightAfterSaveIsAskedAbout_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("replaced right after the save") << true;
    QTest::newRow("left alone") << false;
}

// Another program puts its version at the name right after the save renamed the file there, and
// before the window took it as its own: that version is asked about, and the document stays
// modified, so that the edit is not taken for saved.
void TestOutsideChanges::replacementRightAfterSaveIsAskedAbout()
{
    QFETCH(bool, replaced);
    openAndEdit();
    form_->files().setAfterSaveHook([&](const QString &saved) {
        if (replaced)
            ReplaceFile(saved, outsideVersion());
    });
    log_.choices = {-1};  // Cancel
    QTest::keyClick(tree(), Qt::Key_S, Qt::ControlModifier);
    form_->files().setAfterSaveHook({});
    QCOMPARE(form_->session().isModified(), replaced);
    if (replaced) {
        QTRY_VERIFY_WITH_TIMEOUT(!log_.messages.isEmpty(), 5000);
        QVERIFY2(log_.messages.constFirst().startsWith(
                     QStringLiteral("Warning: menu.cmf was changed by another program.")),
                 qPrintable(log_.messages.constFirst()));
        QVERIFY(ReadFile(path("menu.cmf")).contains("\"Andruck\""));
    } else {
        QTest::qWait(400);  // longer than the watcher waits for the disk to settle
        QVERIFY(log_.messages.isEmpty());
        QVERIFY(ReadFile(path("menu.cmf")).contains("\"Pression\""));
    }
    QVERIFY(form_->session().isModified() == replaced);
}

// A group's name with a "%2" of its own is shown as it is, not filled in with the item's place.
void TestOutsideChanges::comparisonShowsNamesAsTheyAre()
{
    const QByteArray mine =
        ReadFile(QStringLiteral(TESSARO_TEST_DATA "/editing.cmf")).replace("\"Tool\"", "\"Tool %2\"");
    WriteFile(path("menu.cmf"), mine);
    open(path("menu.cmf"));
    typeInto(kPressure, QStringLiteral("Pression"));
    select(kOffset);
    log_.choices = {2, -1};  // Compare, then Cancel
    ReplaceFile(path("menu.cmf"), QByteArray(mine).replace("\"Druck\"", "\"Andruck\""));
    QTRY_COMPARE_WITH_TIMEOUT(log_.messages.size(), 2, 5000);
    QVERIFY2(log_.comparisons.contains(
                 QStringLiteral("Tool %2, item 1 (Pressure): \"Andruck\" on the disk, \"Pression\" here")),
             qPrintable(log_.comparisons.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestOutsideChanges)
#include "tst_outside_changes.moc"
