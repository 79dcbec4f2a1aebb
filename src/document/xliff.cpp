#include "xliff.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

const QString kXliffNamespace = QStringLiteral("urn:oasis:names:tc:xliff:document:1.2");
// The note in a file's header that names the table of the display's characters.
constexpr std::string_view kDisplayCharactersNote = "Display characters: ";

// Written by hand rather than with QXmlStreamWriter, which takes ten times as long for a large
// menu; the escaping above is all that plain texts need.
void appendUnit(std::string &out, const ExchangeItem &each, const DisplayCharset &charset,
                std::string_view charactersNote)
{
    const MenuItem &item = *each.item;
    const std::string limit = std::to_string(item.maxLength());
    out += "        <trans-unit id=\"";
    out += each.id;
    out += "\" resname=\"";
    appendXmlEscaped(out, item.englishText(), charset);
    // Every character the cutter takes is one byte on it; tools that count "byte" count the
    // bytes of UTF-8, two for an umlaut.
    out += "\" maxwidth=\"" + limit + "\" size-unit=\"char\"";
    // Menu texts are padded with blanks on purpose.
    out += " xml:space=\"preserve\"";
    if (!item.needsTranslation())
        out += " translate=\"no\"";
    // Tools count a unit as done only when it is approved; an untranslated unit has no target,
    // as its PO entry has an empty msgstr.
    if (item.isTranslated())
        out += " approved=\"yes\"";
    out += ">\n          <source>";
    appendXmlEscaped(out, item.englishText(), charset);
    out += "</source>\n";
    if (item.isTranslated()) {
        out += "          <target state=\"translated\">";
        appendXmlEscaped(out, item.textToSend(), charset);
        out += "</target>\n";
    }
    // The limit once more where tools that drop maxwidth (lconvert, xliff2po) still show it.
    if (item.needsTranslation())
        out += "          <note from=\"developer\">At most " + limit +
               (item.maxLength() == 1 ? " character" : " characters") + ", " + std::string(charactersNote) +
               ".</note>\n";
    // From the developer, as translate-toolkit's xliff2po keeps no other note; about the source,
    // as lconvert keeps the last note of any other kind only.
    std::string note;
    appendExportedTextNote(note, item.textToSend(), charset);
    out += "          <note from=\"developer\" annotates=\"source\">";
    appendXmlEscapedUtf8(out, note);
    out += "</note>\n";
    out += "        </trans-unit>\n";
}

// States of XLIFF 1.2 that say the target still asks for work.
bool isUntranslatedState(const QStringView state)
{
    return state == u"new" || state.startsWith(u"needs-");
}

// Our own files are XLIFF 1.2; translate-toolkit's po2xliff still writes 1.1, which has the
// same elements.
bool isXliffNamespace(QStringView uri)
{
    return uri == kXliffNamespace || uri == u"urn:oasis:names:tc:xliff:document:1.1";
}

// The encoding the XML declaration names, lower case; empty when it names none.
QByteArray declaredEncoding(const QByteArray &data)
{
    if (!data.startsWith("<?xml"))
        return {};
    const QByteArray declaration = data.left(std::max<qsizetype>(data.indexOf("?>"), 0));
    qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    at += 8;
    while (at < declaration.size() && (declaration[at] == ' ' || declaration[at] == '='))
        ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return {};
    const qsizetype close = declaration.indexOf(declaration[at], at + 1);
    return close < 0 ? QByteArray() : declaration.mid(at + 1, close - at - 1).toLower();
}

