#include <cerrno>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "document/custom_menu_file.h"
#include "document/cut_file.h"
#include "as_nobody.h"
#include "test_support.h"
#include "write_checks.h"

namespace {

// Makes every write beyond `bytes` fail with EFBIG for the life of the object, as a full disk
// would, without needing one.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved_{};
};

// A custom menu file larger than the parts a file is written in (256 KiB), with one text longer
// than a whole part, as the program writes it; and the blocks' lines on their own.
struct LargeFile {
    std::string englishLines;
    std::string customLines;
    std::string bytes;
};

LargeFile MakeLargeFile()
{
    constexpr int kItems = 12000;
    LargeFile file;
    // A group is named in English in both blocks.
    file.englishLines = std::to_string(kItems + 1) + " \"Group\"\r\n";
    file.customLines = file.englishLines;
    for (int k = 0; k < kItems; ++k) {
        file.englishLines += " 30 \"Item number " + std::to_string(k) + "\"\r\n";
        file.customLines += " 30 \"Eintrag " + std::to_string(k) + "\"\r\n";
    }
    file.englishLines += "300000 \"" + std::string(300000, 'e') + "\"\r\n";
    file.customLines += "300000 \"" + std::string(300000, 'c') + "\"\r\n";
    file.bytes = file.englishLines + "\r\n\r\n>\r\n" + file.customLines + "\r\n\r\n>\r\nMD7\r\n";
    return file;
}

// Every item's custom text and typed text, as a save that did not happen leaves them.
QList<QByteArray> TextsOf(const Document &document)
{
    QList<QByteArray> texts;
    for (int node = 1; node < document.nodeCount(); ++node) {
        if (const MenuItem *item = document.itemAt(node))
            texts << QByteArray::fromStdString(std::string(item->customText()) + '\0' + std::string(item->newText()));
    }
    return texts;
}

// The kind of what is at `path` itself, a link not followed.
mode_t KindAt(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// A socket listening at `path`, closed with the object.
class ListeningSocket final {
public:
    explicit ListeningSocket(const QString &path)
        : fd_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (fd_ < 0 || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
            return;
        std::copy(name.begin(), name.end(), address.sun_path);
        listening_ = ::bind(fd_, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
                     ::listen(fd_, 1) == 0;
    }
    ~ListeningSocket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ListeningSocket(const ListeningSocket &) = delete;
    ListeningSocket &operator=(const ListeningSocket &) = delete;
    bool listening() const { return listening_; }

private:
    int fd_ = -1;
    bool listening_ = false;
};

constexpr auto kEveryoneReads = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
        | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
constexpr auto kEveryoneWrites = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

} // namespace

class TestCustomMenuFile final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    void cleanup()
    {
        // A user other than root could not remove what the read-only folder holds.
        QFile::setPermissions(path(QStringLiteral("shared")), kEveryoneReads | QFile::WriteOwner);
    }
    void writesWorkedExampleByteForByte();
    void saveTargets_data();
    void saveTargets();
    void savedFileReopens();
    void mergesOnlyAfterSaving_data();
    void mergesOnlyAfterSaving();
    void namesFromBytes_data();
    void namesFromBytes();
    void backupNames_data();
    void backupNames();
    void backupKeepsThePreviousVersion();
    void noBackupWhenOff();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void failedSaveGivesTheSystemsReason_data();
    void failedSaveGivesTheSystemsReason();
    void uncreatableFileReportsTheReason();
    void savesInPlaceWhenTheFolderRefusesNewFiles_data();
    void savesInPlaceWhenTheFolderRefusesNewFiles();
    void textWithSeparatorSavesButCannotReopen();
    void loadReportsUnreadableAndInvalidFiles();
    void emptyDocumentRoundTrips();
    void largeFileIsWrittenWhole();
    void overLongTextsAreKeptWhole_data();
    void overLongTextsAreKeptWhole();

private:
    QString path(const QString &name) const { return dir_->filePath(name); }
    void makeSharedFolder(const QByteArray &oldContent);
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestCustomMenuFile::writesWorkedExampleByteForByte()
{
    const std::string bytes = composeCustomFile(WorkedExampleTree());
    QCOMPARE(bytes.size(), std::size_t{160});
    QCOMPARE(QByteArray::fromStdString(bytes), WorkedExampleFile());
}

void TestCustomMenuFile::saveTargets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");  // empty: saved
    QTest::newRow("regular file") << "file" << "";
    QTest::newRow("new name") << "nothing" << "";
    QTest::newRow("symbolic link: the link kept, its file saved") << "link" << "";
    QTest::newRow("link to a missing file: the file made") << "link to nothing" << "";
    QTest::newRow("pipe with a reader: the reader gets the bytes") << "pipe with a reader" << "";
    QTest::newRow("pipe that nothing reads: refused at once") << "pipe" << "It is a pipe that nothing reads from.";
    QTest::newRow("null device") << "null device" << "";
    QTest::newRow("full device: the device's own reason") << "full device" << qt_error_string(ENOSPC);
    QTest::newRow("socket") << "socket" << "It is a socket";
    QTest::newRow("loop of links") << "loop" << qt_error_string(ELOOP);
    QTest::newRow("folder") << "folder" << "It is a folder.";
}

