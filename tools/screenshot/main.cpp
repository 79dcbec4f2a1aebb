// Takes the documentation's pictures of the main window: opens a file, selects a node, types
// into the New box as a user would, and saves what the window shows.

#include <cstdio>

#include <QApplication>
#include <QCommandLineParser>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeView>

#include "editing/document_model.h"
#include "main_form.h"
#include "prompter.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    const QCommandLineOption open(QStringLiteral("open"), QStringLiteral("File to open"), QStringLiteral("file"));
    const QCommandLineOption select(QStringLiteral("select"), QStringLiteral("Node to select"), QStringLiteral("node"));
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("Text to type"), QStringLiteral("text"));
    const QCommandLineOption commit(QStringLiteral("commit"), QStringLiteral("Node to select afterwards"),
                                    QStringLiteral("node"));
    parser.addOptions({open, select, type, commit});
    parser.addHelpOption();
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(64);

    TMainForm window(std::make_unique<WidgetPrompter>());
    window.resize(760, 560);
    window.show();
    const auto tree = window.findChild<QTreeView *>(QStringLiteral("TreeView1"));
    const auto model = static_cast<DocumentModel *>(tree->model());
    const auto selectNode = [&](const QString &node) {
        const QModelIndex index = model->indexOfNode(node.toInt());
        tree->setCurrentIndex(index);
        tree->scrollTo(index);
    };
    if (parser.isSet(open) && !window.OpenCustomFile(parser.value(open)))
        return 1;
    if (parser.isSet(select))
        selectNode(parser.value(select));
    if (parser.isSet(type)) {
        auto *memo = window.findChild<QPlainTextEdit *>(QStringLiteral("edtNew"));
        memo->setFocus();
        memo->selectAll();
        for (const QChar c : parser.value(type)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(memo, &press);
        }
    }
    if (parser.isSet(commit)) {
        selectNode(parser.value(commit));
        tree->setFocus();
    }
    QTimer::singleShot(800, &app, [&] {
        const bool saved = window.grab().save(parser.positionalArguments().constFirst());
        std::printf("%s\n", saved ? "saved" : "failed");
        QApplication::exit(saved ? 0 : 1);
    });
    return app.exec();
}
