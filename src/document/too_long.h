#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>
#include <QStringList>

#include "display_charset.h"
#include "document.h"

// "19 bytes, at most 16": why a text does not fit an item whose maximum length is `maxLength`.
QString tooLongReason(std::size_t size, std::int32_t maxLength);

// Where an item node stands, as the cutter's menu shows it: group "Tool", item 2 ("Offset").
QString itemPlace(const Document &document, int node, const DisplayCharset &charset = DisplayCharset());

// One line per item whose text does not fit it, in document order: the item's place and why
// ("group "Tool", item 2 ("Offset"): 19 bytes, at most 16"); at most `limit` lines, then one that
// says how many more there are.
QStringList describeTooLongItems(const Document &document, const DisplayCharset &charset = DisplayCharset(),
                                 int limit = 20);

// Why the custom language of `document` is not written, to the cutter or to a cut file: the cutter
// refuses a language holding a text longer than its item. The sentence, then the items as above,
// one a line. Empty where every text fits.
QString tooLongRefusal(const Document &document, const DisplayCharset &charset = DisplayCharset());
