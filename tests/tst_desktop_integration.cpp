// What the installed program shows a desktop and a shell: its version, its usage text as the
// man pages describe it, the MIME type of custom menu files, and the desktop entry and
// metadata that name each other.

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString kPackagingDir = QStringLiteral(TESSARO_PACKAGING_DIR);

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

struct Run {
    int status = -1;
    QString out;
};

Run runProgram(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(TESSARO_BIN_DIR "/") + program, arguments);
    if (!process.waitForFinished(60000))
        qFatal("%s did not finish", qPrintable(program));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput())};
}

QSet<QString> matches(const QString &text, const QString &pattern)
{
    QSet<QString> found;
    const QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
    for (auto it = expression.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1));
    return found;
}

// The text after a heading line up to the next heading: of "Exit status:" in a usage text,
// of "# EXIT STATUS" in an scdoc page.
QString section(const QString &text, const QString &heading, const QString &nextHeading)
{
    const qsizetype start = text.indexOf(heading);
    if (start < 0)
        return {};
    const QRegularExpression next(nextHeading, QRegularExpression::MultilineOption);
    const QRegularExpressionMatch end = next.match(text, start + heading.size());
    return text.mid(start, end.hasMatch() ? end.capturedStart() - start : -1);
}

// The [Desktop Entry] keys of a desktop file.
QHash<QString, QString> desktopEntry(const QString &path)
{
    QHash<QString, QString> keys;
    bool inEntry = false;
    for (const QByteArray &line : readFile(path).split('\n')) {
        if (line.startsWith('['))
            inEntry = line == "[Desktop Entry]";
        const qsizetype equals = line.indexOf('=');
        if (inEntry && equals > 0)
            keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return keys;
}

// The texts of the elements named `name` in an XML file, and the value of `attribute` on them
// when one is named.
QStringList xmlValues(const QString &path, const QString &name, const QString &attribute = {})
{
    QStringList values;
    QXmlStreamReader xml(readFile(path));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != name)
            continue;
        values << (attribute.isEmpty() ? xml.readElementText()
                                       : xml.attributes().value(attribute).toString());
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return values;
}

} // namespace

class TestDesktopIntegration final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void versionIsTheProjects_data();
    void versionIsTheProjects();
    void manPageAgreesWithUsage_data();
    void manPageAgreesWithUsage();
    void customMenuFilesHaveTheirMimeType();
    void desktopEntryOpensCustomMenuFiles();
    void metadataNamesTheDesktopEntry();
};

void TestDesktopIntegration::versionIsTheProjects_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("tessaro") << QStringLiteral("tessaro");
    QTest::newRow("tessaro-cli") << QStringLiteral("tessaro-cli");
    QTest::newRow("cutter-sim") << QStringLiteral("cutter-sim");
}

void TestDesktopIntegration::versionIsTheProjects()
{
    QFETCH(QString, program);
    // No display is needed: the window program answers before it starts its application.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("none-such"));
    const Run run = runProgram(program, {QStringLiteral("--version")}, environment);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, program + QStringLiteral(" " TESSARO_VERSION "\n"));
}

void TestDesktopIntegration::manPageAgreesWithUsage_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("page");
    QTest::newRow("tessaro") << QStringLiteral("tessaro")
                             << QStringLiteral(TESSARO_MAN_SOURCE_DIR "/tessaro.1.scd");
    QTest::newRow("tessaro-cli") << QStringLiteral("tessaro-cli")
                                 << QStringLiteral(TESSARO_MAN_SOURCE_DIR "/tessaro-cli.1.scd");
    QTest::newRow("cutter-sim") << QStringLiteral("cutter-sim")
                                << QStringLiteral(TESSARO_MAN_BINARY_DIR "/cutter-sim.1.scd");
}

