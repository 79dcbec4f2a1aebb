#include "item_filter.h"

#include <algorithm>


ItemFilter::ItemFilter(std::string_view text, FilterMode mode, const CaseFolding &folding)
    : folding_(folding)
    , mode_(mode)
{
    pattern_.reserve(text.size());
    for (const char c : text)
        pattern_.push_back(static_cast<char>(folding_[static_cast<unsigned char>(c)]));
}

bool ItemFilter::matches(const MenuItem &item, bool hasFindings) const
{
    switch (mode_) {
    case FilterMode::AllItems:
        break;
    case FilterMode::Untranslated:
        if (!item.needsTranslation() || item.isTranslated())
            return false;
        break;
    case FilterMode::ChangedSinceSave:
        if (!item.isChanged())
            return false;
        break;
    case FilterMode::WithFindings:
        if (!hasFindings)
            return false;
        break;
    }
    return pattern_.empty() || holdsPattern(item.englishText()) || holdsPattern(item.customText()) ||
           holdsPattern(item.newText());
}

bool ItemFilter::holdsPattern(std::string_view text) const
{
    // Folded byte by byte as it is compared: a filter runs over every item at each keystroke,
    // and an upper-case copy of each text would cost an allocation apiece.
    const auto same = [this](char a, char b) {
        return folding_[static_cast<unsigned char>(a)] == static_cast<unsigned char>(b);
    };
    return std::search(text.begin(), text.end(), pattern_.begin(), pattern_.end(), same) != text.end();
}
