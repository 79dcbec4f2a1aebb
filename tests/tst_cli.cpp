/*
 * Runs tessaro-cli as a child process for each of its commands and checks the exit status,
 * standard output, standard error and the files it leaves behind, most of them byte for byte.
 * RunCli starts the tool, optionally under a file size limit and, when the test runs as root, as
 * the user nobody. LoadedLibraries runs it with the dynamic loader's log turned on, to see which
 * shared libraries a command pulls in. init gives each test function a new temporary folder, and
 * path() names files inside it. Data rows write names such as IN, OUT, TABLE, WORKED or @ that the
 * test function swaps for real paths before the run. The statuses the tests expect are 0 for
 * success, 1 for invalid data, refusals or findings, 2 for file errors, and 64 for wrong usage.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <optional>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "as_nobody.h"
#include "test_support.h"

namespace {

// The path is joined at compile time from the TESSARO_BIN_DIR macro. Every run in these tests, the
// shell-started ones included, executes this one binary.
const QString kCli = QStringLiteral(TESSARO_BIN_DIR "/tessaro-cli");

// The result of one run. out and err hold the raw bytes of the two streams, not decoded, so the
// tests can compare escapes and non-UTF-8 bytes exactly.
struct Run {
    // Stays -1 when the process did not exit normally, for example when a signal killed it.
    // Otherwise it is the exit code, which is 127 when the child could not take on nobody's
    // identity.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// What the tool runs under: a file size limit (RLIMIT_FSIZE), and, for a test run as root, the
// user "nobody", so that folder permissions hold for it.
struct Limits {
    // RLIM_INFINITY leaves writes unlimited. A finite value becomes the child's soft RLIMIT_FSIZE,
    // in bytes.
    rlim_t fileSize = RLIM_INFINITY;
    // Takes effect only when the effective user id is 0. A test run as an ordinary user ignores it
    // and the tool runs as that user.
    bool asNobody = false;
};

// Starts kCli with args and waits up to 120 seconds. A hang aborts the whole test binary through
// qFatal rather than failing one check. Both streams are read only after the process has ended.
Run RunCli(const QStringList &args, const Limits &limits = {})
{
    QProcess process;
    // The modifier runs in the child between fork and exec. The limit and the change of identity
    // therefore touch only the tool, never the test process. limits is captured by value so the
    // child has its own copy.
    process.setChildProcessModifier([limits] {
        // As a shell starts it: SIGXFSZ as the system has it unless the tool says otherwise.
        std::signal(SIGXFSZ, SIG_DFL);
        // The default action of SIGXFSZ ends the process. A tool that neither ignores nor handles
        // it dies at the limit, and RunCli then reports -1. The current limits are read first so
        // that only the soft limit changes and the hard limit stays as it was.
        rlimit fileSize{};
        getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = limits.fileSize;
        setrlimit(RLIMIT_FSIZE, &fileSize);
        // The order matters: supplementary groups and the group are dropped while still root,
        // because after setuid the process can no longer change them. If any step fails the child
        // exits with 127 before exec, so the test sees a wrong status instead of a run with root's
        // rights.
        if (limits.asNobody && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobodyGroup) != 0 || setuid(kNobody) != 0))
            _exit(127);
    });
    process.start(kCli, args);
    if (!process.waitForFinished(120000))
        qFatal("tessaro-cli did not finish");
    // A crash or a kill maps to -1 here, so every row that expects 0, 1, 2 or 64 fails on it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Every library the dynamic loader brought in during one run of tessaro-cli, those it loaded on
// request included, as its own log (LD_DEBUG) names them; the log of a program that the run
// put in its place comes along, since it keeps the process.
QStringList LoadedLibraries(const QStringList &args, const QString &logFolder)
{
    // The child gets the test's own environment plus two loader variables. LD_DEBUG=files makes
    // the glibc loader log each object it opens. LD_DEBUG_OUTPUT sends that log to files named
    // loader followed by the process id, one file per process, instead of to standard error.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_DEBUG", "files");
    environment.insert("LD_DEBUG_OUTPUT", logFolder + "/loader");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(kCli, args);
    // Unlike RunCli, the exit status and the output are ignored: a command that fails still counts
    // through the libraries it loaded before failing.
    if (!process.waitForFinished(120000))
        qFatal("tessaro-cli did not finish");
    QStringList libraries;
    // Captures the name in a log line such as "file=libQt6Core.so.6 [0];", which gives
    // "libQt6Core.so.6". The bracketed number must follow the name, so other mentions of the same
    // name are not counted.
    const QRegularExpression loaded(QStringLiteral(R"(file=(\S+) +\[\d+\];)"));
    // Reads every loader.* file in logFolder, so a process that replaced the tool's image, and so
    // kept its process id, is counted along with it.
    for (const QString &log : QDir(logFolder).entryList({"loader.*"}, QDir::Files)) {
        QFile file(QDir(logFolder).filePath(log));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the loader's log");
        // QFileInfo::fileName strips any folder, so a library logged by its full path, such as one
        // loaded on request, compares equal to one logged by bare name.
        for (auto match = loaded.globalMatch(QString::fromLocal8Bit(file.readAll())); match.hasNext();)
            libraries << QFileInfo(match.next().captured(1)).fileName();
    }
    // A library is often named by several log lines. Duplicates are removed, and the first
    // occurrence keeps its place.
    libraries.removeDuplicates();
    return libraries;
}

} // namespace

// Each private slot is one QTest test function. A slot that ends in _data supplies the rows of the
// slot with the same name without that suffix, and each row's columns are read back with QFETCH.
class TestCli final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Replacing the unique_ptr destroys the previous QTemporaryDir, which by default removes its
    // folder and everything in it. Files written by one test function therefore never reach the
    // next.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    void checkPrintsSummary();
    void checksSeveralFiles_data();
    void checksSeveralFiles();
    void saveWritesTheFileAsSaveDoes();
    void cutfileWritesTheCutFile();
    void translateTakesTextsOver();
    void translateSaysWhatItLeftAndRefused_data();
    void translateSaysWhatItLeftAndRefused();
    void textsTooLongAreListedAndNeverWritten_data();
    void textsTooLongAreListedAndNeverWritten();
    void exportThenImportChangesNothing();
    void importSavesTheAcceptedTextsAndListsTheRefused();
    void importKeepsNewerWork_data();
    void importKeepsNewerWork();
    void charsetChoosesTheDisplaysCharacters();
    void japaneseDemoFitsTheDisplay();
    void badCharsetEndsTheCommand_data();
    void badCharsetEndsTheCommand();
    void importThatStopsWritesNothing_data();
    void importThatStopsWritesNothing();
    void outInAMissingFolder_data();
    void outInAMissingFolder();
    void transcriptThatCannotBeOpened_data();
    void transcriptThatCannotBeOpened();
    void diffPrintsOneLinePerDifference();
    void lintPrintsOneLinePerFinding_data();
    void lintPrintsOneLinePerFinding();
    void lintStatus_data();
    void lintStatus();
    void lintShowsControlBytesAsEscapes();
    void lintLinesAreBounded_data();
    void lintLinesAreBounded();
    void filesBytesReachTheTerminalEscaped_data();
    void filesBytesReachTheTerminalEscaped();
    void lintLinesWhateverTheLineEnds_data();
    void lintLinesWhateverTheLineEnds();
    void namesAreTakenAsTheirBytes_data();
    void namesAreTakenAsTheirBytes();
    void failedSaveSaysWhyAndChangesNothing_data();
    void failedSaveSaysWhyAndChangesNothing();
    void usage_data();
    void usage();
    void badInputNeverWritesOut_data();
    void badInputNeverWritesOut();
    void onlyPrintLoadsTheWindowLibraries_data();
    void onlyPrintLoadsTheWindowLibraries();

private:
    // The name may hold a subfolder, as in "missing/out.cmf". Nothing here creates that subfolder.
    QString path(const QString &name) const { return dir_->filePath(name); }
    // Null until the first init runs. Every test function reaches it only through init, so path()
    // always has a folder.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestCli::checkPrintsSummary()
{
    // With a single file the summary line carries no file name. Several files make each line start
    // with its path, as checksSeveralFiles expects.
    const Run run = RunCli({"check", kWorkedExamplePath});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("2 groups, 3 items, revision MD100\n"));
    QVERIFY(run.err.isEmpty());
}

void TestCli::checksSeveralFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("errors");
    // The expected output lines start with bare file names, which the test function turns into
    // full paths. The errors column holds substrings that must appear in standard error in this
    // order.
    QTest::newRow("all valid") << QStringList{"good.cmf", "other.cmf"} << 0
                               << QStringList{"good.cmf: 2 groups, 3 items, revision MD100",
                                              "other.cmf: 2 groups, 3 items, revision MD7"}
                               << QStringList();
    QTest::newRow("one invalid") << QStringList{"good.cmf", "bad.cmf", "other.cmf"} << 1
                                 << QStringList{"good.cmf: 2 groups, 3 items, revision MD100",
                                                "other.cmf: 2 groups, 3 items, revision MD7"}
                                 << QStringList{"Invalid data.", "bad.cmf: no line with \">\" ends the English block"};
    // The status is the worse of the outcomes: a file that cannot be opened gives 2 even when
    // another file is invalid, which alone gives 1. "bad.cmf: no line" is only a prefix of the
    // full message.
    QTest::newRow("a missing file counts more than an invalid one")
            << QStringList{"missing.cmf", "bad.cmf", "good.cmf"} << 2
            << QStringList{"good.cmf: 2 groups, 3 items, revision MD100"}
            << QStringList{"missing.cmf", "Invalid data.", "bad.cmf: no line"};
}

// A folder is checked in one start of the tool: a line per valid file, led by its name, and
// every file checked whatever the others are.
void TestCli::checksSeveralFiles()
{
    QFETCH(QStringList, files);
    QFETCH(int, status);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, errors);
    WriteFile(path("good.cmf"), WorkedExampleFile());
    // other.cmf differs from good.cmf only in its revision, MD7 against MD100, so the two summary
    // lines can be told apart.
    WriteFile(path("other.cmf"), WorkedExampleFile().replace("MD100", "MD7"));
    WriteFile(path("bad.cmf"), "not a menu");
    QStringList args{"check"};
    for (const QString &file : files)
        args << path(file);
    const Run run = RunCli(args);
    QCOMPARE(run.status, status);
    QStringList expected;
    for (const QString &line : lines)
        expected << path(line.section(QLatin1Char(':'), 0, 0)) + QLatin1Char(':') + line.section(QLatin1Char(':'), 1);
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    const QString err = QString::fromUtf8(run.err);
    // Each search starts where the previous match began, so the error substrings must occur in the
    // column's order. A match may lie anywhere after that point.
    qsizetype from = 0;
    for (const QString &error : errors) {
        from = err.indexOf(error, from);
        QVERIFY2(from >= 0, qPrintable(QStringLiteral("no \"%1\" in order in: %2").arg(error, err)));
    }
    // An empty errors column demands an empty standard error, and a non-empty column a non-empty
    // one. The ordered search alone could not catch stray error output.
    QCOMPARE(err.isEmpty(), errors.isEmpty());
}

void TestCli::saveWritesTheFileAsSaveDoes()
{
    // A file with extra blank lines and LF line ends is saved in the normal layout.
    const QByteArray loose = "\n2 \"Tool\"\n16 \"Pressure\"\n8 \"Offset\"\n\n1 \"Media\"\n"
                             "12 \"Width\"\n\n\n\n>\n2 \"T\"\n16 \"Druck\"\n8 \"Versatz\"\n\n"
                             "1 \"M\"\n12 \"Breite\"\n\n\n>\n\n\nMD100";
    // mid(1) drops the literal's first byte. The file therefore starts with the group line and
    // ends with MD100 with no line end after it, besides the extra blank lines and LF line ends.
    WriteFile(path("loose.cmf"), loose.mid(1));
    // The same input is saved once plainly and once with --no-init-new. Both must give exactly the
    // bytes of the worked example file.
    for (const QStringList &extra : {QStringList(), QStringList{"--no-init-new"}}) {
        const QString out = path("out.cmf");
        const Run run = RunCli(QStringList{"save", path("loose.cmf"), out} + extra);
        QCOMPARE(run.status, 0);
        QCOMPARE(ReadFile(out), ReadFile(kWorkedExamplePath));
        QVERIFY(!QFile::exists(path("out.bak")));  // no backup from the command line
        // Removing the output makes the second run create a new file rather than write over the
        // first one. The QVERIFY also proves that the first run made the file.
        QVERIFY(QFile::remove(out));
    }
}

void TestCli::cutfileWritesTheCutFile()
{
    const Run run = RunCli({"cutfile", kWorkedExamplePath, path("menu.dmp")});
    QCOMPARE(run.status, 0);
    // Every line ends in CR LF and starts with its count right-aligned in three columns. The group
    // lines keep the names "Tool" and "Media", while the item lines carry the custom texts.
    // Neither the ">" separator nor the revision appears in the cut file.
    QCOMPARE(ReadFile(path("menu.dmp")),
             QByteArray("\x1b;@:\r\nSET LANGUAGE CUSTOM.\r\nWRITE_LANGUAGE.\r\n"
                        "  2 \"Tool\"\r\n 16 \"Druck\"\r\n  8 \"Versatz\"\r\n\r\n"
                        "  1 \"Media\"\r\n 12 \"Breite\"\r\n"));
}

void TestCli::translateTakesTextsOver()
{
    const QString editing = QStringLiteral(TESSARO_TEST_DATA "/editing.cmf");
    // The source is the target itself with one text changed, so exactly one item can be taken
    // over.
    WriteFile(path("source.cmf"), ReadFile(editing).replace("\"Breite\"", "\"Largeur\""));
    Run run = RunCli({"translate", editing, path("source.cmf"), path("out.cmf")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("Translation finished.\n\n1 strings found and translated.\n"));
    QVERIFY(ReadFile(path("out.cmf")).contains(" 12 \"Largeur\"\r\n"));

    // A source equal to the target offers nothing new. The output must then be byte for byte what
    // save writes from the same file, which shows that translate writes the same layout.
    run = RunCli({"translate", editing, editing, path("same.cmf")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("Translation finished.\n\nCould not find any string to translate.\n"));
    QCOMPARE(RunCli({"save", editing, path("saved.cmf")}).status, 0);
    QCOMPARE(ReadFile(path("same.cmf")), ReadFile(path("saved.cmf")));  // nothing taken over

    WriteFile(path("bad.cmf"), "no language here");
    // An invalid source ends with status 1 and its reason, and OUT is not created. A source that
    // cannot be opened gives 2 instead.
    run = RunCli({"translate", editing, path("bad.cmf"), path("never.cmf")});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, "There was an error while trying to translate the data.\n" + path("bad.cmf").toLocal8Bit() +
                          ": no line with \">\" ends the English block\n");
    QVERIFY(!QFile::exists(path("never.cmf")));

    run = RunCli({"translate", editing, path("missing.cmf"), path("never.cmf")});
    QCOMPARE(run.status, 2);
    QVERIFY(run.err.contains("missing.cmf"));
    QVERIFY(!QFile::exists(path("never.cmf")));
    // Only two paths mean OUT is missing, which is a usage error with status 64.
    QCOMPARE(RunCli({"translate", editing, editing}).status, 64);
}

// The worked example with the given replacements, each made once; the items' limits of 12 bytes
// become 24 in the English and custom blocks alike, where `roomy`.
static QByteArray WorkedExampleWith(const QList<QPair<QByteArray, QByteArray>> &replacements, bool roomy)
{
    // QByteArray::replace changes every occurrence of a pattern, not only the first. Widening
    // comes first, so " 12 \"" is matched in the original file before any replacement text is put
    // in.
    QByteArray file = WorkedExampleFile();
    if (roomy)
        file.replace(" 12 \"", " 24 \"");
    for (const auto &[from, to] : replacements)
        file.replace(from, to);
    return file;
}

void TestCli::translateSaysWhatItLeftAndRefused_data()
{
    // The worked example: Pressure (16 bytes) "Druck", Offset (8) "Versatz", Width (12) "Breite".
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("summary");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<QByteArray>("width");  // Width's text in OUT
    const QByteArray tooLong = "group \"Media\", item 1 (\"Width\"): 17 bytes, at most 12\n";
    // roomy widens the source's own limit to 24, so the source holds the 17-byte text (7+1+2+1+6
    // bytes) without complaint. The refusal comes from the target, whose Width item still allows
    // 12, and any refusal makes the status 1.
    QTest::newRow("too long for the item: not taken, listed")
        << WorkedExampleWith({{"\"Breite\"", "\"Largeur du papier\""}}, true) << 1
        << QByteArray("1 not taken: too long.") << tooLong << QByteArray("Breite");
    // A source text equal to its English counts as not translated. The target keeps "Druck", which
    // the test function checks for every row.
    QTest::newRow("untranslated in the source: left alone")
        << WorkedExampleWith({{"\"Druck\"", "\"Pressure\""}}, false) << 0
        << QByteArray("1 left alone: not translated in the source.") << QByteArray() << QByteArray("Breite");
    QTest::newRow("taken and left alone")
        << WorkedExampleWith({{"\"Druck\"", "\"Pressure\""}, {"\"Breite\"", "\"Largeur\""}}, false) << 0
        << QByteArray("1 texts taken over; 1 left alone: not translated in the source.") << QByteArray()
        << QByteArray("Largeur");
    // "Decalage" is 8 bytes against Offset's limit of 8 and is taken. "Pressure" is left alone.
    // "Largeur du papier" is refused, so status 1 and the same too-long line as in the first row.
    QTest::newRow("all three outcomes")
        << WorkedExampleWith({{"\"Druck\"", "\"Pressure\""}, {"\"Versatz\"", "\"Decalage\""},
                              {"\"Breite\"", "\"Largeur du papier\""}},
                             true)
        << 1 << QByteArray("1 texts taken over; 1 left alone: not translated in the source; 1 not taken: too long.")
        << tooLong << QByteArray("Breite");
    // "Largeur papi" is 7+1+4 = 12 bytes, exactly the limit, and is taken. The bound is inclusive.
    QTest::newRow("exactly as long as the item: taken")
        << WorkedExampleWith({{"\"Breite\"", "\"Largeur papi\""}}, true) << 0
        << QByteArray("1 strings found and translated.") << QByteArray() << QByteArray("Largeur papi");
}

// Every text the source offers is taken, left alone or refused, and the message's numbers add
// up; OUT holds what was taken, as an import's does.
void TestCli::translateSaysWhatItLeftAndRefused()
{
    QFETCH(QByteArray, source);
    QFETCH(int, status);
    QFETCH(QByteArray, summary);
    QFETCH(QByteArray, err);
    QFETCH(QByteArray, width);
    WriteFile(path("source.cmf"), source);
    // The target is always the unchanged worked example, so Width's limit in OUT stays 12 whatever
    // the source allows.
    const Run run = RunCli({"translate", kWorkedExamplePath, path("source.cmf"), path("out.cmf")});
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, "Translation finished.\n\n" + summary + "\n");
    QCOMPARE(run.err, err);
    // OUT is written even when the status is 1: refused texts keep the target's own text, as the
    // width column says.
    QVERIFY(ReadFile(path("out.cmf")).contains(" 12 \"" + width + "\"\r\n"));
    QVERIFY(ReadFile(path("out.cmf")).contains(" 16 \"Druck\"\r\n"));  // never replaced by its English
}

void TestCli::textsTooLongAreListedAndNeverWritten_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("tooLong");  // the items named, with their lengths and limits
    // The file is not widened, so it breaks its own limit: 17 bytes where Width allows 12.
    QTest::newRow("a custom text longer than its item")
        << WorkedExampleWith({{"\"Breite\"", "\"Largeur du papier\""}}, false)
        << QStringList{"group \"Media\", item 1 (\"Width\"): 17 bytes, at most 12"};
    // "Decalage X" is 10 bytes against Offset's 8. The expected lines follow the file's order,
    // Tool before Media, not the order of the replacements.
    QTest::newRow("two of them")
        << WorkedExampleWith({{"\"Breite\"", "\"Largeur du papier\""}, {"\"Versatz\"", "\"Decalage X\""}}, false)
        << QStringList{"group \"Tool\", item 2 (\"Offset\"): 10 bytes, at most 8",
                       "group \"Media\", item 1 (\"Width\"): 17 bytes, at most 12"};
    QTest::newRow("every text fits") << WorkedExampleFile() << QStringList();
}

// A text too long for its item is kept and shown by check and lint; the cut file is refused
// before anything is written, naming the items.
void TestCli::textsTooLongAreListedAndNeverWritten()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, tooLong);
    const QString menu = path("menu.cmf");
    WriteFile(menu, file);
    // Any too-long text makes check, lint and cutfile return 1. Save, at the end, still returns 0.
    const int status = tooLong.isEmpty() ? 0 : 1;

    Run run = RunCli({"check", menu});
    QCOMPARE(run.status, status);
    // The summary on standard output stays the same even with problems. The too-long items go to
    // standard error, each prefixed by the file's path.
    QCOMPARE(run.out, QByteArray("2 groups, 3 items, revision MD100\n"));  // the summary scripts read
    QStringList expected;
    for (const QString &item : tooLong)
        expected << menu + QStringLiteral(": ") + item;
    QCOMPARE(QString::fromUtf8(run.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);

    run = RunCli({"lint", menu, "--checks", "too-long"});
    QCOMPARE(run.status, status);
    // With only the too-long check asked for, lint prints exactly one "too-long: " line per item
    // and nothing else.
    QCOMPARE(run.out.count("too-long: "), tooLong.size());
    for (const QString &item : tooLong)
        QVERIFY2(run.out.contains(item.toUtf8()), run.out.constData());

    run = RunCli({"cutfile", menu, path("menu.dmp")});
    QCOMPARE(run.status, status);
    // The cut file appears only when every text fits. The refusal names the same items on standard
    // error.
    QCOMPARE(QFile::exists(path("menu.dmp")), tooLong.isEmpty());
    for (const QString &item : tooLong)
        QVERIFY2(run.err.contains(item.toUtf8()), run.err.constData());

    run = RunCli({"save", menu, path("saved.cmf")});
    QCOMPARE(run.status, 0);
    // Save does not refuse too-long texts and writes the file unchanged. This also shows that the
    // worked example is already in save's layout.
    QCOMPARE(ReadFile(path("saved.cmf")), file);  // kept whole
}

void TestCli::exportThenImportChangesNothing()
{
    // The reference: a plain save of the worked example. Each round trip must give the same bytes.
    QCOMPARE(RunCli({"save", kWorkedExamplePath, path("saved.cmf")}).status, 0);
    // The output format follows the extension: .xlf for XLIFF and .po for PO. The same
    // export-import cycle runs for both.
    for (const char *name : {"menu.xlf", "menu.po"}) {
        const QString exported = path(QString::fromLatin1(name));
        Run run = RunCli({"export", "--language", "de", kWorkedExamplePath, exported});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.isEmpty() && run.err.isEmpty());
        run = RunCli({"import", kWorkedExamplePath, exported, path("out.cmf")});
        QCOMPARE(run.status, 0);
        // All three items come back as they were exported, so import counts them as unchanged and
        // prints nothing on standard error.
        QCOMPARE(run.out, QByteArray("3 texts unchanged.\n"));
        QVERIFY(run.err.isEmpty());
        QCOMPARE(ReadFile(path("out.cmf")), ReadFile(path("saved.cmf")));
        // diff reports no difference with status 0 and empty output, the same outcome as the byte
        // comparison.
        run = RunCli({"diff", kWorkedExamplePath, path("out.cmf")});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.isEmpty() && run.err.isEmpty());
    }
}

void TestCli::importSavesTheAcceptedTextsAndListsTheRefused()
{
    // Without a language the file says "und", and the tool says so.
    const Run exported = RunCli({"export", kWorkedExamplePath, path("menu.po")});
    QCOMPARE(exported.status, 0);
    // The warning names the output path and says the custom texts' language is "und".
    QCOMPARE(exported.err, "warning: no --language given: " + path("menu.po").toLocal8Bit() +
                               " names the custom texts' language \"und\" (not known)\n");
    const QByteArray po = ReadFile(path("menu.po"));
    QVERIFY(po.contains("\"Language: und\\n\""));
    QVERIFY(po.contains("msgstr \"Druck\"") && po.contains("msgstr \"Versatz\""));
    // Pressure's new text is 12+1+2+1+1 = 17 bytes against a limit of 16 and is refused. Offset's
    // "Abstand" is 7 bytes, within 8, and is imported. Width stays unchanged.
    WriteFile(path("edited.po"), QByteArray(po)
                                     .replace("msgstr \"Druck\"", "msgstr \"Anpressdruck in g\"")
                                     .replace("msgstr \"Versatz\"", "msgstr \"Abstand\""));
    const Run run = RunCli({"import", kWorkedExamplePath, path("edited.po"), path("out.cmf")});
    // A single refusal makes the status 1, yet OUT is still written with the texts that were
    // accepted.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray("1 text imported. 1 text unchanged. 1 text refused: 1 too long.\n"));
    QCOMPARE(run.err, path("edited.po").toLocal8Bit() + ":17: g1.i1 (Tool: \"Pressure\"): too long (17 bytes, at most 16)\n");
    const QByteArray out = ReadFile(path("out.cmf"));
    // The refused item keeps its old text "Druck" in OUT, so diff shows only Offset's change.
    QVERIFY2(out.contains("  8 \"Abstand\"\r\n") && out.contains(" 16 \"Druck\"\r\n"), out);
    QCOMPARE(RunCli({"diff", kWorkedExamplePath, path("out.cmf")}).out,
             QByteArray("text changed: group \"Tool\", item 2 (\"Offset\") \"Versatz\" -> \"Abstand\"\n"));
}

void TestCli::importKeepsNewerWork_data()
{
    QTest::addColumn<QByteArray>("documentText");  // Offset's text after the export
    QTest::addColumn<QByteArray>("fileText");      // Offset's text in the translator's file
    QTest::addColumn<bool>("oldFile");             // the file carries no text at export
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");  // after the file's name
    QTest::addColumn<QByteArray>("saved");

    // The document changed Offset after the export and the file brings yet another text. The
    // document's newer work wins, the status is 1, and the message quotes both texts.
    QTest::newRow("changed in the document, another text in the file: a conflict")
        << QByteArray("Abstand") << QByteArray("Weite") << false << 1
        << QByteArray("2 texts unchanged. 1 text not imported: changed in the document since the export.\n")
        << QByteArray(":24: g1.i2 (Tool: \"Offset\"): changed in the document since the export (document: "
                      "\"Abstand\", file: \"Weite\")\n")
        << QByteArray("Abstand");
    // The file still holds the text it was exported with, so nothing from it is applied and the
    // document's "Abstand" stays, with status 0.
    QTest::newRow("changed in the document, the file as exported") << QByteArray("Abstand") << QByteArray("Versatz")
                                                                   << false << 0 << QByteArray("3 texts unchanged.\n")
                                                                   << QByteArray() << QByteArray("Abstand");
    // The document did not change since the export, so the translator's text replaces the old one.
    QTest::newRow("unchanged in the document: imported") << QByteArray("Versatz") << QByteArray("Weite") << false << 0
                                                         << QByteArray("1 text imported. 2 texts unchanged.\n")
                                                         << QByteArray() << QByteArray("Weite");
    // With the export-time notes removed, import cannot detect a conflict. The file's text is
    // taken, and the output says the check could not be made.
    QTest::newRow("a file without texts at export: imported as before")
        << QByteArray("Abstand") << QByteArray("Weite") << true << 0
        << QByteArray("1 text imported. 2 texts unchanged. The file does not say which texts it was exported with, "
                      "so changes made in the document since then could not be checked.\n")
        << QByteArray() << QByteArray("Weite");
}

// A translator's file made before later work in the document does not undo that work.
void TestCli::importKeepsNewerWork()
{
    QFETCH(QByteArray, documentText);
    QFETCH(QByteArray, fileText);
    QFETCH(bool, oldFile);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(QByteArray, saved);
    // The PO file is exported from the worked example, where Offset reads "Versatz". That is the
    // text the export records.
    QCOMPARE(RunCli({"export", "--language", "de", kWorkedExamplePath, path("menu.po")}).status, 0);
    // For the row whose fileText is "Versatz", this replacement leaves the file as exported.
    QByteArray po = ReadFile(path("menu.po")).replace("msgstr \"Versatz\"", "msgstr \"" + fileText + "\"");
    if (oldFile)
        po = QString::fromUtf8(po).remove(QRegularExpression(QStringLiteral("#\\. Text at export: [^\n]*\n"))).toUtf8();
    WriteFile(path("edited.po"), po);
    // The document given to import differs from the one exported whenever documentText is not
    // "Versatz". This imitates work done in the document after the export.
    WriteFile(path("newer.cmf"), WorkedExampleFile().replace("\"Versatz\"", "\"" + documentText + "\""));
    const Run run = RunCli({"import", path("newer.cmf"), path("edited.po"), path("out.cmf")});
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, out);
    // An expected error line is given without the file name, so the test puts the PO file's path
    // in front of it.
    QCOMPARE(run.err, err.isEmpty() ? QByteArray() : path("edited.po").toLocal8Bit() + err);
    const QByteArray written = ReadFile(path("out.cmf"));
    QVERIFY2(written.contains("  8 \"" + saved + "\"\r\n"), written);
}

// The display's katakana in both directions: "ｶｯﾀｰ" is the bytes 0xB6 0xAF 0xC0 0xB0 on the
// HD44780's ROM A00, "ﾒﾆｭｰ" the bytes 0xD2 0xC6 0xAD 0xB0; the Western table has neither.
void TestCli::charsetChoosesTheDisplaysCharacters()
{
    WriteFile(path("ja.cmf"), WorkedExampleFile().replace("\"Druck\"", "\"\xB6\xAF\xC0\xB0\""));
    // With hd44780-a00, the high bytes in ja.cmf come out in the PO file as the display's katakana
    // in UTF-8. The file also records which character table it was made with.
    Run run = RunCli({"export", "--language", "ja", "--charset", "hd44780-a00", path("ja.cmf"), path("ja.po")});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err);
    const QByteArray po = ReadFile(path("ja.po"));
    QVERIFY2(po.contains("msgid \"Pressure\"\nmsgstr \"ｶｯﾀｰ\"\n"), po);
    QVERIFY(po.contains("\"X-Display-Characters: Japanese LCD (HD44780 A00)\\n\"\n"));
    // The option may stand anywhere, and the Western table writes each byte as its Latin-1 letter.
    run = RunCli({"export", "--language", "de", path("ja.cmf"), path("western.po"), "--charset", "western"});
    QCOMPARE(run.status, 0);
    // Under the Western table each high byte becomes a two-byte UTF-8 sequence, for example 0xB6
    // becomes C2 B6 and 0xC0 becomes C3 80.
    QVERIFY(ReadFile(path("western.po")).contains("msgstr \"\xC2\xB6\xC2\xAF\xC3\x80\xC2\xB0\"\n"));

    // edited.po comes from ja.po, so it still names the A00 table in its header. That header is
    // what the warning in the default-table import below refers to.
    WriteFile(path("edited.po"), QByteArray(po).replace("msgstr \"Versatz\"", "msgstr \"ﾒﾆｭｰ\""));
    // The option may stand before the paths. Reading with the same table turns the new katakana
    // back into the display's bytes.
    run = RunCli({"import", "--charset", "hd44780-a00", path("ja.cmf"), path("edited.po"), path("out.cmf")});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err);
    QCOMPARE(run.out, QByteArray("1 text imported. 2 texts unchanged.\n"));
    QVERIFY2(ReadFile(path("out.cmf")).contains("  8 \"\xD2\xC6\xAD\xB0\"\r\n"), ReadFile(path("out.cmf")));
    run = RunCli({"diff", "--charset", "hd44780-a00", path("ja.cmf"), path("out.cmf")});
    QCOMPARE(run.out, QByteArray("text changed: group \"Tool\", item 2 (\"Offset\") \"Versatz\" -> \"ﾒﾆｭｰ\"\n"));

    // With the default table the katakana are refused, naming the character, and the file's
    // own table is named in a warning.
    run = RunCli({"import", path("ja.cmf"), path("edited.po"), path("western.cmf")});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray("1 text unchanged. 2 texts refused: 2 with a character the display lacks.\n"));
    const QByteArray in = path("edited.po").toLocal8Bit();
    QCOMPARE(run.err, in + ":2: warning: the file was made for the display characters \"Japanese LCD (HD44780 A00)\"; "
                           "its texts are read as \"Western (ISO 8859-1)\"\n" +
                          in + ":17: g1.i1 (Tool: \"Pressure\"): ｶ is not a character of the display (Western (ISO "
                               "8859-1))\n" +
                          in + ":24: g1.i2 (Tool: \"Offset\"): ﾒ is not a character of the display (Western (ISO "
                               "8859-1))\n");

    // A table of one's own: the katakana KA of the full-width block at 0xB6.
    WriteFile(path("table.txt"), "# full-width KA\n0xB6 U+30AB\n");
    // Bytes the own table does not map fall back to their Western Latin-1 letters, as the
    // remaining three characters of the expected text show. The header names the table by its file
    // name, not its full path.
    run = RunCli({"export", "--language", "ja", "--charset", path("table.txt"), path("ja.cmf"), path("own.po")});
    QCOMPARE(run.status, 0);
    const QByteArray own = ReadFile(path("own.po"));
    QVERIFY2(own.contains("msgstr \"カ\xC2\xAF\xC3\x80\xC2\xB0\"\n") && own.contains("X-Display-Characters: table.txt\\n"),
             own);
}

// The Japanese demo is the German one's sibling: the same English block, and a custom block of
// katakana that the Japanese ROM shows, every text within its item's limit.
void TestCli::japaneseDemoFitsTheDisplay()
{
    const QString german = QStringLiteral(TESSARO_SAMPLES_DIR "/kalda-demo.cmf");
    const QString japanese = QStringLiteral(TESSARO_SAMPLES_DIR "/kalda-demo-ja.cmf");
    // Both demos must load without errors and give the same counts and revision.
    Run run = RunCli({"check", german, japanese});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QFile::encodeName(german) + ": 9 groups, 37 items, revision MD2.04\n" +
                          QFile::encodeName(japanese) + ": 9 groups, 37 items, revision MD2.04\n");
    const QByteArray germanFile = ReadFile(german);
    const QByteArray japaneseFile = ReadFile(japanese);
    // The position of the first ">" line in the German file marks the end of its English block.
    // Both files must match byte for byte up to there.
    const qsizetype englishEnd = germanFile.indexOf("\r\n>\r\n");
    QCOMPARE(japaneseFile.left(englishEnd), germanFile.left(englishEnd));
    // The split is on LF only, so each line keeps its CR. Lines without a quote, such as the
    // separator, blank lines and the revision, have no text to check.
    const QList<QByteArray> custom = japaneseFile.mid(englishEnd).split('\n');
    int katakana = 0;
    // A line without a quote sets the flag, so the next quoted line is read as a group line, whose
    // number counts items rather than bytes.
    bool groupLine = true;  // a block starts with a group, and so does each line after a blank one
    for (const QByteArray &line : custom) {
        const qsizetype quote = line.indexOf('"');
        if (quote < 0) {
            groupLine = true;
            continue;
        }
        // The text lies between the first and the last quote of the line.
        const QByteArray text = line.mid(quote + 1, line.lastIndexOf('"') - quote - 1);
        // A group line counts its items; an item line gives its limit.
        QVERIFY2(groupLine || text.size() <= line.left(quote).trimmed().toInt(), line);
        groupLine = false;
        // Bytes from 0xA1 up are counted over every text in the custom block, group names
        // included. More than 100 shows the block really uses the display's upper characters.
        katakana += std::count_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xA1; });
    }
    QVERIFY(katakana > 100);

    run = RunCli({"export", "--language", "ja", "--charset", "hd44780-a00", japanese, path("ja.po")});
    QCOMPARE(run.status, 0);
    const QString po = QString::fromUtf8(ReadFile(path("ja.po")));
    QVERIFY2(po.contains(QStringLiteral("msgid \"Pressure\"\nmsgstr \"ｱﾂﾘｮｸ\"\n")), qPrintable(po));
    // Every byte is a character of the display: no stand-in of a byte it shows nothing for.
    QVERIFY(std::none_of(po.begin(), po.end(), [](QChar c) { return c.unicode() >= 0xF700 && c.unicode() <= 0xF7FF; }));
    // Reading the exported file back with the same table must find every text as it stands in the
    // demo.
    run = RunCli({"import", "--charset", "hd44780-a00", japanese, path("ja.po"), path("back.cmf")});
    QCOMPARE(run.status, 0);
    // Every item with room on the display, the one without left out.
    QCOMPARE(run.out, QByteArray("36 texts unchanged.\n"));
    // No --charset is needed here: back.cmf must hold exactly the demo's bytes, so diff finds no
    // difference.
    QCOMPARE(RunCli({"diff", japanese, path("back.cmf")}).status, 0);

    // The printout shows the katakana too.
    run = RunCli({"print", japanese, "--pdf", path("ja.pdf"), "--charset", "hd44780-a00"});
    QCOMPARE(run.status, 0);
    // pdftotext, from poppler, turns the PDF into text on standard output. waitForFinished also
    // returns false when the program could not be started, so a missing pdftotext fails this
    // check.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path("ja.pdf"), QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY2(printed.contains(QStringLiteral("ｱﾂﾘｮｸ")), qPrintable(printed));
}

void TestCli::badCharsetEndsTheCommand_data()
{
    QTest::addColumn<QStringList>("args");  // TABLE for the table's path
    QTest::addColumn<QByteArray>("table");  // the table file's content; empty for none
    QTest::addColumn<QByteArray>("why");    // the first line on standard error, TABLE for the path
    QTest::newRow("export, a byte below 0x80")
        << QStringList{"export", "--language", "de", "--charset", "TABLE", "IN", "OUT.po"}
        << QByteArray("0xB6 U+30AB\n\n0x41 U+30AC\n")
        << QByteArray("TABLE:3: byte 0x41 is below 0x80: bytes 0x00 to 0x7F are the same on every display");
    // A repeated character is reported at its second line, and the message names the line of the
    // first mapping.
    QTest::newRow("import, a character twice") << QStringList{"import", "IN", "IN.po", "OUT.cmf", "--charset", "TABLE"}
                                               << QByteArray("0xB6 U+30AB\n0xB7 U+30AB\n")
                                               << QByteArray("TABLE:2: U+30AB (カ) is mapped already, from byte 0xB6 "
                                                             "on line 1");
    QTest::newRow("diff, a bad line") << QStringList{"diff", "--charset", "TABLE", "IN", "IN"}
                                      << QByteArray("0xB6 = KA\n")
                                      << QByteArray("TABLE:1: expected a byte and its character, as in \"0xB6 "
                                                    "U+30AB\"");
    QTest::newRow("lint, a byte below 0x80") << QStringList{"lint", "--charset", "TABLE", "IN"}
                                             << QByteArray("0x7F U+30AB\n")
                                             << QByteArray("TABLE:1: byte 0x7F is below 0x80: bytes 0x00 to 0x7F are the "
                                                           "same on every display");
    QTest::newRow("print, a bad line") << QStringList{"print", "IN", "--pdf", "OUT.pdf", "--charset", "TABLE"}
                                       << QByteArray("0xB6\n")
                                       << QByteArray("TABLE:1: expected a byte and its character, as in \"0xB6 "
                                                     "U+30AB\"");
    // A name that is neither of the two built-in tables is taken as a table file's path, so it
    // fails the way a missing file does.
    QTest::newRow("an unknown name") << QStringList{"export", "--language", "de", "--charset", "shift-jis", "IN", "OUT.po"}
                                     << QByteArray()
                                     << QByteArray("Cannot open file \"shift-jis\". No such file or directory");
}

void TestCli::badCharsetEndsTheCommand()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, table);
    QFETCH(QByteArray, why);
    const QString tablePath = path("table.txt");
    // The unknown-name row writes no table. Its --charset value is never TABLE, so table.txt is
    // not consulted.
    if (!table.isEmpty())
        WriteFile(tablePath, table);
    // The import row needs a PO file to read. It is exported before every row, whether the row
    // uses it or not.
    QCOMPARE(RunCli({"export", "--language", "de", kWorkedExamplePath, path("in.po")}).status, 0);
    for (QString &arg : args) {
        // Names that start with OUT become lower-case files in the temporary folder, for example
        // "OUT.pdf" becomes "<folder>/out.pdf". These are the names the last check expects not to
        // exist.
        arg = arg == "TABLE" ? tablePath
            : arg == "IN"    ? kWorkedExamplePath
            : arg == "IN.po" ? path("in.po")
            : arg.startsWith("OUT") ? path(arg.toLower())
                                    : arg;
    }
    const Run run = RunCli(args);
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    // The reason is followed by a fixed hint line that lists the valid values.
    QCOMPARE(run.err, QByteArray(why).replace("TABLE", tablePath.toLocal8Bit()) +
                          "\n--charset takes western, hd44780-a00 or the name of a table file.\n");
    // A bad table ends the command with status 2 before any output is written, whatever the
    // command.
    QVERIFY(!QFile::exists(path("out.po")) && !QFile::exists(path("out.cmf")) && !QFile::exists(path("out.pdf")));
}

void TestCli::importThatStopsWritesNothing_data()
{
    QTest::addColumn<QString>("in");          // the file to import, below the temporary folder or a path
    QTest::addColumn<QString>("exported");    // its content: the worked example exported to this format,
    QTest::addColumn<QByteArray>("replaced"); // with this text
    QTest::addColumn<QByteArray>("by");       // replaced by this; or, without a format, these bytes
    QTest::addColumn<QByteArray>("why");      // standard error before "Nothing imported", @ standing
                                              // for the file's path and # for the replaced text's line
    QTest::newRow("XLIFF with a tag that does not match")
            << "broken.xlf" << "xlf" << QByteArray("Versatz</target>") << QByteArray("Abstand</targett>")
            << QByteArray("@:#: Opening and ending tag mismatch.\n");
    QTest::newRow("PO with a string that does not end")
            << "broken.po" << "po" << QByteArray("msgstr \"Versatz\"") << QByteArray("msgstr \"Versatz")
            << QByteArray("@:#: a string must be in double quotes\n");
    QTest::newRow("PO that is not UTF-8") << "latin1.po" << "" << QByteArray() << QByteArray("msgid \"x\"\nmsgstr \"\xff\"\n")
                                          << QByteArray("@:2: not UTF-8 at byte 19\n");
    // An empty file is written, and its only problem is that it holds no unit to import.
    QTest::newRow("a file without a unit") << "empty.po" << "" << QByteArray() << QByteArray()
                                           << QByteArray("@: the file holds no text to import\n");
    QTest::newRow("a device that is no file") << "/dev/null" << "" << QByteArray() << QByteArray()
                                              << QByteArray("\"@\" is not a regular file.\n");
    QTest::newRow("a missing file") << "missing.po" << "" << QByteArray() << QByteArray()
                                    << QByteArray("Cannot open file \"@\". No such file or directory\n");
}

// Import has statuses of its own: 2 when nothing could be read, and then OUT is not written:
// one that exists keeps its bytes, a new one is not made.
void TestCli::importThatStopsWritesNothing()
{
    QFETCH(QString, in);
    QFETCH(QString, exported);
    QFETCH(QByteArray, replaced);
    QFETCH(QByteArray, by);
    QFETCH(QByteArray, why);
    QByteArray line;
    // Absolute paths such as /dev/null are used as given. Every other name is made into a file in
    // the temporary folder.
    if (!in.startsWith(QLatin1Char('/'))) {
        in = path(in);
        if (!exported.isEmpty()) {
            const QString original = path("menu." + exported);
            QCOMPARE(RunCli({"export", "--language", "de", kWorkedExamplePath, original}).status, 0);
            const QByteArray text = ReadFile(original);
            QVERIFY(text.contains(replaced));
            // The line number is the count of newlines before the replaced text plus one. It fills
            // the # in the expected message.
            line = QByteArray::number(text.left(text.indexOf(replaced)).count('\n') + 1);
            WriteFile(in, QByteArray(text).replace(replaced, by));
        } else if (!in.endsWith(QLatin1String("missing.po"))) {
            WriteFile(in, by);
        }
    }
    const QByteArray err = QByteArray(why).replace("#", line).replace("@", in.toLocal8Bit());
    // Each input is tried twice: once with an OUT that already holds "precious", and once with an
    // OUT that has never existed.
    for (const bool outExists : {true, false}) {
        const QString out = path(outExists ? "out.cmf" : "never.cmf");
        if (outExists)
            WriteFile(out, "precious");
        const Run run = RunCli({"import", kWorkedExamplePath, in, out});
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        // The reason comes first, then a line saying that nothing was imported and naming OUT.
        QCOMPARE(run.err, err + "Nothing imported; " + out.toLocal8Bit() + " is not written.\n");
        // The check expects ReadFile's "<missing>" for the OUT that must not have been created.
        QCOMPARE(ReadFile(out), outExists ? QByteArray("precious") : QByteArray("<missing>"));
    }
}

void TestCli::outInAMissingFolder_data()
{
    QTest::addColumn<QStringList>("args");  // IN, SOURCE and SOURCE.po stand for input files; a name
                                            // below missing/ for OUT in a folder that is not there
    QTest::newRow("save") << QStringList{"save", "IN", "missing/out.cmf"};
    QTest::newRow("cutfile") << QStringList{"cutfile", "IN", "missing/out.dmp"};
    QTest::newRow("export to XLIFF") << QStringList{"export", "--language", "de", "IN", "missing/out.xlf"};
    QTest::newRow("export to PO") << QStringList{"export", "--language", "de", "IN", "missing/out.po"};
    QTest::newRow("export to TMX") << QStringList{"export", "--language", "de", "IN", "missing/out.tmx"};
    QTest::newRow("translate") << QStringList{"translate", "IN", "SOURCE", "missing/out.cmf"};
    QTest::newRow("import") << QStringList{"import", "IN", "SOURCE.po", "missing/out.cmf"};
}

// A folder that is not there is not made: the command says which file it could not write and
// why, prints nothing else, and ends with the status of a file error.
void TestCli::outInAMissingFolder()
{
    QFETCH(QStringList, args);
    // source.cmf differs from the worked example in Pressure's text, so translate and import have
    // a text to take. This keeps them from ending early with nothing to do.
    WriteFile(path("source.cmf"), WorkedExampleFile().replace("Druck", "Pression"));
    if (args.contains("SOURCE.po"))
        QCOMPARE(RunCli({"export", "--language", "de", path("source.cmf"), path("source.po")}).status, 0);
    QString out;
    for (QString &arg : args) {
        if (arg == u"IN")
            arg = kWorkedExamplePath;
        else if (arg == u"SOURCE" || arg == u"SOURCE.po")
            arg = path(arg == u"SOURCE" ? "source.cmf" : "source.po");
        else if (arg.startsWith(u"missing/"))
            arg = out = path(arg);
    }
    const Run run = RunCli(args);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, "Cannot write file \"" + out.toLocal8Bit() + "\". No such file or directory\n");
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    // The command must not create the missing folder, even though it failed on it.
    QVERIFY(!QFileInfo::exists(path("missing")));
}

void TestCli::transcriptThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("transcript");  // below the temporary folder
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("read, in a missing folder") << "read" << "missing/t.txt" << QByteArray("No such file or directory");
    QTest::newRow("write, in a missing folder") << "write" << "missing/t.txt" << QByteArray("No such file or directory");
    QTest::newRow("read, a folder") << "read" << "folder" << QByteArray("Is a directory");
}

// The transcript is opened before the link: a port that is not there is never reached, and the
// command ends with the status of a file error, saying which file and why.
void TestCli::transcriptThatCannotBeOpened()
{
    QFETCH(QString, command);
    QFETCH(QString, transcript);
    QFETCH(QByteArray, reason);
    // The folder exists for every row. Only the row whose transcript names it uses it, to get "Is
    // a directory".
    QVERIFY(QDir().mkpath(path("folder")));
    transcript = path(transcript);
    const QString out = path("out.cmf");
    // read takes the file it would write, and write takes the file it would send. The port path
    // does not exist. The transcript must fail first, so the port is never tried.
    const Run run = RunCli({command, "--port", path("no-port"), "--transcript", transcript,
                            command == u"read" ? out : kWorkedExamplePath});
    QCOMPARE(run.status, 2);
    // The message says "write" for read as well, since the transcript is a file the command writes
    // either way.
    QCOMPARE(run.err, "Cannot write file \"" + transcript.toLocal8Bit() + "\". " + reason + "\n");
    QVERIFY(run.out.isEmpty());
    // The out.cmf that read would have written stays absent, and the missing folder is not
    // created.
    QVERIFY(!QFileInfo::exists(out));
    QVERIFY(!QFileInfo::exists(path("missing")));
}

void TestCli::diffPrintsOneLinePerDifference()
{
    // Width's limit changes in both blocks, yet diff reports it as one length change. The revision
    // line comes before the item lines.
    WriteFile(path("new.cmf"), WorkedExampleFile().replace(" 12 \"", " 10 \"").replace("MD100", "MD110"));
    Run run = RunCli({"diff", kWorkedExamplePath, path("new.cmf")});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray("revision changed: \"MD100\" -> \"MD110\"\n"
                                 "length changed: group \"Media\", item 1 (\"Width\") 12 -> 10\n"));
    // A NEW that cannot be opened gives 2 and names the file on standard error, with nothing on
    // standard output.
    run = RunCli({"diff", kWorkedExamplePath, path("missing.cmf")});
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty() && run.err.contains("missing.cmf"));
    WriteFile(path("bad.cmf"), "no language here");
    // An invalid file given to diff also gives 2, unlike check, where invalid data gives 1.
    run = RunCli({"diff", path("bad.cmf"), kWorkedExamplePath});
    QCOMPARE(run.status, 2);
    QVERIFY(run.err.startsWith("Invalid data.\n"));
}

// The fixture holds one finding of each check; the lines are those of the custom block.
const QString kLintFindings = QStringLiteral(TESSARO_TEST_DATA "/lint-findings.cmf");
// Each entry lacks the file's path, which the tests put in front. Entries 0 to 5 come without a
// language. Entry 6, the spelling finding, needs --language de.
const QByteArrayList kLintLines{
    ":19: punctuation: group \"Tool\", item 2 (\"Pressure:\"): the English ends with \":\", the text does not",
    ":20: untranslated-same: group \"Tool\", item 3 (\"Offset\"): the text is the English text",
    ":21: case: group \"Tool\", item 4 (\"CUT\"): the English is in capitals, the text is not",
    ":25: inconsistent: group \"Media\", item 1 (\"Speed\"): the same English text is mostly translated \"Tempo\"",
    ":26: spaces: group \"Media\", item 2 (\"Width\"): the text ends with a space, the English does not",
    ":27: numbers: group \"Media\", item 3 (\"Margin 10 mm\"): \"10 mm\" of the English is missing from the text",
    ":28: spelling: group \"Media\", item 4 (\"Knife\"): \"Mesre\" is not in the dictionary",
};

void TestCli::lintPrintsOneLinePerFinding_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<int>>("lines");  // of kLintLines
    // The lines column holds indexes into kLintLines, in the order lint prints them.
    QTest::newRow("without a language, no spelling") << QStringList() << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("with German") << QStringList{"--language", "de"} << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("the checks named") << QStringList{"--checks", "numbers,case"} << QList<int>{2, 5};
    // Options are also accepted in the --name=value form, and a regional tag such as de-DE selects
    // the same German finding.
    QTest::newRow("spelling alone") << QStringList{"--checks=spelling", "--language=de-DE"} << QList<int>{6};
}

void TestCli::lintPrintsOneLinePerFinding()
{
    QFETCH(QStringList, options);
    QFETCH(QList<int>, lines);
    // Enchant's personal word list is the user's: the test's own is empty.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
    const Run run = RunCli(QStringList{"lint", kLintFindings} + options);
    // Without the dictionary, lint says so with status 2, and the row is skipped instead of
    // failed.
    if (run.status == 2 && run.err.contains("no spelling dictionary"))
        QSKIP("no German dictionary (scripts/setup installs hunspell-de-de)");
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QByteArrayList expected;
    for (const int line : lines)
        expected << kLintFindings.toLocal8Bit() + kLintLines[line];
    // The output ends in a newline, so split leaves an empty last element, and the empty
    // QByteArray appended here matches it. Any finding makes the status 1.
    QCOMPARE(run.out.split('\n'), expected << QByteArray());
    QCOMPARE(run.status, 1);
}

void TestCli::lintStatus_data()
{
    QTest::addColumn<QStringList>("args");  // FINDINGS stands for the fixture, CLEAN for a clean file
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("findings");  // lines on standard output
    QTest::addColumn<QByteArray>("err");  // what standard error holds, @ the temporary folder
    QTest::newRow("clean") << QStringList{"CLEAN"} << 0 << 0 << QByteArray();
    // Six findings, all from the fixture: the clean file adds none, and without a language there
    // is no spelling check.
    QTest::newRow("findings") << QStringList{"FINDINGS", "CLEAN"} << 1 << 6 << QByteArray();
    QTest::newRow("missing file") << QStringList{"@/none.cmf"} << 2 << 0
                                  << QByteArray("Cannot open file \"@/none.cmf\". No such file or directory\n");
    QTest::newRow("no language text") << QStringList{"@/bad.cmf"} << 2 << 0
                                      << QByteArray("Invalid data.\n@/bad.cmf: no line with \">\" ends the English block\n");
    // The missing file gives 2, yet the fixture after it is still linted and its six findings
    // printed. The error has no trailing newline, so it is only matched as a substring.
    QTest::newRow("the others are still checked") << QStringList{"@/none.cmf", "FINDINGS"} << 2 << 6
                                                  << QByteArray("Cannot open file \"@/none.cmf\"");
    QTest::newRow("a device") << QStringList{"/dev/zero"} << 2 << 0 << QByteArray("is not a regular file");
    QTest::newRow("no dictionary for the language") << QStringList{"FINDINGS", "--language", "xx"} << 2 << 0
                                                    << QByteArray("tessaro-cli: --language: no spelling dictionary for "
                                                                  "\"xx\" is installed\n");
    // --language is not checked against the installed dictionaries when spelling is not among the
    // checks.
    QTest::newRow("the language unused without spelling") << QStringList{"CLEAN", "--language", "xx", "--checks", "case"}
                                                          << 0 << 0 << QByteArray();
    const QByteArray tryHelp = "\nTry 'tessaro-cli --help'.\n";
    QTest::newRow("an unknown check") << QStringList{"FINDINGS", "--checks", "case,bogus"} << 64 << 0
                                      << "tessaro-cli: --checks: \"bogus\" is no check; the checks are inconsistent, "
                                         "untranslated-same, punctuation, spaces, case, numbers, spelling, too-long" + tryHelp;
    QTest::newRow("no check") << QStringList{"FINDINGS", "--checks="} << 64 << 0
                              << "tessaro-cli: --checks: \"\" is no check; the checks are inconsistent, "
                                 "untranslated-same, punctuation, spaces, case, numbers, spelling, too-long" + tryHelp;
    QTest::newRow("spelling without a language") << QStringList{"FINDINGS", "--checks", "spelling"} << 64 << 0
                                                 << "tessaro-cli: --checks: spelling needs --language to say the "
                                                    "dictionary" + tryHelp;
    QTest::newRow("a language that is none") << QStringList{"FINDINGS", "--language", "../de"} << 64 << 0
                                              << "tessaro-cli: --language: \"../de\" is not a language tag such as de, "
                                                 "fr-CA or pt-BR" + tryHelp;
    QTest::newRow("an unknown option") << QStringList{"FINDINGS", "--fix"} << 64 << 0
                                       << "tessaro-cli: --fix: lint has no such option" + tryHelp;
    QTest::newRow("no file") << QStringList{"--language", "de"} << 64 << 0 << "tessaro-cli: lint: FILE is missing" + tryHelp;
}

void TestCli::lintStatus()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(int, findings);
    QFETCH(QByteArray, err);
    WriteFile(path("bad.cmf"), "no language here");
    // replaceInStrings also changes parts of arguments, so "@/none.cmf" becomes "<temporary
    // folder>/none.cmf".
    args.replaceInStrings("FINDINGS", kLintFindings);
    args.replaceInStrings("CLEAN", kWorkedExamplePath);
    args.replaceInStrings("@", dir_->path());
    const Run run = RunCli(QStringList{"lint"} + args);
    QCOMPARE(run.status, status);
    // Each finding is one line, so the newlines on standard output count the findings.
    QCOMPARE(run.out.count('\n'), findings);
    err.replace("@", dir_->path().toLocal8Bit());
    // An expected error ending in a newline must be all of standard error. Without one it need
    // only appear somewhere in it.
    if (err.endsWith('\n'))
        QCOMPARE(run.err, err);
    else
        QVERIFY2(run.err.contains(err), run.err.constData());
}

// A text may hold any byte; ESC and its kind would act on the terminal instead of showing.
void TestCli::lintShowsControlBytesAsEscapes()
{
    const QByteArray text = "\"W\x1b[2Jidth\"";
    WriteFile(path("control.cmf"), ReadFile(kWorkedExamplePath).replace("\"Width\"", text).replace("\"Breite\"", text));
    const Run run = RunCli({"lint", path("control.cmf"), "--checks", "untranslated-same"});
    QCOMPARE(run.status, 1);
    // ESC appears as the four characters \x1b, and the bytes after it stay as they are. The
    // terminal never receives the control byte.
    QCOMPARE(run.out, path("control.cmf").toLocal8Bit() +
                          ":15: untranslated-same: group \"Media\", item 1 (\"W\\x1b[2Jidth\"): the text is the English "
                          "text\n");
}

// A finding quotes at most a line's worth of the item's English text, and a word misspelt several
// times in an item is one finding with its count.
void TestCli::lintLinesAreBounded_data()
{
    QTest::addColumn<QByteArray>("english");  // in place of "Width"
    QTest::addColumn<QByteArray>("text");     // in place of "Breite"
    QTest::addColumn<QByteArray>("line");     // after the file's name
    QTest::newRow("a word misspelt three times")
        << QByteArray("Width") << QByteArray("Mesre, Mesre Mesre")
        << QByteArray(":15: spelling: group \"Media\", item 1 (\"Width\"): \"Mesre\" is not in the dictionary "
                      "(3 times)");
    // 19 bytes repeated 10 times make 190. The quote keeps the first 79 bytes and adds "…", the
    // three bytes E2 80 A6, so it shows 80 characters.
    const QByteArray longEnglish = QByteArray("Width of the media ").repeated(10);
    QTest::newRow("a long English text")
        << longEnglish << QByteArray("Mesre")
        << ":15: spelling: group \"Media\", item 1 (\"" + longEnglish.left(79) +
               "\xE2\x80\xA6\"): \"Mesre\" is not in the dictionary";
    // 19 times 5 is 95 bytes, cut to 80. An English text of exactly 80 bytes is quoted whole, with
    // no ellipsis.
    const QByteArray longest = QByteArray("Width of the media ").repeated(5).left(80);
    QTest::newRow("an English text as long as a finding quotes")
        << longest << QByteArray("Mesre")
        << ":15: spelling: group \"Media\", item 1 (\"" + longest + "\"): \"Mesre\" is not in the dictionary";
}

void TestCli::lintLinesAreBounded()
{
    QFETCH(QByteArray, english);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, line);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
    const QString file = path("long.cmf");
    // Room for the long texts on the display.
    WriteFile(file, ReadFile(kWorkedExamplePath)
                        .replace(" 12 \"Width\"", " 999 \"" + english + "\"")
                        .replace(" 12 \"Breite\"", " 999 \"" + text + "\""));
    const Run run = RunCli({"lint", file, "--language", "en", "--checks", "spelling"});
    if (run.status == 2 && run.err.contains("no spelling dictionary"))
        QSKIP("no English dictionary (scripts/setup installs hunspell-en-us)");
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    // The German texts of the other items are no English words either.
    QByteArrayList lines = run.out.split('\n');
    lines.removeIf([](const QByteArray &each) { return !each.contains(":15:"); });
    QCOMPARE(lines, QByteArrayList{file.toLocal8Bit() + line});
    QCOMPARE(run.status, 1);
}

// Ids and texts of a translator's file and the revision line of a menu file are shown with
// their control bytes as \xNN: ESC would act on the terminal, a line break would forge a line of
// the tool's own.
void TestCli::filesBytesReachTheTerminalEscaped_data()
{
    QTest::addColumn<QStringList>("args");   // @ stands for the temporary folder, WORKED for the example
    QTest::addColumn<QString>("file");       // written below the temporary folder
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");     // @ stands for the temporary folder
    QTest::addColumn<QByteArray>("err");

    const QByteArray poHeader = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    const QStringList import{"import", "WORKED", "@/in", "@/out.cmf"};
    // The files here carry no export-time notes, so the summary always ends with the sentence
    // about changes that could not be checked.
    const QByteArray oneRefused = "1 text refused: 1 with an English text no item has. The file does not say which "
                                  "texts it was exported with, so changes made in the document since then could "
                                  "not be checked.\n";
    const QByteArray noItem = " (\"Nothing\"): with an English text no item has\n";
    QTest::newRow("import, ESC in a msgctxt")
        << import << "in" << poHeader + "msgctxt \"\\x1b[2J\"\nmsgid \"Nothing\"\nmsgstr \"Nichts\"\n" << 1
        << oneRefused
        << "@/in:5: \\x1b[2J" + noItem;
    // Unescaped, the line break would print "doc.cmf: 999 texts imported." on a line of its own,
    // looking like the tool's summary. It must arrive as \x0a.
    QTest::newRow("import, a line break in a msgctxt")
        << import << "in"
        << poHeader + "msgctxt \"g9.i9\\ndoc.cmf: 999 texts imported.\"\nmsgid \"Nothing\"\nmsgstr \"Nichts\"\n" << 1
        << oneRefused
        << "@/in:5: g9.i9\\x0adoc.cmf: 999 texts imported." + noItem;
    QTest::newRow("import, &#10; in an XLIFF id")
        << import << "in"
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<xliff xmlns=\"urn:oasis:names:tc:xliff:document:1.2\" version=\"1.2\">\n"
                      "<file original=\"x\" source-language=\"en\" datatype=\"plaintext\"><body>\n"
                      "<trans-unit id=\"g9.i9&#10;doc.cmf: 999 texts imported.\"><source>Nothing</source>"
                      "<target>Nichts</target></trans-unit>\n"
                      "</body></file></xliff>\n")
        << 1 << oneRefused
        << "@/in:4: g9.i9\\x0adoc.cmf: 999 texts imported." + noItem;
    // The literal is split before "00" because a C++ \x escape takes every hex digit that follows.
    // Written together, "\x9b00" would be one escape, not 0x9B followed by "00".
    const QByteArray revision = ReadFile(kWorkedExamplePath).replace("MD100", "MD\x1b[2J1\x9b" "00");
    QTest::newRow("check, ESC and an 8-bit CSI in the revision line")
        << QStringList{"check", "@/in"} << "in" << revision << 0
        << QByteArray("2 groups, 3 items, revision MD\\x1b[2J1\\x9b00\n") << QByteArray();
    QTest::newRow("diff, ESC and an 8-bit CSI in the revision line")
        << QStringList{"diff", "WORKED", "@/in"} << "in" << revision << 1
        << QByteArray("revision changed: \"MD100\" -> \"MD\\x1b[2J1\\x9b00\"\n") << QByteArray();
    // The group now claims 3 items where 2 follow. The error quotes the group name from the file,
    // ESC included, which must come out escaped.
    QTest::newRow("check, ESC in the name of a group that cannot be read")
        << QStringList{"check", "@/in"} << "in" << ReadFile(kWorkedExamplePath).replace("  2 \"Tool\"", "  3 \"T\x1b[2Jool\"")
        << 1 << QByteArray() << QByteArray("Invalid data.\n@/in:1: the group \"T\\x1b[2Jool\" says 3 items, 2 follow\n");
}

void TestCli::filesBytesReachTheTerminalEscaped()
{
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    WriteFile(path(file), content);
    // WORKED is replaced first, then every @ with the temporary folder, both inside larger
    // arguments as well.
    args.replaceInStrings("WORKED", kWorkedExamplePath);
    args.replaceInStrings("@", dir_->path());
    const Run run = RunCli(args);
    const QByteArray folder = dir_->path().toLocal8Bit();
    // The expected texts also use @ for the folder. It is replaced in place, then compared byte
    // for byte.
    QCOMPARE(run.out, out.replace("@", folder));
    QCOMPARE(run.err, err.replace("@", folder));
    QCOMPARE(run.status, status);
}

// The line of an item is counted as the reader counts lines: a CR LF, a lone CR and a lone LF
// each end one.
void TestCli::lintLinesWhateverTheLineEnds_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    // There is no CR LF row: the fixture itself ends its lines in CR LF, which
    // lintPrintsOneLinePerFinding already covers.
    QTest::newRow("CR") << QByteArray("\r");
}

void TestCli::lintLinesWhateverTheLineEnds()
{
    QFETCH(QByteArray, lineEnd);
    const QString file = path("ends.cmf");
    // Every CR LF in the fixture becomes the row's single line end. The reported line numbers must
    // not change.
    WriteFile(file, ReadFile(kLintFindings).replace("\r\n", lineEnd));
    const Run run = RunCli({"lint", file});
    QCOMPARE(run.status, 1);
    QByteArrayList expected;
    // Without --language there is no spelling check, so kLintLines entries 0 to 5 are expected.
    for (qsizetype line = 0; line < 6; ++line)
        expected << file.toLocal8Bit() + kLintLines[line];
    QCOMPARE(run.out.split('\n'), expected << QByteArray());
}

void TestCli::namesAreTakenAsTheirBytes_data()
{
    QTest::addColumn<QByteArray>("name");  // the bytes of a file name
    QTest::addColumn<bool>("usable");
    QTest::newRow("UTF-8 beyond ASCII") << QByteArray("m\xc3\xbc\xe2\x82\xac.cmf") << true;
    // 0xFC can never occur in UTF-8. 0x80 is a continuation byte with no lead byte before it.
    // Either makes the name invalid.
    QTest::newRow("Latin-1, not UTF-8") << QByteArray("m\xfc.cmf") << false;
    QTest::newRow("a stray continuation byte") << QByteArray("m\x80.cmf") << false;
}

// A name is the file of exactly those bytes, or it is refused: never another file read or
// written in its place.
void TestCli::namesAreTakenAsTheirBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, usable);
    // encodeName gives the folder as the bytes the file system holds. Every name below is then
    // built from bytes, never from a QString.
    const QByteArray folder = QFile::encodeName(dir_->path()) + '/';
    const QByteArray in = folder + "in-" + name;
    const QByteArray out = folder + "out-" + name;
    // in is a symbolic link to the worked example with the row's exact bytes as its name. A file
    // system that rejects those bytes skips the row.
    if (::symlink(QFile::encodeName(kWorkedExamplePath).constData(), in.constData()) != 0)
        QSKIP("this file system takes no such name");
    // The temporary folder cannot remove names that are not UTF-8: Qt does not list them.
    const auto removeNames = qScopeGuard([&] {
        ::unlink(in.constData());
        ::unlink(out.constData());
    });
    // The arguments go to the tool as bytes, which QProcess cannot pass: the shell's printf makes
    // them from octal escapes.
    const auto run = [](const QList<QByteArray> &args) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (qsizetype i = 0; i < args.size(); ++i) {
            QString escaped;
            for (const char byte : args[i])
                escaped += QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
            environment.insert(QStringLiteral("ARG%1").arg(i), escaped);
        }
        process.setProcessEnvironment(environment);
        // In sh -c, the argument after the script becomes $0, here the tool's path. printf turns
        // each variable's escapes back into bytes, and exec lets the tool's status be the shell's.
        // ${ARG2:+...} adds a third argument only when ARG2 is set and not empty.
        process.start(QStringLiteral("/bin/sh"),
                      {"-c", "exec \"$0\" \"$(printf \"$ARG0\")\" \"$(printf \"$ARG1\")\" ${ARG2:+\"$(printf \"$ARG2\")\"}",
                       kCli});
        if (!process.waitForFinished(120000))
            qFatal("tessaro-cli did not finish");
        return Run{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                   process.readAllStandardOutput(), process.readAllStandardError()};
    };
    const QByteArray refused = "the name is not UTF-8, the only encoding of file names that Tessaro takes; rename the file\n";
    // The tool shows each invalid byte as \x with two upper-case hex digits, so the expected
    // message is built the same way.
    const QByteArray printable = QByteArray(name).replace("\xfc", "\\xFC").replace("\x80", "\\x80");
    Run checked = run({"check", in});
    // A usable name is read through the link with status 0. A refused one gives 2 and the message
    // naming the path.
    QCOMPARE(checked.status, usable ? 0 : 2);
    QCOMPARE(checked.err, usable ? QByteArray() : "tessaro-cli: " + folder + "in-" + printable + ": " + refused);
    const Run saved = run({"save", QFile::encodeName(kWorkedExamplePath), out});
    QCOMPARE(saved.status, usable ? 0 : 2);
    // Counted by the system's names: Qt lists no name that is not UTF-8.
    const auto names = std::filesystem::directory_iterator(folder.constData());
    QCOMPARE(std::distance(begin(names), end(names)), usable ? 2 : 1);
    if (usable)
        QCOMPARE(ReadFile(QFile::decodeName(out)), ReadFile(kWorkedExamplePath));
}

void TestCli::failedSaveSaysWhyAndChangesNothing_data()
{
    QTest::addColumn<QStringList>("args");  // IN, SOURCE and OUT stand for the files
    QTest::addColumn<QString>("where");     // OUT: "shared" (its folder takes no new files), "plain",
                                            // "read-only" or "full" (a file system of the test's own)
    QTest::addColumn<int>("sizeLimit");     // bytes, 0 for none
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");    // what standard error holds; empty when saved

    const QByteArray refused = "takes no new files, so the file could only be written over in place, and a save "
                               "stopped halfway would damage it.\nGive --in-place to write over it in place all the "
                               "same; stopped during the save, tessaro-cli would leave it damaged.\n";
    // The four commands that write a menu or cut file run each in-place case: refused by default
    // in the folder that takes no new files, and done with --in-place.
    const QList<QStringList> commands{{"save", "IN", "OUT"},
                                      {"cutfile", "IN", "OUT"},
                                      {"translate", "IN", "SOURCE", "OUT"},
                                      {"import", "IN", "SOURCE.po", "OUT"}};
    for (const QStringList &command : commands) {
        const QByteArray name = command.first().toLatin1();
        QTest::newRow(name + ": in place refused") << command << "shared" << 0 << 2 << refused;
        QTest::newRow(name + ": in place with --in-place") << QStringList(command) + QStringList{"--in-place"} << "shared"
                                                           << 0 << 0 << QByteArray();
    }
    // A write beyond the limit fails with its reason, and the tool is not killed by SIGXFSZ.
    QTest::newRow("in place, stopped halfway by the size limit: the old content back")
            << QStringList{"save", "--in-place", "IN", "OUT"} << "shared" << 100 << 2 << QByteArray(". File too large\n");
    // cutfile writes into a folder that takes new files, so OUT is written beside and left
    // untouched when the limit stops the write.
    QTest::newRow("beside, stopped halfway by the size limit")
            << QStringList{"cutfile", "IN", "OUT"} << "plain" << 100 << 2 << QByteArray(". File too large\n");
    QTest::newRow("read-only file system") << QStringList{"save", "IN", "OUT"} << "read-only" << 0 << 2
                                           << QByteArray(". Read-only file system\n");
    QTest::newRow("full file system") << QStringList{"save", "IN", "OUT"} << "full" << 0 << 2
                                      << QByteArray(". No space left on device\n");
}

// What goes wrong with OUT's place is said with the system's own reason, OUT keeps what it held,
// and a save in place is done only when asked for.
void TestCli::failedSaveSaysWhyAndChangesNothing()
{
    QFETCH(QStringList, args);
    QFETCH(QString, where);
    QFETCH(int, sizeLimit);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    // Inputs anyone may read, since the tool may run as "nobody"; a large one for the full disk.
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther));
    const QString in = path("in.cmf");
    // The "full" input holds one group with one item whose English and custom texts are 99999
    // bytes each. It is far more than the 16 KiB file system below can hold.
    WriteFile(in, where == u"full" ? "  1 \"G\"\r\n99999 \"" + QByteArray(99999, 'e') + "\"\r\n\r\n\r\n>\r\n  1 \"G\"\r\n"
                                          "99999 \"" + QByteArray(99999, 'c') + "\"\r\n\r\n\r\n>\r\nMD1\r\n"
                                    : WorkedExampleFile());
    WriteFile(path("source.cmf"), WorkedExampleFile().replace("Druck", "Pression"));
    // No --language is given, so the export only warns, and its status is 0.
    QCOMPARE(RunCli({"export", in, path("source.po")}).status, 0);
    for (const QString &file : {in, path("source.cmf"), path("source.po")})
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));

    QString folder = path("plain");
    std::optional<PrivateFileSystem> fileSystem;
    // The row's folder is always created, even the "plain" one that the else branch creates again.
    QVERIFY(QDir().mkpath(path(where)));
    if (where == u"read-only" || where == u"full") {
        folder = path(where);
        // size=16k limits the test's own file system to 16 KiB. When it cannot be set up, the row
        // is skipped with the reason failure() gives.
        fileSystem.emplace(folder, "size=16k");
        if (!fileSystem->failure().isEmpty())
            QSKIP(qPrintable(fileSystem->failure()));
    } else if (where == u"shared") {
        folder = path(where);
    } else {
        QVERIFY(QDir().mkpath(folder));
    }
    const QString out = folder + QStringLiteral("/out.cmf");
    WriteFile(out, "precious");
    // Mode 0606 lets nobody write OUT itself. In "shared", only the folder stops the command from
    // creating a file beside OUT.
    QVERIFY(QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    if (where == u"shared")
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    // OUT is written before the file system turns read-only, so "precious" is already in place.
    if (where == u"read-only")
        QVERIFY(fileSystem->makeReadOnly());

    // What the command writes where nothing stands in its way.
    QStringList expectedArgs = args;
    // The anchors replace only whole arguments, so SOURCE.po is never hit by the SOURCE
    // replacement. The reference run sends OUT to expected.cmf in the temporary folder, where
    // nothing gets in the way.
    expectedArgs.replaceInStrings(QRegularExpression("^OUT$"), path("expected.cmf"));
    args.replaceInStrings(QRegularExpression("^OUT$"), out);
    for (QStringList *each : {&expectedArgs, &args}) {
        each->replaceInStrings(QRegularExpression("^IN$"), in);
        each->replaceInStrings(QRegularExpression("^SOURCE$"), path("source.cmf"));
        each->replaceInStrings(QRegularExpression("^SOURCE.po$"), path("source.po"));
    }
    // The reference run has no limit and runs as the test's user. It must succeed, or the row
    // shows nothing about OUT's place.
    const Run expected = RunCli(expectedArgs);
    QVERIFY2(expected.status == 0, expected.err.constData());

    const Run run = RunCli(args, {sizeLimit > 0 ? rlim_t(sizeLimit) : RLIM_INFINITY, where == u"shared"});
    // Rows that expect success have an empty err, and every string ends with an empty one. Those
    // rows are checked through the status and OUT's content instead.
    QVERIFY2(run.err.endsWith(err), run.err.constData());
    QCOMPARE(run.status, status);
    if (status != 0)
        QVERIFY2(run.err.startsWith("Cannot write file \"" + out.toLocal8Bit() + "\". "), run.err.constData());
    QCOMPARE(ReadFile(out), status == 0 ? ReadFile(path("expected.cmf")) : QByteArray("precious"));
    // The folder must hold only out.cmf: a failed or refused save leaves no temporary or backup
    // file beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"out.cmf"});
    if (where == u"shared")
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestCli::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");  // how standard output starts
    QTest::addColumn<QByteArray>("err");  // all of standard error, "WHY" standing for a usage error

    // row adds one data row. wrong builds a usage error: status 64, nothing on standard output,
    // and standard error as the tool's name, the reason and the help hint.
    const auto row = [](const char *name, const QStringList &args, int status, const QByteArray &out,
                        const QByteArray &err) { QTest::newRow(name) << args << status << out << err; };
    const auto wrong = [&row](const char *name, const QStringList &args, const QByteArray &why) {
        row(name, args, 64, {}, "tessaro-cli: " + why + "\nTry 'tessaro-cli --help'.\n");
    };
    row("help", {"--help"}, 0, "Usage: tessaro-cli COMMAND", {});
    row("version", {"--version"}, 0, "tessaro-cli ", {});
    row("a command's usage", {"check", "--help"}, 0, "Usage: tessaro-cli check FILE...\n", {});
    // -h among other arguments still prints the command's usage, with status 0, and the paths are
    // not touched.
    row("a command's usage among its arguments", {"save", "a.cmf", "-h", "b.cmf"}, 0,
        "Usage: tessaro-cli save FILE OUT [--no-init-new] [--in-place]\n", {});
    row("the usage of print", {"print", "--help"}, 0, "Usage: tessaro-cli print FILE --pdf OUT.pdf [--charset TABLE]\n", {});
    row("the usage of read", {"read", "--help"}, 0, "Usage: tessaro-cli read  LINK", {});
    row("the usage of usb-rule", {"usb-rule", "--help"}, 0, "Usage: tessaro-cli usb-rule VID:PID\n", {});
    // After --, "--help" is a file name, so check tries to open it and fails with status 2.
    row("after --, a name like an option is a file", {"check", "--", "--help"}, 2, {},
        "Cannot open file \"--help\". No such file or directory\n");
    wrong("no arguments", {}, "COMMAND: a command must be given");
    wrong("--help with more", {"--help", "extra"}, "extra: --help takes no arguments");
    // After --version, even --help counts as an extra argument.
    wrong("--version with more", {"--version", "--help"}, "--help: --version takes no arguments");
    wrong("an unknown option", {"--bogus"}, "--bogus: no such option");
    wrong("an unknown command", {"chek", "a.cmf"}, "chek: no such command");
    wrong("check without a file", {"check"}, "check: FILE is missing");
    wrong("save without OUT", {"save", "a"}, "save: OUT is missing");
    wrong("cutfile with three paths", {"cutfile", "a", "b", "c"}, "c: one argument too many for cutfile FILE OUT");
    wrong("an option of another command", {"cutfile", "a", "--no-init-new", "b"}, "--no-init-new: cutfile has no such option");
    wrong("a short option", {"save", "a", "b", "-x"}, "-x: save has no such option");
    wrong("a flag with a value", {"save", "a", "b", "--no-init-new=yes"}, "--no-init-new: takes no value");
    wrong("translate without OUT", {"translate", "a", "b"}, "translate: OUT is missing");
    wrong("export to an unknown format", {"export", "a.cmf", "b.txt"},
          "b.txt: the name must end in .xlf, .xliff, .po or .tmx to say the format");
    wrong("export to a language that is none", {"export", "--language", "Deutsch", "a.cmf", "b.po"},
          "--language: \"Deutsch\" is not a language tag such as de, fr-CA or pt-BR");
    wrong("export with --language and no code", {"export", "a.cmf", "b.po", "--language"},
          "--language: a value must follow it");
    wrong("import without OUT", {"import", "a", "b"}, "import: OUT.cmf is missing");
    wrong("diff of one file", {"diff", "a"}, "diff: NEW is missing");
    wrong("print without --pdf", {"print", "a.cmf"}, "print: --pdf OUT.pdf is missing");
    wrong("--pdf without its file", {"print", "a.cmf", "--pdf"}, "--pdf: a value must follow it");
    wrong("a baud rate that is no number", {"read", "--port", "/dev/null", "--baud", "abc", "out.cmf"},
          "--baud: \"abc\" is not a number");
    wrong("a negative baud rate", {"read", "--port", "/dev/null", "--baud", "-5", "out.cmf"},
          "--baud: \"-5\" is not a positive number");
    wrong("an unknown flow control", {"read", "--port", "/dev/null", "--flow", "bogus", "out.cmf"},
          "--flow: \"bogus\" is not none, hardware or xonxoff");
    wrong("a delay that is no number", {"write", "--port", "/dev/null", "--verify-delay", "x", "in.cmf"},
          "--verify-delay: \"x\" is not a number");
    wrong("read without a link", {"read", "out.cmf"}, "read: LINK is missing (--port DEVICE or --usb)");
    wrong("write without a file", {"write", "--usb"}, "write: FILE.cmf is missing");
    wrong("an unknown link option", {"write", "--usb", "--bogus", "in.cmf"}, "--bogus: write has no such option");
    wrong("usb-list with an argument", {"usb-list", "all"}, "all: usb-list takes no arguments");
}

// Wrong usage says what is wrong in one line, naming the argument and why, then where to look,
// and ends with status 64, as the GNU tools do; nothing else is printed.
void TestCli::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Run run = RunCli(args);
    QCOMPARE(run.status, status);
    // out gives only the beginning of standard output. An empty out would match anything with
    // startsWith, so the next check then demands empty output.
    QVERIFY2(run.out.startsWith(out), run.out.constData());
    if (out.isEmpty())
        QVERIFY2(run.out.isEmpty(), run.out.constData());
    QCOMPARE(run.err, err);
}

void TestCli::badInputNeverWritesOut_data()
{
    QTest::addColumn<QByteArray>("content");  // written to in.cmf unless a special input
    QTest::addColumn<QString>("input");       // "" = in.cmf, else a path below the temp dir
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");

    const QByteArray valid = ReadFile(kWorkedExamplePath);
    // 4096 bytes from a fixed formula, each between 0 and 250, NUL bytes among them.
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 7919) % 251);

    QTest::newRow("binary") << binary << "" << 1 << QByteArray("Invalid data.\n");
    // Four NUL bytes are put in at offset 100 of an otherwise valid file, and the file must then
    // be refused as a whole.
    QTest::newRow("NUL bytes cut the text") << valid.left(100) + QByteArray(4, '\0') + valid.mid(100)
                                            << "" << 1 << QByteArray("Invalid data.\n");
    // 100 MiB with no ">" line stays below the 256 MiB limit, so it is read and refused as invalid
    // data, not for its size.
    QTest::newRow("100 MB without separator") << QByteArray(100 * 1024 * 1024, 'x') << "" << 1
                                              << QByteArray("Invalid data.\n");
    // The first line becomes a group line with a 1 MiB name, and the rest of the file follows from
    // its second line.
    QTest::newRow("a line of a megabyte")
        << "1 \"" + QByteArray(1024 * 1024, 'n') + "\"\r\n" + valid.mid(valid.indexOf("\r\n") + 2)
        << "" << 1 << QByteArray("Invalid data.\n");
    // Where and why, as compilers say it, so that a file edited by hand can be mended.
    QTest::newRow("count beyond 32 bits") << QByteArray(valid).replace("  2 \"Tool\"", "99999999999 \"Tool\"")
                                          << "" << 1
                                          << QByteArray("Invalid data.\n@:1: \"99999999999\" is not a whole number\n");
    QTest::newRow("negative count") << QByteArray(valid).replace("  1 \"Media\"", " -5 \"Media\"") << ""
                                    << 1 << QByteArray("Invalid data.\n@:5: the group \"Media\" says -5 items, 1 follow\n");
    QTest::newRow("missing separator") << QByteArray(valid).replace(">\r\n", "") << "" << 1
                                       << QByteArray("Invalid data.\n@: no line with \">\" ends the English block\n");
    QTest::newRow("empty file") << QByteArray() << "" << 1 << QByteArray("Invalid data.\n");
    // The data rows give only a substring here: the missing file's name, or the word "folder" for
    // a folder given as input.
    QTest::newRow("missing file") << QByteArray() << "none.cmf" << 2 << QByteArray("none.cmf");
    QTest::newRow("a folder") << QByteArray() << "." << 2 << QByteArray("folder");
    QTest::newRow("no permission") << valid << "locked.cmf" << 2 << QByteArray("Cannot open file \"@\". Permission denied\n");
    // Nothing that is not a regular file is read, and nothing waits for one: a device that never
    // ends, a pipe that nothing writes to. A file larger than any language text is not read.
    QTest::newRow("a device without end") << QByteArray() << "/dev/zero" << 2
                                          << QByteArray("\"/dev/zero\" is not a regular file.\n");
    QTest::newRow("a pipe without a writer") << QByteArray() << "pipe" << 2
                                             << QByteArray("\"@\" is not a regular file.\n");
    // 256 MiB plus one byte, one byte over the limit, so the file is refused before any of it is
    // read.
    QTest::newRow("over 256 MiB") << QByteArray() << "sparse" << 2
                                  << QByteArray("\"@\" is larger than 256 MiB, more than any language text can be.\n");
}

void TestCli::badInputNeverWritesOut()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, input);
    QFETCH(int, status);
    QFETCH(QByteArray, err);

    QString in = path("in.cmf");
    Limits limits;
    if (input.startsWith(QLatin1Char('/'))) {
        in = input;
    } else if (input == QLatin1String("pipe")) {
        in = path(input);
        // A FIFO with no writer: opening it for reading would wait forever, so the command must
        // refuse it without opening.
        QCOMPARE(::mkfifo(QFile::encodeName(in).constData(), 0600), 0);
    } else if (input == QLatin1String("sparse")) {
        in = path(input);
        QFile sparse(in);
        // resize extends the file without writing its bytes, so the file has the size without its
        // data being written.
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(256 * 1024 * 1024 + 1));
    } else if (input == QLatin1String("locked.cmf")) {
        // Root reads files whatever their permissions: the tool runs as nobody, in a folder where
        // it may write OUT, so that only the input's permissions stand in its way.
        limits.asNobody = true;
        // Mode 0777 lets nobody create OUT in the temporary folder, so only the input's own
        // permissions can stop the run.
        QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
        in = path(input);
        WriteFile(in, content);
        // Only the owner's write bit remains. Neither the owner nor nobody can read the input, and
        // the tool runs as nobody.
        QVERIFY(QFile::setPermissions(in, QFileDevice::WriteOwner));
    } else if (!input.isEmpty()) {
        in = QDir::cleanPath(path(input));
    } else {
        WriteFile(in, content);
    }
    const QString out = path("out");
    // check gets only the input. save and cutfile also get OUT, which none of the three may
    // create.
    for (const char *command : {"check", "save", "cutfile"}) {
        QStringList args{QString::fromLatin1(command), in};
        if (args[0] != QLatin1String("check"))
            args << out;
        const Run run = RunCli(args, limits);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(QByteArray(err).replace("@", in.toLocal8Bit())), run.err.constData());
        QVERIFY(run.out.isEmpty());
        QVERIFY(!QFile::exists(out));
    }
    // An OUT that exists keeps its content.
    WriteFile(out, "precious");
    QVERIFY(QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    QCOMPARE(RunCli({"save", in, out}, limits).status, status);
    QCOMPARE(ReadFile(out), QByteArray("precious"));
}

void TestCli::onlyPrintLoadsTheWindowLibraries_data()
{
    QTest::addColumn<QStringList>("args");  // IN stands for the worked example, OUT for an output
    QTest::addColumn<bool>("drawing");      // the command draws, with Qt's GUI libraries

    QTest::newRow("check") << QStringList{"check", "IN"} << false;
    QTest::newRow("lint with spelling") << QStringList{"lint", "IN", "--language", "en"} << false;
    QTest::newRow("save") << QStringList{"save", "IN", "OUT"} << false;
    QTest::newRow("cutfile") << QStringList{"cutfile", "IN", "OUT"} << false;
    QTest::newRow("translate") << QStringList{"translate", "IN", "IN", "OUT"} << false;
    // The port is a path that does not exist, so read fails early. Failing must not load the
    // window libraries either.
    QTest::newRow("read from no port") << QStringList{"read", "--quiet", "--port", "OUT", "OUT"} << false;
    QTest::newRow("help") << QStringList{"--help"} << false;
    QTest::newRow("bad usage") << QStringList{"frobnicate"} << false;
    // Only print draws, and only print is expected to load Qt Gui.
    QTest::newRow("print") << QStringList{"print", "IN", "--pdf", "OUT"} << true;
}

void TestCli::onlyPrintLoadsTheWindowLibraries()
{
    QFETCH(QStringList, args);
    QFETCH(bool, drawing);
    args.replaceInStrings(QRegularExpression("^IN$"), kWorkedExamplePath);
    args.replaceInStrings(QRegularExpression("^OUT$"), path("out"));
    const QString logs = path("logs");
    QVERIFY(QDir().mkpath(logs));

    const QStringList libraries = LoadedLibraries(args, logs);
    // The log is read right: every command loads Qt Core.
    QVERIFY2(libraries.contains("libQt6Core.so.6"), qPrintable(libraries.join(' ')));
    // Matches a name starting with one of these libraries followed by ".so". For example
    // "libQt6Gui.so.6" matches and "libQt6Core.so.6" does not.
    const QRegularExpression window(
        "^lib(Qt6(Gui|Widgets|PrintSupport|Network|DBus|OpenGL|XcbQpa)|GLX?|EGL|xcb|X11|fontconfig|freetype)\\.so");
    const QStringList windowLibraries = libraries.filter(window);
    // A drawing command must load Qt Gui. Every other command must load none of the matched
    // libraries.
    if (drawing)
        QVERIFY2(windowLibraries.contains("libQt6Gui.so.6"), qPrintable(libraries.join(' ')));
    else
        QVERIFY2(windowLibraries.isEmpty(), qPrintable(windowLibraries.join(' ')));
}

// The test binary creates only a QCoreApplication, so it needs no display. Only print's child
// process uses the GUI libraries.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
