#pragma once

#include <QString>

#include "exchange_units.h"

// TMX 1.4b, a translation memory that any translation tool takes in: one <tu> per translated
// item, named by its unit id and with its group's name as a property, holding the English text
// ("en") and the text the item would be written with (`language`, a language tag), each as the
// display's characters of `charset`. Its header names the table as a property.
ExportResult composeTmx(const Document &document, const QString &language = kUnknownLanguage,
                        const DisplayCharset &charset = DisplayCharset());
