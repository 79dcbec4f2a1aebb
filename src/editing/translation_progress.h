#pragma once

#include <optional>
#include <vector>

#include "document/document.h"

// How far the translation of a document, or of one of its groups, has come. Items the cutter
// has no room to show (maximum length 0) take no part: they count neither way.
struct ProgressCount {
    int translated = 0;
    int total = 0;

    bool operator==(const ProgressCount &) const = default;
};

// The counts of a whole document and of each group, kept by whoever changes the document: a
// recount walks every item, a change of one item costs nothing.
class TranslationProgress final {
public:
    void recount(const Document &document);
    // One item of group `group` was translated before the change (`before`) and is or is not now.
    void itemChanged(int group, bool before, bool after);

    ProgressCount whole() const { return whole_; }
    ProgressCount ofGroup(int group) const;

private:
    std::vector<ProgressCount> groups_;
    ProgressCount whole_;
};

// An item that still waits for its translation.
bool isUntranslated(const MenuItem &item);

struct UntranslatedHit {
    int node = 0;
    bool wrapped = false;  // found only after going round the document's end
};

// The first untranslated item after node `from` in display order (before it when `forward` is
// false), going round the end of the document once; `from` itself comes last. From the root (or
// from no node, -1) the search runs from the first item, or backwards from the last one.
std::optional<UntranslatedHit> findUntranslated(const Document &document, int from, bool forward);
