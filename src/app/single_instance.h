#pragma once

#include <memory>

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

// One copy of the program per user, under the name "TSRE". The first copy holds a lock file
// in the user's runtime folder and listens on a local socket beside it; a later copy finds
// the lock taken, asks the first to come to the front and ends.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject *parent = nullptr);

    // True when this is the first copy; it then listens for later ones. False for a later copy,
    // and when the lock cannot be taken at all: failure() then says why.
    bool claim();
    const QString &failure() const { return failure_; }
    // Asks the running copy to come to the front; false when it cannot be reached.
    static bool askRunningCopyToRaise();

    static QString lockPath();
    static QString serverPath();

Q_SIGNALS:
    void raiseRequested();

private:
    std::unique_ptr<QLockFile> lock_;
    QString failure_;
    QLocalServer server_;
};
