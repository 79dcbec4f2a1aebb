// File > Export and Import and Tools > Compare With File on the real window.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "document/xliff.h"
#include "editing/document_model.h"
#include "editing/new_text_edit.h"
#include "fake_prompter.h"
#include "edit_controller.h"
#include "file_controller.h"
#include "link/cutter_link.h"
#include "link_controller.h"
#include "main_window.h"
#include "session/document_session.h"
#include "test_support.h"
#include "ui/compare_dialog.h"

namespace {

const QString kEditing = QStringLiteral(TESSARO_TEST_DATA "/editing.cmf");
// Nodes of editing.cmf: 0 root, 1 Tool, 2 Pressure, 3 Offset, 4 Empty, 5 Media, 6 Width, 7 Fixed.
enum Node { Pressure = 2, Offset = 3, Width = 6 };

} // namespace

class TestExchangeWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { form_.reset(); }
    void commandsNeedADocument();
    void importIsUndoneByUndoAll();
    void unreadableImportChangesNothing_data();
    void unreadableImportChangesNothing();
    void importDetailsShowTheTextsAsTheyAre();
    void exportWritesWhatTheCoreComposes();
    void exportNamesTheLanguageOfTheCustomTexts();
    void compareShowsTheDifferencesToCopy();

private:
    QAction *action(const char *name) const { return form_->findChild<QAction *>(QLatin1String(name)); }
    const MenuItem &item(int node) const { return *form_->session().document().itemAt(node); }
    QString path(const QString &name) const { return dir_->filePath(name); }
    void exportTo(const char *command, const QString &file);
    void select(int node) const
    {
        auto *tree = form_->findChild<QTreeView *>(QStringLiteral("TreeView1"));
        tree->setCurrentIndex(qobject_cast<DocumentModel *>(tree->model())->indexOfNode(node));
    }

    std::unique_ptr<QTemporaryDir> dir_;
    FakePrompter::Log log_;
    std::unique_ptr<MainWindow> form_;
};

void TestExchangeWindow::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_->filePath(QStringLiteral("config")));
    log_ = {};
    form_ = std::make_unique<MainWindow>(std::make_unique<FakePrompter>(log_));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestExchangeWindow::exportTo(const char *command, const QString &file)
{
    log_.paths = {file};
    action(command)->trigger();
    QVERIFY2(log_.errors.isEmpty(), qPrintable(log_.errors.join(QLatin1Char('\n'))));
}

void TestExchangeWindow::commandsNeedADocument()
{
    const char *const commands[] = {"FileExportXliff", "FileExportPo", "FileImport", "ToolsCompare"};
    for (const char *name : commands)
        QVERIFY2(!action(name)->isEnabled(), name);
    QVERIFY(form_->files().openCustomFile(kEditing));
    for (const char *name : commands)
        QVERIFY2(action(name)->isEnabled(), name);
    form_->session().setBusy(true);  // the cutter has the document
    for (const char *name : commands)
        QVERIFY2(!action(name)->isEnabled(), name);
    form_->session().setBusy(false);
    QVERIFY(action("FileImport")->isEnabled());
}

void TestExchangeWindow::importIsUndoneByUndoAll()
{
    QVERIFY(form_->files().openCustomFile(kEditing));
    exportTo("FileExportPo", path("menu.po"));
    const QByteArray po = ReadFile(path("menu.po"));
    QVERIFY2(po.contains("msgstr \"Breite\"") && po.contains("msgstr \"Druck\""), po);
    WriteFile(path("edited.po"), QByteArray(po)
                                     .replace("msgstr \"Breite\"", "msgstr \"Largeur\"")
                                     .replace("msgstr \"Druck\"", "msgstr \"Anpressdruck in g\""));
    log_.paths = {path("edited.po")};
    action("FileImport")->trigger();
    QCOMPARE(log_.messages, QStringList{"Warning: 1 text imported, 1 refused: 1 too long"});
    QCOMPARE(log_.messageDetails, QStringList{"edited.po, line 15: g1.i1 (Tool: \"Pressure\"): too long (17 bytes, at most 16)"});
    QCOMPARE(std::string(item(Width).newText()), std::string("Largeur"));
    QVERIFY(item(Width).isChanged());  // drawn bold in the tree
    QCOMPARE(std::string(item(Pressure).textToSend()), std::string("Druck"));
    QVERIFY(form_->session().isModified());
    QVERIFY(action("EditUndoAll")->isEnabled());
    select(Width);
    QCOMPARE(form_->findChild<NewTextEdit *>(QStringLiteral("edtNew"))->toPlainText(), QStringLiteral("Largeur"));

    action("EditUndoAll")->trigger();
    QCOMPARE(std::string(item(Width).textToSend()), std::string("Breite"));
    QVERIFY(!item(Width).isChanged());
    QVERIFY(!form_->session().isModified());
}

