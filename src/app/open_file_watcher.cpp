#include "open_file_watcher.h"

#include <QFile>
#include <QFileInfo>

OpenFileWatcher::OpenFileWatcher(QObject *parent)
    : QObject(parent)
{
    // Editors write in steps (a new file, then a rename): one look once the disk is quiet.
    settle_.setSingleShot(true);
    settle_.setInterval(150);
    connect(&settle_, &QTimer::timeout, this, &OpenFileWatcher::check);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &OpenFileWatcher::onFileChanged);
    // A file replaced by a rename shows as a change of its folder.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &OpenFileWatcher::onFileChanged);
}

void OpenFileWatcher::watch(const QString &path)
{
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    settle_.stop();
    path_ = path;
    known_ = identityOf(path);
    reported_ = known_;
    rewatch();
}

void OpenFileWatcher::acknowledge()
{
    known_ = identityOf(path_);
    reported_ = known_;
    rewatch();
}

void OpenFileWatcher::acknowledge(const FileIdentity &own)
{
    known_ = own;
    reported_ = own;
    rewatch();
    // A version that took the name before the watch was there again gave no signal of its own.
    if (identityOf(path_) != known_)
        settle_.start();
}

bool OpenFileWatcher::hasChangedOutside() const
{
    return !path_.isEmpty() && identityOf(path_) != known_;
}

void OpenFileWatcher::markAsked()
{
    reported_ = identityOf(path_);
}

void OpenFileWatcher::onFileChanged()
{
    settle_.start();
}

void OpenFileWatcher::check()
{
    rewatch();
    const FileIdentity now = identityOf(path_);
    if (path_.isEmpty() || now == known_ || now == reported_)
        return;
    reported_ = now;
    Q_EMIT changedOutside();
}

void OpenFileWatcher::rewatch()
{
    if (path_.isEmpty())
        return;
    // The watch on a file ends when the file is replaced; the new one is watched again.
    if (QFile::exists(path_) && !watcher_.files().contains(path_))
        watcher_.addPath(path_);
    const QString folder = QFileInfo(path_).absolutePath();
    if (QFileInfo(folder).isDir() && !watcher_.directories().contains(folder))
        watcher_.addPath(folder);
}
