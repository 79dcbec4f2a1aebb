#include "single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

const QByteArray kRaise = "raise";
constexpr int kMaxRequest = 600;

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
                if (!socket->canReadLine() && socket->bytesAvailable() < kMaxRequest)
                    return;
                const QByteArray request = socket->readLine(kMaxRequest).trimmed();
                socket->disconnectFromServer();
                const QList<QByteArray> words = request.split(' ');
                if (words.value(0) != kRaise || words.size() > 2)
                    return;
                Q_EMIT raiseRequested(checkedToken(QString::fromLatin1(words.value(1))));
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
    // Held by a running copy, the lock names it; a lock that names nobody and cannot be taken
    // over (a folder in its place, say) is no copy but a fault. A copy that is starting at this
    // moment may not have written its name yet: it gets a moment.
    const auto heldByACopy = [this] {
        qint64 pid = 0;
        QString host;
        QString application;
        return lock_->error() == QLockFile::LockFailedError && lock_->getLockInfo(&pid, &host, &application);
    };
    if (!lock_->tryLock(0) && !heldByACopy() && !lock_->tryLock(200) && !heldByACopy()) {
        failure_ = QStringLiteral("The lock file %1 cannot be made (%2).")
                       .arg(lockPath(), lock_->error() == QLockFile::PermissionError
                                            ? QStringLiteral("no permission to write it")
                                            : QStringLiteral("something that is no lock file is in its place"));
        return false;
    }
    if (!lock_->isLocked())
        return false;
    // The socket file of a copy that died may still be there; we hold the lock, so it is ours.
    QLocalServer::removeServer(serverPath());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(serverPath());
    return true;
}

QString SingleInstance::checkedToken(const QString &token)
{
    if (token.size() > 512)
        return {};
    for (const QChar c : token) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return {};
    }
    return token;
}

bool SingleInstance::askRunningCopyToRaise(const QString &activationToken)
{
    QLocalSocket socket;
    socket.connectToServer(serverPath());
    if (!socket.waitForConnected(2000))
        return false;
    const QString token = checkedToken(activationToken);
    socket.write(token.isEmpty() ? kRaise + '\n' : kRaise + ' ' + token.toLatin1() + '\n');
    const bool sent = socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    return sent;
}
