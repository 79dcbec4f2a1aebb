#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "display_charset.h"
#include "document.h"

// One way in which a newer language file differs from an older one.
struct Difference {
    enum class Kind { Revision, GroupAdded, GroupRemoved, ItemAdded, ItemRemoved, Renamed, LengthChanged, TextChanged };
    Kind kind = Kind::Revision;
    std::string group;   // the group's name
    int item = 0;        // the item's position in its group, from 1; 0 for a group or the revision
    std::string english; // the item's English text (the older one when renamed)
    std::string before;  // for an added or removed item, its maximum length
    std::string after;   // for an added or removed item, its text
};

// What changed from `older` to `newer`, in the newer file's document order (what was removed
// where it stood). Groups are matched by name, the first of a name with the first, and their
// items by English text in order (alignSequences), then by position in what lies between; an
// item is named by its place in the newer file, a removed one by its place in the older, and its
// text is the text it would be written with.
std::vector<Difference> compareDocuments(const Document &older, const Document &newer);

// One line for a person: "renamed: group "Tool", item 1 ("Pressure") -> "Force"". Texts are
// shown as the display's characters of `charset`, as the window shows them.
QString describeDifference(const Difference &difference, const DisplayCharset &charset = DisplayCharset());

// The index pairs (i, j) of a longest common subsequence of `a` and `b`, in order: how items
// of an older and a newer menu correspond when some were added or removed. Elements stand for
// texts (equal texts, equal numbers). A middle part that differs too widely for its table
// (more than kMaxAlignmentCells) is left unpaired.
inline constexpr std::size_t kMaxAlignmentCells = 4'000'000;
std::vector<std::pair<std::size_t, std::size_t>> alignSequences(std::span<const int> a, std::span<const int> b);
