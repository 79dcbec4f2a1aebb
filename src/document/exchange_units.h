#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QString>

#include "document.h"
#include "text_problem.h"

// What XLIFF and PO files carry of the document: one unit per item, named by a stable id made
// of the group's and the item's position ("g3.i7", both counted from 1), so that a translator's
// file finds its items again however the texts were changed.

struct ExchangeItem {
    std::string id;
    int node = 0;
    std::string_view group;  // the group's name
    const MenuItem *item = nullptr;
};

// Every item of `document` in document order.
std::vector<ExchangeItem> exchangeItems(const Document &document);

// "g3.i7" for the 7th item of the 3rd group.
std::string unitId(int group, int item);
// "text" in double quotes, for messages.
std::string quotedText(std::string_view text);
// The node a unit id names, or std::nullopt when the document has no such item.
std::optional<int> nodeOfUnitId(const Document &document, std::string_view id);

// An exported file, or why it could not be made.
struct ExportResult {
    QByteArray data;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Bytes 0..31 have no place in a translator's file (XML refuses most of them): the first text
// that holds one, as "g1.i2: the English text holds the control byte 0x09"; empty when none.
QString findUnexportableText(const Document &document);

// A menu text for a UTF-8 file: each byte is its Latin-1 character, as the window shows it.
void appendLatin1AsUtf8(std::string &out, std::string_view text);

// One unit of a translator's file as it was read.
struct ExchangeUnit {
    std::string id;
    std::size_t line = 0;      // where the unit starts in the file
    QString source;            // the English text the file was made from
    QString target;            // the translation; empty when there is none
    bool markedUntranslated = false;  // a fuzzy entry, or an XLIFF state that asks for work
};

struct ParsedExchangeFile {
    std::vector<ExchangeUnit> units;
    std::optional<TextProblem> problem;  // the file is not a readable XLIFF or PO file
};

// Files larger than this are refused before they are parsed.
inline constexpr qsizetype kMaxExchangeFileSize = 64 * 1024 * 1024;
