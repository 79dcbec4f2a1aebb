/*
 * Wraps the Enchant spell checker in the SpellingDictionary interface and lists the installed
 * dictionaries. openEnchantDictionary opens an EnchantSpellChecker and hands it to an
 * EnchantDictionary, which forwards every call to it; installedSpellingLanguages asks the shared
 * broker for each dictionary's tag.
 */
#include "spelling_dictionary.h"

#include "enchant_broker.h"

#include "spell_checker.h"

namespace {

class EnchantDictionary final : public SpellingDictionary {
public:
    explicit EnchantDictionary(std::unique_ptr<EnchantSpellChecker> checker)
        : checker_(std::move(checker))
    {
    }
    bool isCorrect(const QString &word) const override { return checker_->isCorrect(word); }
    QString language() const override { return checker_->language(); }
    QStringList suggestions(const QString &word, int count) const override
    {
        return checker_->suggestions(word, count);
    }
    void addToPersonal(const QString &word) override { checker_->addToPersonal(word); }
    void ignore(const QString &word) override { checker_->ignore(word); }

private:
    // Never null: openEnchantDictionary only builds this class around a checker that opened.
    std::unique_ptr<EnchantSpellChecker> checker_;
};

// Called by Enchant once per dictionary, with `data` being the QStringList handed in below; the
// other three strings go unused.
void collectTag(const char *tag, const char *, const char *, const char *, void *data)
{
    static_cast<QStringList *>(data)->append(QString::fromUtf8(tag));
}

} // namespace

std::unique_ptr<SpellingDictionary> openEnchantDictionary(const QString &language)
{
    auto checker = EnchantSpellChecker::open(language);
    if (!checker)
        return nullptr;
    return std::make_unique<EnchantDictionary>(std::move(checker));
}

QStringList installedSpellingLanguages()
{
    QStringList tags;
    EnchantBroker *broker = enchantBroker();
    if (!broker)
        return tags;
    enchant_broker_list_dicts(broker, collectTag, &tags);
    tags.sort();
    tags.removeDuplicates();  // one language can come from several providers
    return tags;
}