// A file with the byte-order mark of UTF-16 or UTF-32, as some Windows tools write XLIFF.
std::optional<QStringConverter::Encoding> encodingOfByteOrderMark(const QByteArray &data)
{
    if (data.startsWith(QByteArray("\xFF\xFE\x00\x00", 4)))
        return QStringConverter::Utf32LE;
    if (data.startsWith(QByteArray("\x00\x00\xFE\xFF", 4)))
        return QStringConverter::Utf32BE;
    if (data.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (data.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// Whether `text` holds the ASCII `word` at `at`.
template <typename Char>
bool holdsAt(std::basic_string_view<Char> text, std::size_t at, std::string_view word)
{
    if (at > text.size() || text.size() - at < word.size())
        return false;
    return std::equal(word.begin(), word.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char a, Char b) { return static_cast<Char>(a) == b; });
}

// Where the ASCII `end` that closes a comment, section or instruction ends, from `at` on; the
// text's size when it does not.
template <typename Char>
std::size_t pastEnd(std::basic_string_view<Char> text, std::size_t at, std::string_view end)
{
    for (; at < text.size(); ++at) {
        if (holdsAt(text, at, end))
            return at + end.size();
    }
    return text.size();
}

// Where a tag or a declaration that starts at `at` ends: at its first ">" outside quotes (and,
// for a DOCTYPE, outside its brackets); `attributes` counts its "=" outside quotes, stopping
// past kMaxXliffAttributes.
template <typename Char>
std::size_t pastTag(std::basic_string_view<Char> text, std::size_t at, int &attributes)
{
    Char quote = 0;
    int brackets = 0;
    for (; at < text.size(); ++at) {
        const Char c = text[at];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == Char('"') || c == Char('\'')) {
            quote = c;
        } else if (c == Char('[')) {
            ++brackets;
        } else if (c == Char(']')) {
            --brackets;
        } else if (c == Char('=') && ++attributes > kMaxXliffAttributes) {
            return at;
        } else if (c == Char('>') && brackets <= 0) {
            return at + 1;
        }
    }
    return text.size();
}

// Where the first element with more than kMaxXliffAttributes attributes starts, found in one
// pass over the text before the XML reader takes any of them.
template <typename Char>
std::optional<std::size_t> findCrowdedElement(std::basic_string_view<Char> text)
{
    std::size_t at = 0;
    while ((at = text.find(Char('<'), at)) != std::basic_string_view<Char>::npos) {
        if (holdsAt(text, at, "<!--")) {
            at = pastEnd(text, at + 4, "-->");
        } else if (holdsAt(text, at, "<![CDATA[")) {
            at = pastEnd(text, at + 9, "]]>");
        } else if (holdsAt(text, at, "<?")) {
            at = pastEnd(text, at + 2, "?>");
        } else {
            const std::size_t start = at;
            int attributes = 0;
            at = pastTag(text, at + 1, attributes);
            if (attributes > kMaxXliffAttributes)
                return start;
        }
    }
    return std::nullopt;
}

ParsedExchangeFile refusedFile(TextProblem problem)
{
    ParsedExchangeFile result;
    result.problem = std::move(problem);
    return result;
}

// A file refused for an element that starts at the line `line`.
ParsedExchangeFile crowdedFile(std::size_t line)
{
    return refusedFile(TextProblem{line, QCoreApplication::translate("ExchangeFile",
                                                                     "an element with more than %1 attributes, more "
                                                                     "than any translation tool writes")
                                             .arg(kMaxXliffAttributes)
                                             .toStdString()});
}

// Reads with a loop over the reader's tokens and a count of the open elements rather than by
// recursion, so that a file nested 100,000 deep is refused instead of overflowing the stack.
class XliffReader final {
public:
    // Read through a device, the reader decodes the file a piece at a time instead of the whole
    // of it into one string first: half the time for a large file.
    explicit XliffReader(const QByteArray &data)
        : data_(data)
        , buffer_(&data_)
    {
        buffer_.open(QIODevice::ReadOnly);
        xml_.setDevice(&buffer_);
    }

    // A text decoded already: its XML declaration's encoding no longer applies.
    explicit XliffReader(const QString &text) { xml_.addData(text); }

    ParsedExchangeFile read()
    {
        while (!xml_.atEnd() && !result_.problem)
            take(xml_.readNext());
        if (xml_.hasError() && !result_.problem)
            fail(xml_.errorString());
        if (result_.problem)
            result_.units.clear();
        return std::move(result_);
    }

private:
    enum class Place { Outside, Container, Skipped, Header, Unit, Text, Note };

    void fail(const QString &reason)
    {
        if (!result_.problem)
            result_.problem = TextProblem{static_cast<std::size_t>(xml_.lineNumber()), reason.toStdString()};
    }

    void take(QXmlStreamReader::TokenType token)
    {
        switch (token) {
        case QXmlStreamReader::DTD:
            if (!xml_.entityDeclarations().isEmpty())
                fail(QCoreApplication::translate("ExchangeFile",
                                                 "the DOCTYPE declares entities, which an XLIFF file does not need"));
            break;
        case QXmlStreamReader::StartElement:
            if (++depth_ > kMaxXliffDepth)
                return fail(QCoreApplication::translate("ExchangeFile", "nested too deeply"));
            start();
            break;
        case QXmlStreamReader::EndElement:
            end();
            --depth_;
            break;
        case QXmlStreamReader::Characters:
            if (text_)
                text_->append(xml_.text());
            break;
        case QXmlStreamReader::EntityReference:
            // A DOCTYPE that names an outside DTD leaves references unresolved; the reader
            // reports them apart from the text, which would then lose them without a word.
            if (place() == Place::Text && unit_.unresolvedEntity.isEmpty())
                unit_.unresolvedEntity = QStringLiteral("&%1;").arg(xml_.name());
            break;
        default:
            break;
        }
    }

    void start()
    {
        const QStringView name = xml_.name();
        if (depth_ == 1) {
            if (name != u"xliff" || !isXliffNamespace(xml_.namespaceUri()))
                return fail(QCoreApplication::translate("ExchangeFile",
                                                        "this is not an XLIFF 1.2 file (its root is not <xliff> of %1)")
                                .arg(kXliffNamespace));
            return enter(Place::Container);
        }
        switch (place()) {
        case Place::Container:
            // translate-toolkit's po2xliff keeps the PO header as a unit of its own.
            if (name == u"trans-unit" && xml_.attributes().value(QStringLiteral("restype")) != u"x-gettext-domain-header")
                return startUnit();
            if (name == u"group") {
                groups_.push_back({depth_, xml_.attributes().value(QStringLiteral("resname")).toString()});
                return enter(Place::Container);
            }
            if (name == u"header" && fileDepth_ == depth_ - 1)
                return enter(Place::Header);
            if (name == u"file")
                fileDepth_ = depth_;
            return enter(name == u"file" || name == u"body" ? Place::Container : Place::Skipped);
        case Place::Header:
            if (name == u"note") {
                note_.clear();
                noteLine_ = static_cast<std::size_t>(xml_.lineNumber());
                text_ = &note_;
                return enter(Place::Note);
            }
            return enter(Place::Skipped);
        case Place::Unit:
            if (name == u"source") {
                text_ = &unit_.source;
                return enter(Place::Text);
            }
            if (name == u"target") {
                const QStringView state = xml_.attributes().value(QStringLiteral("state"));
                if (isUntranslatedState(state)) {
                    unit_.mark = UnitMark::NeedsWork;
                    unit_.state = state.toString();
                }
                text_ = &unit_.target;
                return enter(Place::Text);
            }
            if (name == u"note") {
                note_.clear();
                text_ = &note_;
                return enter(Place::Note);
            }
            return enter(Place::Skipped);
        case Place::Text:
        case Place::Note:
            // Inline elements (<g>, <mrk>, ...) give their text to the source or target.
            return enter(place());
        case Place::Outside:
        case Place::Skipped:
            return enter(Place::Skipped);
        }
    }

    void startUnit()
    {
        unit_ = {};
        unit_.line = static_cast<std::size_t>(xml_.lineNumber());
        unit_.id = xml_.attributes().value(QStringLiteral("id")).toString().toStdString();
        if (!groups_.empty())
            unit_.group = groups_.back().name;
        enter(Place::Unit);
    }

    void end()
    {
        const Place closed = place();
        places_.pop_back();
        if (closed == Place::Note && place() == Place::Header) {
            text_ = nullptr;
            if (note_.startsWith(QLatin1String(kDisplayCharactersNote)) && !result_.displayCharacters) {
                result_.displayCharacters = note_.mid(static_cast<qsizetype>(kDisplayCharactersNote.size())).trimmed();
                result_.displayCharactersLine = noteLine_;
            }
        }
        if (closed == Place::Note && place() == Place::Unit) {
            const std::string note = note_.toStdString();
            // A PO file's comment that names the group, carried into a note by po2xliff.
            if (unit_.group.isEmpty())
                unit_.group = QString::fromStdString(std::string(groupOfComment(note)));
            if (!unit_.exportedText) {
                if (auto text = exportedTextOfNote(note))
                    unit_.exportedText = QString::fromStdString(*text);
            }
        }
        if ((closed == Place::Text || closed == Place::Note) && place() == Place::Unit)
            text_ = nullptr;
        else if (closed == Place::Unit)
            result_.units.push_back(std::move(unit_));
        if (!groups_.empty() && groups_.back().depth == depth_)
            groups_.pop_back();
    }

    void enter(Place place) { places_.push_back(place); }
    Place place() const { return places_.empty() ? Place::Outside : places_.back(); }

    struct OpenGroup {
        int depth = 0;
        QString name;
    };

    QByteArray data_;
    QBuffer buffer_;
    QXmlStreamReader xml_;
    ParsedExchangeFile result_;
    int depth_ = 0;
    std::vector<Place> places_;  // one per open element, at most kMaxXliffDepth
    std::vector<OpenGroup> groups_;
    ExchangeUnit unit_;
    QString *text_ = nullptr;  // the source, target or note being read
    QString note_;
    std::size_t noteLine_ = 0;
    int fileDepth_ = 0;  // the depth of the <file> being read, whose <header> may name the table
};

} // namespace

