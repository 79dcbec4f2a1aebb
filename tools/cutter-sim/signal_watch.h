#pragma once

#include <memory>

#include <QObject>
#include <QSocketNotifier>

#include "unique_fd.h"

// Turns SIGTERM and SIGINT into a signal of the event loop, so the cutter can tidy up (its
// link and its socket) before it ends.
class SignalWatch final : public QObject {
    Q_OBJECT

public:
    explicit SignalWatch(QObject *parent = nullptr);

Q_SIGNALS:
    void terminationRequested();

private:
    UniqueFd readEnd_;
    std::unique_ptr<QSocketNotifier> readable_;
};
