/*
 * Words the refusal of a language while any item's text exceeds its item's maximum length.
 * tooLongItems picks the items, itemPlace and tooLongReason word each line, describeTooLongItems
 * caps the list, and tooLongRefusal puts a counted sentence above it.
 */
#include "too_long.h"

#include <algorithm>

#include <QCoreApplication>

#include "counted_text.h"

QString tooLongReason(std::size_t size, std::int32_t maxLength)
{
    // A negative maximum is shown as 0, so 19 bytes against -1 reads "19 bytes, at most 0".
    const int bytes = static_cast<int>(size);
    // The import's wording, so that a text refused there and one found here read alike.
    return withCount(QCoreApplication::translate("TextImport", "%n bytes, at most %1", nullptr, bytes), bytes)
        .arg(std::max(maxLength, 0));
}

QString itemPlace(const Document &document, int node, const DisplayCharset &charset)
{
    // The item's number is its distance from its group's node: group node 5 and item node 7 give
    // item 2.
    const int groupNode = document.groupNode(document.groupOf(node));
    // The wording of the read-back comparison, which names items the same way.
    return QCoreApplication::translate("CutterExchange", "group \"%1\", item %2 (\"%3\")")
        .arg(charset.toUnicode(document.groupAt(groupNode)->name()), QString::number(node - groupNode),
             charset.toUnicode(document.itemAt(node)->englishText()));
}

QStringList describeTooLongItems(const Document &document, const DisplayCharset &charset, int limit)
{
    QStringList lines;
    const std::vector<int> nodes = tooLongItems(document);
    for (const int node : nodes) {
        // Reaching the limit ends the list with a count of the rest: 25 items and a limit of 20
        // give 20 lines, then "and 5 more". A negative limit is never reached, so every item is
        // listed.
        if (lines.size() == limit) {
            const int more = static_cast<int>(nodes.size()) - limit;
            lines << withCount(QCoreApplication::translate("TooLong", "and %n more", nullptr, more), more);
            break;
        }
        const MenuItem &item = *document.itemAt(node);
        lines << QStringLiteral("%1: %2").arg(itemPlace(document, node, charset),
                                              tooLongReason(item.textToSend().size(), item.maxLength()));
    }
    return lines;
}

QString tooLongRefusal(const Document &document, const DisplayCharset &charset)
{
    const QStringList lines = describeTooLongItems(document, charset);
    if (lines.isEmpty())
        return {};
    // The count comes from the whole list, not the capped lines, so the sentence says 25 while 20
    // items follow.
    const int count = static_cast<int>(tooLongItems(document).size());
    return withCount(QCoreApplication::translate("TooLong",
                                                 "Nothing was written: %n texts are longer than their items allow, "
                                                 "and the cutter refuses a language holding one. Shorten them first:",
                                                 nullptr, count),
                     count) +
           QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}
