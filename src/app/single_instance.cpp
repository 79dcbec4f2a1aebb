#include "single_instance.h"

#include <algorithm>
#include <cerrno>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

namespace {

const QByteArray kRaise = "raise";
constexpr int kMaxRequest = 600;

// Makes the runtime folder where XDG_RUNTIME_DIR does not name one, and says what is wrong with
// it where it is not this user's alone: a folder (not a link to one) that this user owns and no
// one else may enter. Another user's folder there could take the lock or answer for Tessaro.
QString checkRuntimeFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && ::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("The folder %1 for its runtime files cannot be made (%2).").arg(folder, qt_error_string(errno));
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return QStringLiteral("The folder %1 for its runtime files cannot be used (%2).").arg(folder, qt_error_string(errno));
    const QString notOwn = QStringLiteral("The folder %1 for its runtime files is not this user's alone: %2.").arg(folder);
    if (S_ISLNK(status.st_mode))
        return notOwn.arg(QStringLiteral("it is a symbolic link"));
    if (!S_ISDIR(status.st_mode))
        return notOwn.arg(QStringLiteral("it is not a folder"));
    if (status.st_uid != ::geteuid())
        return notOwn.arg(QStringLiteral("it belongs to another user"));
    if ((status.st_mode & 07777) != 0700) {
        return notOwn.arg(QStringLiteral("its mode is %1, not 0700")
                              .arg(QString::number(status.st_mode & 07777, 8).rightJustified(4, u'0')));
    }
    return {};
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

QString SingleInstance::runtimeFolder()
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!folder.isEmpty())
        return folder;
    // Never the temporary folder itself, which every user shares.
    const passwd *user = ::getpwuid(::geteuid());
    const QString name = user ? QFile::decodeName(user->pw_name) : QString::number(::geteuid());
    return QDir::tempPath() + QStringLiteral("/runtime-") + name;
}

QString SingleInstance::lockPath()
{
    return runtimeFolder() + QStringLiteral("/tessaro.lock");
}

QString SingleInstance::serverPath()
{
    return runtimeFolder() + QStringLiteral("/tessaro.socket");
}

bool SingleInstance::claim()
{
    failure_ = checkRuntimeFolder(runtimeFolder());
    if (!failure_.isEmpty())
        return false;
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

bool SingleInstance::askRunningCopyToRaise(const QString &activationToken, QString *problem)
{
    QLocalSocket socket;
    // A copy that is starting this moment holds the lock a little before it listens.
    for (const QDeadlineTimer deadline(3000);;) {
        socket.connectToServer(serverPath());
        if (socket.waitForConnected(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1))) ||
            deadline.hasExpired())
            break;
        QThread::msleep(100);
    }
    const QString token = checkedToken(activationToken);
    const bool sent = socket.state() == QLocalSocket::ConnectedState &&
                      socket.write(token.isEmpty() ? kRaise + '\n' : kRaise + ' ' + token.toLatin1() + '\n') > 0 &&
                      socket.waitForBytesWritten(2000);
    if (!sent && problem)
        *problem = socket.errorString();
    socket.disconnectFromServer();
    return sent;
}
