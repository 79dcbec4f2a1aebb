/*
 * Builds the warnings and refusals about item texts longer than their items allow. `tooLongItems`
 * supplies the offending nodes, `describeTooLong` turns each into one line (group, English text,
 * byte length, room), and `shortList` keeps the first eight lines for the message body.
 * `reportTooLongTexts` only warns and puts the whole list in the details. `refuseTooLongTexts`
 * shows an error with a Go To choice and returns true so the caller stops.
 */
#include "too_long_texts.h"

#include <algorithm>

#include <QCoreApplication>

#include "item_cursor.h"
#include "prompter.h"

namespace {

// The message names this many items; the details name them all.
constexpr qsizetype kNamedInText = 8;

// The first lines, with a word for those left to the details.
QString shortList(const QStringList &lines)
{
    // `min` lets a list of eight or fewer lines be taken whole. Callers pass only non-empty lists.
    QString text = lines.first(std::min(lines.size(), kNamedInText)).join(QLatin1Char('\n'));
    // Zero or negative for eight lines or fewer, which adds no suffix. With 11 lines, 8 are shown
    // and more = 3 gives "… and 3 more".
    const int more = static_cast<int>(lines.size() - kNamedInText);
    if (more > 0)
        text += QLatin1Char('\n') + QCoreApplication::translate("TooLongTexts", "… and %n more", nullptr, more);
    return text;
}

} // namespace

QString describeItem(const Document &document, int node, const DisplayCharset &charset)
{
    // `node` must be an item of the document: both lookups are dereferenced unchecked. The group
    // is reached by `groupOf` (the item's group), then `groupNode`, then `groupAt`.
    const MenuItem &item = *document.itemAt(node);
    const MenuGroup &group = *document.groupAt(document.groupNode(document.groupOf(node)));
    //: an item: the name of its group, its English text
    return QCoreApplication::translate("TooLongTexts", "Group \"%1\", item \"%2\"")
        .arg(charset.toUnicode(group.name()), charset.toUnicode(item.englishText()));
}

// The text is converted with the display charset so the user sees it as the cutter shows it.
QString describeTooLong(const Document &document, int node, std::size_t length, const DisplayCharset &charset)
{
    //: a text too long for its item: the item, the text's length, the item's room
    return QCoreApplication::translate("TooLongTexts", "%1: %2 bytes, at most %3")
        .arg(describeItem(document, node, charset), QString::number(length),
             QString::number(std::max(document.itemAt(node)->maxLength(), 0)));
}

QStringList describeTooLong(const Document &document, const std::vector<int> &nodes, const DisplayCharset &charset)
{
    QStringList lines;
    for (const int node : nodes)
        lines << describeTooLong(document, node, document.itemAt(node)->textToSend().size(), charset);
    return lines;
}

void reportTooLongTexts(Prompter &prompter, QWidget *parent, const Document &document,
                        const DisplayCharset &charset)
{
    const std::vector<int> nodes = tooLongItems(document);
    // No too-long text, no message.
    if (nodes.empty())
        return;
    const QStringList lines = describeTooLong(document, nodes, charset);
    const int count = static_cast<int>(lines.size());
    const QString text = QCoreApplication::translate(
        "TooLongTexts",
        "%n texts are longer than their items take. They are kept whole; shorten them before writing to the "
        "cutter or to disk:",
        nullptr, count);
    prompter.messageWithDetails(parent, Prompter::Kind::Warning, text + QLatin1Char('\n') + shortList(lines),
                                lines.join(QLatin1Char('\n')));
}

bool refuseTooLongTexts(Prompter &prompter, QWidget *parent, ItemCursor &cursor, const Document &document,
                        const DisplayCharset &charset, const QString &refusal)
{
    const std::vector<int> nodes = tooLongItems(document);
    if (nodes.empty())
        return false;
    const QStringList lines = describeTooLong(document, nodes, charset);
    const int count = static_cast<int>(lines.size());
    const QString why = QCoreApplication::translate(
        "TooLongTexts", "%n texts are longer than their items take; shorten them first:", nullptr, count);
    const QString text = refusal + QLatin1Char(' ') + why + QLatin1Char('\n') + shortList(lines);
    // `choose` returns the index of the button picked; only Go To (0) moves the selection. The
    // call still refuses whatever the answer.
    if (prompter.choose(parent, Prompter::Kind::Error, text, {QCoreApplication::translate("TooLongTexts", "&Go To")}, 0) == 0)
        cursor.selectNode(nodes.front());
    return true;
}
