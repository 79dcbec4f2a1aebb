/*
 * Picks the font for displayed texts: the KANJI family only when the charset setting is "western"
 * and that family is installed, otherwise the desktop's general font.
 */
#include "display_font.h"

#include <QFontDatabase>

#include "document/display_charset.h"

namespace {

const QString kKanjiFamily = QStringLiteral("KANJI");

} // namespace

bool drawsInKanjiFont(const DisplayCharset &charset)
{
    return charset.setting() == QLatin1String("western") && QFontDatabase::hasFamily(kKanjiFamily);
}

QFont displayFont(const DisplayCharset &charset)
{
    if (drawsInKanjiFont(charset))
        return QFont(kKanjiFamily);
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}
