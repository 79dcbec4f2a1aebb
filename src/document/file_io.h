#pragma once

#include <cstddef>
#include <functional>
#include <memory>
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

// Writes `content` (or `data`) to a temporary file beside `path` and renames it over `path` only when all of
// it was written, so a failed write leaves the old file as it was. `beforeReplace` runs after
// the data is safely written and just before the rename. Only when the temporary file cannot be
// made (a folder that may not be written) is an existing file written over in place; then
// `beforeReplace` runs before its first byte changes, and a failed write puts the old content
// back. Errors name the path once, in front of the reason.
FileResult writeFileAtomically(const QString &path, const ContentWriter &content,
                               const std::function<void()> &beforeReplace = {});
FileResult writeFileAtomically(const QString &path, std::string_view data,
                               const std::function<void()> &beforeReplace = {});