// What is at the name afterwards is what was there before, holding the new bytes where it
// holds bytes at all: a save renames over regular files only, and leaves nothing else behind.
void TestCustomMenuFile::saveTargets()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    const QString target = path(QStringLiteral("target"));
    const QString linked = path(QStringLiteral("linked.cmf"));
    const QByteArray name = QFile::encodeName(target);
    int reader = -1;
    std::optional<ListeningSocket> socket;
    if (kind == u"file") {
        WriteFile(target, "the old file");
    } else if (kind == u"link" || kind == u"link to nothing") {
        if (kind == u"link")
            WriteFile(linked, "the old file");
        QVERIFY(QFile::link(QStringLiteral("linked.cmf"), target));  // relative to the link's folder
    } else if (kind.startsWith(u"pipe")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        if (kind == u"pipe with a reader") {
            reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        }
    } else if (kind.endsWith(u"device")) {
        if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, kind == u"null device" ? 3 : 7)) != 0)
            QSKIP(qPrintable(QStringLiteral("no device of the test's own can be made here: ") + qt_error_string(errno)));
        const int device = ::open(name.constData(), O_WRONLY);
        if (device < 0)
            QSKIP(qPrintable(QStringLiteral("the test's device cannot be opened here: ") + qt_error_string(errno)));
        ::close(device);
    } else if (kind == u"socket") {
        if (!socket.emplace(target).listening())
            QSKIP("no socket can be made here");
    } else if (kind == u"loop") {
        QVERIFY(QFile::link(path(QStringLiteral("back")), target));
        QVERIFY(QFile::link(target, path(QStringLiteral("back"))));
    } else if (kind == u"folder") {
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("target")));
    }
    const mode_t before = KindAt(target);
    const QStringList namesBefore = QDir(dir_->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    Document document = WorkedExampleTree();
    const FileResult result = saveCustomFile(document, target, {true, false});

    const QByteArray received = DrainPipe(reader);
    CheckWriteResult(result, target, error);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(KindAt(target), kind == u"nothing" ? mode_t{S_IFREG} : before);
    if (kind == u"file" || kind == u"nothing")
        QCOMPARE(ReadFile(target), WorkedExampleFile());
    if (kind.startsWith(u"link")) {
        QCOMPARE(QFileInfo(target).symLinkTarget(), linked);
        QCOMPARE(ReadFile(linked), WorkedExampleFile());
    }
    if (kind == u"pipe with a reader")
        QCOMPARE(received, WorkedExampleFile());
    // Nothing else is left: no temporary file, and no backup of anything but a regular file.
    QStringList namesAfter = namesBefore;
    if (kind == u"nothing" || kind == u"link to nothing")
        namesAfter << (kind == u"nothing" ? QStringLiteral("target") : QStringLiteral("linked.cmf"));
    if (kind == u"file" || kind == u"link")
        namesAfter << QStringLiteral("target.bak");
    namesAfter.sort();
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), namesAfter);
    // A save that fails leaves the document unsaved.
    QCOMPARE(std::string(document.itemAt(3)->customText()), std::string(error.isEmpty() ? "Versatz" : "Offset"));
}

