#pragma once

#include <string>
#include <vector>

#include <QString>

#include "document.h"

// One way in which a newer language file differs from an older one.
struct Difference {
    enum class Kind { Revision, GroupAdded, GroupRemoved, ItemAdded, ItemRemoved, Renamed, LengthChanged, TextChanged };
    Kind kind = Kind::Revision;
    std::string group;   // the group's name
    int item = 0;        // the item's position in its group, from 1; 0 for a group or the revision
    std::string english; // the item's English text (the older one when renamed)
    std::string before;
    std::string after;
};

// What changed from `older` to `newer`, in the newer file's document order (what was removed
// where it stood). Groups are matched by name, the first of a name with the first, and their
// items by position, as a new firmware keeps its menus; an item's text is the text it would be
// written with.
std::vector<Difference> compareDocuments(const Document &older, const Document &newer);

// One line for a person: "renamed: "Tool" item 1 "Pressure" -> "Force"". Texts are shown as
// the window shows them.
QString describeDifference(const Difference &difference);
