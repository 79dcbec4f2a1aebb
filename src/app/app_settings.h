#pragma once

#include <memory>

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include "document/file_io.h"
#include "editing/translation_checks.h"

// Where the settings file lives: "Tessaro/Tessaro.ini" under the user's config folder (or the
// folder QSettings::setPath gave for INI files).
QString settingsFilePath();

// The settings file as a private copy: it is read as a document is (a regular file only, never
// waited for, bounded), QSettings works on the copy alone, and what it changed is written back
// through the guarded writer, so that a link to a device stays a link to that device, and a pipe
// neither holds up the start nor is replaced.
class SettingsCopy {
protected:
    explicit SettingsCopy(const QString &path);

    QString path_;
    QByteArray kept_;       // what the file holds as far as this program knows
    QString readProblem_;
    QTemporaryDir folder_;
    QString copyPath_;
};

class StoredSettings final : private SettingsCopy, public QSettings {
public:
    explicit StoredSettings(const QString &path = settingsFilePath());
    // What was changed and not kept yet is written then; a failure is only logged, as no window
    // is left to say it.
    ~StoredSettings() override;
    StoredSettings(const StoredSettings &) = delete;
    StoredSettings &operator=(const StoredSettings &) = delete;

    const QString &path() const { return path_; }
    // Why the file could not be read (the defaults are used then); empty when it was, or when
    // there was none, or it is a device, which holds no settings to read.
    const QString &readProblem() const { return readProblem_; }
    // Whether what is changed could be written to the file: the reason when not.
    FileResult checkKeepable() const;
    // Writes what was changed since the file was read or last kept.
    FileResult keep();

protected:
    // As QSettings writes its changes once the event loop has control, so are they kept then.
    bool event(QEvent *event) override;
};

// The settings kept between runs, with the sections Main, ComPort1 and Kanji.
std::unique_ptr<StoredSettings> openSettings();

// The program options of section Main.
struct ProgramOptions {
    bool autoUsb = true;
    bool useUsb = false;
    bool highlightChanges = true;
    bool recentOnly = false;
    bool createBackup = true;
    bool initNewField = true;
    bool verifyWrite = true;   // read the custom language back after writing it
    int verifyDelay = 2000;    // ms between closing the link after a write and reading back
    // Help opens the manual in the desktop's browser, and in the program's own help window
    // when the desktop cannot; off, it always uses the help window.
    bool manualInBrowser = true;
    // "de", "fr", ...: the language of the program's texts; empty for the desktop's. A change
    // takes effect at the next start.
    QString programLanguage;
    // The dictionary of spelling ("de_DE"); empty for the language of the custom texts given at
    // export, else the desktop's.
    QString spellingLanguage;
    // The translation checks that run, one key each in section Checks.
    CheckSet checks = CheckSet::all();
    // The characters of the cutter's display: "western", "hd44780-a00" or the path of a table
    // file; empty for western. Only what is shown and typed changes, never a byte of a text.
    QString displayCharacters;
};

// An option is stored as "0" or "1". On reading, a missing value or one that is not a decimal
// integer gives the default; any number but 0 means on.
bool readOption(const QSettings &settings, const QString &key, bool defaultValue);
ProgramOptions readProgramOptions(const QSettings &settings);
void writeProgramOptions(QSettings &settings, const ProgramOptions &options);

// Minutes to add to local time to get UTC (negative east of Greenwich).
int timeZoneBias();

// The maker's web address for the user's time zone: the regional site more than four hours
// east or two hours west of UTC, the main site otherwise. Both are settings.
QString homePageAddress(const QSettings &settings, int timeZoneBias);
