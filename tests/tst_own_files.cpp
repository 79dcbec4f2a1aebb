// The files the program writes of its own (a document, its backup copy, the settings) go
// through one guarded writer: a regular file is replaced whole and keeps its owner and mode, a
// link keeps pointing where it did, a device or a pipe with a reader is written into, and
// everything else is refused with the reason. The window's settings and the signals that close
// a terminal are seen from the window.

#include <csignal>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "app_settings.h"
#include "as_nobody.h"
#include "document/custom_menu_file.h"
#include "link/stop_signals.h"
#include "test_support.h"
#include "write_checks.h"
#include "window_fixture.h"

namespace {

// The kind of what is at `path` itself, a link not followed.
mode_t KindAt(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

struct stat StatusOf(const QString &path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// A character device of the test's own that takes everything, as /dev/null does.
bool MakeNullDevice(const QString &path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

// One kind of file the program writes, written to `path`; `expected` is what the file then holds.
struct Writer {
    std::function<FileResult(const QString &path)> write;
    QByteArray expected;
};

Writer WriterOf(const QString &name, const QString &source)
{
    if (name == u"document") {
        return {[](const QString &path) { return writeCustomFile(WorkedExampleTree(), path, false); },
                WorkedExampleFile()};
    }
    if (name == u"backup copy") {
        return {[source](const QString &path) { return copyFileAtomically(source, path); }, WorkedExampleFile()};
    }
    return {[](const QString &path) {
                StoredSettings settings(path);
                settings.setValue(QStringLiteral("Main/USB"), QStringLiteral("1"));
                return settings.keep();
            },
            QByteArray("[Main]\nUSB=1\n")};
}

} // namespace

class TestOwnFiles final : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_->filePath(QStringLiteral("config")));
    }
    void cleanup() { closeWindow(); }

    void writerTargets_data();
    void writerTargets();
    void replacedFileKeepsOwnerAndMode_data();
    void replacedFileKeepsOwnerAndMode();
    void changeDuringTheSaveIsKept_data();
    void changeDuringTheSaveIsKept();
    void settingsOnADeviceStayADevice();
    void settingsPipeDoesNotHoldUpTheStart();
    void settingsInAReadOnlyFolderAreSaid();
    void terminalSignalsAskAboutChanges_data();
    void terminalSignalsAskAboutChanges();
};

// Another program puts its version at the name while a save writes its own (a hook between the
// written data and the rename, not a sleep): that version stays, and the save says why it failed.
void TestOwnFiles::changeDuringTheSaveIsKept_data()
{
    QTest::addColumn<QString>("other");  // what the other program does: nothing, replace, append
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("saved");
    QTest::newRow("left alone") << "nothing" << QByteArray("mine") << true;
    QTest::newRow("replaced by a rename") << "replace" << QByteArray("theirs") << false;
    QTest::newRow("written over in place") << "append" << QByteArray("old, and more") << false;
}

void TestOwnFiles::changeDuringTheSaveIsKept()
{
    QFETCH(QString, other);
    QFETCH(QByteArray, after);
    QFETCH(bool, saved);
    const QString file = dir_->filePath(QStringLiteral("menu.cmf"));
    WriteFile(file, "old");
    const auto meanwhile = [&] {
        if (other == QLatin1String("replace")) {
            WriteFile(file + QStringLiteral(".theirs"), "theirs");
            QVERIFY(::rename(QFile::encodeName(file + QStringLiteral(".theirs")).constData(),
                             QFile::encodeName(file).constData()) == 0);
        } else if (other == QLatin1String("append")) {
            QFile appended(file);
            QVERIFY(appended.open(QIODevice::Append));
            appended.write(", and more");
        }
    };
    const FileResult result = writeFileAtomically(file, std::string_view("mine"), meanwhile);
    QCOMPARE(result.ok(), saved);
    QCOMPARE(result.changedDuringSave, !saved);
    if (!saved)
        QVERIFY2(result.error.contains(QStringLiteral("Another program changed it while it was being saved")),
                 qPrintable(result.error));
    QCOMPARE(ReadFile(file), after);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{QStringLiteral("menu.cmf")});
}

void TestOwnFiles::writerTargets_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");  // empty: written
    for (const char *writer : {"document", "backup copy", "settings"}) {
        const auto row = [&](const char *kind, const char *error) {
            QTest::addRow("%s, %s", writer, kind) << writer << kind << error;
        };
        row("new name", "");
        row("regular file", "");
        row("link to a regular file", "");
        row("link to a device", "");
        row("pipe with a reader", "");
        row("pipe that nothing reads", "It is a pipe that nothing reads from.");
        row("folder", "It is a folder.");
        row("read-only folder", "");
    }
}

