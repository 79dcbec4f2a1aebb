#include "po.h"

#include <cctype>

#include <QDateTime>
#include <QCoreApplication>
#include <QStringDecoder>

#include "text_lines.h"

namespace {

// A PO string literal of UTF-8 text, which holds no byte below 0x20.
void appendQuotedUtf8(std::string &out, std::string_view utf8)
{
    out.push_back('"');
    for (const char c : utf8) {
        if (c == '"' || c == '\\')
            out.push_back('\\');
        out.push_back(c);
    }
    out.append("\"\n");
}

// The same of a menu text, as the display's characters.
void appendQuoted(std::string &out, std::string_view text, const DisplayCharset &charset)
{
    std::string utf8;
    charset.appendUtf8(utf8, text);
    appendQuotedUtf8(out, utf8);
}

void appendEntry(std::string &out, const ExchangeItem &each, const DisplayCharset &charset)
{
    const MenuItem &item = *each.item;
    out.append("#. Group: ");
    charset.appendUtf8(out, each.group);
    out.append(". At most " + std::to_string(item.maxLength()) +
               (item.maxLength() == 1 ? " byte" : " bytes") + " on the cutter's display.\n");
    // The flag Weblate checks the length by. gettext 0.21's msgcat drops flags it does not know;
    // the comment above stays.
    out.append("#. ");
    appendExportedTextNote(out, item.textToSend(), charset);
    out.push_back('\n');
    out.append("#, max-length:" + std::to_string(item.maxLength()) + "\n");
    out.append("msgctxt \"" + each.id + "\"\n");
    out.append("msgid ");
    appendQuoted(out, item.englishText(), charset);
    out.append("msgstr ");
    appendQuoted(out, item.isTranslated() ? item.textToSend() : std::string_view{}, charset);
    out.push_back('\n');
}

// One keyword's string, joined from its literal and the continuation lines.
struct Field {
    std::string keyword;  // "msgctxt", "msgid", "msgid_plural", "msgstr", "msgstr[0]"
    std::string value;    // raw bytes after unescaping
};

struct Entry {
    std::size_t line = 0;
    std::vector<Field> fields;
    bool fuzzy = false;
    bool obsolete = false;
    std::string reference;  // the first of the "#:" references
    std::string comment;    // the first "#." comment, which names the group in our own files
    // The item's text at export, from a "#." comment, or a translator's comment where lconvert
    // put the note of an XLIFF unit.
    std::optional<std::string> exportedText;

