#pragma once

#include <memory>

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

// One copy of the program per user. The first copy holds a lock file (tessaro.lock) in the
// user's runtime folder and listens on a local socket (tessaro.socket) beside it; a later copy
// finds the lock taken, asks the first to come to the front ("raise", then the activation token
// it was started with, if any, on one line) and ends. The runtime folder is one that only this
// user can reach, so that no other user can take the lock or answer in the first copy's place.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject *parent = nullptr);

    // True when this is the first copy; it then listens for later ones. False for a later copy,
    // and when the lock cannot be taken at all: failure() then says why.
    bool claim();
    const QString &failure() const { return failure_; }
    // Asks the running copy to come to the front, handing on the activation token this start
    // was given (XDG_ACTIVATION_TOKEN): on Wayland a window may come forward only with one.
    // False when the running copy cannot be reached; `problem`, when given, then says why.
    static bool askRunningCopyToRaise(const QString &activationToken = {}, QString *problem = nullptr);
    // The token in the form a copy may pass on: printable ASCII without spaces, at most 512
    // characters; anything else is no token.
    static QString checkedToken(const QString &token);

    // XDG_RUNTIME_DIR, or where it is not set, "runtime-USER" in the temporary folder.
    static QString runtimeFolder();
    static QString lockPath();
    static QString serverPath();

Q_SIGNALS:
    // `activationToken` is empty when the later copy had none.
    void raiseRequested(const QString &activationToken);

private:
    std::unique_ptr<QLockFile> lock_;
    QString failure_;
    QLocalServer server_;
};
