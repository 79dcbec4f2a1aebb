// File > Export and Import on the real window: what the exchange does with the rest of it, the
// menus, the right-hand panel and Undo All. The exchange itself is tested at its controller.

#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "editing/document_model.h"
#include "editing/new_text_edit.h"
#include "fake_prompter.h"
#include "file_controller.h"
#include "main_window.h"
#include "session/document_session.h"
#include "test_support.h"

namespace {

// Drives one whole MainWindow through a PO export, an edited import and Undo All. Each test gets a
// fresh temporary folder for its files and settings, and a window whose prompter takes file paths
// from log_.paths and records messages in log_. Commands run as the window's actions, found by
// object name. The node numbers below index the items of editing.cmf.
const QString kEditing = QStringLiteral(TESSARO_TEST_DATA "/editing.cmf");
// Nodes of editing.cmf: 0 root, 1 Tool, 2 Pressure, 3 Offset, 4 Empty, 5 Media, 6 Width, 7 Fixed.
enum Node { Pressure = 2, Offset = 3, Width = 6 };

} // namespace

class TestExchangeWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    // The window goes before the folder it may write to; the folder stays until the next init
    // replaces it.
    void cleanup() { form_.reset(); }
    void importIsUndoneByUndoAll();

private:
    QAction *action(const char *name) const { return form_->findChild<QAction *>(QLatin1String(name)); }
    // A document must be loaded and hold the node, since the result of itemAt is dereferenced as
    // it is.
    const MenuItem &item(int node) const { return *form_->session().document().itemAt(node); }
    QString path(const QString &name) const { return dir_->filePath(name); }
    void exportTo(const char *command, const QString &file);
    void select(int node) const
    {
        auto *tree = form_->findChild<QTreeView *>(QStringLiteral("TreeView1"));
        // Making the node current in the tree is what fills the right-hand panel with that item's
        // text.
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
    // Set before the window is built, so it reads and writes its settings in the temporary folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_->filePath(QStringLiteral("config")));
    // Cleared before the window takes its prompter, so nothing from the last test carries over.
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

void TestExchangeWindow::importIsUndoneByUndoAll()
{
    QVERIFY(form_->files().openCustomFile(kEditing));
    exportTo("FileExportPo", path("menu.po"));
    const QByteArray po = ReadFile(path("menu.po"));
    QVERIFY2(po.contains("msgstr \"Breite\"") && po.contains("msgstr \"Druck\""), po);
    // "Anpressdruck in g" is 17 bytes, one over the 16 allowed, so only Largeur can be taken.
    WriteFile(path("edited.po"), QByteArray(po)
                                     .replace("msgstr \"Breite\"", "msgstr \"Largeur\"")
                                     .replace("msgstr \"Druck\"", "msgstr \"Anpressdruck in g\""));
    log_.paths = {path("edited.po")};
    action("FileImport")->trigger();
    QCOMPARE(log_.messages, QStringList{"Warning: 1 text imported. 1 text unchanged. 1 text refused: 1 too long."});
    QCOMPARE(log_.messageDetails, QStringList{"edited.po, line 17: g1.i1 (Tool: \"Pressure\"): too long (17 bytes, at most 16)"});
    QCOMPARE(std::string(item(Width).newText()), std::string("Largeur"));
    QVERIFY(item(Width).isChanged());  // drawn bold in the tree
    // The refused text leaves Pressure as it was.
    QCOMPARE(std::string(item(Pressure).textToSend()), std::string("Druck"));
    QVERIFY(form_->session().isModified());
    QVERIFY(action("EditUndoAll")->isEnabled());
    select(Width);
    QCOMPARE(form_->findChild<NewTextEdit *>(QStringLiteral("edtNew"))->toPlainText(), QStringLiteral("Largeur"));

    // Undo All takes back the imported text, and with it the modified state.
    action("EditUndoAll")->trigger();
    QCOMPARE(std::string(item(Width).textToSend()), std::string("Breite"));
    QVERIFY(!item(Width).isChanged());
    QVERIFY(!form_->session().isModified());
}

QTEST_MAIN(TestExchangeWindow)
#include "tst_exchange_window.moc"
