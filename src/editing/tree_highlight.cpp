#include "tree_highlight.h"

ItemLook lookOf(const MenuItem &item, const HighlightOptions &options)
{
    if (!options.highlightChanges)
        return ItemLook::Normal;
    const bool customised = item.customText() != item.englishText();
    if (!item.isChanged() && (options.recentOnly || !customised))
        return ItemLook::Normal;
    // With typed texts starting as the custom texts, any difference was typed since the load;
    // an emptied text counts as a difference here.
    if (options.loadedInitNew && !options.recentOnly && item.newText() != item.customText())
        return ItemLook::BoldColoured;
    return ItemLook::Bold;
}