void TestExchangeWindow::unreadableImportChangesNothing_data()
{
    // Edits of the exported XLIFF (from, to, ...) and the end of the reason shown.
    QTest::addColumn<QByteArrayList>("edits");
    QTest::addColumn<QString>("reason");

    // The first unit would be taken, but the file breaks further down: nothing is.
    QTest::newRow("a broken tag") << QByteArrayList{">Druck</target>", ">Kraft</target>", ">Breite</target>",
                                                    ">Largeur</targ>"}
                                  << QStringLiteral(": Opening and ending tag mismatch.");
    // Deep enough to overflow the stack of a reader that recurses: the window stays.
    QTest::newRow("nested 100,000 deep")
        << QByteArrayList{">Druck</target>", ">Kraft</target>", ">Breite</target>",
                          ">" + QByteArray("<g>").repeated(100'000) + "Largeur" + QByteArray("</g>").repeated(100'000) +
                              "</target>"}
        << QStringLiteral(": nested too deeply");
}

void TestExchangeWindow::unreadableImportChangesNothing()
{
    QFETCH(QByteArrayList, edits);
    QFETCH(QString, reason);
    QVERIFY(form_->files().openCustomFile(kEditing));
    exportTo("FileExportXliff", path("menu.xlf"));
    QByteArray file = ReadFile(path("menu.xlf"));
    for (qsizetype k = 0; k + 1 < edits.size(); k += 2) {
        QVERIFY2(file.contains(edits[k]), file);
        file.replace(edits[k], edits[k + 1]);
    }
    WriteFile(path("broken.xlf"), file);
    log_.paths = {path("broken.xlf")};
    action("FileImport")->trigger();
    QCOMPARE(log_.errors, QStringList{"Nothing was imported."});
    QVERIFY2(log_.details.constFirst().startsWith(QStringLiteral("broken.xlf, line ")), qPrintable(log_.details.constFirst()));
    QVERIFY2(log_.details.constFirst().endsWith(reason), qPrintable(log_.details.constFirst()));
    QCOMPARE(std::string(item(Pressure).textToSend()), std::string("Druck"));
    QCOMPARE(std::string(item(Width).textToSend()), std::string("Breite"));
    QVERIFY(!form_->session().isModified());
    QVERIFY(log_.messages.isEmpty());
}

// A translator's texts are UTF-8 from the file to the box: "Über>schnitt" stays itself in the
// details of its refusal, and so does a character the cutter has no byte for.
void TestExchangeWindow::importDetailsShowTheTextsAsTheyAre()
{
    QVERIFY(form_->files().openCustomFile(kEditing));
    exportTo("FileExportPo", path("menu.po"));
    WriteFile(path("edited.po"), ReadFile(path("menu.po"))
                                     .replace("msgstr \"Druck\"", "msgstr \"\xC3\x9C" "ber>schnitt\"")
                                     .replace("msgstr \"Breite\"", "msgstr \"Breite \xE2\x82\xAC\""));
    log_.paths = {path("edited.po")};
    action("FileImport")->trigger();
    QCOMPARE(log_.messages, QStringList{"Warning: 0 texts imported, 2 refused: 1 with a character outside Latin-1, "
                                        "1 with '>'"});
    const QStringList details = log_.messageDetails.constFirst().split(QLatin1Char('\n'));
    QCOMPARE(details.size(), 2);
    QVERIFY2(details[0].endsWith(QStringLiteral("g1.i1 (Tool: \"Pressure\"): with '>' (\"\u00DCber>schnitt\")")),
             qPrintable(details[0]));
    QVERIFY2(details[1].endsWith(QStringLiteral("(Media: \"Width\"): with a character outside Latin-1 (U+20AC)")),
             qPrintable(details[1]));
    QVERIFY(!form_->session().isModified());
}

