#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringView>

#include "document/document.h"

// Checks a translator runs over a document before it goes to the cutter: the same English
// translated two ways, a colon lost, a number dropped, a misspelt word. Each check has a stable
// name that settings, the command line and scripts use.
enum class TranslationCheck : std::uint8_t {
    Inconsistent,      // "inconsistent": the same English text translated differently
    UntranslatedSame,  // "untranslated-same": the text is still its English text
    Punctuation,       // "punctuation": a final ":", "…", "...", "?" or "!" lost or added
    Spaces,            // "spaces": leading, trailing or doubled spaces the English lacks
    Case,              // "case": all capitals in one and not in the other
    Numbers,           // "numbers": a number of the English (with its unit) missing
    Spelling,          // "spelling": a misspelt word, when a dictionary is there
    TooLong,           // "too-long": longer than the item allows; the cutter refuses it
};
inline constexpr int kTranslationCheckCount = 8;

// "inconsistent", "untranslated-same", ...
QString checkName(TranslationCheck check);
std::optional<TranslationCheck> checkFromName(QStringView name);

// A set of checks, as a bit per check.
class CheckSet final {
public:
    static CheckSet all();
    static CheckSet none() { return {}; }
    bool has(TranslationCheck check) const { return (bits_ >> static_cast<int>(check)) & 1U; }
    void set(TranslationCheck check, bool on);
    bool operator==(const CheckSet &) const = default;

private:
    std::uint32_t bits_ = 0;
};

// A word list the spelling check asks. The window's and the command line's come from Enchant;
// tests may give their own.
class SpellChecker {
public:
    virtual ~SpellChecker() = default;
    virtual bool isCorrect(const QString &word) const = 0;
};

// A word of a text: where it starts and how long it is, in UTF-16 units of the text.
struct WordSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};
// The words spelling looks at. Cutter texts are short and abbreviated: a word followed by "."
// (an abbreviation) and words of one or two letters are left out, as are words with a digit.
std::vector<WordSpan> wordsToSpellCheck(QStringView text);

struct CheckOptions {
    CheckSet checks = CheckSet::all();
    // The spelling check runs only with a word list.
    const SpellChecker *spelling = nullptr;
    // A menu text as a person reads it (the display's character table); Latin-1 when not set.
    std::function<QString(std::string_view)> toText;
};

struct Finding {
    int node = 0;  // the item's node in display order
    TranslationCheck check = TranslationCheck::Inconsistent;
    QString message;  // in the user's language: "the English ends with ":", the text does not"
};

// Every finding of the chosen checks, in document order (by node, then by check).
std::vector<Finding> checkDocument(const Document &document, const CheckOptions &options);
// The same, each finding given to `found` as soon as its item is checked, none kept: for a
// document of any size.
void checkDocument(const Document &document, const CheckOptions &options,
                   const std::function<void(Finding &&)> &found);

// The most characters of a text a message quotes; a longer one is cut, and ends with "…".
inline constexpr qsizetype kQuotedLength = 80;
QString abridged(const QString &text);
// The findings of one item, for the window while a text is typed. `inconsistent` needs the
// whole document: it is left to checkDocument.
std::vector<Finding> checkItem(const Document &document, int node, const CheckOptions &options);