void TestCustomMenuFile::savedFileReopens()
{
    Document document = WorkedExampleTree();
    const QString file = path(QStringLiteral("menu.cmf"));
    QVERIFY(saveCustomFile(document, file, {}).ok());
    QCOMPARE(ReadFile(file), WorkedExampleFile());

    const LoadResult loaded = loadCustomFile(file, false);
    QVERIFY(loaded.document);
    const MenuItem *offset = loaded.document->itemAt(3);
    QCOMPARE(std::string(offset->customText()), std::string("Versatz"));
    QVERIFY(offset->newText().empty());
}

void TestCustomMenuFile::mergesOnlyAfterSaving_data()
{
    QTest::addColumn<bool>("initNewField");
    QTest::newRow("typed texts emptied") << false;
    QTest::newRow("typed texts kept as the custom texts") << true;
}

void TestCustomMenuFile::mergesOnlyAfterSaving()
{
    QFETCH(bool, initNewField);
    Document document = WorkedExampleTree();
    QVERIFY(saveCustomFile(document, path(QStringLiteral("m.cmf")), {false, initNewField}).ok());
    const MenuItem *offset = document.itemAt(3);
    QCOMPARE(std::string(offset->customText()), std::string("Versatz"));
    QCOMPARE(std::string(offset->newText()), initNewField ? std::string("Versatz") : std::string());
    const MenuItem *pressure = document.itemAt(2);
    QCOMPARE(std::string(pressure->customText()), std::string("Druck"));
    QCOMPARE(std::string(pressure->newText()), initNewField ? std::string("Druck") : std::string());
}

void TestCustomMenuFile::namesFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");    // a name as the system gives it
    QTest::addColumn<QString>("name");        // as the file functions take it; null: refused
    QTest::addColumn<QString>("printable");
    QTest::newRow("ASCII") << QByteArray("/data/menu.cmf") << "/data/menu.cmf" << "/data/menu.cmf";
    QTest::newRow("UTF-8") << QByteArray("/data/m\xc3\xbc.cmf") << QString::fromUtf8("/data/m\xc3\xbc.cmf")
                           << "/data/m\\xC3\\xBC.cmf";
    QTest::newRow("Latin-1") << QByteArray("/data/m\xfc.cmf") << QString() << "/data/m\\xFC.cmf";
    QTest::newRow("an overlong slash") << QByteArray("/data/\xc0\xaf.cmf") << QString() << "/data/\\xC0\\xAF.cmf";
    QTest::newRow("a lone surrogate") << QByteArray("/\xed\xa0\x80") << QString() << "/\\xED\\xA0\\x80";
}

// A name is what its bytes say, or nothing: never another name in its place. A dropped file's
// address carries the same bytes, percent-encoded.
void TestCustomMenuFile::namesFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, printable);
    const std::optional<QString> taken = fileNameFromBytes(bytes);
    QCOMPARE(taken.has_value(), !name.isNull());
    if (taken) {
        QCOMPARE(*taken, name);
        QCOMPARE(QFile::encodeName(*taken), bytes);
    }
    QCOMPARE(printableName(bytes), printable);
    const QUrl dropped = QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"));
    QVERIFY(dropped.isValid());
    QCOMPARE(localFileName(dropped), taken);
    QVERIFY(!localFileName(QUrl(QStringLiteral("https://example.com/menu.cmf"))));
}

void TestCustomMenuFile::backupNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("backup");
    QTest::newRow("extension replaced") << "/data/menu.cmf" << "/data/menu.bak";
    QTest::newRow("only the last extension") << "/data/menu.old.cmf" << "/data/menu.old.bak";
    QTest::newRow("no extension") << "/data/menu" << "/data/menu.bak";
    QTest::newRow("dot in a folder name only") << "/da.ta/menu" << "/da.ta/menu.bak";
    QTest::newRow("relative") << "menu.cmf" << "menu.bak";
    QTest::newRow("a .bak file itself") << "/data/menu.bak" << "/data/menu.bak";
}

void TestCustomMenuFile::backupNames()
{
    QFETCH(QString, file);
    QFETCH(QString, backup);
    QCOMPARE(backupPath(file), backup);
}

