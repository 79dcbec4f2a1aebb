#include "xliff.h"

#include <QBuffer>
#include <QXmlStreamReader>

namespace {

const QString kXliffNamespace = QStringLiteral("urn:oasis:names:tc:xliff:document:1.2");

// Text and attribute values with the five characters XML reserves escaped; a menu text holds
// no byte below 0x20 (findUnexportableText keeps them out).
void appendEscapedUtf8(std::string &out, std::string_view utf8)
{
    for (const char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
}

void appendEscaped(std::string &out, std::string_view menuText)
{
    std::string utf8;
    appendLatin1AsUtf8(utf8, menuText);
    appendEscapedUtf8(out, utf8);
}

// Written by hand rather than with QXmlStreamWriter, which takes ten times as long for a large
// menu; the escaping above is all that plain texts need.
void appendUnit(std::string &out, const ExchangeItem &each)
{
    const MenuItem &item = *each.item;
    out += "        <trans-unit id=\"";
    out += each.id;
    out += "\" resname=\"";
    appendEscaped(out, item.englishText());
    out += "\" maxwidth=\"";
    out += std::to_string(item.maxLength());
    // Menu texts are padded with blanks on purpose.
    out += "\" size-unit=\"byte\" xml:space=\"preserve\"";
    if (!item.needsTranslation())
        out += " translate=\"no\"";
    out += ">\n          <source>";
    appendEscaped(out, item.englishText());
    out += item.isTranslated() ? "</source>\n          <target state=\"translated\">"
                               : "</source>\n          <target state=\"needs-translation\">";
    appendEscaped(out, item.textToSend());
    out += "</target>\n        </trans-unit>\n";
}

// States of XLIFF 1.2 that say the target still asks for work.
bool isUntranslatedState(const QStringView state)
{
    return state == u"new" || state.startsWith(u"needs-");
}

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

    ParsedExchangeFile read()
    {
        readDocument();
        if (xml_.hasError() && !result_.problem)
            fail(xml_.errorString());
        if (result_.problem)
            result_.units.clear();
        return std::move(result_);
    }

private:
    void fail(const QString &reason)
    {
        if (!result_.problem)
            result_.problem = TextProblem{static_cast<std::size_t>(xml_.lineNumber()), reason.toStdString()};
    }

    void readDocument()
    {
        while (!xml_.atEnd() && !result_.problem) {
            const auto token = xml_.readNext();
            if (token == QXmlStreamReader::DTD && !xml_.entityDeclarations().isEmpty())
                return fail(QStringLiteral("the DOCTYPE declares entities, which an XLIFF file does not need"));
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (xml_.name() != u"xliff" || xml_.namespaceUri() != kXliffNamespace)
                return fail(QStringLiteral("this is not an XLIFF 1.2 file (its root is not <xliff> of %1)")
                                .arg(kXliffNamespace));
            readBody();
        }
    }

    // Trans-units may sit in groups to any depth; everything else is passed over.
    void readBody()
    {
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"trans-unit")
                readUnit();
            else if (xml_.name() == u"file" || xml_.name() == u"body" || xml_.name() == u"group")
                readBody();
            else
                xml_.skipCurrentElement();
        }
    }

    void readUnit()
    {
        ExchangeUnit unit;
        unit.line = static_cast<std::size_t>(xml_.lineNumber());
        unit.id = xml_.attributes().value(QStringLiteral("id")).toString().toStdString();
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"source") {
                unit.source = xml_.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml_.name() == u"target") {
                unit.markedUntranslated = isUntranslatedState(xml_.attributes().value(QStringLiteral("state")));
                unit.target = xml_.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                xml_.skipCurrentElement();
            }
        }
        result_.units.push_back(std::move(unit));
    }

    QByteArray data_;
    QBuffer buffer_;
    QXmlStreamReader xml_;
    ParsedExchangeFile result_;
};

} // namespace

ExportResult composeXliff(const Document &document, const QString &originalName)
{
    if (QString error = findUnexportableText(document); !error.isEmpty())
        return {{}, error};
    std::string out;
    out.reserve(static_cast<std::size_t>(document.itemCount()) * 240 + 512);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<xliff xmlns=\"urn:oasis:names:tc:xliff:document:1.2\" version=\"1.2\">\n"
           "  <file original=\"";
    appendEscapedUtf8(out, originalName.toStdString());
    out += "\" source-language=\"en\" datatype=\"plaintext\">\n"
           "    <header>\n      <note>Revision: ";
    appendEscaped(out, document.rootText());
    out += "</note>\n    </header>\n    <body>\n";
    const std::vector<ExchangeItem> items = exchangeItems(document);
    std::size_t next = 0;
    for (int group = 0; group < document.groupCount(); ++group) {
        out += "      <group id=\"g";
        out += std::to_string(group + 1);
        out += "\" resname=\"";
        appendEscaped(out, document.groupAt(document.groupNode(group))->name());
        out += "\">\n";
        for (int item = 0; item < document.itemsInGroup(group); ++item)
            appendUnit(out, items[next++]);
        out += "      </group>\n";
    }
    out += "    </body>\n  </file>\n</xliff>\n";
    return {QByteArray::fromStdString(out), {}};
}

ParsedExchangeFile parseXliff(const QByteArray &data)
{
    return XliffReader(data).read();
}
