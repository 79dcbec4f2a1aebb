// Ready and Busy, and the wait that keeps the window alive.

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "editing/document_model.h"
#include "main_form.h"

// Marks the link busy. The client panel and every listed command are disabled, and Stop is the one
// command left enabled among those touched here.
void TMainForm::ComPort1Open()
{
    busy_ = true;
    setStatusPanel(0, QStringLiteral(" Busy"));
    ClientPanel->setEnabled(false);
    for (QAction *action : {FileOpen, FileSave, FileSaveAs, FileExit, FilePrintSetup, FileNew,
                            FilePrint, FilePageSetup, FilePreview, EditUndo, EditCut, EditCopy,
                            EditPaste, EditFind, ConfigPort, ConfigAutoBaud, ConfigOptions,
                            ToolsReadCutter, ToolsWriteCutter, ToolsWriteDisk, ToolsTranslate})
        action->setEnabled(false);
    ToolsStop->setEnabled(true);
}

// Besides ending a link, this is also called after a document is loaded or created, to refresh the
// commands. Save needs both unsaved changes and a file name; the content commands need a non-empty
// document. Autobaud is for serial links only.
void TMainForm::ComPort1Close()
{
    busy_ = false;
    setStatusPanel(0, QStringLiteral(" Ready"));
    ClientPanel->setEnabled(true);
    const bool hasDocument = model_->document().hasContent();
    for (QAction *action : {FileOpen, FileExit, FilePrintSetup, FileNew, FilePageSetup, ConfigPort,
                            ConfigOptions, ToolsReadCutter})
        action->setEnabled(true);
    FileSave->setEnabled(FModified && !FFileName.isEmpty());
    for (QAction *action : {FileSaveAs, FilePrint, FilePreview, EditFind, ToolsWriteCutter,
                            ToolsWriteDisk, ToolsTranslate})
        action->setEnabled(hasDocument);
    ConfigAutoBaud->setEnabled(!options_.useUsb);
    ToolsStop->setEnabled(false);
}

void TMainForm::WaitWithMessages(double ms)
{
    // Sleeps in a nested event loop: timers, clicks and the link's events run meanwhile, and
    // the processor is left alone.
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // After each wake the time left is measured again, and the timer restarts for the remainder.
    // Rounding up with a floor of 1 ms means 2.3 ms waits 3 ms and 0.2 ms waits 1 ms. An ms of 0
    // or less returns at once.
    for (double left = ms; left > 0; left = ms - static_cast<double>(clock.nsecsElapsed()) / 1e6) {
        timer.start(std::max(1, static_cast<int>(std::ceil(left))));
        loop.exec();
    }
}
