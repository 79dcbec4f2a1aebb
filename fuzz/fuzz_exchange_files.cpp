// Feeds arbitrary bytes to the readers of translators' files (XLIFF and PO) against a small
// document, and checks what an import may never do: take a text the cutter cannot hold, take
// anything from a file it could not read, or refuse the document's own export.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <QByteArray>
#include <QDateTime>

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

// Two groups; one item each of room 0, an empty English text, and texts with bytes above 127.
constexpr std::string_view kLanguage =
    "  3 \"Tool\"\r\n 16 \"Pressure\"\r\n  8 \"Offset\"\r\n  0 \"\"\r\n\r\n"
    "  2 \"Media\"\r\n 12 \"\"\r\n 12 \"Width\"\r\n\r\n\r\n>\r\n"
    "  3 \"Tool\"\r\n 16 \"Druck\"\r\n  8 \"D\xe9" "calage\"\r\n  0 \"\"\r\n\r\n"
    "  2 \"Media\"\r\n 12 \"\"\r\n 12 \"Breite \xa0\"\r\n\r\n\r\n>\r\nMD2.04\r\n";

const Document &TheDocument()
{
    static const Document document = [] {
        BuildResult built = buildDocument(kLanguage, false);
        Require(built.document.has_value());
        return std::move(*built.document);
    }();
    return document;
}

void CheckPlan(const Document &document, const ImportPlan &plan)
{
    if (plan.problem) {
        Require(plan.accepted.empty() && plan.refused.empty());
        return;
    }
    for (const ImportedText &taken : plan.accepted) {
        const MenuItem *item = taken.node > 0 && taken.node < document.nodeCount() ? document.itemAt(taken.node) : nullptr;
        Require(item != nullptr);
        Require(taken.text.size() <= static_cast<std::size_t>(item->maxLength()));
        for (const char byte : taken.text)
            Require(static_cast<unsigned char>(byte) >= 0x20 && byte != '>');
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Document &document = TheDocument();
    const QByteArray file(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    CheckPlan(document, planImport(document, file));

    // The document's own files come back without a change, whatever the input was.
    static const bool ownFilesChecked = [&] {
        for (const ExportResult &own : {composeXliff(document, QStringLiteral("fuzz.cmf")),
                                        composePo(document, QDateTime::fromSecsSinceEpoch(0, Qt::UTC))}) {
            Require(own.ok());
            const ImportPlan plan = planImport(document, own.data);
            Require(!plan.problem && plan.accepted.empty() && plan.refused.empty());
        }
        return true;
    }();
    Require(ownFilesChecked);
    return 0;
}
