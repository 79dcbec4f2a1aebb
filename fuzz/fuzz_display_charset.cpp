// Feeds arbitrary bytes to the reader of the user's table of the display's characters, and
// checks what a table that loads must give: every byte and stand-in both ways, UTF-8 as Qt
// writes it, and translators' files that come back as the very bytes they were made from.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QDateTime>

#include "document/display_charset.h"
#include "document/document.h"
#include "document/po.h"
#include "document/text_import.h"
#include "document/xliff.h"

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Every byte from 0x80 to 0xFF in the custom texts, sixteen to an item, and each at the start
// of a text of its own (a reader may treat the start of a text apart).
const Document &TheDocument()
{
    static const Document document = [] {
        RecordList records{MenuGroup{"High bytes", 8}};
        for (unsigned first = 0x80; first < 0x100; first += 16) {
            MenuItem item(16, "Item " + std::to_string(first));
            std::string text;
            for (unsigned byte = first; byte < first + 16; ++byte)
                text.push_back(static_cast<char>(byte));
            item.setCustomText(text);
            records.push_back(item);
        }
        records.push_back(MenuGroup{"First bytes", 128});
        for (unsigned byte = 0x80; byte < 0x100; ++byte) {
            MenuItem item(16, "Byte " + std::to_string(byte));
            item.setCustomText(std::string(1, static_cast<char>(byte)) + "x");
            records.push_back(item);
        }
        auto built = Document::fromRecords("MD100", records);
        Require(built.has_value());
        return std::move(*built);
    }();
    return document;
}

void CheckTable(const DisplayCharset &charset)
{
    std::string all;
    for (unsigned byte = 0x20; byte < 0x100; ++byte)
        all.push_back(static_cast<char>(byte));
    const QString text = charset.toUnicode(all);
    Require(charset.fromUnicode(text) == all);
    std::string utf8;
    charset.appendUtf8(utf8, all);
    Require(QByteArray::fromStdString(utf8) == text.toUtf8());
    for (unsigned byte = 0x20; byte < 0x100; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        const auto character = charset.characterOf(b);
        Require(charset.byteOf(character ? *character : 0xF700 + byte) == b);
    }

    const Document &document = TheDocument();
    for (const ExportResult &own :
         {composeXliff(document, QStringLiteral("fuzz.cmf"), QStringLiteral("ja"), charset),
          composePo(document, QDateTime::fromSecsSinceEpoch(0, Qt::UTC), QStringLiteral("ja"), charset)}) {
        Require(own.ok());
        const ImportPlan plan = planImport(document, own.data, charset);
        Require(!plan.problem && plan.warnings.empty() && plan.accepted.empty() && plan.refused.empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const DisplayCharset::Loaded loaded = DisplayCharset::fromText(text, QStringLiteral("fuzz.txt"));
    Require(loaded.charset.has_value() != !loaded.error.isEmpty());
    if (loaded.charset)
        CheckTable(*loaded.charset);
    return 0;
}
