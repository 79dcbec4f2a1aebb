#include "translation_checks.h"

#include <algorithm>
#include <array>
#include <functional>

#include <QCoreApplication>
#include <QHash>
#include <QVarLengthArray>

#include "document/counted_text.h"
#include "document/too_long.h"

namespace {

constexpr std::array<const char *, kTranslationCheckCount> kCheckNames{
    "inconsistent", "untranslated-same", "punctuation", "spaces", "case", "numbers", "spelling", "too-long"};

// --- words -------------------------------------------------------------------------------

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// The end of the word that starts at `start`: letters, digits and marks, with an apostrophe
// inside it ("don't", "l'outil") kept as part of the word.
qsizetype wordEnd(QStringView text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size()) {
        if (isWordChar(text[end])) {
            ++end;
        } else if (isApostrophe(text[end]) && end + 1 < text.size() && text[end + 1].isLetter()) {
            end += 2;
        } else {
            break;
        }
    }
    return end;
}

// --- case --------------------------------------------------------------------------------

enum class Capitals { NoWords, All, NotAll };

// Whether every word of three letters or more is in capitals. A letter without a capital form
// (German "ß") does not stop a word from being in capitals; a word with no letter that has a
// case at all (digits, kana) does not count.
Capitals capitalsOf(QStringView text)
{
    bool counted = false;
    for (qsizetype i = 0; i < text.size();) {
        if (!text[i].isLetter()) {
            ++i;
            continue;
        }
        qsizetype letters = 0;
        bool cased = false;
        bool capitals = true;
        for (; i < text.size() && text[i].isLetter(); ++i) {
            const QChar c = text[i];
            ++letters;
            cased = cased || c.isUpper() || c.isLower();
            capitals = capitals && c.toUpper() == c;
        }
        if (letters < 3 || !cased)
            continue;
        if (!capitals)
            return Capitals::NotAll;
        counted = true;
    }
    return counted ? Capitals::All : Capitals::NoWords;
}

// --- punctuation -------------------------------------------------------------------------

// The final mark a menu text may carry, after any trailing spaces (those are the spaces
// check's). "..." and "…" are one mark: a display without "…" writes three dots.
QStringView finalMark(QStringView text)
{
    while (!text.isEmpty() && text.back() == QLatin1Char(' '))
        text.chop(1);
    if (text.endsWith(u"...") || text.endsWith(QChar(0x2026)))
        return u"\u2026";
    if (text.isEmpty())
        return {};
    for (const char16_t *mark : {u":", u"?", u"!"}) {
        if (text.back() == QChar(mark[0]))
            return mark;
    }
    return {};
}

// --- numbers -----------------------------------------------------------------------------

// The units a cutter's menus write after a number, longest first where one begins another.
constexpr std::array<const char16_t *, 29> kUnits{
    u"cm/s", u"mm/s", u"in/s", u"m/min", u"m/s", u"kHz", u"Hz", u"mm", u"cm", u"\u00b5m", u"um",
    u"inch", u"ips", u"in", u"kg", u"gf", u"g", u"ms", u"min", u"s", u"h", u"m", u"%", u"\u00b0C",
    u"\u00b0", u"deg", u"dpi", u"bps", u"baud"};

struct Number {
    QStringView value;  // "0.5", "0,5", "10"
    QStringView unit;   // "mm", or empty
    QStringView whole;  // as the text writes it: "10 mm"
};
using Numbers = QVarLengthArray<Number, 8>;

// The unit at the start of `rest` ("mm" of "mm/s" is not taken: "mm/s" comes first), ending
// where a word ends.
QStringView unitAt(QStringView rest)
{
    for (const char16_t *unit : kUnits) {
        const QStringView candidate(unit);
        if (rest.size() < candidate.size() || !rest.startsWith(candidate, Qt::CaseInsensitive))
            continue;
        if (rest.size() > candidate.size() && isWordChar(rest[candidate.size()]))
            continue;
        return rest.first(candidate.size());
    }
    return {};
}

