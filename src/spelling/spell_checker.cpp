#include "spell_checker.h"

#include "enchant_broker.h"

#include <QRegularExpression>

namespace {

// Enchant names dictionaries "de_DE"; people and translators' files say "de-DE" or just "de".
QString enchantTag(const QString &language)
{
    QString tag = language.trimmed();
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    // "de_DE.UTF-8" or "de_DE@euro" from a locale
    const qsizetype cut = tag.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        tag.truncate(cut);
    // Tags are written in any case ("DE-de"); Enchant's are "de_DE".
    QStringList parts = tag.split(QLatin1Char('_'));
    parts[0] = parts[0].toLower();
    if (parts.size() > 1 && parts[1].size() == 2)
        parts[1] = parts[1].toUpper();
    return parts.join(QLatin1Char('_'));
}

struct DictList {
    QStringList tags;
};

void collectTag(const char *tag, const char *, const char *, const char *, void *data)
{
    static_cast<DictList *>(data)->tags << QString::fromUtf8(tag);
}

void describeTag(const char *tag, const char *, const char *, const char *, void *data)
{
    *static_cast<QString *>(data) = QString::fromUtf8(tag);
}

// For a bare language ("de") the dictionary of the country that shares its name (de_DE, fr_FR,
// es_ES), else en_US for English, else the first one there is.
QString bestTagFor(EnchantBroker *broker, const QString &language)
{
    DictList list;
    enchant_broker_list_dicts(broker, collectTag, &list);
    const QString prefix = language + QLatin1Char('_');
    const QString english = language == QLatin1String("en") ? QStringLiteral("en_US") : QString();
    const QStringList candidates{prefix + language.toUpper(), english};
    for (const QString &candidate : candidates) {
        if (!candidate.isEmpty() && list.tags.contains(candidate))
            return candidate;
    }
    list.tags.sort();
    for (const QString &tag : std::as_const(list.tags)) {
        if (tag.startsWith(prefix))
            return tag;
    }
    return {};
}

} // namespace

EnchantBroker *enchantBroker()
{
    static EnchantBroker *const broker = enchant_broker_init();
    return broker;
}

struct EnchantSpellChecker::Handles {
    EnchantBroker *broker = nullptr;
    EnchantDict *dict = nullptr;

    ~Handles()
    {
        if (dict)
            enchant_broker_free_dict(broker, dict);
    }
};

EnchantSpellChecker::EnchantSpellChecker(std::unique_ptr<Handles> handles)
    : handles_(std::move(handles))
{
}

EnchantSpellChecker::~EnchantSpellChecker() = default;

std::unique_ptr<EnchantSpellChecker> EnchantSpellChecker::open(const QString &language)
{
    const QString tag = enchantTag(language);
    if (tag.isEmpty())
        return nullptr;
    auto handles = std::make_unique<Handles>();
    handles->broker = enchantBroker();
    if (!handles->broker)
        return nullptr;
    // A country without a dictionary of its own ("de_AT") gets its language's, chosen here rather
    // than by Enchant, which would name it "de" and take whichever file it finds first.
    QString chosen = tag;
    if (!enchant_broker_dict_exists(handles->broker, tag.toUtf8().constData())) {
        const QString bare = tag.section(QLatin1Char('_'), 0, 0);
        chosen = enchant_broker_dict_exists(handles->broker, bare.toUtf8().constData()) ? bare
                                                                                         : bestTagFor(handles->broker, bare);
    }
    if (chosen.isEmpty())
        return nullptr;
    handles->dict = enchant_broker_request_dict(handles->broker, chosen.toUtf8().constData());
    if (!handles->dict)
        return nullptr;
    return std::unique_ptr<EnchantSpellChecker>(new EnchantSpellChecker(std::move(handles)));
}

QString EnchantSpellChecker::language() const
{
    QString tag;
    enchant_dict_describe(handles_->dict, describeTag, &tag);
    return tag;
}

bool EnchantSpellChecker::isCorrect(const QString &word) const
{
    if (word.isEmpty())
        return true;  // Enchant refuses an empty word with a warning; there is nothing to mark
    const QByteArray utf8 = word.toUtf8();
    // 0 is a known word, more than 0 an unknown one, less than 0 a failure of the dictionary,
    // which is no reason to mark the translator's word.
    return enchant_dict_check(handles_->dict, utf8.constData(), utf8.size()) <= 0;
}

QStringList EnchantSpellChecker::suggestions(const QString &word, int count) const
{
    if (word.isEmpty() || count <= 0)
        return {};
    const QByteArray utf8 = word.toUtf8();
    size_t n = 0;
    char **list = enchant_dict_suggest(handles_->dict, utf8.constData(), utf8.size(), &n);
    QStringList result;
    for (size_t i = 0; i < n && result.size() < count; ++i)
        result << QString::fromUtf8(list[i]);
    if (list)
        enchant_dict_free_string_list(handles_->dict, list);
    return result;
}

void EnchantSpellChecker::addToPersonal(const QString &word)
{
    if (word.isEmpty())
        return;
    const QByteArray utf8 = word.toUtf8();
    enchant_dict_add(handles_->dict, utf8.constData(), utf8.size());
}

void EnchantSpellChecker::ignore(const QString &word)
{
    if (word.isEmpty())
        return;
    const QByteArray utf8 = word.toUtf8();
    enchant_dict_add_to_session(handles_->dict, utf8.constData(), utf8.size());
}
