#include "single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

const QByteArray kRaise = "raise\n";

QString runtimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().startsWith(kRaise.trimmed()))
                    Q_EMIT raiseRequested();
            });
        }
    });
}

QString SingleInstance::lockPath()
{
    return runtimeFolder() + QStringLiteral("/TSRE.lock");
}

QString SingleInstance::serverPath()
{
    return runtimeFolder() + QStringLiteral("/TSRE.socket");
}

bool SingleInstance::claim()
{
    lock_ = std::make_unique<QLockFile>(lockPath());
    // A lock left by a copy that died is taken over; age alone never makes it stale.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0))
        return false;
    // The socket file of a copy that died may still be there; we hold the lock, so it is ours.
    QLocalServer::removeServer(serverPath());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(serverPath());
    return true;
}

bool SingleInstance::askRunningCopyToRaise()
{
    QLocalSocket socket;
    socket.connectToServer(serverPath());
    if (!socket.waitForConnected(2000))
        return false;
    socket.write(kRaise);
    const bool sent = socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    return sent;
}