// What is at the name afterwards is what was there before, holding the new bytes where it holds
// bytes at all; nothing is left beside it.
void TestOwnFiles::writerTargets()
{
    QFETCH(QString, writer);
    QFETCH(QString, kind);
    QFETCH(QString, error);
    const QString source = dir_->filePath(QStringLiteral("source.cmf"));
    WriteFile(source, WorkedExampleFile());
    const QString folder = dir_->filePath(QStringLiteral("place"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/target");
    const QString linked = folder + QStringLiteral("/linked");
    const QByteArray name = QFile::encodeName(target);
    const Writer write = WriterOf(writer, source);
    int reader = -1;
    std::optional<AsNobody> asNobody;
    if (kind == u"regular file") {
        WriteFile(target, "the old file");
    } else if (kind == u"link to a regular file") {
        WriteFile(linked, "the old file");
        QVERIFY(QFile::link(QStringLiteral("linked"), target));
    } else if (kind == u"link to a device") {
        if (!MakeNullDevice(linked))
            QSKIP(qPrintable(QStringLiteral("no device of the test's own can be made here: ") + qt_error_string(errno)));
        QVERIFY(QFile::link(QStringLiteral("linked"), target));
    } else if (kind.startsWith(u"pipe")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        if (kind == u"pipe with a reader") {
            reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        }
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(target));
    } else if (kind == u"read-only folder") {
        WriteFile(target, "the old file");
        QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                                  QFile::WriteOther));
        asNobody.emplace();
        error = QStringLiteral("takes no new files");
    }
    const mode_t before = KindAt(target);
    const QStringList namesBefore = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    const FileResult result = write.write(target);
    asNobody.reset();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QByteArray received = DrainPipe(reader);
    CheckWriteResult(result, target, error);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(KindAt(target), kind == u"new name" ? mode_t{S_IFREG} : before);
    if (kind == u"regular file" || kind == u"new name")
        QCOMPARE(ReadFile(target), write.expected);
    if (kind == u"read-only folder")
        QCOMPARE(ReadFile(target), QByteArray("the old file"));
    if (kind.startsWith(u"link")) {
        QCOMPARE(QFileInfo(target).symLinkTarget(), linked);
        QCOMPARE(KindAt(linked), kind == u"link to a device" ? mode_t{S_IFCHR} : mode_t{S_IFREG});
        if (kind == u"link to a regular file")
            QCOMPARE(ReadFile(linked), write.expected);
    }
    if (kind == u"pipe with a reader")
        QCOMPARE(received, write.expected);
    QStringList namesAfter = namesBefore;
    if (kind == u"new name")
        namesAfter << QStringLiteral("target");
    namesAfter.sort();
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), namesAfter);
}

void TestOwnFiles::replacedFileKeepsOwnerAndMode_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<bool>("otherOwner");
    for (const char *writer : {"document", "settings"}) {
        QTest::addRow("%s, private", writer) << writer << 0600u << false;
        QTest::addRow("%s, shared with the group", writer) << writer << 0664u << false;
        QTest::addRow("%s, read by everyone", writer) << writer << 0644u << false;
        QTest::addRow("%s, another user's file", writer) << writer << 0640u << true;
    }
}

// A save replaces the file by another one; that one gets the owner, group and mode of the file
// it replaces, so that a save by root leaves another user's file that user's.
void TestOwnFiles::replacedFileKeepsOwnerAndMode()
{
    QFETCH(QString, writer);
    QFETCH(uint, mode);
    QFETCH(bool, otherOwner);
    const QString target = dir_->filePath(QStringLiteral("target"));
    WriteFile(target, "the old file");
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode), 0);
    constexpr uid_t kOtherUser = 4321;
    constexpr gid_t kOtherGroup = 4322;
    if (otherOwner) {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user, and keep it that user's");
        QCOMPARE(::chown(QFile::encodeName(target).constData(), kOtherUser, kOtherGroup), 0);
    }
    const struct stat before = StatusOf(target);

    const FileResult result = WriterOf(writer, {}).write(target);

    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY2(result.notice.isEmpty(), qPrintable(result.notice));
    const struct stat after = StatusOf(target);
    QVERIFY(after.st_ino != before.st_ino);  // replaced, not written over
    QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
}