// Each save over a file keeps the version it replaces, in place of the backup before it, as the
// option promises.
void TestCustomMenuFile::backupKeepsThePreviousVersion()
{
    const QString file = path(QStringLiteral("menu.cmf"));
    const QString backup = path(QStringLiteral("menu.bak"));
    WriteFile(file, "first content");
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    Document document = WorkedExampleTree();
    QVERIFY(saveCustomFile(document, file, {true, false}).ok());
    QCOMPARE(ReadFile(backup), QByteArray("first content"));
    QCOMPARE(ReadFile(file), WorkedExampleFile());
    // The backup is as private as the file it keeps.
    QCOMPARE(QFile::permissions(backup), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // The second save keeps the first save's file, in place of the older backup.
    document.itemAt(2)->setNewText("Anpress");
    QVERIFY(saveCustomFile(document, file, {true, false}).ok());
    QCOMPARE(ReadFile(backup), WorkedExampleFile());
    QVERIFY(ReadFile(file).contains("Anpress"));
    document.itemAt(2)->setNewText("Anpressdruck");
    QVERIFY(saveCustomFile(document, file, {true, false}).ok());
    QVERIFY(ReadFile(backup).contains("Anpress\""));
    QVERIFY(ReadFile(file).contains("Anpressdruck"));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), (QStringList{"menu.bak", "menu.cmf"}));

    // A name without an extension gets ".bak" appended; it replaces the backup of "menu.cmf".
    const QString bare = path(QStringLiteral("menu"));
    WriteFile(bare, "bare content");
    QVERIFY(saveCustomFile(document, bare, {true, false}).ok());
    QCOMPARE(ReadFile(path(QStringLiteral("menu.bak"))), QByteArray("bare content"));
    WriteFile(path(QStringLiteral("other")), "other content");
    QVERIFY(saveCustomFile(document, path(QStringLiteral("other")), {true, false}).ok());
    QCOMPARE(ReadFile(path(QStringLiteral("other.bak"))), QByteArray("other content"));

    // A .bak file is its own backup name: saved with backups on, it is saved.
    QVERIFY(saveCustomFile(document, backup, {true, false}).ok());
    QCOMPARE(ReadFile(backup), ReadFile(file));
}

void TestCustomMenuFile::noBackupWhenOff()
{
    const QString file = path(QStringLiteral("menu.cmf"));
    WriteFile(file, "old");
    Document document = WorkedExampleTree();
    QVERIFY(saveCustomFile(document, file, {false, false}).ok());
    QVERIFY(!QFile::exists(path(QStringLiteral("menu.bak"))));
    // And no backup of a file that did not exist.
    Document other = WorkedExampleTree();
    QVERIFY(saveCustomFile(other, path(QStringLiteral("new.cmf")), {true, false}).ok());
    QVERIFY(!QFile::exists(path(QStringLiteral("new.bak"))));
}

void TestCustomMenuFile::failedSaveGivesTheSystemsReason_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("existing");  // saved over a file, else a new one
    QTest::addColumn<int>("reason");     // the errno whose text ends the message
    QTest::addColumn<bool>("large");     // a document of more than 1 MB, else of 160 bytes
    QTest::newRow("read-only file system, over a file") << "read-only" << true << EROFS << false;
    QTest::newRow("read-only file system, a new file") << "read-only" << false << EROFS << false;
    QTest::newRow("full file system, over a file") << "full" << true << ENOSPC << true;
    QTest::newRow("full file system, a new file") << "full" << false << ENOSPC << true;
    QTest::newRow("file size limit, a large file") << "size limit" << true << EFBIG << true;
    // Written in one part that the file takes only in part: the next write gives the reason.
    QTest::newRow("file size limit, a small file") << "size limit" << true << EFBIG << false;
    QTest::newRow("file size limit, a small new file") << "size limit" << false << EFBIG << false;
}

