#include "program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

QList<ProgramLanguage> programLanguages()
{
    return {{QString(), QString()},
            {QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("fr"), QStringLiteral("Fran\u00E7ais")},
            {QStringLiteral("es"), QStringLiteral("Espa\u00F1ol")},
            {QStringLiteral("ja"), QStringLiteral("\u65E5\u672C\u8A9E")}};
}

QLocale programLocale(const QString &choice)
{
    for (const ProgramLanguage &language : programLanguages()) {
        if (!choice.isEmpty() && language.code == choice)
            return QLocale(choice);
    }
    return QLocale::system();
}

QStringList translationFolders()
{
    // Beside the program's folder wherever the package was installed, and the installed folder
    // for a helper program in libexec. The build tree's folder only for a program that runs from
    // the build tree: an installed program never reads a folder named at build time.
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{QDir::cleanPath(programFolder + QStringLiteral("/" TESSARO_TRANSLATIONS_FROM_BIN)),
                        QStringLiteral(TESSARO_INSTALLED_TRANSLATIONS)};
    if (QDir(programFolder) == QDir(QStringLiteral(TESSARO_BUILD_PROGRAMS)))
        folders << QStringLiteral(TESSARO_BUILD_TRANSLATIONS);
    return folders;
}

bool installTranslations(QCoreApplication &app, const QLocale &locale)
{
    // English is the program's own language: a desktop in English, or in a language Tessaro
    // does not speak, gets the English texts as they are.
    const QString language = QLocale::languageToCode(locale.language());
    if (language == QLatin1String("en"))
        return true;
    auto own = std::make_unique<QTranslator>(&app);
    bool loaded = false;
    for (const QString &folder : translationFolders()) {
        if (own->load(locale, QStringLiteral("tessaro"), QStringLiteral("_"), folder)) {
            loaded = true;
            break;
        }
    }
    if (!loaded)
        return false;
    QCoreApplication::installTranslator(own.release());
    // Qt's own texts: the buttons and labels of the standard dialogs.
    auto qt = std::make_unique<QTranslator>(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.release());
    QLocale::setDefault(locale);
    return true;
}
