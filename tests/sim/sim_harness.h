#pragma once

// Drives cutter-sim from the tests: the simulator as a separate process, its serial line as
// the program opens it (a raw pseudo-terminal) and its USB pipes through libKaldaUSB.so.

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "document/document.h"

#include <unistd.h>

// Closes a descriptor of the test when it goes.
struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int descriptor) : fd(descriptor) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

inline const QString kSimulatorPath = QStringLiteral(TESSARO_BIN_DIR "/cutter-sim");
inline const QString kUsbLibraryPath = QStringLiteral(TESSARO_LIB_DIR "/libKaldaUSB.so");
inline const QString kDemoLanguages = QStringLiteral(TESSARO_SOURCE_DIR "/samples/kalda-demo.cmf");
// Fast enough that a language block takes a few milliseconds.
inline const QString kFastBaud = QStringLiteral("2000000");

// One cutter-sim process, ended with SIGTERM when it goes.
class Simulator final {
public:
    // Starts cutter-sim with `arguments` (and with --usb-socket when `usb` is set) and waits
    // until it has announced its serial device (and its socket).
    explicit Simulator(const QStringList &arguments, bool usb = false);
    ~Simulator();
    Simulator(const Simulator &) = delete;
    Simulator &operator=(const Simulator &) = delete;

    bool ready() const { return !devicePath_.isEmpty(); }
    QString devicePath() const { return devicePath_; }
    QString socketPath() const { return socketPath_; }
    QString path(const QString &name) const { return dir_.filePath(name); }

    // The next "serial <device>" line, as after a hang-up; empty when none comes in time.
    QString nextDevice(int timeoutMs);
    // The next line "<what> <value>" (as "umockdev <folder>"): the value, empty when none.
    QString nextAnnouncement(const char *what, int timeoutMs) { return readAnnouncement(what, timeoutMs); }
    // Waits until standard error holds `text`; false when it does not in time.
    bool waitForError(const QByteArray &text, int timeoutMs);
    // How often the simulator has said that a link closed, once all the close ended was done;
    // and a wait until it has said so `count` times in all (false when it has not in time).
    qsizetype linkCloses();
    bool waitForLinkCloses(qsizetype count, int timeoutMs);
    QByteArray errors();
    // Exit status once the process has ended by itself; -1 when it does not in time.
    int waitForExit(int timeoutMs);
    // SIGTERM, then the exit status (-1 for a crash or no exit).
    int terminate();

private:
    QString readAnnouncement(const char *what, int timeoutMs);
    // Reads standard error until `done` holds; false when it does not in time.
    bool waitUntil(const std::function<bool()> &done, int timeoutMs);

    QTemporaryDir dir_;
    QProcess process_;
    QString devicePath_;
    QString socketPath_;
    QByteArray errors_;
};

// One side of a link as the program holds it.
class TestLink {
public:
    virtual ~TestLink() = default;
    // One write of all the bytes; false when not all were taken.
    virtual bool send(QByteArrayView bytes) = 0;
    // The reply to a command as the program takes it: over the serial line everything up to
    // the read that brought ">", over USB one burst. Empty when nothing came in time.
    virtual QByteArray reply(int timeoutMs = 5000) = 0;
    // Everything that arrives within `ms`.
    virtual QByteArray collect(int ms) = 0;
    // Closes the program's side.
    virtual void close() = 0;

    // Sends a command and takes its reply.
    QByteArray exchange(QByteArrayView command, int timeoutMs = 5000);
};

enum class LinkKind { Serial, Usb };
Q_DECLARE_METATYPE(LinkKind)

// Opens the serial device or the two USB pipes of `simulator`; null when that fails.
std::unique_ptr<TestLink> openLink(LinkKind kind, const Simulator &simulator);
std::unique_ptr<TestLink> OpenSerial(const QString &devicePath);
std::unique_ptr<TestLink> OpenUsb(const QString &socketPath);

// open_file of libKaldaUSB.so, loaded once.
int UsbOpenFile(const char *name);

// The read as the program does it: both languages and the revision line "MD" + revision, as
// one language text. Empty when a reply is missing.
QByteArray ReadLanguageText(TestLink &link);

// The simulator's built-in custom language as the block lines of a write, with "Druck"
// changed to "Kraft": a write the cutter takes. Empty when the simulator did not answer.
QByteArray BuiltInBlockLinesWithOneChange();

// The block lines the program writes for `document`: group lines with the English names,
// item lines with each item's text to send, a blank line before every group but the first.
QByteArray BlockLines(const Document &document);
