#include "print_list.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "document/document.h"

namespace {

// A plain black character format. The style hint picks the substitute for a font that is not
// installed: a fixed-pitch one keeps the item lines in columns as the cutter's display does.
QTextCharFormat charFormat(const QString &family, QFont::StyleHint hint, int pointSize, bool bold)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    format.setFontStyleHint(hint);
    format.setFontPointSize(pointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    format.setForeground(QColor(Qt::black));
    return format;
}

// Appends whole lines, each in the format current when it is appended; an empty line keeps
// its format too, so it is as high as a line of that font.
class LineWriter final {
public:
    explicit LineWriter(QTextDocument &printout)
        : cursor_(&printout)
    {
        cursor_.beginEditBlock();
    }
    ~LineWriter() { cursor_.endEditBlock(); }
    LineWriter(const LineWriter &) = delete;
    LineWriter &operator=(const LineWriter &) = delete;

    void setFormat(const QTextCharFormat &format) { format_ = format; }

    void append(const QString &text = {}, PrintoutLine kind = PrintoutLine::Spacing)
    {
        QTextBlockFormat block;
        block.setProperty(kPrintoutLineProperty, static_cast<int>(kind));
        if (empty_) {
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(format_);
        } else {
            cursor_.insertBlock(block, format_);
        }
        empty_ = false;
        if (!text.isEmpty())
            cursor_.insertText(text, format_);
    }

private:
    QTextCursor cursor_;
    QTextCharFormat format_;
    bool empty_ = true;
};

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

// Walks the nodes after the root in display order; false when `cancelled` stopped the walk.
bool writeNodes(const Document &document, LineWriter &lines, const AssemblyCancelled &cancelled,
                const DisplayCharset &charset)
{
    const QTextCharFormat heading = charFormat(QStringLiteral("Arial"), QFont::SansSerif, 12, true);
    const QTextCharFormat item = charFormat(itemFamily(charset), QFont::TypeWriter, 9, false);
    const int nodeCount = document.nodeCount();
    for (int node = 1; node < nodeCount; ++node) {
        if (cancelled && cancelled(node))
            return false;
        if (const MenuGroup *group = document.groupAt(node)) {
            lines.setFormat(heading);
            lines.append(groupHeading(*group, charset), PrintoutLine::GroupHeading);
            lines.append();
        } else if (const MenuItem *menuItem = document.itemAt(node)) {
            lines.setFormat(item);
            lines.append(itemFirstLine(*menuItem, charset), PrintoutLine::ItemEnglish);
            lines.append(itemSecondLine(*menuItem, charset), PrintoutLine::ItemText);
        }
        // The empty lines before the next group keep the format of the line above them.
        if (node + 1 < nodeCount && document.groupAt(node + 1)) {
            lines.append();
            lines.append();
        }
    }
    return true;
}

} // namespace

bool assemblePrintout(const Document &document, QTextDocument &printout, const AssemblyCancelled &cancelled,
                      const DisplayCharset &charset)
{
    printout.clear();
    printout.setUndoRedoEnabled(false);
    QFont defaultFont(QStringLiteral("Arial"), 10);
    defaultFont.setStyleHint(QFont::SansSerif);
    printout.setDefaultFont(defaultFont);

    bool complete = false;
    {
        LineWriter lines(printout);
        lines.setFormat(charFormat(QStringLiteral("Arial"), QFont::SansSerif, 10, false));
        complete = writeNodes(document, lines, cancelled, charset);
    }
    if (!complete)
        printout.clear();
    return complete;
}
