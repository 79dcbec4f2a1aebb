#pragma once

#include <string>

#include <QString>

#include "document.h"
#include "text_problem.h"
#include "file_io.h"

// The bytes of a custom menu file for `document`: the English block, the custom block with
// every typed text in place of its custom text, each block ended by two blank lines and ">",
// then the revision line. The document itself is not changed.
std::string composeCustomFile(const Document &document);

struct SaveOptions {
    bool createBackup = false;  // keep the file it replaces as .bak, in place of an older backup
    bool initNewField = false;  // after the save the typed texts equal the custom texts
    InPlace inPlace = InPlace::Refuse;  // whether a file whose folder takes no new files is written over
};

// Writes the custom menu file of `document` to `path`, replacing the file only once it is
// written whole; with `createBackup` the file it replaces is kept as its .bak first, replacing
// the backup of the save before. Where the file's folder takes no new files, the file is written
// over in place with InPlace::Allow, and refused otherwise (see writeFileAtomically).
FileResult writeCustomFile(const Document &document, const QString &path, bool createBackup,
                           InPlace inPlace = InPlace::Refuse);

// Saves `document` to `path` and, only when that succeeded, gives the records the save's
// merge: a failed save changes neither file nor document.
FileResult saveCustomFile(Document &document, const QString &path, const SaveOptions &options);

// The backup's name: the file's extension (from the last dot of its name) replaced by ".bak",
// or ".bak" appended to a name without a dot.
QString backupPath(const QString &path);

struct LoadResult {
    std::optional<Document> document;
    QString error;         // the file could not be read
    bool invalid = false;  // the file was read but is not a valid language text
    std::optional<TextProblem> problem;  // where and why, when it is not
};

// Reads a file as a language text and builds its document.
LoadResult loadCustomFile(const QString &path, bool initNewField);