ExportResult composeXliff(const Document &document, const QString &originalName, const QString &language,
                          const DisplayCharset &charset)
{
    if (QString error = findUnexportableText(document); !error.isEmpty())
        return {{}, error};
    std::string out;
    out.reserve(static_cast<std::size_t>(document.itemCount()) * 240 + 512);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<xliff xmlns=\"urn:oasis:names:tc:xliff:document:1.2\" version=\"1.2\">\n"
           "  <file original=\"";
    appendXmlEscapedUtf8(out, originalName.toStdString());
    out += "\" source-language=\"en\"";
    if (language != kUnknownLanguage && isLanguageTag(language))
        out += " target-language=\"" + language.toStdString() + '"';
    out += " datatype=\"plaintext\">\n"
           "    <header>\n      <note>Revision: ";
    appendXmlEscaped(out, document.rootText(), charset);
    out += "</note>\n      <note>" + std::string(kDisplayCharactersNote);
    const std::string name = displayCharactersName(charset);
    appendXmlEscapedUtf8(out, name);
    out += "</note>\n    </header>\n    <body>\n";
    // Which characters a unit may hold, in the note that gives its limit.
    std::string charactersNote = "Latin-1";
    if (!(charset == DisplayCharset::western())) {
        charactersNote = "those of ";
        appendXmlEscapedUtf8(charactersNote, name);
    }
    const std::vector<ExchangeItem> items = exchangeItems(document);
    std::size_t next = 0;
    for (int group = 0; group < document.groupCount(); ++group) {
        out += "      <group id=\"g";
        out += std::to_string(group + 1);
        out += "\" resname=\"";
        appendXmlEscaped(out, document.groupAt(document.groupNode(group))->name(), charset);
        out += "\">\n";
        for (int item = 0; item < document.itemsInGroup(group); ++item)
            appendUnit(out, items[next++], charset, charactersNote);
        out += "      </group>\n";
    }
    out += "    </body>\n  </file>\n</xliff>\n";
    return {QByteArray::fromStdString(out), {}};
}

