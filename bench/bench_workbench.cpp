// Times the translator's workbench on the generated 20,000-item file, on a real X server
// (scripts/bench-window runs it under Xvfb): File > Open with a filter typed, to the tree drawn;
// one more character typed into the filter, to the tree drawn; the filter cleared; and what a
// recount of the progress costs against the count kept at a commit. One line per figure.

#include <cstdio>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "check_controller.h"
#include "editing/document_model.h"
#include "editing/item_filter.h"
#include "editing/translation_progress.h"
#include "generated_document.h"
#include "file_controller.h"
#include "main_window.h"
#include "spelling_controller.h"
#include "silent_prompter.h"

namespace {

double Milliseconds(const QElapsedTimer &clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Until the tree is drawn: the paint now, and whatever the paint left queued.
void DrawTree(QTreeView &tree)
{
    tree.repaint();
    QCoreApplication::processEvents();
}

int ShownRows(const QTreeView &tree)
{
    int rows = 0;
    for (QModelIndex index = tree.model()->index(0, 0); index.isValid(); index = tree.indexBelow(index))
        ++rows;
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir config;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());

    MainWindow window(std::make_unique<SilentPrompter>());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const QString path = config.filePath(QStringLiteral("big.cmf"));
    QFile file(path);
    const std::string bytes = GenerateCustomMenuFile(20000);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0)
        return 1;
    file.close();

    auto *tree = window.findChild<QTreeView *>(QStringLiteral("TreeView1"));
    auto *filter = window.findChild<QLineEdit *>(QStringLiteral("edtFilter"));
    auto *mode = window.findChild<QComboBox *>(QStringLiteral("cbFilterMode"));
    // A short text that most items hold, and one that few hold; then the untranslated ones.
    struct Case {
        const char *typed;
        char more;
        int mode;
    };
    for (const Case &each : {Case{"e", 'r', 0}, Case{"Pr", 'e', 0}, Case{"", 'o', 1}}) {
        for (int run = 0; run < 5; ++run) {
            filter->setText(QString::fromLatin1(each.typed));
            mode->setCurrentIndex(each.mode);
            QElapsedTimer clock;
            clock.start();
            if (!window.files().openCustomFile(path))
                return 1;
            DrawTree(*tree);
            const double opened = Milliseconds(clock);
            const int openedRows = ShownRows(*tree);

            clock.restart();
            QTest::keyClick(filter, each.more);
            DrawTree(*tree);
            const double refiltered = Milliseconds(clock);
            const int refilteredRows = ShownRows(*tree);

            clock.restart();
            filter->clear();
            mode->setCurrentIndex(0);
            DrawTree(*tree);
            const double cleared = Milliseconds(clock);
            std::printf("filter \"%s\"%s: open to tree drawn %.1f ms (%d rows shown); \"%c\" more %.1f ms "
                        "(%d rows); cleared %.1f ms\n",
                        each.typed, each.mode == 1 ? " untranslated" : "", opened, openedRows, each.more,
                        refiltered, refilteredRows, cleared);
        }
    }

    // The translation checks on the same file: the whole run after the open (with spelling in
    // the desktop's dictionary), the run after one committed text, and the tree under "With findings".
    const auto *constModel = static_cast<const DocumentModel *>(tree->model());
    auto *editable = const_cast<DocumentModel *>(constModel);
    for (int run = 0; run < 5; ++run) {
        if (!window.files().openCustomFile(path))
            return 1;
        QElapsedTimer checkClock;
        checkClock.start();
        window.checks().checkTranslations();
        const double whole = Milliseconds(checkClock);
        const std::size_t found = window.checks().findings().size();
        editable->updateItem(2, [](MenuItem &item) { item.setNewText("Druck"); });
        checkClock.restart();
        window.checks().checkTranslations();
        const double oneText = Milliseconds(checkClock);
        checkClock.restart();
        mode->setCurrentIndex(static_cast<int>(FilterMode::WithFindings));
        DrawTree(*tree);
        const double filtered = Milliseconds(checkClock);
        const int filteredRows = ShownRows(*tree);
        mode->setCurrentIndex(0);
        std::printf("checks of 20,000 items (spelling %s): whole %.1f ms (%zu findings); after one text %.1f ms; "
                    "\"With findings\" to tree drawn %.1f ms (%d rows)\n",
                    window.spelling().dictionary() ? "on" : "off", whole, found, oneText, filtered, filteredRows);
    }

    // The progress: a recount walks every item; a commit changes the kept count by one.
    const auto *model = static_cast<const DocumentModel *>(tree->model());
    TranslationProgress progress;
    QElapsedTimer clock;
    clock.start();
    constexpr int kRecounts = 100;
    for (int run = 0; run < kRecounts; ++run)
        progress.recount(model->document());
    std::printf("recount of 20,000 items: %.3f ms (%d of %d translated)\n", Milliseconds(clock) / kRecounts,
                progress.whole().translated, progress.whole().total);
    return 0;
}