// Settings linked to a device of the test's own ("keep nothing"): the window reads none, says
// nothing about it, and ends with the link and the device as they were.
void TestOwnFiles::settingsOnADeviceStayADevice()
{
    const QString config = dir_->filePath(QStringLiteral("config/Tessaro"));
    QVERIFY(QDir().mkpath(config));
    const QString device = dir_->filePath(QStringLiteral("null"));
    if (!MakeNullDevice(device))
        QSKIP(qPrintable(QStringLiteral("no device of the test's own can be made here: ") + qt_error_string(errno)));
    const QString settings = config + QStringLiteral("/Tessaro.ini");
    QCOMPARE(settingsFilePath(), settings);
    QVERIFY(QFile::link(device, settings));
    log_ = {};
    form_ = makeForm();
    QVERIFY(form_->isVisible());
    QCoreApplication::processEvents();
    QVERIFY2(!panel(1).contains(QStringLiteral("settings")), qPrintable(panel(1)));
    form_.reset();
    QCOMPARE(KindAt(settings), mode_t{S_IFLNK});
    QCOMPARE(KindAt(device), mode_t{S_IFCHR});
    QCOMPARE(QDir(config).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Tessaro.ini")});
}

// A settings file that is a pipe nothing writes to: the window starts with the defaults and
// says why; the pipe stays.
void TestOwnFiles::settingsPipeDoesNotHoldUpTheStart()
{
    const QString config = dir_->filePath(QStringLiteral("config/Tessaro"));
    QVERIFY(QDir().mkpath(config));
    const QString settings = config + QStringLiteral("/Tessaro.ini");
    QCOMPARE(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
    log_ = {};
    form_ = makeForm();
    QVERIFY(form_->isVisible());
    QTRY_VERIFY2_WITH_TIMEOUT(log_.messages.join(QLatin1Char('\n')).contains(QStringLiteral("Warning: The settings could not be read")),
                              qPrintable(log_.messages.join(QLatin1Char('\n'))), 10000);
    QCOMPARE(log_.messages.size(), 1);
    form_.reset();
    QCOMPARE(KindAt(settings), mode_t{S_IFIFO});
}

// A settings folder that takes no new file: said once at the start, and the window works on.
void TestOwnFiles::settingsInAReadOnlyFolderAreSaid()
{
    const QString config = dir_->filePath(QStringLiteral("config/Tessaro"));
    QVERIFY(QDir().mkpath(config));
    const QString settings = config + QStringLiteral("/Tessaro.ini");
    WriteFile(settings, "[Main]\nUSB=1\n");
    QVERIFY(QFile::setPermissions(config, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther));
    {
        const AsNobody asNobody;
        log_ = {};
        form_ = makeForm();
        QTRY_VERIFY2_WITH_TIMEOUT(log_.messages.join(QLatin1Char('\n')).contains(QStringLiteral("Warning: The settings cannot be kept")),
                                  qPrintable(log_.messages.join(QLatin1Char('\n'))), 10000);
        QCOMPARE(log_.messages.size(), 1);
        QVERIFY(form_->session().options().useUsb);
        form_.reset();
    }
    QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The file the window could not write is as it was, and nothing was left beside it.
    QCOMPARE(ReadFile(settings), QByteArray("[Main]\nUSB=1\n"));
    QCOMPARE(QDir(config).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Tessaro.ini")});
}

void TestOwnFiles::terminalSignalsAskAboutChanges_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("the terminal closed (SIGHUP)") << SIGHUP;
    QTest::newRow("Ctrl+C in the terminal (SIGINT)") << SIGINT;
    QTest::newRow("a logout (SIGTERM)") << SIGTERM;
}

// A signal that ends the window is Exit: with unsaved changes the question comes, and Cancel
// keeps the window and the changes.
void TestOwnFiles::terminalSignalsAskAboutChanges()
{
    QFETCH(int, number);
    WriteFile(dir_->filePath(QStringLiteral("menu.cmf")), WorkedExampleFile());
    log_ = {};
    form_ = makeForm({dir_->filePath(QStringLiteral("menu.cmf"))});
    QTRY_COMPARE_WITH_TIMEOUT(form_->session().fileName(), dir_->filePath(QStringLiteral("menu.cmf")), 10000);
    form_->session().setModified(true);
    const auto watch = endSessionOnSignals(*form_);
    log_.answers = {Prompter::Answer::Cancel};
    QCOMPARE(::raise(number), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!log_.messages.isEmpty(), 10000);
    QCOMPARE(log_.messages.constFirst(), QStringLiteral("Warning: Save changes to menu.cmf?"));
    QVERIFY(form_->isVisible());
    QVERIFY(form_->session().isModified());
}

QTEST_MAIN(TestOwnFiles)
#include "tst_own_files.moc"