Numbers numbersOf(QStringView text)
{
    Numbers numbers;
    for (qsizetype i = 0; i < text.size();) {
        if (!text[i].isDigit()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size()
               && (text[i].isDigit()
                   || ((text[i] == QLatin1Char('.') || text[i] == QLatin1Char(',')) && i + 1 < text.size()
                       && text[i + 1].isDigit())))
            ++i;
        Number number{text.sliced(start, i - start), {}, {}};
        const qsizetype unitStart = (i < text.size() && text[i] == QLatin1Char(' ')) ? i + 1 : i;
        number.unit = unitAt(text.sliced(unitStart));
        const qsizetype end = number.unit.isEmpty() ? i : unitStart + number.unit.size();
        number.whole = text.sliced(start, end - start);
        numbers.append(number);
        i = end;
    }
    return numbers;
}

// "0.5" and "0,5" are one number: the decimal mark is the language's.
bool sameValue(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const bool markA = a[i] == QLatin1Char('.') || a[i] == QLatin1Char(',');
        const bool markB = b[i] == QLatin1Char('.') || b[i] == QLatin1Char(',');
        if (markA != markB || (!markA && a[i] != b[i]))
            return false;
    }
    return true;
}

bool hasNumber(const Numbers &numbers, const Number &wanted)
{
    return std::any_of(numbers.begin(), numbers.end(), [&](const Number &number) {
        return sameValue(number.value, wanted.value)
            && (wanted.unit.isEmpty() || number.unit.compare(wanted.unit, Qt::CaseInsensitive) == 0);
    });
}

// --- inconsistent ------------------------------------------------------------------------

// The message of the inconsistent check for every item whose translation differs from the one
// its English text is given most often. Items that share that translation share the message.
class Consistency final {
public:
    // The message for items translated otherwise than `usual`, which most items of the same
    // English text have (`most`) or which only as many items have as any other way.
    using Describe = std::function<QString(std::string_view usual, bool most)>;

    Consistency(const Document &document, const Describe &describe)
        : messageOf_(static_cast<std::size_t>(document.nodeCount()), -1)
    {
        std::vector<Entry> entries;
        entries.reserve(static_cast<std::size_t>(document.itemCount()));
        for (int node = 1; node < document.nodeCount(); ++node) {
            const MenuItem *item = document.itemAt(node);
            if (item && item->isTranslated() && !item->englishText().empty())
                entries.push_back({hash(item->englishText()), item->englishText(), item->textToSend(), node});
        }
        // By the English text's hash first: the texts themselves are compared only where the
        // hashes agree, which is where they are the same text (or, rarely, collide).
        std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
            if (a.hash != b.hash)
                return a.hash < b.hash;
            const int english = a.english.compare(b.english);
            return english != 0 ? english < 0 : a.text < b.text;
        });
        for (auto group = entries.begin(); group != entries.end();) {
            const auto groupEnd = std::find_if(group, entries.end(), [&](const Entry &e) {
                return e.hash != group->hash || e.english != group->english;
            });
            if (group->text != std::prev(groupEnd)->text)
                markGroup(group, groupEnd, describe);
            group = groupEnd;
        }
    }

    const QString *at(int node) const
    {
        const int message = messageOf_[static_cast<std::size_t>(node)];
        return message < 0 ? nullptr : &messages_[static_cast<std::size_t>(message)];
    }

