/*
 * Implements case-insensitive search over a document's bytes. Each charset gets a 256-entry table
 * that maps a byte to its upper-case byte, and both the pattern and each text are folded through
 * it before a plain substring search. matchNode checks one node's fields in a fixed order, and
 * findFrom walks nodes in one direction, calling it until the first hit.
 */
#include "find.h"

#include <QChar>

#include "document/display_charset.h"

unsigned char upperCase8bit(unsigned char c)
{
    // Lower-case letters in these ranges sit 0x20 above their capitals, so 0x61 'a' gives 0x41.
    // 0xF7 is excluded.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
    }
}

std::string upperCase8bit(std::string_view text)
{
    std::string upper(text);
    for (char &c : upper)
        c = static_cast<char>(upperCase8bit(static_cast<unsigned char>(c)));
    return upper;
}

const CaseFolding &westernCaseFolding()
{
    // Built once on the first call and shared after that.
    static const CaseFolding folding = [] {
        CaseFolding table{};
        for (std::size_t byte = 0; byte < table.size(); ++byte)
            table[byte] = upperCase8bit(static_cast<unsigned char>(byte));
        return table;
    }();
    return folding;
}

CaseFolding caseFoldingOf(const DisplayCharset &charset)
{
    if (charset.setting() == QLatin1String("western"))
        return westernCaseFolding();
    CaseFolding table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        // Each byte starts as itself, so a byte with no display character, or whose character has
        // no upper case, folds to itself.
        table[byte] = static_cast<unsigned char>(byte);
        const std::optional<char32_t> character = charset.characterOf(static_cast<unsigned char>(byte));
        if (!character)
            continue;
        const char32_t upper = QChar::toUpper(*character);
        if (upper == *character)
            continue;
        // If the upper case has no byte in this charset, the byte stays unfolded rather than being
        // mapped to some other character.
        if (const std::optional<unsigned char> upperByte = charset.byteOf(upper))
            table[byte] = *upperByte;
    }
    return table;
}

namespace {

std::string folded(std::string_view text, const CaseFolding &folding)
{
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(folding[static_cast<unsigned char>(c)]);
    return out;
}

bool containsText(std::string_view text, const FindRequest &request, const std::string &pattern)
{
    if (request.matchCase)
        return text.find(pattern) != std::string_view::npos;
    return folded(text, request.folding).find(pattern) != std::string::npos;
}

} // namespace

std::optional<FoundIn> matchNode(const Document &document, int index, const FindRequest &request)
{
    if (index <= 0 || index >= document.nodeCount())
        return std::nullopt;
    // The pattern is folded once per call. Texts are folded before comparing unless case must
    // match.
    const std::string pattern = request.matchCase ? request.pattern : folded(request.pattern, request.folding);
    if (const MenuGroup *group = document.groupAt(index)) {
        if (containsText(group->name(), request, pattern))
            return FoundIn::GroupName;
        return std::nullopt;
    }
    const MenuItem *item = document.itemAt(index);
    if (containsText(item->englishText(), request, pattern))
        return FoundIn::English;
    if (containsText(item->customText(), request, pattern))
        return FoundIn::Custom;
    // An empty typed text is skipped.
    if (!item->newText().empty() && containsText(item->newText(), request, pattern))
        return FoundIn::New;
    return std::nullopt;
}

std::optional<FindHit> findFrom(const Document &document, int start, const FindRequest &request)
{
    const int step = request.down ? 1 : -1;
    // Going up stops before node 0, the root, and going down stops after the last node. A start
    // outside the range yields nothing; for example, start 0 going up tests no node.
    for (int index = start; request.down ? index < document.nodeCount() : index > 0; index += step) {
        if (const auto field = matchNode(document, index, request))
            return FindHit{index, *field};
    }
    return std::nullopt;
}