    const Field *field(std::string_view keyword) const
    {
        for (const Field &each : fields) {
            if (each.keyword == keyword)
                return &each;
        }
        return nullptr;
    }
};

bool isKeyword(std::string_view word)
{
    if (word == "msgctxt" || word == "msgid" || word == "msgid_plural" || word == "msgstr")
        return true;
    // msgstr[N] of plural forms
    if (!word.starts_with("msgstr[") || !word.ends_with(']') || word.size() < 9)
        return false;
    const std::string_view digits = word.substr(7, word.size() - 8);
    return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

class PoReader final {
public:
    explicit PoReader(const QByteArray &data)
        : data_(data.constData(), static_cast<std::size_t>(data.size()))
        , lines_(data_)
    {
    }

    ParsedExchangeFile read()
    {
        // The lines end at a NUL, as a menu file's do; a PO file holds none, and one read as the
        // end would leave the entries after it out without a word.
        if (const std::size_t nul = data_.find('\0'); nul != std::string_view::npos) {
            result_.problem = TextProblem{
                lineOfOffset(data_, nul),
                QCoreApplication::translate("ExchangeFile", "a NUL byte, which a PO file cannot hold").toStdString()};
            return std::move(result_);
        }
        while (!result_.problem && readLine())
            takeLine();
        finishEntry();
        // gettext refuses a file of its charset that breaks it anywhere, comments included;
        // the charset is known only once the header has been read.
        if (isUtf8_) {
            auto invalid = findInvalidUtf8(data_);
            if (invalid && (!result_.problem || textNotDecoded_ || invalid->line <= result_.problem->line))
                result_.problem = std::move(invalid);
        }
        if (result_.problem)
            result_.units.clear();
        return std::move(result_);
    }

private:
    bool readLine()
    {
        const auto line = lines_.next();
        if (!line)
            return false;
        ++lineNumber_;
        line_ = trimBlanks(*line);
        if (lineNumber_ == 1 && line_.starts_with("\xEF\xBB\xBF"))
            line_.remove_prefix(3);
        return true;
    }

    void fail(const QString &reason)
    {
        if (!result_.problem)
            result_.problem = TextProblem{lineNumber_, reason.toStdString()};
    }

    void takeLine()
    {
        if (line_.empty())
            return finishEntry();
        if (line_.starts_with("#~")) {
            // An obsolete entry: gettext keeps it for reference only.
            finishEntryBeforeKeyword();
            entry_.obsolete = true;
            return;
        }
        if (entry_.obsolete)
            entry_ = {};  // what follows an obsolete entry starts a live one
        // gettext 0.22 writes flags that tools must keep as "#=", the others as "#,".
        if (line_.starts_with("#,") || line_.starts_with("#=")) {
            finishEntryBeforeKeyword();
            if (hasFlag(line_.substr(2), "fuzzy"))
                entry_.fuzzy = true;
            return;
        }
        if (line_.starts_with("#:")) {
            finishEntryBeforeKeyword();
            if (entry_.reference.empty())
                entry_.reference = firstWord(line_.substr(2));
            return;
        }
        if (line_.starts_with("#.")) {
            finishEntryBeforeKeyword();
            if (entry_.comment.empty())
                entry_.comment = trimBlanks(line_.substr(2));
            return takeExportedText();
        }
        if (line_.starts_with('#')) {
            finishEntryBeforeKeyword();
            if (!line_.starts_with("#|"))
                takeExportedText();
            return;
        }
        if (line_.starts_with('"')) {
            if (entry_.fields.empty())
                return fail(QCoreApplication::translate("ExchangeFile", "a string continues nothing"));
            if (auto text = unquote(line_))
                entry_.fields.back().value += *text;
            return;
        }
        const std::size_t space = line_.find_first_of(" \t");
        const std::string_view keyword = line_.substr(0, space);
        if (!isKeyword(keyword))
            return fail(QCoreApplication::translate("ExchangeFile", "%1 is not a PO keyword")
                            .arg(QString::fromStdString(quotedText(keyword))));
        if (keyword == "msgctxt" || keyword == "msgid")
            finishEntryBeforeKeyword();
        if (entry_.fields.empty())
            entry_.line = lineNumber_;
        if (entry_.field(keyword))
            return fail(QCoreApplication::translate("ExchangeFile", "%1 is given twice in one entry")
                            .arg(QString::fromStdString(std::string(keyword))));
        const std::string_view rest = space == std::string_view::npos ? std::string_view{}
                                                                       : trimBlanks(line_.substr(space));
        if (auto text = unquote(rest))
            entry_.fields.push_back({std::string(keyword), std::move(*text)});
    }

    void takeExportedText()
    {
        if (!entry_.exportedText)
            entry_.exportedText = exportedTextOfNote(line_);
    }

    static bool hasFlag(std::string_view flags, std::string_view flag)
    {
        while (!flags.empty()) {
            const std::size_t comma = flags.find(',');
            if (trimBlanks(flags.substr(0, comma)) == flag)
                return true;
            flags = comma == std::string_view::npos ? std::string_view{} : flags.substr(comma + 1);
        }
        return false;
    }

    static std::string firstWord(std::string_view text)
    {
        text = trimBlanks(text);
        return std::string(text.substr(0, text.find_first_of(" \t")));
    }

    // Comments and a new msgctxt start the next entry when the current one has its strings.
    void finishEntryBeforeKeyword()
    {
        if (entry_.field("msgstr") || entry_.field("msgstr[0]"))
            finishEntry();
    }

    // The text between the quotes of a literal, unescaped as C does.
    std::optional<std::string> unquote(std::string_view literal)
    {
        if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') {
            fail(QCoreApplication::translate("ExchangeFile", "a string must be in double quotes"));
            return std::nullopt;
        }
        literal = literal.substr(1, literal.size() - 2);
        std::string text;
        for (std::size_t i = 0; i < literal.size(); ++i) {
            const char c = literal[i];
            if (c == '"') {
                fail(
                    QCoreApplication::translate("ExchangeFile", "a double quote inside a string must be written \\\""));
                return std::nullopt;
            }
            if (c != '\\') {
                text.push_back(c);
                continue;
            }
            if (++i == literal.size()) {
                fail(QCoreApplication::translate("ExchangeFile", "a string ends in a lone backslash"));
                return std::nullopt;
            }
            if (!unescape(literal, i, text))
                return std::nullopt;
        }
        return text;
    }

    // The escape whose letter is at `i`, which is left at its last character.
    bool unescape(std::string_view literal, std::size_t &i, std::string &text)
    {
        static constexpr std::string_view kLetters = "ntrabfv\\\"'?";
        static constexpr std::string_view kBytes = "\n\t\r\a\b\f\v\\\"'?";
        const char c = literal[i];
        if (const std::size_t k = kLetters.find(c); k != std::string_view::npos) {
            text.push_back(kBytes[k]);
            return true;
        }
        if (c >= '0' && c <= '7') {
            int value = 0;
            std::size_t end = i;
            while (end < literal.size() && end < i + 3 && literal[end] >= '0' && literal[end] <= '7')
                value = value * 8 + (literal[end++] - '0');
            i = end - 1;
            text.push_back(static_cast<char>(value & 0xFF));
            return true;
        }
        if (c == 'x' && i + 1 < literal.size() && std::isxdigit(static_cast<unsigned char>(literal[i + 1]))) {
            int value = 0;
            while (i + 1 < literal.size() && std::isxdigit(static_cast<unsigned char>(literal[i + 1]))) {
                const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(literal[++i])));
                value = (value * 16 + (h <= '9' ? h - '0' : h - 'a' + 10)) & 0xFF;
            }
            text.push_back(static_cast<char>(value));
            return true;
        }
        fail(QCoreApplication::translate("ExchangeFile", "\\%1 is not an escape of PO strings")
                 .arg(QString::fromStdString(std::string(1, c))));
        return false;
    }

    void finishEntry()
    {
        Entry entry = std::move(entry_);
        entry_ = {};
        if (entry.fields.empty() || entry.obsolete || result_.problem)
            return;
        const Field *msgid = entry.field("msgid");
        const Field *msgstr = entry.field("msgstr");
        if (entry.field("msgid_plural") || entry.field("msgstr[0]")) {
            lineNumber_ = entry.line;
            return fail(QCoreApplication::translate("ExchangeFile", "plural forms have no place in menu texts"));
        }
        if (!msgid || !msgstr) {
            lineNumber_ = entry.line;
            return fail(msgid ? QCoreApplication::translate("ExchangeFile", "the entry has no msgstr")
                              : QCoreApplication::translate("ExchangeFile", "the entry has no msgid"));
        }
        const Field *msgctxt = entry.field("msgctxt");
        if (!msgctxt && msgid->value.empty())
            return readHeader(msgstr->value, entry.line);
        ExchangeUnit unit;
        // translate-toolkit's xliff2po keeps the unit's id only as a reference.
        unit.id = msgctxt ? msgctxt->value : entry.reference;
        unit.line = entry.line;
        unit.group = decode(std::string(groupOfComment(entry.comment)), entry.line);
        unit.source = decode(msgid->value, entry.line);
        unit.target = decode(msgstr->value, entry.line);
        unit.mark = entry.fuzzy ? UnitMark::Fuzzy : UnitMark::None;
        if (entry.exportedText)
            unit.exportedText = decode(*entry.exportedText, entry.line);
        result_.units.push_back(std::move(unit));
    }

    void readHeader(std::string_view header, std::size_t line)
    {
        LineReader fields(header);
        std::optional<std::string> displayCharacters;
        while (const auto field = fields.next()) {
            static constexpr std::string_view kDisplayCharacters = "X-Display-Characters:";
            if (field->starts_with(kDisplayCharacters))
                displayCharacters = std::string(trimBlanks(field->substr(kDisplayCharacters.size())));
            static constexpr std::string_view kContentType = "Content-Type:";
            const std::size_t charset = field->find("charset=");
            if (!field->starts_with(kContentType) || charset == std::string_view::npos)
                continue;
            const std::string name(trimBlanks(field->substr(charset + 8)));
            if (name == "CHARSET") {
                // The placeholder of a template nobody filled in: gettext reads it as UTF-8.
                result_.warnings.push_back(
                    {line, QCoreApplication::translate(
                               "ExchangeFile",
                               "the header's charset is the placeholder \"CHARSET\": the file is read as UTF-8")
                               .toStdString()});
                continue;
            }
            decoder_ = QStringDecoder(name.c_str(), kDecoderFlags);
            isUtf8_ = decoder_.isValid() && QByteArray(decoder_.name()).toLower() == "utf-8";
            if (!decoder_.isValid()) {
                lineNumber_ = line;
                fail(QCoreApplication::translate("ExchangeFile", "the charset %1 is not known")
                         .arg(QString::fromStdString(quotedText(name))));
            }
        }
        // Decoded once the header's charset is known, wherever the field stands.
        if (displayCharacters && !result_.problem) {
            result_.displayCharacters = decode(*displayCharacters, line);
            result_.displayCharactersLine = line;
        }
    }

    QString decode(const std::string &bytes, std::size_t line)
    {
        QString text = decoder_.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (decoder_.hasError()) {
            // A byte written as an escape, or one that stands in the file, which read() then
            // names where it stands.
            decoder_.resetState();
            textNotDecoded_ = true;
            lineNumber_ = line;
            fail(QCoreApplication::translate("ExchangeFile", "the entry's text is not %1")
                     .arg(QString::fromLatin1(decoder_.name())));
        }
        return text;
    }

    std::string_view data_;
    LineReader lines_;
    std::string_view line_;
    std::size_t lineNumber_ = 0;
    Entry entry_;
    // Each text is decoded on its own; one that starts with U+FEFF keeps it (the file's own
    // byte-order mark is taken off its first line).
    static constexpr QStringDecoder::Flags kDecoderFlags{QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom};
    QStringDecoder decoder_{QStringDecoder::Utf8, kDecoderFlags};
    bool isUtf8_ = true;
    bool textNotDecoded_ = false;  // the problem is a text the decoder refused
    ParsedExchangeFile result_;
};

} // namespace

