#pragma once

#include <string>
#include <string_view>

#include "document/records.h"
#include "find.h"

// In the order the filter's row offers them.
enum class FilterMode { AllItems, Untranslated, ChangedSinceSave, WithFindings };

// Which items the tree shows: those of the mode that hold the text in their English, custom or
// typed text, case folded as Find folds it. Groups are shown for their items, never for their
// names.
class ItemFilter final {
public:
    ItemFilter() = default;
    ItemFilter(std::string_view text, FilterMode mode, const CaseFolding &folding = westernCaseFolding());

    // Anything to filter at all: some text, or a mode other than all items.
    bool isActive() const { return !pattern_.empty() || mode_ != FilterMode::AllItems; }
    // `hasFindings`: the translation checks found something in the item.
    bool matches(const MenuItem &item, bool hasFindings = false) const;

    FilterMode mode() const { return mode_; }

private:
    bool holdsPattern(std::string_view text) const;

    CaseFolding folding_ = westernCaseFolding();
    std::string pattern_;  // upper case
    FilterMode mode_ = FilterMode::AllItems;
};
