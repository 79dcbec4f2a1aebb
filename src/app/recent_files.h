#pragma once

#include <QStringList>

class QSettings;

// The files last opened or saved, newest first, kept in section Recent of the settings as File1
// (the newest) to File8. The paths are only ever opened as documents.
class RecentFiles final {
public:
    static constexpr int kLimit = 8;

    const QStringList &paths() const { return paths_; }
    bool isEmpty() const { return paths_.isEmpty(); }

    // Puts `path` first, once, and lets the oldest go beyond the limit.
    void add(const QString &path);
    void remove(const QString &path);
    void clear() { paths_.clear(); }

    void load(const QSettings &settings);
    void store(QSettings &settings) const;

private:
    QStringList paths_;
};