// The message names the file once and ends with the system's own words for the step that
// failed; the old file and the document stay as they were.
void TestCustomMenuFile::failedSaveGivesTheSystemsReason()
{
    QFETCH(QString, where);
    QFETCH(bool, existing);
    QFETCH(int, reason);
    QFETCH(bool, large);
    const QString folder = path(QStringLiteral("mounted"));
    QVERIFY(QDir().mkpath(folder));
    std::optional<PrivateFileSystem> fileSystem;
    if (where != u"size limit") {
        fileSystem.emplace(folder, "size=64k");
        if (!fileSystem->failure().isEmpty())
            QSKIP(qPrintable(fileSystem->failure()));
    }
    const QString file = folder + QStringLiteral("/menu.cmf");
    if (existing)
        WriteFile(file, "the old file");
    // A large one fills the file system of 64 KiB.
    Document document = large ? *buildDocument(MakeLargeFile().bytes, false).document : WorkedExampleTree();
    document.itemAt(3)->setNewText("typed");
    if (where == u"read-only")
        QVERIFY(fileSystem->makeReadOnly());
    FileResult result;
    {
        std::optional<FileSizeLimit> limit;
        if (where == u"size limit")
            limit.emplace(100);
        result = saveCustomFile(document, file, {true, false});
    }
    QVERIFY(!result.ok());
    QCOMPARE(result.error, QStringLiteral("Cannot write file \"%1\". %2").arg(file, qt_error_string(reason)));
    QCOMPARE(ReadFile(file), existing ? QByteArray("the old file") : QByteArray("<missing>"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), existing ? QStringList{"menu.cmf"} : QStringList());
    QCOMPARE(std::string(document.itemAt(3)->newText()), std::string("typed"));
}

void TestCustomMenuFile::uncreatableFileReportsTheReason()
{
    Document document = WorkedExampleTree();
    const QString inMissingFolder = path(QStringLiteral("missing/menu.cmf"));
    const FileResult missing = saveCustomFile(document, inMissingFolder, {});
    QVERIFY(!missing.ok());
    QVERIFY2(missing.error.contains(QStringLiteral("missing/menu.cmf")), qPrintable(missing.error));
    QVERIFY(!QFile::exists(inMissingFolder));

    const FileResult folder = saveCustomFile(document, dir_->path(), {});
    QVERIFY(!folder.ok());
    QVERIFY2(folder.error.contains(QStringLiteral("folder")), qPrintable(folder.error));
    QCOMPARE(std::string(document.itemAt(3)->customText()), std::string("Offset"));
}

// shared/menu.cmf may be written by anyone, but its folder takes no new files; links/ may be
// written and holds links/menu.cmf, a link to it.
void TestCustomMenuFile::makeSharedFolder(const QByteArray &oldContent)
{
    QVERIFY(QFile::setPermissions(dir_->path(), kEveryoneReads | QFile::WriteOwner));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("shared")));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("links")));
    const QString shared = path(QStringLiteral("shared/menu.cmf"));
    WriteFile(shared, oldContent);
    QVERIFY(QFile::setPermissions(shared, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                                                 | kEveryoneWrites));
    QVERIFY(QFile::link(shared, path(QStringLiteral("links/menu.cmf"))));
    QVERIFY(QFile::setPermissions(path(QStringLiteral("links")), kEveryoneReads | kEveryoneWrites));
    QVERIFY(QFile::setPermissions(path(QStringLiteral("shared")), kEveryoneReads));
}

void TestCustomMenuFile::savesInPlaceWhenTheFolderRefusesNewFiles_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("oldContent");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("backup");  // empty: none can be made
    // The old file is longer than the new one, so what is left of it must be cut off.
    QTest::newRow("in the folder itself, no room for a backup")
            << "shared/menu.cmf" << QByteArray(400, 'x') << true << QString();
    QTest::newRow("through a link, the backup beside the link")
            << "links/menu.cmf" << QByteArray("the old file") << true << "links/menu.bak";
    QTest::newRow("not allowed: refused, saying so, before anything is written")
            << "shared/menu.cmf" << QByteArray("the old file") << false << QString();
    QTest::newRow("not allowed through a link: no backup either")
            << "links/menu.cmf" << QByteArray("the old file") << false << QString();
}