void TestExchangeWindow::exportWritesWhatTheCoreComposes()
{
    QVERIFY(form_->files().openCustomFile(kEditing));
    // What is typed and not yet committed goes out too.
    select(Offset);
    auto *memo = form_->findChild<NewTextEdit *>(QStringLiteral("edtNew"));
    memo->setFocus();
    memo->selectAll();
    QTest::keyClicks(memo, QStringLiteral("Abstand"));
    exportTo("FileExportXliff", path("menu.xlf"));
    QCOMPARE(std::string(item(Offset).newText()), std::string("Abstand"));
    QCOMPARE(ReadFile(path("menu.xlf")), composeXliff(form_->session().document(), QStringLiteral("editing.cmf")).data);
    QVERIFY(ReadFile(path("menu.xlf")).contains("<target state=\"translated\">Abstand</target>"));
    QVERIFY(form_->findChild<QLabel *>(QStringLiteral("StatusPanel1"))->text().contains(QStringLiteral("menu.xlf")));

    log_.paths = {path("no-such-folder/menu.po")};
    action("FileExportPo")->trigger();
    QCOMPARE(log_.errors.size(), 1);
    QVERIFY(log_.errors.constFirst().contains(QStringLiteral("menu.po")));
}

void TestExchangeWindow::exportNamesTheLanguageOfTheCustomTexts()
{
    QVERIFY(form_->files().openCustomFile(kEditing));
    // A name that is no tag is refused in the dialog, and nothing is written.
    log_.fieldAnswers = {QStringLiteral("Deutsch")};
    log_.paths = {path("menu.xlf")};
    action("FileExportXliff")->trigger();
    QCOMPARE(log_.messages, QStringList{"Warning: \"Deutsch\" is not a language tag such as de, fr-CA or pt-BR."});
    QVERIFY(!QFile::exists(path("menu.xlf")));

    log_.fieldAnswers = {QStringLiteral("de-CH")};
    exportTo("FileExportXliff", path("menu.xlf"));
    QVERIFY(ReadFile(path("menu.xlf")).contains("source-language=\"en\" target-language=\"de-CH\""));
    // The next export offers the same language, and the next start of the program too.
    exportTo("FileExportPo", path("menu.po"));
    QVERIFY(ReadFile(path("menu.po")).contains("\"Language: de_CH\\n\""));
    form_.reset();
    form_ = std::make_unique<MainWindow>(std::make_unique<FakePrompter>(log_));
    QVERIFY(form_->files().openCustomFile(kEditing));
    exportTo("FileExportPo", path("again.po"));
    QCOMPARE(log_.fieldsShown, QStringList({"Language of the custom texts:", "Language of the custom texts:",
                                            "Language of the custom texts:de-CH", "Language of the custom texts:de-CH"}));
    // None at all is a language not known.
    log_.fieldAnswers = {QString()};
    exportTo("FileExportPo", path("none.po"));
    QVERIFY(ReadFile(path("none.po")).contains("\"Language: und\\n\""));
}

void TestExchangeWindow::compareShowsTheDifferencesToCopy()
{
    QVERIFY(form_->files().openCustomFile(kEditing));
    WriteFile(path("older.cmf"), ReadFile(kEditing).replace("\"Breite\"", "\"Weite\""));
    log_.paths = {path("older.cmf")};
    action("ToolsCompare")->trigger();
    auto *dialog = form_->findChild<CompareDialog *>(QStringLiteral("CompareDialog"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    const QString line = QStringLiteral("text changed: group \"Media\", item 1 (\"Width\") \"Weite\" -> \"Breite\"");
    QCOMPARE(dialog->findChild<QPlainTextEdit *>(QStringLiteral("compareList"))->toPlainText(), line);
    QApplication::clipboard()->clear();
    dialog->findChild<QPushButton *>(QStringLiteral("compareCopy"))->click();
    QCOMPARE(QApplication::clipboard()->text(), line + QLatin1Char('\n'));
    dialog->close();
    QTRY_VERIFY(!form_->findChild<CompareDialog *>());  // it goes when closed

    log_.paths = {kEditing};
    action("ToolsCompare")->trigger();
    dialog = form_->findChild<CompareDialog *>(QStringLiteral("CompareDialog"));
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("compareHeading"))->text(),
             QStringLiteral("editing.cmf and this document are the same."));
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("compareCopy"))->isEnabled());

    WriteFile(path("bad.cmf"), "no language here");
    log_.paths = {path("bad.cmf")};
    action("ToolsCompare")->trigger();
    QCOMPARE(log_.errors, QStringList{"Invalid data."});
    QCOMPARE(log_.details.constLast(), QStringLiteral("bad.cmf: no line with \">\" ends the English block"));
}

QTEST_MAIN(TestExchangeWindow)
#include "tst_exchange_window.moc"
