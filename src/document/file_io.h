#pragma once

#include <functional>
#include <string_view>

#include <QByteArray>
#include <QString>

// The outcome of reading or writing a file: an empty error means success. Errors name the file
// and give the system's reason, ready to be shown to the user.
struct FileResult {
    QString error;
    bool ok() const { return error.isEmpty(); }
};

struct FileContents {
    QByteArray data;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

FileContents readWholeFile(const QString &path);

// Writes `data` to a temporary file beside `path` and renames it over `path` only when all of
// it was written, so a failed write leaves the old file as it was. `beforeReplace` runs after
// the data is safely written and just before the rename. Only when the temporary file cannot be
// made (a folder that may not be written) is an existing file written over in place; then
// `beforeReplace` runs before its first byte changes, and a failed write puts the old content
// back. Errors name the path once, in front of the reason.
FileResult writeFileAtomically(const QString &path, std::string_view data,
                               const std::function<void()> &beforeReplace = {});
