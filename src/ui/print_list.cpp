#include "print_list.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

#include "document/document.h"

namespace {

// A plain font. The style hint picks the substitute for a font that is not installed: a
// fixed-pitch one keeps the item lines in columns as the cutter's display does.
QFont plainFont(const QString &family, QFont::StyleHint hint, int pointSize, bool bold)
{
    QFont font;
    font.setFamilies(QStringList{family});
    font.setStyleHint(hint);
    font.setPointSize(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QString quoted(std::string_view text, const DisplayCharset &charset)
{
    return QLatin1Char('"') + charset.toUnicode(text) + QLatin1Char('"');
}

QString groupHeading(const MenuGroup &group, const DisplayCharset &charset)
{
    return QCoreApplication::translate("PrintList", "%1 (%n items)", nullptr, group.itemCount())
        .arg(charset.toUnicode(group.name()));
}

QString itemFirstLine(const MenuItem &item, const DisplayCharset &charset)
{
    return QStringLiteral("%1 %2").arg(item.maxLength(), 3).arg(quoted(item.englishText(), charset));
}

QString itemSecondLine(const MenuItem &item, const DisplayCharset &charset)
{
    return QStringLiteral("    ") + quoted(item.textToSend(), charset);
}

// The KANJI font draws the Western table's characters, which are the codes themselves, as the
// cutter's own; another table's characters need a font that has them.
QString itemFamily(const DisplayCharset &charset)
{
    if (charset.setting() == QLatin1String("western"))
        return QStringLiteral("KANJI");
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

} // namespace

QString Printout::text(int line) const
{
    const Line &each = lines_[static_cast<std::size_t>(line)];
    switch (each.kind) {
    case PrintoutLine::Spacing:
        break;
    case PrintoutLine::GroupHeading:
        return groupHeading(*document_->groupAt(each.node), charset_);
    case PrintoutLine::ItemEnglish:
        return itemFirstLine(*document_->itemAt(each.node), charset_);
    case PrintoutLine::ItemText:
        return itemSecondLine(*document_->itemAt(each.node), charset_);
    }
    return {};
}

bool assemblePrintout(const Document &document, Printout &printout, const AssemblyCancelled &cancelled,
                      const DisplayCharset &charset)
{
    printout = Printout();
    std::vector<Printout::Line> lines;
    const auto append = [&lines](int node, PrintoutLine kind, PrintoutStyle style) {
        lines.push_back({node, kind, style});
    };
    // Walks the nodes after the root in display order.
    const int nodeCount = document.nodeCount();
    for (int node = 1; node < nodeCount; ++node) {
        if (cancelled && cancelled(node))
            return false;
        PrintoutStyle style = PrintoutStyle::Heading;
        if (document.groupAt(node)) {
            append(node, PrintoutLine::GroupHeading, style);
            append(node, PrintoutLine::Spacing, style);
        } else if (document.itemAt(node)) {
            style = PrintoutStyle::Item;
            append(node, PrintoutLine::ItemEnglish, style);
            append(node, PrintoutLine::ItemText, style);
        } else if (!lines.empty()) {
            style = lines.back().style;
        }
        // The empty lines before the next group look like the line above them.
        if (node + 1 < nodeCount && document.groupAt(node + 1)) {
            append(node, PrintoutLine::Spacing, style);
            append(node, PrintoutLine::Spacing, style);
        }
    }
    printout.document_ = &document;
    printout.charset_ = charset;
    printout.lines_ = std::move(lines);
    printout.headingFont_ = plainFont(QStringLiteral("Arial"), QFont::SansSerif, 12, true);
    printout.itemFont_ = plainFont(itemFamily(charset), QFont::TypeWriter, 9, false);
    return true;
}
