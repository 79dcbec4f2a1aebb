#pragma once

#include "document/records.h"

// How the tree draws an item, from its texts and the highlighting options.
struct HighlightOptions {
    bool highlightChanges = true;  // highlighting at all
    bool recentOnly = false;       // only items changed since the last load or save
    bool loadedInitNew = true;     // typed texts started equal to the custom texts at load
};

enum class ItemLook {
    Normal,
    Bold,
    BoldColoured,  // navy, or yellow while selected
};

ItemLook lookOf(const MenuItem &item, const HighlightOptions &options);
