#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "editing/translation_checks.h"

// The dictionary the window spells with: a word list that also suggests words and takes the
// user's own, over Enchant; tests give their own.
class SpellingDictionary : public SpellChecker {
public:
    // The dictionary's tag, "de_DE".
    virtual QString language() const = 0;
    virtual QStringList suggestions(const QString &word, int count) const = 0;
    // "Add to Dictionary": the user's personal word list, for good.
    virtual void addToPersonal(const QString &word) = 0;
    // "Ignore": accepted until the program ends.
    virtual void ignore(const QString &word) = 0;
};

// The desktop's dictionary for `language` ("de", "de_DE", "de-DE"); nullptr when there is none.
std::unique_ptr<SpellingDictionary> openEnchantDictionary(const QString &language);

// The dictionaries the desktop's spelling layer has, by their tags ("de_DE", "en_US"), sorted.
QStringList installedSpellingLanguages();
