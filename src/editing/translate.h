#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "document/document.h"

// One typed text taken over from the source; the text lies in the source.
struct TakenOver {
    int node = 0;
    std::string_view text;
};

// What a translation from another language text does to a document. Every text the source
// offers an item (a source item of the same group name and English text whose custom text
// differs from the item's custom text) has exactly one of three outcomes, so the three counts
// add up to the texts offered.
struct Translation {
    // The text each item ends with, one per item that takes one, in document order.
    std::vector<TakenOver> texts;
    // How many texts were taken over, each time an item took one counted: an item that several
    // source items give a text is counted once for each of them.
    std::uint64_t count = 0;
    // Offered texts that stay in the source: the source item holds only its English text (not
    // translated there) while the document's item already says something else than its own
    // English text. A translation is never replaced by an untranslated text.
    std::uint64_t leftAloneCount = 0;
    std::vector<int> leftAlone;  // their items' nodes, each once, in document order
    // Offered texts longer than the document's item allows: not taken, never cut.
    std::uint64_t tooLongCount = 0;
    std::vector<TakenOver> tooLong;  // each item once with the last such text, in document order
};

// Carries translations over from another language text (the source): for every group of the
// document, each source group of the same English name gives its items' custom texts to the
// document's items of the same English text, where they differ from the document item's own
// custom text. A text equal to the English text does not replace a translation, and a text
// longer than the item allows is not taken (see Translation). Among the texts taken, the last in
// the source wins, and every one of them is counted.
// Time and memory grow with the two texts, not with the number of texts taken over. The texts
// are views into `source`, valid as long as it is. std::nullopt when the source does not parse.
std::optional<Translation> takeOverTranslations(const Document &document, std::string_view source);
