#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QString>

#include "document/display_charset.h"

class Document;

// What a line of the printout is: the pages keep an item's two lines together and repeat a
// group's heading where it goes on.
enum class PrintoutLine : std::uint8_t { Spacing, GroupHeading, ItemEnglish, ItemText };

// How a line looks: a group's heading, or an item's line. An empty line looks like the line
// above it, so that it is as high as a line of that font.
enum class PrintoutStyle : std::uint8_t { Heading, Item };

// Asked at the start of each node's step of the assembly, with the node's index; answering
// true stops the assembly there.
using AssemblyCancelled = std::function<bool(int node)>;

// The printed item list of a document, line by line. It keeps only what each line is; its text
// is made from the document when asked, so that a list of a million items costs little
// memory. The document must outlive the printout and stay as it is while the printout is used.
class Printout final {
public:
    bool isEmpty() const { return lines_.empty(); }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    PrintoutLine kind(int line) const { return lines_[static_cast<std::size_t>(line)].kind; }
    PrintoutStyle style(int line) const { return lines_[static_cast<std::size_t>(line)].style; }
    QString text(int line) const;

    // The font of a style, in points; all text is black.
    QFont font(PrintoutStyle style) const { return style == PrintoutStyle::Heading ? headingFont_ : itemFont_; }
    static QColor colour() { return Qt::black; }

private:
    friend bool assemblePrintout(const Document &, Printout &, const AssemblyCancelled &,
                                 const DisplayCharset &);

    struct Line {
        int node = 0;
        PrintoutLine kind = PrintoutLine::Spacing;
        PrintoutStyle style = PrintoutStyle::Heading;
    };

    const Document *document_ = nullptr;
    DisplayCharset charset_ = DisplayCharset::western();
    std::vector<Line> lines_;
    QFont headingFont_;
    QFont itemFont_;
};

// Assembles the printed item list of `document` in `printout`, replacing what it held: every
// group's heading "name (count items)" in Arial 12 pt bold and one empty line, every item as
// two lines in the KANJI font at 9 pt (maximum length and English text, then the text that
// goes to the cutter), two empty lines before each further group; all text black. Texts are
// shown as the tree shows them, in the characters of `charset`; under a table other than
// Western the item lines are in the desktop's fixed-pitch font, which has those characters.
// Returns false, with `printout` left empty, when `cancelled` stopped it.
bool assemblePrintout(const Document &document, Printout &printout,
                      const AssemblyCancelled &cancelled = {},
                      const DisplayCharset &charset = DisplayCharset::western());
// The printout refers to its document: a document about to go cannot be printed from.
bool assemblePrintout(Document &&document, Printout &printout, const AssemblyCancelled &cancelled = {},
                      const DisplayCharset &charset = DisplayCharset::western()) = delete;
