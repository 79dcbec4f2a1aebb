/*
 * Keeps a newest-first list of at most kLimit paths and mirrors it to the Recent settings section
 * as numbered keys; add stores absolute paths, so the same file reached by different relative
 * paths is one entry.
 */
#include "recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kSection = QStringLiteral("Recent");

// Position 0 gives "Recent/File1", position 7 gives "Recent/File8".
QString keyOf(int position)
{
    return kSection + QStringLiteral("/File%1").arg(position + 1);
}

} // namespace

void RecentFiles::add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing any earlier copy before prepending keeps each path once; adding a ninth path drops
    // the oldest.
    paths_.removeAll(absolute);
    paths_.prepend(absolute);
    while (paths_.size() > kLimit)
        paths_.removeLast();
}

void RecentFiles::remove(const QString &path)
{
    // Compared exactly as given, so the caller must pass the absolute form that add stored.
    paths_.removeAll(path);
}

void RecentFiles::load(const QSettings &settings)
{
    paths_.clear();
    for (int position = 0; position < kLimit; ++position) {
        const QString path = settings.value(keyOf(position)).toString();
        // Empty and repeated entries are skipped, so a missing File3 closes the gap instead of
        // leaving a hole.
        if (!path.isEmpty() && !paths_.contains(path))
            paths_.append(path);
    }
}

void RecentFiles::store(QSettings &settings) const
{
    // Clearing the section first drops stale keys: going from 8 entries to 3 removes File4 to
    // File8.
    settings.remove(kSection);
    for (int position = 0; position < paths_.size(); ++position)
        settings.setValue(keyOf(position), paths_.at(position));
}
