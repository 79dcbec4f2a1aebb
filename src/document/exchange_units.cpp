#include "exchange_units.h"

#include <charconv>
#include <cstdio>

std::vector<ExchangeItem> exchangeItems(const Document &document)
{
    std::vector<ExchangeItem> items;
    items.reserve(static_cast<std::size_t>(document.itemCount()));
    for (int group = 0; group < document.groupCount(); ++group) {
        const int groupNode = document.groupNode(group);
        const std::string_view name = document.groupAt(groupNode)->name();
        const int count = document.itemsInGroup(group);
        for (int item = 1; item <= count; ++item)
            items.push_back({unitId(group + 1, item), groupNode + item, name, document.itemAt(groupNode + item)});
    }
    return items;
}

std::string unitId(int group, int item)
{
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "literal" + string.
    std::string id(1, 'g');
    id += std::to_string(group);
    id += ".i";
    id += std::to_string(item);
    return id;
}

std::string quotedText(std::string_view text)
{
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

namespace {

// The decimal number at the front of `text` (no sign, no leading zero), which it consumes.
std::optional<int> takeNumber(std::string_view &text)
{
    // Digits only: from_chars would also take a sign.
    if (text.empty() || text.front() < '1' || text.front() > '9')
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end == text.data())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

} // namespace

std::optional<int> nodeOfUnitId(const Document &document, std::string_view id)
{
    if (!id.starts_with('g'))
        return std::nullopt;
    id.remove_prefix(1);
    const auto group = takeNumber(id);
    if (!group || !id.starts_with(".i"))
        return std::nullopt;
    id.remove_prefix(2);
    const auto item = takeNumber(id);
    if (!item || !id.empty() || *group > document.groupCount() || *item > document.itemsInGroup(*group - 1))
        return std::nullopt;
    return document.groupNode(*group - 1) + *item;
}

QString findUnexportableText(const Document &document)
{
    const auto controlByte = [](std::string_view text) -> std::optional<unsigned char> {
        for (const char c : text) {
            if (static_cast<unsigned char>(c) < 0x20)
                return static_cast<unsigned char>(c);
        }
        return std::nullopt;
    };
    const auto describe = [](const std::string &where, const char *what, unsigned char byte) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", byte);
        return QStringLiteral("%1: %2 holds the control byte %3, which the file cannot carry")
            .arg(QString::fromStdString(where), QLatin1String(what), QLatin1String(hex));
    };
    if (const auto byte = controlByte(document.rootText()))
        return describe("header", "the revision line", *byte);
    for (int group = 0; group < document.groupCount(); ++group) {
        const std::string_view name = document.groupAt(document.groupNode(group))->name();
        if (const auto byte = controlByte(name))
            return describe(std::string(1, 'g') += std::to_string(group + 1), "the group's name", *byte);
    }
    for (const ExchangeItem &each : exchangeItems(document)) {
        if (const auto byte = controlByte(each.item->englishText()))
            return describe(each.id, "the English text", *byte);
        if (const auto byte = controlByte(each.item->textToSend()))
            return describe(each.id, "the translation", *byte);
    }
    return {};
}

void appendLatin1AsUtf8(std::string &out, std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
}
