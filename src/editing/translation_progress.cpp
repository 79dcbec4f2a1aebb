/*
 * Counts translated items for each group and for the whole document, and finds the next
 * untranslated item. recount rebuilds every count by walking each group's items. itemChanged then
 * adjusts only the translated counts, so totals stay as the last recount left them, and adding or
 * removing items needs another recount. findUntranslated scans nodes from 1 up to the last, going
 * round the end once.
 */
#include "translation_progress.h"

#include <algorithm>

void TranslationProgress::recount(const Document &document)
{
    groups_.assign(static_cast<std::size_t>(document.groupCount()), ProgressCount{});
    whole_ = {};
    for (int group = 0; group < document.groupCount(); ++group) {
        ProgressCount &count = groups_[static_cast<std::size_t>(group)];
        // A group's items follow its node directly: group node g holds nodes g+1 through
        // g+itemsInGroup.
        const int first = document.groupNode(group) + 1;
        for (int node = first; node < first + document.itemsInGroup(group); ++node) {
            const MenuItem &item = *document.itemAt(node);
            // Items that need no translation count neither as translated nor in the total.
            if (!item.needsTranslation())
                continue;
            ++count.total;
            if (item.isTranslated())
                ++count.translated;
        }
        whole_.translated += count.translated;
        whole_.total += count.total;
    }
}

void TranslationProgress::itemChanged(int group, bool before, bool after)
{
    // A group beyond the last recount, or a state that did not change, leaves the counts alone;
    // total is never touched here.
    if (before == after || group < 0 || group >= static_cast<int>(groups_.size()))
        return;
    const int step = after ? 1 : -1;
    groups_[static_cast<std::size_t>(group)].translated += step;
    whole_.translated += step;
}

ProgressCount TranslationProgress::ofGroup(int group) const
{
    if (group < 0 || group >= static_cast<int>(groups_.size()))
        return {};
    return groups_[static_cast<std::size_t>(group)];
}

bool isUntranslated(const MenuItem &item)
{
    return item.needsTranslation() && !item.isTranslated();
}

namespace {

bool isUntranslatedNode(const Document &document, int node)
{
    const MenuItem *item = document.itemAt(node);
    return item && isUntranslated(*item);
}

} // namespace

std::optional<UntranslatedHit> findUntranslated(const Document &document, int from, bool forward)
{
    const int last = document.nodeCount() - 1;
    // Node 0 is the root, so a document with no node after it has nothing to find.
    if (last < 1)
        return std::nullopt;
    // A from of -1 becomes 0, the root: forward then scans 1..last unwrapped, backward finds
    // everything only in its second loop, marked wrapped.
    from = std::clamp(from, 0, last);
    if (forward) {
        for (int node = from + 1; node <= last; ++node) {
            if (isUntranslatedNode(document, node))
                return UntranslatedHit{node, false};
        }
        // With last 5 and from 3, the first loop checks 4 and 5, this one 1, 2 and 3: from itself
        // comes last, and hits here are wrapped.
        for (int node = 1; node <= from; ++node) {
            if (isUntranslatedNode(document, node))
                return UntranslatedHit{node, true};
        }
        return std::nullopt;
    }
    for (int node = from - 1; node >= 1; --node) {
        if (isUntranslatedNode(document, node))
            return UntranslatedHit{node, false};
    }
    // Backward from 3 with last 5: 2 and 1 first, then 5, 4 and 3 marked wrapped; max keeps the
    // root out.
    for (int node = last; node >= std::max(from, 1); --node) {
        if (isUntranslatedNode(document, node))
            return UntranslatedHit{node, true};
    }
    return std::nullopt;
}
