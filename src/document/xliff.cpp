#include "xliff.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kXliffNamespace = QStringLiteral("urn:oasis:names:tc:xliff:document:1.2");

QString displayText(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void writeUnit(QXmlStreamWriter &writer, const ExchangeItem &each)
{
    const MenuItem &item = *each.item;
    writer.writeStartElement(QStringLiteral("trans-unit"));
    writer.writeAttribute(QStringLiteral("id"), QString::fromStdString(each.id));
    writer.writeAttribute(QStringLiteral("resname"), displayText(item.englishText()));
    writer.writeAttribute(QStringLiteral("maxwidth"), QString::number(item.maxLength()));
    writer.writeAttribute(QStringLiteral("size-unit"), QStringLiteral("byte"));
    // Menu texts are padded with blanks on purpose.
    writer.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    if (!item.needsTranslation())
        writer.writeAttribute(QStringLiteral("translate"), QStringLiteral("no"));
    writer.writeTextElement(QStringLiteral("source"), displayText(item.englishText()));
    writer.writeStartElement(QStringLiteral("target"));
    writer.writeAttribute(QStringLiteral("state"), item.isTranslated() ? QStringLiteral("translated")
                                                                       : QStringLiteral("needs-translation"));
    writer.writeCharacters(displayText(item.textToSend()));
    writer.writeEndElement();
    writer.writeEndElement();
}

// States of XLIFF 1.2 that say the target still asks for work.
bool isUntranslatedState(const QStringView state)
{
    return state == u"new" || state.startsWith(u"needs-");
}

class XliffReader final {
public:
    explicit XliffReader(const QByteArray &data)
        : xml_(data)
    {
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

    QXmlStreamReader xml_;
    ParsedExchangeFile result_;
};

} // namespace

ExportResult composeXliff(const Document &document, const QString &originalName)
{
    if (QString error = findUnexportableText(document); !error.isEmpty())
        return {{}, error};
    ExportResult result;
    QXmlStreamWriter writer(&result.data);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writer.writeDefaultNamespace(kXliffNamespace);
    writer.writeStartElement(QStringLiteral("xliff"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    writer.writeStartElement(QStringLiteral("file"));
    writer.writeAttribute(QStringLiteral("original"), originalName);
    writer.writeAttribute(QStringLiteral("source-language"), QStringLiteral("en"));
    writer.writeAttribute(QStringLiteral("datatype"), QStringLiteral("plaintext"));
    writer.writeStartElement(QStringLiteral("header"));
    writer.writeTextElement(QStringLiteral("note"), QStringLiteral("Revision: ") + displayText(document.rootText()));
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("body"));
    const std::vector<ExchangeItem> items = exchangeItems(document);
    std::size_t next = 0;
    for (int group = 0; group < document.groupCount(); ++group) {
        writer.writeStartElement(QStringLiteral("group"));
        writer.writeAttribute(QStringLiteral("id"), QStringLiteral("g%1").arg(group + 1));
        writer.writeAttribute(QStringLiteral("resname"),
                              displayText(document.groupAt(document.groupNode(group))->name()));
        for (int item = 0; item < document.itemsInGroup(group); ++item)
            writeUnit(writer, items[next++]);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
    return result;
}

ParsedExchangeFile parseXliff(const QByteArray &data)
{
    return XliffReader(data).read();
}