void TestDesktopIntegration::manPageAgreesWithUsage()
{
    QFETCH(QString, program);
    QFETCH(QString, page);
    const Run run = runProgram(program, {QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    const QString usage = run.out;
    // The reference part of the page; its examples and cross-references name other programs.
    QString man = QString::fromUtf8(readFile(page));
    for (const QString &heading : {QStringLiteral("# EXAMPLES"), QStringLiteral("# SEE ALSO")})
        man.truncate(man.contains(heading) ? man.indexOf(heading) : man.size());

    // Every option, every command (or fault) and every exit status in one is in the other.
    const QString option = QStringLiteral("(--[a-z][a-z-]*)");
    QCOMPARE(matches(man, option), matches(usage, option));
    QVERIFY(!matches(usage, option).isEmpty());

    QSet<QString> named = matches(man, QStringLiteral("^\\*([a-z][a-z-]*)\\*"));
    named.remove(program);
    QCOMPARE(named, matches(usage, QStringLiteral("^  ([a-z][a-z-]*)[ =]")));

    const QSet<QString> manStatuses =
        matches(section(man, QStringLiteral("# EXIT STATUS"), QStringLiteral("^# ")),
                QStringLiteral("^\\*([0-9]+)\\*"));
    const QSet<QString> usageStatuses =
        matches(section(usage, QStringLiteral("Exit status:"), QStringLiteral("^$")),
                QStringLiteral("\\b([0-9]+)\\b"));
    QCOMPARE(manStatuses, usageStatuses);
}

void TestDesktopIntegration::customMenuFilesHaveTheirMimeType()
{
    // A MIME database of the system's types and ours, built as a package installation builds
    // it, and the only one this process reads.
    const QString updateMimeDatabase = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (updateMimeDatabase.isEmpty())
        QSKIP("update-mime-database (shared-mime-info) is not installed");
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString packages = data.filePath(QStringLiteral("mime/packages"));
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"),
                        packages + QStringLiteral("/freedesktop.org.xml")));
    QVERIFY(QFile::copy(kPackagingDir + QStringLiteral("/tessaro-mime.xml"),
                        packages + QStringLiteral("/tessaro.xml")));
    QProcess update;
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(updateMimeDatabase, {data.filePath(QStringLiteral("mime"))});
    QVERIFY(update.waitForFinished(60000));
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
             update.readAll().constData());
    qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_DIRS", data.path().toUtf8());

    const QMimeDatabase mime;
    const QMimeType type = mime.mimeTypeForFile(QStringLiteral(TESSARO_SAMPLES_DIR "/kalda-demo.cmf"));
    QCOMPARE(type.name(), QStringLiteral("application/x-tessaro-cmf"));
    QVERIFY(type.inherits(QStringLiteral("text/plain")));
    // Only the name tells: without it, the same bytes are plain text.
    QTemporaryDir files;
    const QString renamed = files.filePath(QStringLiteral("menu"));
    QVERIFY(QFile::copy(QStringLiteral(TESSARO_SAMPLES_DIR "/kalda-demo.cmf"), renamed));
    QCOMPARE(mime.mimeTypeForFile(renamed).name(), QStringLiteral("text/plain"));
}

void TestDesktopIntegration::desktopEntryOpensCustomMenuFiles()
{
    const QHash<QString, QString> entry = desktopEntry(kPackagingDir + QStringLiteral("/tessaro.desktop"));
    const QStringList mimeTypes = xmlValues(kPackagingDir + QStringLiteral("/tessaro-mime.xml"),
                                            QStringLiteral("mime-type"), QStringLiteral("type"));
    QCOMPARE(mimeTypes, QStringList{QStringLiteral("application/x-tessaro-cmf")});
    QVERIFY(entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';')).contains(mimeTypes.first()));
    // A double-click hands over one file, which is what the program opens.
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("tessaro %f"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("tessaro"));
    QCOMPARE(entry.value(QStringLiteral("GenericName")), QStringLiteral("Cutter Menu Editor"));
}

void TestDesktopIntegration::metadataNamesTheDesktopEntry()
{
    const QString metainfo = QStringLiteral(TESSARO_METAINFO);
    QCOMPARE(xmlValues(metainfo, QStringLiteral("launchable")), QStringList{QStringLiteral("tessaro.desktop")});
    QCOMPARE(xmlValues(metainfo, QStringLiteral("mediatype")),
             xmlValues(kPackagingDir + QStringLiteral("/tessaro-mime.xml"), QStringLiteral("mime-type"),
                       QStringLiteral("type")));
    const QStringList binaries = xmlValues(metainfo, QStringLiteral("binary"));
    QVERIFY(!binaries.isEmpty());
    for (const QString &binary : binaries)
        QVERIFY2(QFile::exists(QStringLiteral(TESSARO_BIN_DIR "/") + binary), qPrintable(binary));
    // The file is named for its id, as AppStream looks it up.
    const QStringList ids = xmlValues(metainfo, QStringLiteral("id"));
    QCOMPARE(ids.size(), 1);
    QCOMPARE(QFileInfo(metainfo).fileName(), ids.first() + QStringLiteral(".metainfo.xml"));
    QCOMPARE(xmlValues(metainfo, QStringLiteral("release"), QStringLiteral("version")).value(0),
             QStringLiteral(TESSARO_VERSION));
}

QTEST_GUILESS_MAIN(TestDesktopIntegration)
#include "tst_desktop_integration.moc"
