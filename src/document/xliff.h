#pragma once

#include <QByteArray>
#include <QString>

#include "exchange_units.h"

// XLIFF 1.2 for translation tools: one <file> named `originalName` from English into `language`
// (a language tag; kUnknownLanguage names none), a <group> per menu group and a <trans-unit>
// per item that carries the item's limit (maxwidth in characters, and a <note> for tools that
// show no maxwidth), its English text as <source> and, once it is translated, the text it
// would be written with as an approved <target>. Texts are written as the display's characters
// of `charset`, which a <note> in the file's <header> names.
ExportResult composeXliff(const Document &document, const QString &originalName,
                          const QString &language = kUnknownLanguage, const DisplayCharset &charset = DisplayCharset());

// The most attributes an element of an XLIFF file may have. Translation tools write a few dozen
// at most (a <trans-unit> of XLIFF 1.2 defines about 30, and tools add some of their own
// namespaces); an XML reader compares each attribute of an element with all the others, so
// tens of thousands of them would take hours.
inline constexpr int kMaxXliffAttributes = 256;

// The units of an XLIFF 1.2 (or 1.1) file, and the table of display characters its header
// names, in UTF-8 or in UTF-16 or UTF-32 with a byte-order
// mark. A file that is not well-formed, not XLIFF, not in its encoding, nested deeper than
// kMaxXliffDepth, with an element of more than kMaxXliffAttributes attributes (found before
// any is read) or declares entities in a DOCTYPE gives a problem and no units.
ParsedExchangeFile parseXliff(const QByteArray &data);