private:
    struct Entry {
        std::size_t hash;
        std::string_view english;
        std::string_view text;
        int node;
    };
    static inline const std::hash<std::string_view> hash{};
    using It = std::vector<Entry>::const_iterator;

    // The items of one English text, sorted by translation. Every item not translated the most
    // common way is reported against it; where two ways tie for the most common, there is no
    // agreed one, and every item is reported against the first other way of the most items.
    void markGroup(It begin, It end, const Describe &describe)
    {
        struct Run {
            It begin;
            It end;
            int count;
            int message = -1;  // as the usual translation of other runs
        };
        QVarLengthArray<Run, 8> runs;
        for (It run = begin; run != end;) {
            const It runEnd = std::find_if(run, end, [&](const Entry &e) { return e.text != run->text; });
            runs.append({run, runEnd, static_cast<int>(runEnd - run)});
            run = runEnd;
        }
        int most = 0;
        int mostRuns = 0;
        for (const Run &run : runs)
            most = std::max(most, run.count);
        for (const Run &run : runs)
            mostRuns += run.count == most ? 1 : 0;
        for (Run &run : runs) {
            if (run.count == most && mostRuns == 1)
                continue;
            Run *usual = nullptr;
            for (Run &other : runs) {
                if (&other != &run && (!usual || other.count > usual->count))
                    usual = &other;
            }
            if (usual->message < 0) {
                usual->message = static_cast<int>(messages_.size());
                messages_.push_back(describe(usual->begin->text, mostRuns == 1));
            }
            for (It e = run.begin; e != run.end; ++e)
                messageOf_[static_cast<std::size_t>(e->node)] = usual->message;
        }
    }

    std::vector<int> messageOf_;  // by node: the index of its message, -1 for none
    std::vector<QString> messages_;
};