// Such a save cannot be atomic, so it is done only when the caller allows it; otherwise the
// result says so, with the folder, and nothing changes.
void TestCustomMenuFile::savesInPlaceWhenTheFolderRefusesNewFiles()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, oldContent);
    QFETCH(bool, allowed);
    QFETCH(QString, backup);
    makeSharedFolder(oldContent);
    if (QTest::currentTestFailed())
        return;
    Document document = WorkedExampleTree();
    FileResult result;
    {
        const AsNobody nobody;
        if (!nobody.checksHold())
            QSKIP("file access cannot be checked as another user here");
        QVERIFY(!QFile(path(QStringLiteral("shared/new.cmf"))).open(QIODevice::WriteOnly));
        result = saveCustomFile(document, path(target), {true, false, allowed ? InPlace::Allow : InPlace::Refuse});
    }
    QCOMPARE(QDir(path(QStringLiteral("shared"))).entryList(QDir::Files), QStringList{"menu.cmf"});
    QVERIFY(QFileInfo(path(QStringLiteral("links/menu.cmf"))).isSymLink());
    if (!allowed) {
        QVERIFY(!result.ok());
        QVERIFY(result.refusedInPlace());
        QCOMPARE(result.inPlaceFolder, path(QStringLiteral("shared")));
        QCOMPARE(result.error, QStringLiteral("Cannot write file \"%1\". Its folder \"%2\" takes no new files, so the "
                                              "file could only be written over in place, and a save stopped halfway "
                                              "would damage it.")
                                   .arg(path(target), path(QStringLiteral("shared"))));
        QCOMPARE(ReadFile(path(QStringLiteral("shared/menu.cmf"))), oldContent);
        QCOMPARE(QDir(path(QStringLiteral("links"))).entryList(QDir::Files | QDir::System), QStringList{"menu.cmf"});
        QCOMPARE(std::string(document.itemAt(3)->customText()), std::string("Offset"));
        return;
    }
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(!result.refusedInPlace());
    QCOMPARE(ReadFile(path(QStringLiteral("shared/menu.cmf"))), WorkedExampleFile());
    if (!backup.isEmpty())
        QCOMPARE(ReadFile(path(backup)), oldContent);
    QCOMPARE(std::string(document.itemAt(3)->customText()), std::string("Versatz"));
}

void TestCustomMenuFile::textWithSeparatorSavesButCannotReopen()
{
    Document document = WorkedExampleTree();
    document.itemAt(5)->setNewText("a>b");
    const QString file = path(QStringLiteral("broken.cmf"));
    QVERIFY(saveCustomFile(document, file, {}).ok());
    QVERIFY(ReadFile(file).contains(" 12 \"a>b\"\r\n"));
    const LoadResult loaded = loadCustomFile(file, false);
    QVERIFY(loaded.error.isEmpty());
    QVERIFY(loaded.invalid);
    QVERIFY(!loaded.document);
}

void TestCustomMenuFile::loadReportsUnreadableAndInvalidFiles()
{
    const LoadResult missing = loadCustomFile(path(QStringLiteral("nothing.cmf")), false);
    QVERIFY(!missing.error.isEmpty());
    QVERIFY(!missing.invalid);
    QVERIFY2(missing.error.contains(QStringLiteral("nothing.cmf")), qPrintable(missing.error));

    const LoadResult folder = loadCustomFile(dir_->path(), false);
    QVERIFY(!folder.error.isEmpty());

    WriteFile(path(QStringLiteral("binary.cmf")), QByteArray("\x00\x01\x02>>\xff", 6));
    const LoadResult binary = loadCustomFile(path(QStringLiteral("binary.cmf")), false);
    QVERIFY(binary.error.isEmpty());
    QVERIFY(binary.invalid);
}

void TestCustomMenuFile::emptyDocumentRoundTrips()
{
    // A root without groups still makes a file that opens again.
    auto document = Document::fromRecords("MD7", {});
    QVERIFY(document);
    QCOMPARE(QByteArray::fromStdString(composeCustomFile(*document)),
             QByteArray("\r\n\r\n>\r\n\r\n\r\n>\r\nMD7\r\n"));
    const BuildResult again = buildDocument(composeCustomFile(*document), false);
    QVERIFY(again.document);
    QCOMPARE(again.document->nodeCount(), 1);
    QCOMPARE(again.document->rootText(), std::string("MD7"));
}

