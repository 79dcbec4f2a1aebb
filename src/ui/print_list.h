#pragma once

#include <functional>

#include <QTextFormat>

#include "document/display_charset.h"

class Document;
class QTextDocument;

// What a line of the printout is, kept in its block format under kPrintoutLineProperty: the
// pages keep an item's two lines together and repeat a group's heading where it goes on.
enum class PrintoutLine { Spacing = 0, GroupHeading = 1, ItemEnglish = 2, ItemText = 3 };
inline constexpr int kPrintoutLineProperty = QTextFormat::UserProperty;

// Asked at the start of each node's step of the assembly, with the node's index; answering
// true stops the assembly there.
using AssemblyCancelled = std::function<bool(int node)>;

// Assembles the printed item list of `document` in `printout`, replacing what it held: every
// group's heading "name (count items)" in Arial 12 pt bold and one empty line, every item as
// two lines in the KANJI font at 9 pt (maximum length and English text, then the text that
// goes to the cutter), two empty lines before each further group; all text black. Texts are
// shown as the tree shows them, in the characters of `charset`; under a table other than
// Western the item lines are in the desktop's fixed-pitch font, which has those characters.
// Returns false, with `printout` left empty, when `cancelled` stopped it.
bool assemblePrintout(const Document &document, QTextDocument &printout,
                      const AssemblyCancelled &cancelled = {},
                      const DisplayCharset &charset = DisplayCharset::western());