// A menu text as a person reads it.
QString displayed(std::string_view bytes, const CheckOptions &options)
{
    if (options.toText)
        return options.toText(bytes);
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// --- one item ----------------------------------------------------------------------------

// Runs the checks of one item at a time, keeping its text buffers and the spelling answers
// from one item to the next.
class ItemChecks final {
    Q_DECLARE_TR_FUNCTIONS(TranslationChecks)

public:
    ItemChecks(const CheckOptions &options, const std::function<void(Finding &&)> &found)
        : options_(options), found_(found)
    {
        CheckSet itemChecks = options.checks;
        itemChecks.set(TranslationCheck::Inconsistent, false);
        anyItemCheck_ = !(itemChecks == CheckSet::none());
    }

    // `inconsistency`: the message of the inconsistent check for the item, if any.
    void run(const MenuItem &item, int node, const QString *inconsistency = nullptr)
    {
        node_ = node;
        if (inconsistency)
            add(TranslationCheck::Inconsistent, *inconsistency);
        if (!anyItemCheck_)
            return;
        const std::string_view englishBytes = item.englishText();
        const std::string_view textBytes = item.textToSend();
        if (textBytes.empty())
            return;  // nothing typed or read for it: untranslated, with no form to check
        const bool same = textBytes == englishBytes;
        toText(englishBytes, english_);
        toText(textBytes, text_);
        if (has(TranslationCheck::UntranslatedSame) && same && hasLetter(text_))
            add(TranslationCheck::UntranslatedSame, tr("the text is the English text"));
        if (same)
            return;  // nothing differs in form, and an English text is no word of the language
        if (has(TranslationCheck::Punctuation))
            checkPunctuation();
        if (has(TranslationCheck::Spaces))
            checkSpaces();
        if (has(TranslationCheck::Case))
            checkCase();
        if (has(TranslationCheck::Numbers))
            checkNumbers();
        if (has(TranslationCheck::Spelling) && options_.spelling)
            checkSpelling();
    }

    // Any item, whether it needs a translation or not: a text that does not fit stops a write.
    void checkLength(const MenuItem &item, int node)
    {
        node_ = node;
        if (has(TranslationCheck::TooLong) && item.isTooLong())
            add(TranslationCheck::TooLong, tooLongReason(item.textToSend().size(), item.maxLength()));
    }

private:
    void add(TranslationCheck check, QString message)
    {
        found_({node_, check, std::move(message)});
    }

    bool has(TranslationCheck check) const { return options_.checks.has(check); }

    // Latin-1 into a buffer that keeps its room from item to item.
    void toText(std::string_view bytes, QString &out) const
    {
        if (options_.toText) {
            out = options_.toText(bytes);
            return;
        }
        out.resize(static_cast<qsizetype>(bytes.size()));
        QChar *data = out.data();
        for (const char byte : bytes)
            *data++ = QLatin1Char(byte);
    }

    static bool hasLetter(const QString &text)
    {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    }

    void checkPunctuation()
    {
        const QStringView inEnglish = finalMark(english_);
        const QStringView inText = finalMark(text_);
        if (inEnglish == inText)
            return;
        if (inText.isEmpty())
            add(TranslationCheck::Punctuation,
                tr("the English ends with \"%1\", the text does not").arg(inEnglish));
        else if (inEnglish.isEmpty())
            add(TranslationCheck::Punctuation, tr("the text ends with \"%1\", the English does not").arg(inText));
        else
            add(TranslationCheck::Punctuation,
                tr("the English ends with \"%1\", the text with \"%2\"").arg(inEnglish, inText));
    }

    static bool hasInnerDoubleSpace(QStringView text)
    {
        return text.trimmed().contains(u"  ");
    }

    void checkSpaces()
    {
        const QChar space(QLatin1Char(' '));
        if (text_.startsWith(space) && !english_.startsWith(space))
            add(TranslationCheck::Spaces, tr("the text starts with a space, the English does not"));
        if (text_.endsWith(space) && !english_.endsWith(space))
            add(TranslationCheck::Spaces, tr("the text ends with a space, the English does not"));
        if (hasInnerDoubleSpace(text_) && !hasInnerDoubleSpace(english_))
            add(TranslationCheck::Spaces, tr("the text has a double space, the English does not"));
    }

    void checkCase()
    {
        const Capitals inEnglish = capitalsOf(english_);
        const Capitals inText = capitalsOf(text_);
        if (inEnglish == Capitals::NoWords || inText == Capitals::NoWords || inEnglish == inText)
            return;
        if (inEnglish == Capitals::All)
            add(TranslationCheck::Case, tr("the English is in capitals, the text is not"));
        else
            add(TranslationCheck::Case, tr("the text is in capitals, the English is not"));
    }

    void checkNumbers()
    {
        const Numbers inEnglish = numbersOf(english_);
        if (inEnglish.isEmpty())
            return;
        const Numbers inText = numbersOf(text_);
        for (qsizetype i = 0; i < inEnglish.size(); ++i) {
            const Number &number = inEnglish[i];
            const auto earlier = inEnglish.begin() + i;
            const bool reported = std::any_of(inEnglish.begin(), earlier, [&](const Number &before) {
                return before.whole == number.whole;
            });
            if (!reported && !hasNumber(inText, number))
                add(TranslationCheck::Numbers,
                tr("\"%1\" of the English is missing from the text").arg(number.whole));
        }
    }

    bool isCorrect(const QString &word)
    {
        const auto known = spelt_.constFind(word);
        if (known != spelt_.cend())
            return *known;
        const bool correct = options_.spelling->isCorrect(word);
        spelt_.insert(word, correct);
        return correct;
    }

    // A word misspelt several times in one text is one finding, with its count.
    void checkSpelling()
    {
        std::vector<std::pair<QString, int>> misspelt;  // in the order first seen
        QHash<QString, std::size_t> seen;               // a word's place in `misspelt`
        for (const WordSpan &span : wordsToSpellCheck(text_)) {
            QString word = text_.sliced(span.start, span.length);
            if (isCorrect(word))
                continue;
            const auto known = seen.constFind(word);
            if (known != seen.cend()) {
                ++misspelt[*known].second;
            } else {
                seen.insert(word, misspelt.size());
                misspelt.emplace_back(std::move(word), 1);
            }
        }
        for (const auto &[word, count] : misspelt) {
            add(TranslationCheck::Spelling,
                count == 1 ? tr("\"%1\" is not in the dictionary").arg(abridged(word))
                           : withCount(tr("\"%1\" is not in the dictionary (%n times)", nullptr, count), count)
                                 .arg(abridged(word)));
        }
    }

    const CheckOptions &options_;
    QString english_;
    QString text_;
    // The dictionary's answers for this run: a menu repeats its words many times.
    QHash<QString, bool> spelt_;
    const std::function<void(Finding &&)> &found_;
    bool anyItemCheck_ = true;
    int node_ = 0;
};

} // namespace

