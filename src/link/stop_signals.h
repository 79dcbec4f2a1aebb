#pragma once

#include <csignal>
#include <initializer_list>
#include <memory>
#include <vector>

#include <QObject>

class QSocketNotifier;

// Signals that end a session with the cutter (SIGINT from Ctrl+C, SIGTERM at a logout or a
// shutdown, SIGHUP when the terminal goes away) as a Qt signal delivered by the event loop, so
// that the link stops and closes as on Stop instead of the program dying with the port open
// and its lock file left behind. One watch at a time; what the signals did before comes back
// when it goes.
class StopSignals final : public QObject {
    Q_OBJECT

public:
    explicit StopSignals(std::initializer_list<int> numbers, QObject *parent = nullptr);
    ~StopSignals() override;
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

Q_SIGNALS:
    void caught(int number);

private:
    std::vector<int> numbers_;
    std::vector<struct sigaction> before_;
    int fds_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};
