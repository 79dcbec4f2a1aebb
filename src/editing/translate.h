#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"

// One typed text taken over from the source, in the order the source gives them.
struct TakenOver {
    int node = 0;
    std::string text;
};

// Carries translations over from another language text (the source): for every group of the
// document, each source group of the same English name gives its items' custom texts to the
// document's items of the same English text, where they differ from the document item's own
// custom text. Every application is listed, so the last one for an item wins when applied in
// order and the count is the list's length. std::nullopt when the source does not parse.
std::optional<std::vector<TakenOver>> takeOverTranslations(const Document &document, std::string_view source);