QString checkName(TranslationCheck check)
{
    return QString::fromLatin1(kCheckNames.at(static_cast<std::size_t>(check)));
}

std::optional<TranslationCheck> checkFromName(QStringView name)
{
    for (int i = 0; i < kTranslationCheckCount; ++i) {
        if (name == QLatin1String(kCheckNames[static_cast<std::size_t>(i)]))
            return static_cast<TranslationCheck>(i);
    }
    return std::nullopt;
}

CheckSet CheckSet::all()
{
    CheckSet set;
    set.bits_ = (1U << kTranslationCheckCount) - 1;
    return set;
}

void CheckSet::set(TranslationCheck check, bool on)
{
    const std::uint32_t bit = 1U << static_cast<int>(check);
    bits_ = on ? (bits_ | bit) : (bits_ & ~bit);
}

namespace {

// Japanese, Chinese and Korean do not part their words with spaces, so a run of their letters is
// no word a dictionary could judge (and the system has no spelling dictionary for them).
bool isUnspacedScript(QChar c)
{
    if (c.unicode() < 0x1100)
        return false;
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<WordSpan> wordsToSpellCheck(QStringView text)
{
    std::vector<WordSpan> words;
    for (qsizetype i = 0; i < text.size();) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        i = wordEnd(text, start);
        const QStringView word = text.sliced(start, i - start);
        const bool hasDigit = std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
        const auto letters = std::count_if(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
        // One "." after a word marks an abbreviation; "..." is an ellipsis after a whole word.
        const QStringView after = text.sliced(i);
        const bool abbreviated = after.startsWith(QLatin1Char('.')) && !after.startsWith(u"..");
        if (!hasDigit && letters >= 3 && !abbreviated && std::none_of(word.begin(), word.end(), isUnspacedScript))
            words.push_back({start, i - start});
    }
    return words;
}

namespace {

std::function<void(Finding &&)> collectInto(std::vector<Finding> &findings)
{
    return [&findings](Finding &&finding) { findings.push_back(std::move(finding)); };
}

} // namespace

std::vector<Finding> checkDocument(const Document &document, const CheckOptions &options)
{
    std::vector<Finding> findings;
    checkDocument(document, options, collectInto(findings));
    return findings;
}

void checkDocument(const Document &document, const CheckOptions &options,
                   const std::function<void(Finding &&)> &found)
{
    std::optional<Consistency> consistency;
    if (options.checks.has(TranslationCheck::Inconsistent)) {
        consistency.emplace(document, [&options](std::string_view usual, bool most) {
            // A long translation is quoted in part.
            const std::string_view part = usual.substr(0, static_cast<std::size_t>(kQuotedLength) + 1);
            const QString text = abridged(displayed(part, options));
            return most ? ItemChecks::tr("the same English text is mostly translated \"%1\"").arg(text)
                        : ItemChecks::tr("the same English text is also translated \"%1\"").arg(text);
        });
    }
    ItemChecks checks(options, found);
    for (int node = 1; node < document.nodeCount(); ++node) {
        const MenuItem *item = document.itemAt(node);
        if (item && item->needsTranslation())
            checks.run(*item, node, consistency ? consistency->at(node) : nullptr);
        if (item)
            checks.checkLength(*item, node);
    }
}

std::vector<Finding> checkItem(const Document &document, int node, const CheckOptions &options)
{
    std::vector<Finding> findings;
    if (node < 1 || node >= document.nodeCount())
        return findings;
    const MenuItem *item = document.itemAt(node);
    if (!item)
        return findings;
    const std::function<void(Finding &&)> found = collectInto(findings);
    ItemChecks checks(options, found);
    if (item->needsTranslation())
        checks.run(*item, node);
    checks.checkLength(*item, node);
    return findings;
}

QString abridged(const QString &text)
{
    if (text.size() <= kQuotedLength)
        return text;
    qsizetype length = kQuotedLength - 1;
    if (text.at(length - 1).isHighSurrogate())
        --length;  // not half a character
    return text.left(length) + QChar(0x2026);
}
