#pragma once

// Small helpers shared by the tests: files in and out, and the worked example document.

#include <cerrno>

#include <sched.h>
#include <sys/mount.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "document/document.h"

inline const QString kWorkedExamplePath = QStringLiteral(TESSARO_TEST_DATA "/worked_example.cmf");

inline QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file %s", qPrintable(path));
}

// The 160 bytes of the worked example file.
inline QByteArray WorkedExampleFile()
{
    return ReadFile(kWorkedExamplePath);
}

// The tree the worked example file is saved from: Offset has the typed text Versatz while its
// custom text is still Offset.
inline Document WorkedExampleTree()
{
    MenuItem pressure(16, "Pressure");
    pressure.setCustomText("Druck");
    MenuItem offset(8, "Offset");
    offset.setNewText("Versatz");
    MenuItem width(12, "Width");
    width.setCustomText("Breite");
    auto document = Document::fromRecords(
        "MD100", {MenuGroup{"Tool", 2}, pressure, offset, MenuGroup{"Media", 1}, width});
    if (!document)
        qFatal("bad fixture");
    return *document;
}

// A small file system of the test's own (tmpfs) at `folder`, in a mount namespace of this process
// (and the programs it starts) alone, so that nothing outside the test sees it. Where the test
// may not make one, failure() says why.
class PrivateFileSystem final {
public:
    PrivateFileSystem(const QString &folder, const char *options)
        : folder_(QFile::encodeName(folder))
    {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tessaro-test", folder_.constData(), "tmpfs", 0, options) != 0) {
            failure_ = QStringLiteral("no file system of the test's own can be mounted here: ") + qt_error_string(errno);
            return;
        }
        mounted_ = true;
    }
    ~PrivateFileSystem()
    {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    PrivateFileSystem(const PrivateFileSystem &) = delete;
    PrivateFileSystem &operator=(const PrivateFileSystem &) = delete;

    const QString &failure() const { return failure_; }
    bool makeReadOnly() { return ::mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

private:
    QByteArray folder_;
    QString failure_;
    bool mounted_ = false;
};

// A transcript's row as bytes: \r, \n and \xNN escaped, a backslash before any other byte.
inline QByteArray Unescaped(const QByteArray &text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        if (next == 'r') {
            out += '\r';
        } else if (next == 'n') {
            out += '\n';
        } else if (next == 'x') {
            out += static_cast<char>(text.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += next;
        }
    }
    return out;
}
