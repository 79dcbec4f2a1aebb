#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "exchange_units.h"

// Why a unit of a translator's file is not taken.
enum class Refusal {
    UnknownId,       // no item has this id
    GivenTwice,      // an earlier unit had the same id
    OtherRevision,   // the English text is not the item's: the file was made from another one
    NotTranslated,   // fuzzy, or marked as still needing work, and not the item's text
    NotLatin,   // a character the cutter has no byte for (only U+0020..U+00FF are)
    Separator,       // ">", which ends a block of the menu file
    TooLong,         // more bytes than the item's maximum length
};

struct RefusedUnit {
    std::string id;
    std::size_t line = 0;
    Refusal reason = Refusal::UnknownId;
    std::string detail;  // "17 bytes, at most 16"
};

struct ImportedText {
    int node = 0;
    std::string text;  // the bytes for the item's New text
};

// What a translator's file would do to the document. Units without a translation are passed
// over, and so are those whose translation is the text the item already has.
struct ImportPlan {
    std::optional<TextProblem> problem;  // the file cannot be read: nothing may change
    std::vector<ImportedText> accepted;
    std::vector<RefusedUnit> refused;
    int unchanged = 0;
    bool isXliff = false;
};

// Reads XLIFF or PO, told apart by the content (XML starts with "<"), and checks every unit
// against `document`, which it does not change.
ImportPlan planImport(const Document &document, const QByteArray &data);

// "143 texts imported, 2 refused: 1 too long, 1 with '>'".
QString importSummary(const ImportPlan &plan);
// One line per refusal: "g1.i2: too long (17 bytes, at most 16)".
QString describeRefusal(const RefusedUnit &refused);
