/*
 * Writes a document as a TMX translation memory, built by hand in one string. A document with any
 * text that cannot be exported is refused whole, giving no bytes and the error. Otherwise the
 * header names the revision text and the character table, and each translated item gets one unit,
 * in the order exchangeItems gives. Document texts are escaped through the charset, while the note
 * and the table's name are escaped as UTF-8 already.
 */
#include "tmx.h"

ExportResult composeTmx(const Document &document, const QString &language, const DisplayCharset &charset)
{
    if (QString error = findUnexportableText(document); !error.isEmpty())
        return {{}, error};
    // A language that is not a valid tag is written as kUnknownLanguage.
    const std::string tag = (isLanguageTag(language) ? language : kUnknownLanguage).toStdString();
    std::string out;
    out.reserve(static_cast<std::size_t>(document.itemCount()) * 200 + 512);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<tmx version=\"1.4\">\n"
           "  <header creationtool=\"Tessaro\" creationtoolversion=\"" TESSARO_VERSION "\" segtype=\"phrase\" "
           "o-tmf=\"Tessaro\" adminlang=\"en\" srclang=\"en\" datatype=\"plaintext\">\n"
           "    <prop type=\"x-revision\">";
    appendXmlEscaped(out, document.rootText(), charset);
    out += "</prop>\n    <prop type=\"x-display-characters\">";
    appendXmlEscapedUtf8(out, displayCharactersName(charset));
    out += "</prop>\n  </header>\n  <body>\n";
    for (const ExchangeItem &each : exchangeItems(document)) {
        // An untranslated item gets no unit at all, not a unit with an empty target.
        if (!each.item->isTranslated())
            continue;
        out += "    <tu tuid=\"" + each.id + "\">\n      <prop type=\"x-group\">";
        appendXmlEscaped(out, each.group, charset);
        out += "</prop>\n      <prop type=\"x-tessaro-base\">";
        std::string note;
        appendExportedTextNote(note, each.item->textToSend(), charset);
        appendXmlEscapedUtf8(out, note);
        out += "</prop>\n      <tuv xml:lang=\"en\"><seg>";
        appendXmlEscaped(out, each.item->englishText(), charset);
        out += "</seg></tuv>\n      <tuv xml:lang=\"" + tag + "\"><seg>";
        appendXmlEscaped(out, each.item->textToSend(), charset);
        out += "</seg></tuv>\n    </tu>\n";
    }
    out += "  </body>\n</tmx>\n";
    return {QByteArray::fromStdString(out), {}};
}
