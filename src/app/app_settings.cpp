/*
 * Reads, copies and writes back the user's settings file, and maps the program options to and from
 * its keys. SettingsCopy's constructor checks the real file with stat, reads it whole, keeps its
 * bytes in kept_ and writes them to a file in its own temporary folder. StoredSettings is a
 * QSettings that works only on that copy. keep() syncs the copy, reads it back and writes it over
 * the real path only when its bytes differ from kept_. keep() runs on each UpdateRequest event and
 * again at destruction. The option functions store switches as "0"/"1" strings under "Main/" and
 * "Checks/", and homePageAddress picks a key from the time-zone bias.
 */
#include "app_settings.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

namespace {

const QString kMain = QStringLiteral("Main/");
const QString kChecks = QStringLiteral("Checks/");

} // namespace

// Asks QSettings for the INI file's place without opening anything. For example,
// ".../Tessaro/Tessaro.tessaro-settings-location" loses the 25 characters of the extension and
// gets "ini" added, giving ".../Tessaro/Tessaro.ini".
QString settingsFilePath()
{
    // QSettings knows where the user's settings go; asked about a kind of file that nobody has,
    // it opens nothing on the way (an INI file that is a pipe would hold it up).
    static const QString probeExtension = QStringLiteral("tessaro-settings-location");
    // Static, so the format is registered once per process; its read and write functions touch no
    // device and report success.
    static const QSettings::Format probe = QSettings::registerFormat(
        probeExtension, [](QIODevice &, QSettings::SettingsMap &) { return true; },
        [](QIODevice &, const QSettings::SettingsMap &) { return true; });
    const QSettings located(probe, QSettings::UserScope, QStringLiteral("Tessaro"), QStringLiteral("Tessaro"));
    return located.fileName().chopped(probeExtension.size()) + QStringLiteral("ini");
}

// copyPath_ is declared after folder_, so the temporary folder exists before its path is asked
// for; reordering the fields would break this.
SettingsCopy::SettingsCopy(const QString &path)
    : path_(path)
    , copyPath_(folder_.filePath(QStringLiteral("Tessaro.ini")))
{
    // stat follows links, so a link is judged by its target. A missing file (ENOENT) is no
    // problem: readProblem_ stays empty and the defaults apply.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno != ENOENT)
            readProblem_ = QCoreApplication::translate("FileIo", "Cannot open file %1. %2")
                               .arg(QDir::toNativeSeparators(path), qt_error_string(errno));
        return;
    }
    // A device ("/dev/null", to keep nothing) holds no settings: nothing to read, nothing to say.
    if (S_ISCHR(status.st_mode))
        return;
    // On a failed read, kept_ stays empty and no copy is written, so QSettings starts with no
    // values.
    FileContents contents = readWholeFile(path);
    if (!contents.ok()) {
        readProblem_ = contents.error;
        return;
    }
    kept_ = std::move(contents.data);
    QFile copy(copyPath_);
    // A short or failed write of the copy is reported like a read problem.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(kept_) != kept_.size())
        readProblem_ = copy.errorString();
}

// SettingsCopy is the first base, so it is built before QSettings, and copyPath_ already names a
// filled copy when QSettings opens it.
StoredSettings::StoredSettings(const QString &path)
    : SettingsCopy(path)
    , QSettings(copyPath_, QSettings::IniFormat)
{
}

StoredSettings::~StoredSettings()
{
    const FileResult kept = keep();
    if (!kept.ok())
        qWarning("%s", qUtf8Printable(kept.error));
}

FileResult StoredSettings::checkKeepable() const
{
    return checkWritable(path_);
}

bool StoredSettings::event(QEvent *event)
{
    // QSettings handles the event first, so its changes reach the copy before keep() compares it;
    // keep()'s result is dropped here.
    const bool handled = QSettings::event(event);
    if (event->type() == QEvent::UpdateRequest)
        keep();  // what cannot be kept was said at the start, and is said again at the end
    return handled;
}

// sync() must come first so the copy holds every change. Equal bytes mean nothing to write. On
// success kept_ takes the new bytes, so a second call without changes writes nothing.
FileResult StoredSettings::keep()
{
    sync();
    const auto failed = [this](const QString &reason) { return writeFailure(path_, reason); };
    // A file that did not read as settings (FormatError) is written over with what was read of it.
    if (status() == QSettings::AccessError)
        return failed(QCoreApplication::translate("FileIo", "The settings could not be written down."));
    FileContents now = readWholeFile(copyPath_);
    if (!now.ok()) {
        // Nothing was ever written down: nothing changed.
        if (!QFileInfo::exists(copyPath_))
            return {};
        return failed(now.error);
    }
    if (now.data == kept_)
        return {};
    // The folder is made as QSettings makes it, where it is missing.
    if (!QFileInfo::exists(path_) && !QFileInfo(path_).isSymLink())
        QDir().mkpath(QFileInfo(path_).absolutePath());
    FileResult written =
        writeFileAtomically(path_, std::string_view(now.data.constData(), static_cast<std::size_t>(now.data.size())));
    if (written.ok())
        kept_ = std::move(now.data);
    return written;
}

std::unique_ptr<StoredSettings> openSettings()
{
    return std::make_unique<StoredSettings>();
}

