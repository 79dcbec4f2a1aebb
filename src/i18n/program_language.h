#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class QCoreApplication;

// The languages Tessaro speaks besides English, and how a run picks one: the setting "Program
// language" of section Main when it names one, else the desktop's (LANGUAGE, LC_MESSAGES, LANG).
struct ProgramLanguage {
    QString code;  // "de"; empty for the desktop's language
    QString name;  // as its speakers write it: "Deutsch"
};

// The choices of the Options dialog: the desktop's language first, then English and the others.
// The first one's name is translated by the caller.
QList<ProgramLanguage> programLanguages();

// The locale a run speaks: `choice` is the setting's value ("" for the desktop's).
QLocale programLocale(const QString &choice);

// Loads Tessaro's translation and Qt's own for `locale` into `app` (English needs none) and
// makes `locale` the default. False, with nothing changed, when Tessaro has no translation for it.
bool installTranslations(QCoreApplication &app, const QLocale &locale);

// Where the translations are looked for: beside an installed program, in the installed folder,
// and in the build tree for a program of the build tree.
QStringList translationFolders();
