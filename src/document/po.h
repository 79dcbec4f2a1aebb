#pragma once

#include <QByteArray>
#include <QDateTime>

#include "exchange_units.h"

// A gettext PO file in UTF-8: a header that names the revision, then per item an entry with the
// unit id as msgctxt, the group and the byte limit as a translator comment, the English text as
// msgid and the translation as msgstr (empty while the item is not translated). Items without
// English text or without room on the display are left out: gettext keeps the empty msgid for
// the header, and there is nothing to translate in them. `revisionDate` is the header's
// PO-Revision-Date, `language` (a language tag) its Language. Texts are written as the
// display's characters of `charset`, which the header names as "X-Display-Characters".
ExportResult composePo(const Document &document, const QDateTime &revisionDate,
                       const QString &language = kUnknownLanguage, const DisplayCharset &charset = DisplayCharset());

// The entries of a PO file, and the table of display characters its header names. Obsolete
// entries (#~) are passed over; a fuzzy entry is marked so.
// Without msgctxt, the first "#:" reference is the unit's id (as translate-toolkit writes it). A file that breaks the PO syntax, uses plural forms or declares a charset
// that is not known gives a problem and no units.
ParsedExchangeFile parsePo(const QByteArray &data);