// A file of many parts arrives whole and in order, as a custom menu file and as a cut file.
void TestCustomMenuFile::largeFileIsWrittenWhole()
{
    const LargeFile large = MakeLargeFile();
    QVERIFY(large.bytes.size() > 4 * 256 * 1024);
    Document document = *buildDocument(large.bytes, false).document;
    const QString file = path(QStringLiteral("large.cmf"));
    QVERIFY(saveCustomFile(document, file, {}).ok());
    QCOMPARE(ReadFile(file), QByteArray::fromStdString(large.bytes));
    QCOMPARE(composeCustomFile(document), large.bytes);

    const QString cut = path(QStringLiteral("large.dmp"));
    QVERIFY(writeCutFile(document, cut).ok());
    QCOMPARE(ReadFile(cut), QByteArray::fromStdString(std::string(kCutFileHeader) + large.customLines));
}

void TestCustomMenuFile::failedSaveChangesNothing_data()
{
    QTest::addColumn<QString>("where");  // "beside": its folder takes new files; "shared": it does not;
                                         // "links": a link to the file in "shared", in a folder that does
    QTest::addColumn<bool>("writable");  // the file may be written by anyone
    QTest::addColumn<int>("sizeLimit");  // bytes a file may have, 0 for no limit
    QTest::addColumn<bool>("large");     // a document of more than 1 MB, else of 160 bytes
    QTest::addColumn<int>("reason");     // the errno whose text ends the message
    QTest::addColumn<bool>("older");     // a backup of an earlier save lies beside the file
    QTest::newRow("size limit, through a new file beside it") << "beside" << true << 100 << false << EFBIG << false;
    QTest::newRow("a file that may not be written") << "beside" << false << 0 << false << EACCES << false;
    QTest::newRow("size limit, in place: the old content goes back")
            << "shared" << true << 100 << false << EFBIG << false;
    QTest::newRow("size limit, in place through a link") << "links" << true << 100 << false << EFBIG << false;
    // The backup is made before a file is written over in place; the save fails after it.
    QTest::newRow("size limit, in place through a link, an older backup beside it")
            << "links" << true << 100 << false << EFBIG << true;
    // The disk fills up in the second part of a file written in several.
    QTest::newRow("large, size limit halfway, through a new file beside it")
            << "beside" << true << 300 * 1024 << true << EFBIG << false;
    QTest::newRow("large, size limit halfway, in place") << "shared" << true << 300 * 1024 << true << EFBIG << false;
}

