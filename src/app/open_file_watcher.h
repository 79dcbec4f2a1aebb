#pragma once

#include <sys/types.h>

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// What tells one version of a file from another: where it lives on the disk, its size and the
// time of its last change. A file replaced by a rename (as editors and `sed -i` do) has another
// inode even when its size and time are the same.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    bool operator==(const FileIdentity &) const = default;
};

// The identity of the file `path` names (a symbolic link is followed).
FileIdentity identityOf(const QString &path);

// Watches the open document's file for changes by other programs. The window tells it which
// version is its own (after an open, a save, a reload); any other version on the disk is a
// change from outside, reported once per version a short while after the disk settles.
class OpenFileWatcher final : public QObject {
    Q_OBJECT

public:
    explicit OpenFileWatcher(QObject *parent = nullptr);

    // Starts watching `path` as it is on the disk now; an empty path stops watching.
    void watch(const QString &path);
    // The version now on the disk is the document's own (it was just saved or accepted).
    void acknowledge();
    const QString &path() const { return path_; }
    // The file on the disk is not the version the document knows.
    bool hasChangedOutside() const;
    // The user was asked about the version now on the disk: no second report of it.
    void markAsked();

Q_SIGNALS:
    // Another program changed (or replaced, or removed) the file.
    void changedOutside();

private:
    void onFileChanged();
    void check();
    void rewatch();

    QString path_;
    FileIdentity known_;
    FileIdentity reported_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};