ExportResult composePo(const Document &document, const QDateTime &revisionDate, const QString &language,
                       const DisplayCharset &charset)
{
    if (QString error = findUnexportableText(document); !error.isEmpty())
        return {{}, error};
    std::string out;
    out.reserve(static_cast<std::size_t>(document.itemCount()) * 160);
    std::string revision;
    charset.appendUtf8(revision, document.rootText());
    out.append("# Menu texts of a Kalda cutter, revision " + revision + ".\n");
    out.append("msgid \"\"\nmsgstr \"\"\n");
    std::string quotedRevision;
    appendQuoted(quotedRevision, document.rootText(), charset);
    out.append("\"Project-Id-Version: " + quotedRevision.substr(1, quotedRevision.size() - 3) + "\\n\"\n");
    out.append("\"PO-Revision-Date: " +
               revisionDate.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm+0000")).toStdString() + "\\n\"\n");
    // gettext writes a region with an underscore (pt_BR); "und" is ISO 639's word for a
    // language that is not known.
    const std::string poLanguage =
        QString(isLanguageTag(language) ? language : kUnknownLanguage).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
    out.append("\"Last-Translator: \\n\"\n"
               "\"Language-Team: \\n\"\n"
               "\"Language: " + poLanguage + "\\n\"\n"
               "\"MIME-Version: 1.0\\n\"\n"
               "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
               "\"Content-Transfer-Encoding: 8bit\\n\"\n");
    std::string quotedName;
    appendQuotedUtf8(quotedName, displayCharactersName(charset));
    out.append("\"X-Display-Characters: " + quotedName.substr(1, quotedName.size() - 3) + "\\n\"\n\n");
    for (const ExchangeItem &each : exchangeItems(document)) {
        if (each.item->needsTranslation() && !each.item->englishText().empty())
            appendEntry(out, each, charset);
    }
    return {QByteArray::fromStdString(out), {}};
}

ParsedExchangeFile parsePo(const QByteArray &data)
{
    return PoReader(data).read();
}
