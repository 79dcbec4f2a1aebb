#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include "document/file_io.h"

// Watches the open document's file for changes by other programs. The window tells it which
// version is its own (after an open, a save, a reload); any other version on the disk is a
// change from outside, reported once per version a short while after the disk settles.
class OpenFileWatcher final : public QObject {
    Q_OBJECT

public:
    explicit OpenFileWatcher(QObject *parent = nullptr);

    // Starts watching `path` as it is on the disk now; an empty path stops watching.
    void watch(const QString &path);
    // The version now on the disk is the document's own (it was just accepted).
    void acknowledge();
    // The document's own version is `own`, the one a save just wrote: any other found at the name
    // now or later (another program's, put there right after the save) is reported.
    void acknowledge(const FileIdentity &own);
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
