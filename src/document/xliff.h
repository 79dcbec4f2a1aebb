#pragma once

#include <QByteArray>
#include <QString>

#include "exchange_units.h"

// XLIFF 1.2 for translation tools: one <file> named `originalName`, a <group> per menu group
// and a <trans-unit> per item that carries the item's byte limit (maxwidth, size-unit="byte"),
// its English text as <source> and the text it would be written with as <target>.
ExportResult composeXliff(const Document &document, const QString &originalName);

// The units of an XLIFF 1.2 file. A file that is not well-formed, is not XLIFF 1.2 or declares
// entities in a DOCTYPE gives a problem and no units.
ParsedExchangeFile parseXliff(const QByteArray &data);
