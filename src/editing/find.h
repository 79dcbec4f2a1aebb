#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "document/document.h"

class DisplayCharset;

// Upper case of one byte as the Western Windows code page has it: ASCII letters, the Latin-1
// letters à..þ (but not ÷), and š, œ, ž, ÿ. Find ignores case through this mapping.
unsigned char upperCase8bit(unsigned char c);
std::string upperCase8bit(std::string_view text);

// How Find and the filter ignore case: the upper case of each byte.
using CaseFolding = std::array<unsigned char, 256>;
// upperCase8bit as a table.
const CaseFolding &westernCaseFolding();
// The folding for the characters of `charset`: Western's for the Western table; for another,
// each character's upper case where the display has it, so that one of its symbols (μ at 0xE4
// of the Japanese ROM) is never taken for another letter's case (ﾄ at 0xC4).
CaseFolding caseFoldingOf(const DisplayCharset &charset);

enum class FoundIn { GroupName, English, Custom, New };

struct FindHit {
    int node = 0;
    FoundIn field = FoundIn::English;
};

struct FindRequest {
    std::string pattern;
    bool matchCase = false;
    bool down = true;
    CaseFolding folding = westernCaseFolding();
};

// Looks at the node `index` alone: a group by its English name, an item by its English, custom
// and (when not empty) typed text, in that order; the root never matches.
std::optional<FoundIn> matchNode(const Document &document, int index, const FindRequest &request);

// One pass from `start` in the request's direction, up to the last node (down) or down to
// node 1 (up). `start` itself is the first node tested.
std::optional<FindHit> findFrom(const Document &document, int start, const FindRequest &request);
