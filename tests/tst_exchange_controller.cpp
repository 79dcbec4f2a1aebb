// File > Export and Import and Tools > Compare With File as their controller runs them, over a
// document session without the window.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "document/xliff.h"
#include "exchange_controller.h"
#include "feature_fixture.h"
#include "ui/compare_dialog.h"

namespace {

const QString kEditing = QStringLiteral(TESSARO_TEST_DATA "/editing.cmf");
// Nodes of editing.cmf: 0 root, 1 Tool, 2 Pressure, 3 Offset, 4 Empty, 5 Media, 6 Width, 7 Fixed.
enum Node { Pressure = 2, Offset = 3, Width = 6 };

} // namespace

class TestExchangeController final : public QObject, FeatureFixture {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void commandsNeedADocument();
    void unreadableImportChangesNothing_data();
    void unreadableImportChangesNothing();
    void importDetailsShowTheTextsAsTheyAre();
    void importKeepsWorkDoneSinceTheExport();
    void exportWritesWhatTheCoreComposes();
    void exportThatCannotBeComposedWritesNothing_data();
    void exportThatCannotBeComposedWritesNothing();
    void exportNamesTheLanguageOfTheCustomTexts();
    void compareShowsTheDifferencesToCopy();

private:
    void makeController()
    {
        exchange_ = std::make_unique<ExchangeController>(*session_, cursor_, *prompter_, status_, *settings_, folders_,
                                                         host_.get());
    }
    void run(const QString &command, const QString &file)
    {
        log_.paths = {file};
        exchange_->findChild<QAction *>(command)->trigger();
    }
    void exportTo(const QString &command, const QString &file)
    {
        run(command, file);
        QVERIFY2(log_.errors.isEmpty(), qPrintable(log_.errors.join(QLatin1Char('\n'))));
    }

    std::unique_ptr<ExchangeController> exchange_;
};

void TestExchangeController::init()
{
    startSession();
    makeController();
}

void TestExchangeController::cleanup()
{
    exchange_.reset();
    endSession();
}

void TestExchangeController::commandsNeedADocument()
{
    const QList<QAction *> commands = {exchange_->exportXliffAction(), exchange_->exportPoAction(),
                                       exchange_->importAction(), exchange_->compareAction()};
    for (const QAction *command : commands)
        QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
    load(kEditing);
    for (const QAction *command : commands)
        QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
    session_->setBusy(true);  // the cutter has the document
    for (const QAction *command : commands)
        QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
    // A command that still runs (a key pressed as Busy came) changes nothing and says why.
    exchange_->importTexts();
    QCOMPARE(status_.messages, QStringList{" Not while the cutter is busy: wait, or press Stop."});
    QVERIFY(log_.fileDialogs.isEmpty());
    session_->setBusy(false);
    QVERIFY(exchange_->importAction()->isEnabled());
}

void TestExchangeController::unreadableImportChangesNothing_data()
{
    // Edits of the exported XLIFF (from, to, ...) and the end of the reason shown.
    QTest::addColumn<QByteArrayList>("edits");
    QTest::addColumn<QString>("reason");

    // The first unit would be taken, but the file breaks further down: nothing is.
    QTest::newRow("a broken tag") << QByteArrayList{">Druck</target>", ">Kraft</target>", ">Breite</target>",
                                                    ">Largeur</targ>"}
                                  << QStringLiteral(": Opening and ending tag mismatch.");
    // Deep enough to overflow the stack of a reader that recurses: the program stays.
    QTest::newRow("nested 100,000 deep")
        << QByteArrayList{">Druck</target>", ">Kraft</target>", ">Breite</target>",
                          ">" + QByteArray("<g>").repeated(100'000) + "Largeur" + QByteArray("</g>").repeated(100'000) +
                              "</target>"}
        << QStringLiteral(": nested too deeply");
}

void TestExchangeController::unreadableImportChangesNothing()
{
    QFETCH(QByteArrayList, edits);
    QFETCH(QString, reason);
    load(kEditing);
    exportTo(QStringLiteral("FileExportXliff"), path("menu.xlf"));
    QByteArray file = ReadFile(path("menu.xlf"));
    for (qsizetype k = 0; k + 1 < edits.size(); k += 2) {
        QVERIFY2(file.contains(edits[k]), file);
        file.replace(edits[k], edits[k + 1]);
    }
    WriteFile(path("broken.xlf"), file);
    run(QStringLiteral("FileImport"), path("broken.xlf"));
    QCOMPARE(log_.errors, QStringList{"Nothing was imported."});
    QVERIFY2(log_.details.constFirst().startsWith(QStringLiteral("broken.xlf, line ")), qPrintable(log_.details.constFirst()));
    QVERIFY2(log_.details.constFirst().endsWith(reason), qPrintable(log_.details.constFirst()));
    QCOMPARE(std::string(item(Pressure).textToSend()), std::string("Druck"));
    QCOMPARE(std::string(item(Width).textToSend()), std::string("Breite"));
    QVERIFY(!session_->isModified());
    QVERIFY(log_.messages.isEmpty());
    QCOMPARE(cursor_.textsShown, 0);
}