ParsedExchangeFile parseXliff(const QByteArray &data)
{
    if (const auto encoding = encodingOfByteOrderMark(data)) {
        QStringDecoder decoder(*encoding, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(data);
        const qsizetype unit = *encoding == QStringConverter::Utf32LE || *encoding == QStringConverter::Utf32BE ? 4 : 2;
        // The decoder passes over a piece of a character at the end and half a surrogate pair
        // without a word.
        if (decoder.hasError() || data.size() % unit != 0 || !text.isValidUtf16()) {
            ParsedExchangeFile result;
            result.problem = TextProblem{
                0, QCoreApplication::translate("ExchangeFile", "the file begins as %1 but does not go on as it")
                       .arg(QString::fromLatin1(decoder.name()))
                       .toStdString()};
            return result;
        }
        if (const auto crowded = findCrowdedElement(std::u16string_view(
                reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())))) {
            const QByteArray before = text.left(static_cast<qsizetype>(*crowded)).toUtf8();
            return crowdedFile(lineOfOffset(std::string_view(before.constData(), static_cast<std::size_t>(before.size())),
                                            static_cast<std::size_t>(before.size())));
        }
        return XliffReader(text).read();
    }
    const QByteArray encoding = declaredEncoding(data);
    const std::string_view bytes(data.constData(), static_cast<std::size_t>(data.size()));
    if (encoding.isEmpty() || encoding == "utf-8" || encoding == "utf8") {
        // Qt finds a wrong byte pieces ahead of the line it reports, and says only that one is
        // wrong; this says which, on its line.
        if (auto problem = findInvalidUtf8(bytes))
            return refusedFile(std::move(*problem));
    }
    if (const auto crowded = findCrowdedElement(bytes))
        return crowdedFile(lineOfOffset(bytes, *crowded));
    return XliffReader(data).read();
}
