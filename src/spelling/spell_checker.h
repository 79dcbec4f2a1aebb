#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "editing/translation_checks.h"

// A dictionary of the desktop's spelling layer (Enchant 2, over Hunspell, Nuspell and others),
// with the user's personal word list, which Enchant keeps.
class EnchantSpellChecker final : public SpellChecker {
public:
    // The dictionary for `language` ("de", "de_DE", "de-DE", "en-US"); nullptr when the system
    // has none for it.
    static std::unique_ptr<EnchantSpellChecker> open(const QString &language);
    ~EnchantSpellChecker() override;

    EnchantSpellChecker(const EnchantSpellChecker &) = delete;
    EnchantSpellChecker &operator=(const EnchantSpellChecker &) = delete;

    // The dictionary's own tag, "de_DE".
    QString language() const;
    bool isCorrect(const QString &word) const override;
    // The first `count` suggestions for a misspelt word.
    QStringList suggestions(const QString &word, int count) const;
    // "Add to Dictionary": into the user's personal word list, for good.
    void addToPersonal(const QString &word);
    // "Ignore": accepted until the program ends.
    void ignore(const QString &word);

private:
    struct Handles;
    explicit EnchantSpellChecker(std::unique_ptr<Handles> handles);
    std::unique_ptr<Handles> handles_;
};