// A translator's texts are UTF-8 from the file to the box: "Über>schnitt" stays itself in the
// details of its refusal, and so does a character the cutter has no byte for.
void TestExchangeController::importDetailsShowTheTextsAsTheyAre()
{
    load(kEditing);
    exportTo(QStringLiteral("FileExportPo"), path("menu.po"));
    WriteFile(path("edited.po"), ReadFile(path("menu.po"))
                                     .replace("msgstr \"Druck\"", "msgstr \"\xC3\x9C" "ber>schnitt\"")
                                     .replace("msgstr \"Breite\"", "msgstr \"Breite \xE2\x82\xAC\""));
    run(QStringLiteral("FileImport"), path("edited.po"));
    QCOMPARE(log_.messages, QStringList{"Warning: 1 text unchanged. 2 texts refused: 1 with a character the display "
                                        "lacks, 1 with '>'."});
    const QStringList details = log_.messageDetails.constFirst().split(QLatin1Char('\n'));
    QCOMPARE(details.size(), 2);
    QVERIFY2(details[0].endsWith(QStringLiteral("g1.i1 (Tool: \"Pressure\"): with '>' (\"\u00DCber>schnitt\")")),
             qPrintable(details[0]));
    QVERIFY2(details[1].endsWith(QStringLiteral("(Media: \"Width\"): € is not a character of the display (Western "
                                                "(ISO 8859-1))")),
             qPrintable(details[1]));
    QVERIFY(!session_->isModified());
    QCOMPARE(cursor_.textsShown, 0);  // nothing changed, nothing to show
}

// Pressure changed in the window after the export, and in the file too: the window's text stays,
// and the details show both; Width, not changed since, takes the file's text.
void TestExchangeController::importKeepsWorkDoneSinceTheExport()
{
    load(kEditing);
    exportTo(QStringLiteral("FileExportPo"), path("menu.po"));
    WriteFile(path("edited.po"), ReadFile(path("menu.po"))
                                     .replace("msgstr \"Druck\"", "msgstr \"Kraft\"")
                                     .replace("msgstr \"Breite\"", "msgstr \"Largeur\""));
    session_->model().updateItem(Pressure, [](MenuItem &item) { item.setNewText("Andruck"); });
    run(QStringLiteral("FileImport"), path("edited.po"));
    QCOMPARE(log_.messages.size(), 1);
    const QString summary = log_.messages.constFirst();
    QVERIFY2(summary.startsWith(QStringLiteral("Warning: 1 text imported. ")), qPrintable(summary));
    QVERIFY2(summary.endsWith(QStringLiteral(" 1 text not imported: changed in the document since the export.")),
             qPrintable(summary));
    QVERIFY2(log_.messageDetails.constFirst().endsWith(
                 QStringLiteral("g1.i1 (Tool: \"Pressure\"): changed in the document since the export (document: "
                                "\"Andruck\", file: \"Kraft\")")),
             qPrintable(log_.messageDetails.constFirst()));
    QCOMPARE(std::string(item(Pressure).textToSend()), std::string("Andruck"));
    QCOMPARE(std::string(item(Width).textToSend()), std::string("Largeur"));
    QVERIFY(session_->isModified());
}

void TestExchangeController::exportWritesWhatTheCoreComposes()
{
    load(kEditing);
    // What is typed and not yet committed goes out too: the editor hands it over when asked.
    bool typedPending = true;
    session_->setPendingEdit(
        [&] {
            if (!typedPending)
                return;
            session_->model().updateItem(Offset, [](MenuItem &offset) { offset.setNewText("Abstand"); });
            typedPending = false;
        },
        [&] { return typedPending; });
    exportTo(QStringLiteral("FileExportXliff"), path("menu.xlf"));
    QCOMPARE(std::string(item(Offset).newText()), std::string("Abstand"));
    QCOMPARE(ReadFile(path("menu.xlf")), composeXliff(session_->document(), QStringLiteral("untitled.cmf")).data);
    QVERIFY(ReadFile(path("menu.xlf")).contains("<target state=\"translated\">Abstand</target>"));
    QCOMPARE(status_.messages, QStringList{" Exported to menu.xlf"});

    // The file's name goes into the XLIFF as its original.
    session_->setFileName(kEditing);
    exportTo(QStringLiteral("FileExportXliff"), path("named.xlf"));
    QCOMPARE(ReadFile(path("named.xlf")), composeXliff(session_->document(), QStringLiteral("editing.cmf")).data);

    run(QStringLiteral("FileExportPo"), path("no-such-folder/menu.po"));
    QCOMPARE(log_.errors.size(), 1);
    QVERIFY(log_.errors.constFirst().contains(QStringLiteral("menu.po")));
    QCOMPARE(status_.messages.size(), 2);  // no word of an export that did not happen
}

