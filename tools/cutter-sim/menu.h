#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The cutter's menus as it holds them, and the block form in which it sends and takes a
// language. Written from the bytes on the line, not from the program's code: the simulator
// is a second reading of the format.

enum class Language { English, Custom };

struct CutterItem {
    int maxLength = 0;
    std::string english;  // at most maxLength bytes, like the custom text
    std::string custom;
};

struct CutterGroup {
    std::string name;
    std::vector<CutterItem> items;
};

// Both languages share the groups, their names and item counts and the items' maximum
// lengths; only the item texts differ.
using CutterMenu = std::vector<CutterGroup>;

int itemCount(const CutterMenu &menu);

// One block line: the number right-aligned in three places, a space, the text between double
// quotes, CR LF. The text is taken as it is: it holds no escapes, and a '"' in it is a '"'.
std::string blockLine(int number, std::string_view text);

// The language as a block: each group line (the number is its item count) followed by its item
// lines (the number is the item's maximum length), and an empty line before every group line
// but the first. The reply's ending is not part of it.
std::string languageBlock(const CutterMenu &menu, Language language);

struct BlockLine {
    int number = 0;
    std::string_view text;
};

// A line without its CR LF, when it is exactly as blockLine writes it: three places or more
// for the number (no sign, no leading zero), one space, the text from the first '"' to the
// last, which ends the line.
std::optional<BlockLine> parseBlockLine(std::string_view line);

// Bytes cut into lines at CR LF. Every line must end with CR LF: a lone CR or LF, or bytes
// after the last CR LF, make `error` say where.
struct SplitLines {
    std::vector<std::string_view> lines;
    std::string error;
};
SplitLines splitCrLf(std::string_view bytes);

// Why the cutter can never send `text` in a block, if it cannot: a ">" would end the block, a
// control byte has no place in a menu.
std::optional<std::string> unsendableText(std::string_view text);

// A block on its own, as a custom menu file holds it: `lines` from a group line to the last
// item line of the last group. `firstLine` numbers the first of them in what `error` says.
struct ParsedBlock {
    CutterMenu menu;  // the texts in the English place
    std::string error;
};
ParsedBlock parseBlock(std::span<const std::string_view> lines, int firstLine);

// The block lines a program wrote after WRITE_LANGUAGE., held against the menu: the same groups
// in the same order, each with the English name and item count, each item with its maximum
// length and a text that fits it. Returns the texts in menu order, or `error` says where and
// why the cutter refuses them.
struct WrittenTexts {
    std::vector<std::string> texts;
    std::string error;
};
WrittenTexts readWrittenBlock(const CutterMenu &menu, std::string_view bytes);