// Whatever stops a save, the message names the file once with the system's reason, the file
// holds what it held, no temporary file or backup is left beside it, and the document keeps
// its texts: nothing merged, nothing typed lost.
void TestCustomMenuFile::failedSaveChangesNothing()
{
    QFETCH(QString, where);
    QFETCH(bool, writable);
    QFETCH(int, sizeLimit);
    QFETCH(bool, large);
    QFETCH(int, reason);
    QFETCH(bool, older);
    const QByteArray old = large ? QByteArray(1000, 'o') : QByteArray("the old file");
    QString file = path(QStringLiteral("menu.cmf"));
    if (where != u"beside") {
        makeSharedFolder(old);
        if (QTest::currentTestFailed())
            return;
        file = path(where + QStringLiteral("/menu.cmf"));
    } else {
        WriteFile(file, old);
        QVERIFY(QFile::setPermissions(dir_->path(), kEveryoneReads | QFile::WriteOwner));
    }
    if (!writable)
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString olderBackup = QFileInfo(file).dir().filePath(QStringLiteral("menu.bak"));
    if (older)
        WriteFile(olderBackup, "an earlier save's file");
    Document document = large ? *buildDocument(MakeLargeFile().bytes, false).document : WorkedExampleTree();
    if (large)
        document.itemAt(3)->setNewText("typed");
    const QList<QByteArray> texts = TextsOf(document);
    FileResult result;
    {
        // Root writes any file and may not be kept out of any folder.
        std::optional<AsNobody> nobody;
        if ((!writable || where != u"beside") && !nobody.emplace().checksHold())
            QSKIP("file access cannot be checked as another user here");
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(sizeLimit);
        result = saveCustomFile(document, file, {true, false, InPlace::Allow});
    }
    QVERIFY(!result.ok());
    QCOMPARE(result.error, QStringLiteral("Cannot write file \"%1\". %2").arg(file, qt_error_string(reason)));
    QCOMPARE(ReadFile(file), old);
    QCOMPARE(QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden | QDir::System),
             older ? QStringList({"menu.bak", "menu.cmf"}) : QStringList{"menu.cmf"});
    if (older)
        QCOMPARE(ReadFile(olderBackup), QByteArray("an earlier save's file"));
    QCOMPARE(QDir(path(QStringLiteral("shared"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
             where == u"beside" ? QStringList() : QStringList{"menu.cmf"});
    QCOMPARE(TextsOf(document), texts);
}

// A file of one group "Tool" with one item of maximum length `length`, as a save writes it.
static QByteArray OneItemFile(int length, const QByteArray &english, const QByteArray &custom)
{
    const QByteArray number = QByteArray::number(length).rightJustified(3, ' ');
    return "  1 \"Tool\"\r\n" + number + " \"" + english + "\"\r\n\r\n\r\n>\r\n" + "  1 \"Tool\"\r\n" + number +
           " \"" + custom + "\"\r\n\r\n\r\n>\r\nMD7\r\n";
}

// A file written by an older version, another tool or by hand may hold texts longer than their
// items: opening keeps them whole and flags them, and a save writes them whole again.
void TestCustomMenuFile::overLongTextsAreKeptWhole_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QByteArray>("custom");
    QTest::addColumn<bool>("tooLong");
    QTest::newRow("custom text longer than its item")
        << OneItemFile(16, "Pressure", "Anpressdruck Messer") << QByteArray("Pressure")
        << QByteArray("Anpressdruck Messer") << true;
    QTest::newRow("custom text exactly as long as its item")
        << OneItemFile(16, "Pressure", "Anpressdruck Mes") << QByteArray("Pressure") << QByteArray("Anpressdruck Mes")
        << false;
    QTest::newRow("English text longer, left as the custom text")
        << OneItemFile(4, "Pressure", "Pressure") << QByteArray("Pressure") << QByteArray("Pressure") << true;
    QTest::newRow("English text longer, the custom text fits")
        << OneItemFile(4, "Pressure", "Druc") << QByteArray("Pressure") << QByteArray("Druc") << false;
    QTest::newRow("an item without room holding a text")
        << OneItemFile(0, "Fixed", "Fest") << QByteArray("Fixed") << QByteArray("Fest") << true;
    QTest::newRow("an item without room holding nothing")
        << OneItemFile(0, "Fixed", "") << QByteArray("Fixed") << QByteArray() << false;
}

void TestCustomMenuFile::overLongTextsAreKeptWhole()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, english);
    QFETCH(QByteArray, custom);
    QFETCH(bool, tooLong);
    const QString opened = path(QStringLiteral("old.cmf"));
    WriteFile(opened, file);
    LoadResult loaded = loadCustomFile(opened, true);
    QVERIFY(loaded.document);
    const MenuItem &item = *loaded.document->itemAt(2);
    QCOMPARE(QByteArray::fromStdString(std::string(item.englishText())), english);
    QCOMPARE(QByteArray::fromStdString(std::string(item.customText())), custom);
    QCOMPARE(QByteArray::fromStdString(std::string(item.textToSend())), custom);
    QCOMPARE(item.isTooLong(), tooLong);
    const int maxLength = item.maxLength();
    QCOMPARE(tooLongItems(*loaded.document), tooLong ? std::vector<int>{2} : std::vector<int>{});

    const QString saved = path(QStringLiteral("saved.cmf"));
    QVERIFY(saveCustomFile(*loaded.document, saved, {}).ok());
    QCOMPARE(ReadFile(saved), file);

    // The cut file is refused while the text does not fit, naming the item; nothing is written.
    const QString cut = path(QStringLiteral("menu.dmp"));
    const FileResult written = writeCutFile(*loaded.document, cut);
    QCOMPARE(written.ok(), !tooLong);
    QCOMPARE(QFileInfo::exists(cut), !tooLong);
    if (tooLong) {
        QVERIFY2(written.error.contains(QStringLiteral("group \"Tool\", item 1 (\"%1\")").arg(QString::fromLatin1(english))),
                 qPrintable(written.error));
        QVERIFY2(written.error.contains(QStringLiteral("%1 bytes, at most %2").arg(custom.size()).arg(maxLength)),
                 qPrintable(written.error));
    }
}

QTEST_APPLESS_MAIN(TestCustomMenuFile)
#include "tst_custom_menu_file.moc"
