#pragma once

// The main window under test, shared by the GUI tests: each test function gets a settings folder
// of its own and a fresh window whose questions FakePrompter answers, and reaches the window's
// controls by their object names.

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include "editing/document_model.h"
#include "editing/new_text_edit.h"
#include "fake_prompter.h"
#include "edit_controller.h"
#include "file_controller.h"
#include "help_controller.h"
#include "link/cutter_link.h"
#include "link_controller.h"
#include "main_window.h"
#include "session/document_session.h"
#include "splash.h"

// Types characters as a keyboard layout would deliver them, including ones QTest cannot.
inline void TypeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

class WindowFixture {
protected:
    // For the test class's init() and cleanup().
    void startWindow()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_->filePath(QStringLiteral("config")));
        log_ = {};
        form_ = makeForm();
    }
    void closeWindow() { form_.reset(); }

    std::unique_ptr<MainWindow> makeForm(const QStringList &arguments = {})
    {
        auto form = std::make_unique<MainWindow>(std::make_unique<FakePrompter>(log_), arguments);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("window not shown");
        QCoreApplication::processEvents();
        return form;
    }

    template <typename T> T *child(const char *name) const
    {
        T *found = form_->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QAction *action(const char *name) const { return child<QAction>(name); }
    QTreeView *tree() const { return child<QTreeView>("TreeView1"); }
    DocumentModel *model() const { return static_cast<DocumentModel *>(tree()->model()); }
    NewTextEdit *newTextEdit() const { return child<NewTextEdit>("edtNew"); }
    QString panel(int index) const
    {
        return child<QLabel>(qPrintable(QStringLiteral("StatusPanel%1").arg(index)))->text();
    }
    void select(int node) { tree()->setCurrentIndex(model()->indexOfNode(node)); }
    int selected() const { return model()->nodeOf(tree()->currentIndex()); }
    void open(const QString &path) { QVERIFY(form_->files().openCustomFile(path)); }
    const MenuItem &item(int node) const { return *form_->session().document().itemAt(node); }
    // Selects the node and types over its New text, without committing it.
    void typeInto(int node, const QString &text)
    {
        select(node);
        newTextEdit()->setFocus();
        newTextEdit()->selectAll();
        TypeText(newTextEdit(), text);
    }
    QString path(const QString &name) const { return dir_->filePath(name); }
    // The caption as the desktop shows it, with the modified marker in place of "[*]".
    QString caption() const { return form_->windowHandle()->title(); }

    std::unique_ptr<QTemporaryDir> dir_;
    FakePrompter::Log log_;
    std::unique_ptr<MainWindow> form_;
};
