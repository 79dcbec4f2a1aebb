// Ready and Busy, and the wait that keeps the window alive.

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTreeView>

#include "editing/document_model.h"
#include "editing/find_dialog.h"
#include "editing/kanji_keyboard.h"
#include "main_window.h"

void MainWindow::enterBusyState()
{
    // The keyboard comes back where it was when the cutter is done: the client panel, which
    // holds the tree and the New box, is disabled meanwhile and would lose it for good.
    if (!busy_) {
        QWidget *focus = QApplication::focusWidget();
        focusBeforeBusy_ = focus && isAncestorOf(focus) ? focus : nullptr;
    }
    busy_ = true;
    setStatusPanel(0, QStringLiteral(" Busy"));
    clientPanel_->setEnabled(false);
    for (QAction *action : {openAction_, saveAction_, saveAsAction_, exitAction_, printSetupAction_, newAction_,
                            printAction_, pageSetupAction_, previewAction_, undoAction_, cutAction_, copyAction_,
                            pasteAction_, findAction_, portAction_, autoBaudAction_, optionsAction_,
                            readCutterAction_, writeCutterAction_, writeDiskAction_, translateAction_})
        action->setEnabled(false);
    stopAction_->setEnabled(true);
    updateExchangeActions();
    // The tool windows type into the document and search it: not while the cutter has it.
    for (QWidget *tool : std::initializer_list<QWidget *>{findDialog_, kanjiKeyboard_}) {
        if (tool)
            tool->setEnabled(false);
    }
}

bool MainWindow::refusedWhileBusy()
{
    if (!busy_)
        return false;
    setStatusPanel(1, QStringLiteral(" Not while the cutter is busy: wait, or press Stop."));
    return true;
}

void MainWindow::enterReadyState()
{
    const bool wasBusy = busy_;
    busy_ = false;
    setStatusPanel(0, QStringLiteral(" Ready"));
    clientPanel_->setEnabled(true);
    const bool hasDocument = model_->document().hasContent();
    for (QAction *action : {openAction_, exitAction_, printSetupAction_, newAction_, pageSetupAction_, portAction_,
                            optionsAction_, readCutterAction_})
        action->setEnabled(true);
    updateSaveCommand();
    for (QAction *action : {saveAsAction_, printAction_, previewAction_, findAction_, writeCutterAction_,
                            writeDiskAction_, translateAction_})
        action->setEnabled(hasDocument);
    autoBaudAction_->setEnabled(!options_.useUsb);
    stopAction_->setEnabled(false);
    updateExchangeActions();
    for (QWidget *tool : std::initializer_list<QWidget *>{findDialog_, kanjiKeyboard_}) {
        if (tool)
            tool->setEnabled(true);
    }
    if (outsideChangePending_) {
        outsideChangePending_ = false;
        QTimer::singleShot(0, this, &MainWindow::onFileChangedOutside);
    }
    if (wasBusy) {
        QWidget *focus = focusBeforeBusy_ && focusBeforeBusy_->isVisible() ? focusBeforeBusy_.data() : tree_;
        focus->setFocus(Qt::OtherFocusReason);
        focusBeforeBusy_ = nullptr;
    }
}

void MainWindow::waitWithEvents(double ms)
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
    for (double left = ms; left > 0; left = ms - static_cast<double>(clock.nsecsElapsed()) / 1e6) {
        timer.start(std::max(1, static_cast<int>(std::ceil(left))));
        loop.exec();
    }
}