bool readOption(const QSettings &settings, const QString &key, bool defaultValue)
{
    bool isNumber = false;
    // The value is trimmed and parsed as an integer: " 2 " gives on, "0" gives off, while "yes" or
    // a missing key gives the default.
    const long long number = settings.value(kMain + key).toString().trimmed().toLongLong(&isNumber);
    return isNumber ? number != 0 : defaultValue;
}

ProgramOptions readProgramOptions(const QSettings &settings)
{
    const ProgramOptions defaults;
    ProgramOptions options;
    options.autoUsb = readOption(settings, QStringLiteral("Auto USB"), defaults.autoUsb);
    options.useUsb = readOption(settings, QStringLiteral("USB"), defaults.useUsb);
    options.highlightChanges =
        readOption(settings, QStringLiteral("Highlite changes"), defaults.highlightChanges);
    options.recentOnly = readOption(settings, QStringLiteral("Recent only"), defaults.recentOnly);
    options.createBackup = readOption(settings, QStringLiteral("Create Backup"), defaults.createBackup);
    options.initNewField = readOption(settings, QStringLiteral("Init New-field"), defaults.initNewField);
    options.verifyWrite = readOption(settings, QStringLiteral("Verify write"), defaults.verifyWrite);
    options.manualInBrowser =
        readOption(settings, QStringLiteral("Manual in web browser"), defaults.manualInBrowser);
    bool isNumber = false;
    const int delay = settings.value(kMain + QStringLiteral("Verify delay")).toString().trimmed().toInt(&isNumber);
    // A negative number or non-number, such as "-5" or "fast", falls back to the default delay.
    options.verifyDelay = isNumber && delay >= 0 ? delay : defaults.verifyDelay;
    options.programLanguage = settings.value(kMain + QStringLiteral("Program language")).toString().trimmed();
    options.spellingLanguage = settings.value(kMain + QStringLiteral("Spelling language")).toString().trimmed();
    for (int i = 0; i < kTranslationCheckCount; ++i) {
        const auto check = static_cast<TranslationCheck>(i);
        bool isNumber = false;
        // Unlike readOption, this ignores the defaults: a missing or non-numeric key means on, and
        // only a number equal to 0 turns the check off.
        const long long on = settings.value(kChecks + checkName(check)).toString().trimmed().toLongLong(&isNumber);
        options.checks.set(check, !isNumber || on != 0);
    }
    // Unlike the language values, this one is not trimmed, so a path keeps its spaces.
    options.displayCharacters = settings.value(kMain + QStringLiteral("Display characters")).toString();
    return options;
}

void writeProgramOptions(QSettings &settings, const ProgramOptions &options)
{
    // Writes "1" or "0" as strings, the forms readOption parses back to the same value.
    const auto write = [&](const char *key, bool on) {
        settings.setValue(kMain + QLatin1String(key), on ? QStringLiteral("1") : QStringLiteral("0"));
    };
    write("Auto USB", options.autoUsb);
    write("USB", options.useUsb);
    write("Highlite changes", options.highlightChanges);
    write("Recent only", options.recentOnly);
    write("Create Backup", options.createBackup);
    write("Init New-field", options.initNewField);
    write("Verify write", options.verifyWrite);
    write("Manual in web browser", options.manualInBrowser);
    // Only a language chosen is stored: the desktop's needs no key.
    if (options.programLanguage.isEmpty())
        settings.remove(kMain + QStringLiteral("Program language"));
    else
        settings.setValue(kMain + QStringLiteral("Program language"), options.programLanguage);
    if (options.spellingLanguage.isEmpty())
        settings.remove(kMain + QStringLiteral("Spelling language"));
    else
        settings.setValue(kMain + QStringLiteral("Spelling language"), options.spellingLanguage);
    // A check runs unless it was switched off: only those have a key ("0").
    for (int i = 0; i < kTranslationCheckCount; ++i) {
        const auto check = static_cast<TranslationCheck>(i);
        // Writing a key only for the checks that are off matches readProgramOptions, where a
        // missing key means on, so a write and a read give the same set.
        if (options.checks.has(check))
            settings.remove(kChecks + checkName(check));
        else
            settings.setValue(kChecks + checkName(check), QStringLiteral("0"));
    }
    // Western needs no key either: absent means western.
    if (options.displayCharacters.isEmpty() || options.displayCharacters == QLatin1String("western"))
        settings.remove(kMain + QStringLiteral("Display characters"));
    else
        settings.setValue(kMain + QStringLiteral("Display characters"), options.displayCharacters);
}

int timeZoneBias()
{
    // offsetFromUtc is in seconds east of UTC. For UTC+2, 7200 seconds becomes -120 minutes; for
    // UTC-5, -18000 becomes 300.
    const int offsetSeconds = QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTime());
    return -offsetSeconds / 60;
}

QString homePageAddress(const QSettings &settings, int timeZoneBias)
{
    // For example, UTC+5 gives -300 and UTC-3 gives 180, so both count as far. Exactly UTC+4
    // (-240) or UTC-2 (120) stays with the main key.
    const bool far = timeZoneBias < -240 || timeZoneBias > 120;
    if (far) {
        return settings.value(kMain + QStringLiteral("Regional home page"),
                              QStringLiteral("https://www.kalda.com/international/"))
            .toString();
    }
    return settings.value(kMain + QStringLiteral("Home page"), QStringLiteral("https://www.kalda.com/"))
        .toString();
}