void TestExchangeController::exportThatCannotBeComposedWritesNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("XLIFF") << QStringLiteral("FileExportXliff");
    QTest::newRow("PO") << QStringLiteral("FileExportPo");
}

// A control byte in a menu text has no place in either format: the export says where, and the
// file that was there stays as it was.
void TestExchangeController::exportThatCannotBeComposedWritesNothing()
{
    QFETCH(QString, command);
    QVERIFY(session_->loadText(ReadFile(kEditing).replace("\"Media\"", "\"Me\x01" "dia\"")));
    WriteFile(path("menu.out"), "the translator's last file");
    run(command, path("menu.out"));
    QCOMPARE(log_.errors, QStringList{"Nothing was exported."});
    QCOMPARE(log_.details,
             QStringList{"g3: the group's name holds the control byte 0x01, which the file cannot carry"});
    QCOMPARE(ReadFile(path("menu.out")), QByteArray("the translator's last file"));
    QVERIFY(status_.messages.isEmpty());
}

void TestExchangeController::exportNamesTheLanguageOfTheCustomTexts()
{
    load(kEditing);
    // A name that is no tag is refused in the dialog, and nothing is written.
    log_.fieldAnswers = {QStringLiteral("Deutsch")};
    run(QStringLiteral("FileExportXliff"), path("menu.xlf"));
    QCOMPARE(log_.messages, QStringList{"Warning: \"Deutsch\" is not a language tag such as de, fr-CA or pt-BR."});
    QVERIFY(!QFile::exists(path("menu.xlf")));

    log_.fieldAnswers = {QStringLiteral("de-CH")};
    exportTo(QStringLiteral("FileExportXliff"), path("menu.xlf"));
    QVERIFY(ReadFile(path("menu.xlf")).contains("source-language=\"en\" target-language=\"de-CH\""));
    // The next export offers the same language, and the next start of the program too.
    exportTo(QStringLiteral("FileExportPo"), path("menu.po"));
    QVERIFY(ReadFile(path("menu.po")).contains("\"Language: de_CH\\n\""));
    exchange_.reset();
    reopenSettings();
    makeController();
    exportTo(QStringLiteral("FileExportPo"), path("again.po"));
    QCOMPARE(log_.fieldsShown, QStringList({"Language of the custom texts:", "Language of the custom texts:",
                                            "Language of the custom texts:de-CH", "Language of the custom texts:de-CH"}));
    // None at all is a language not known.
    log_.fieldAnswers = {QString()};
    exportTo(QStringLiteral("FileExportPo"), path("none.po"));
    QVERIFY(ReadFile(path("none.po")).contains("\"Language: und\\n\""));
}

void TestExchangeController::compareShowsTheDifferencesToCopy()
{
    load(kEditing);
    WriteFile(path("older.cmf"), ReadFile(kEditing).replace("\"Breite\"", "\"Weite\""));
    run(QStringLiteral("ToolsCompare"), path("older.cmf"));
    auto *dialog = host_->findChild<CompareDialog *>(QStringLiteral("CompareDialog"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    const QString line = QStringLiteral("text changed: group \"Media\", item 1 (\"Width\") \"Weite\" -> \"Breite\"");
    QCOMPARE(dialog->findChild<QPlainTextEdit *>(QStringLiteral("compareList"))->toPlainText(), line);
    QApplication::clipboard()->clear();
    dialog->findChild<QPushButton *>(QStringLiteral("compareCopy"))->click();
    QCOMPARE(QApplication::clipboard()->text(), line + QLatin1Char('\n'));
    dialog->close();
    QTRY_VERIFY(!host_->findChild<CompareDialog *>());  // it goes when closed

    run(QStringLiteral("ToolsCompare"), kEditing);
    dialog = host_->findChild<CompareDialog *>(QStringLiteral("CompareDialog"));
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("compareHeading"))->text(),
             QStringLiteral("editing.cmf and this document are the same."));
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("compareCopy"))->isEnabled());

    WriteFile(path("bad.cmf"), "no language here");
    run(QStringLiteral("ToolsCompare"), path("bad.cmf"));
    QCOMPARE(log_.errors, QStringList{"Invalid data."});
    QCOMPARE(log_.details.constLast(), QStringLiteral("bad.cmf: no line with \">\" ends the English block"));
    QVERIFY(!session_->isModified());
}

QTEST_MAIN(TestExchangeController)
#include "tst_exchange_controller.moc"
