#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <QUrl>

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
FileIdentity identityOf(const struct stat &status);

// The outcome of reading or writing a file: an empty error means success. Errors name the file
// and give the system's reason, ready to be shown to the user.
struct FileResult {
    QString error;
    // Set, with `error`, when a save was refused because the file's folder takes no new files, so
    // that it could only be written over in place: that folder.
    QString inPlaceFolder;
    // What a successful save could not keep of the file it replaced (its owner, group or mode),
    // to be told to the user.
    QString notice;
    // The file a save wrote, as it was once whole and before it took the name: any other version
    // found at the name afterwards came from another program. Not set for a device or a pipe.
    FileIdentity written;
    // Set, with `error`, when another program changed the file at the name while the save wrote
    // its own: nothing replaced that version.
    bool changedDuringSave = false;
    bool ok() const { return error.isEmpty(); }
    bool refusedInPlace() const { return !inPlaceFolder.isEmpty(); }
};

// Whether a save may write over a file in place when its folder takes no new files. Such a save
// damages the file if the program is stopped halfway, so the user decides.
enum class InPlace { Refuse, Allow };

// No language text is larger than this; a file over it is not read.
inline constexpr qint64 kLargestReadableFile = 256 * 1024 * 1024;

struct FileContents {
    QByteArray data;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Reads a regular file of at most kLargestReadableFile bytes. Anything else (a device, a pipe,
// a folder) is refused without waiting for it, and a file over the limit without reading it.
FileContents readWholeFile(const QString &path);

// Takes the bytes of a file one part after the other; returns false to stop the writing.
using PartSink = std::function<bool(std::string_view part)>;
// Hands the bytes of a file, in order, to the sink it is given; returns false as soon as the
// sink does.
using ContentWriter = std::function<bool(const PartSink &)>;

// Gathers written bytes in a buffer of modest size and hands each full one to a sink, so that a
// large file is written without a buffer of its whole size: fresh memory for 10 MB costs more
// than writing them.
class PartWriter final {
public:
    explicit PartWriter(const PartSink &sink);

    // Room for `size` bytes after what was written; `advance` says where the writing there ended.
    char *room(std::size_t size);
    void advance(const char *end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }
    void append(std::string_view bytes);
    // Hands on what is left; false when the sink refused a part, after which nothing more was
    // handed on.
    bool finish();

private:
    void handOn();

    const PartSink &sink_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    bool refused_ = false;
};

// Saves what `content` (or `data`) writes to `path`, so that a failed save leaves the old file
// as it was:
// - a regular file (or a new name) is written whole to a temporary file beside it, which gets
//   the replaced file's owner, group and mode and is then renamed over it; `beforeReplace` runs
//   after the data is safely written and just before the rename;
// - a symbolic link is followed, and the file it points to is saved so; the link stays;
// - a character device or a pipe with a reader is written into, as a program that writes to it
//   does; nothing is renamed over it and `beforeReplace` does not run;
// - anything else is refused.
// Where the folder takes no new files but the file may be written, the file can only be written
// over in place. With InPlace::Refuse nothing is written and the result says so
// (refusedInPlace()); with InPlace::Allow `beforeReplace` runs before its first byte changes, and
// a failed write puts the old content back. Errors name the path once, in front of the system's
// reason for the step that failed.
FileResult writeFileAtomically(const QString &path, const ContentWriter &content,
                               const std::function<void()> &beforeReplace = {},
                               InPlace inPlace = InPlace::Refuse);
FileResult writeFileAtomically(const QString &path, std::string_view data,
                               const std::function<void()> &beforeReplace = {},
                               InPlace inPlace = InPlace::Refuse);

// Whether writeFileAtomically could write `path` now (with InPlace::Refuse): a failure with the
// reason when not. A pipe counts as writable: whether it has a reader is seen at the write.
FileResult checkWritable(const QString &path);

// The failure of a write to `path`, for `reason`: "Cannot write file ...".
FileResult writeFailure(const QString &path, const QString &reason);

// The name of a file as the system gives it (bytes: a program's argument, a dropped file's
// address) as the file functions take it. std::nullopt for a name they cannot take: they hold
// names in UTF-8, and a name that is not would be changed, and another file opened or written.
std::optional<QString> fileNameFromBytes(const QByteArray &bytes);
// The same for a dropped file's address (file://...), whose bytes are percent-encoded; none for
// an address that is no local file.
std::optional<QString> localFileName(const QUrl &url);
// A name's bytes for a message: printable ASCII as it is, every other byte as \xNN.
QString printableName(const QByteArray &bytes);

// A write beyond the file size limit (RLIMIT_FSIZE) raises SIGXFSZ, which ends the program with
// a file written over in place half done. Ignored, the write fails with EFBIG instead, and the
// save puts the old content back and says why. Every program that saves calls this at its start.
void ignoreFileSizeSignal();

// Copies the regular file at `source` to `target` with the source's permissions, saved as
// writeFileAtomically saves: an older file at `target` is replaced only by the whole copy, and
// never written over in place.
FileResult copyFileAtomically(const QString &source, const QString &target);
