#include "print_report.h"

#include <algorithm>
#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRectF>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "print_list.h"

namespace {

// The report's measures, in millimetres.
constexpr double kMarginMm = 10.0;
constexpr double kBandHeightMm = 10.58;  // the page header band and the page footer band
constexpr double kTextInsetMm = 2.12;    // the text area's distance from the bands' edges
constexpr double kTextWidthMm = 186.53;
constexpr double kRuleWidthMm = 3 * 25.4 / 96;  // three pixels of the 96 dpi screen it was drawn on

QString jobName()
{
    return QStringLiteral("Tessaro");
}

QPageLayout reportPageLayout(QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

// A4 with the report's margins, in the orientation the device has (Page Setup's choice); a
// printer that cannot print that close to the edge keeps its own least margins instead.
void applyReportPageLayout(QPagedPaintDevice &device)
{
    const QPageLayout::Orientation orientation = device.pageLayout().orientation();
    if (device.setPageLayout(reportPageLayout(orientation)))
        return;
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(orientation);
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    const QMarginsF margins(std::max(kMarginMm, least.left()), std::max(kMarginMm, least.top()),
                            std::max(kMarginMm, least.right()), std::max(kMarginMm, least.bottom()));
    device.setPageMargins(margins, QPageLayout::Millimeter);
}

// Where things go on every page, in device pixels from the top-left corner inside the margins.
struct PageGeometry {
    QRectF headerRule;
    QRectF footerRule;
    QRectF footerText;
    QRectF text;
};

PageGeometry geometryOf(const QPaintDevice &device)
{
    const double xPerMm = device.logicalDpiX() / 25.4;
    const double yPerMm = device.logicalDpiY() / 25.4;
    const double width = device.width();
    const double height = device.height();
    const double band = kBandHeightMm * yPerMm;
    const double rule = kRuleWidthMm * yPerMm;
    const double insetX = kTextInsetMm * xPerMm;
    const double insetY = kTextInsetMm * yPerMm;

    PageGeometry page;
    page.headerRule = QRectF(0, band - rule, width, rule);
    page.footerRule = QRectF(0, height - band, width, rule);
    page.footerText = QRectF(insetX, height - band + rule, width - 2 * insetX, band - rule);
    // The text is as wide as on a portrait page, or as the page allows when it is wider.
    const double textWidth = std::max(std::min(kTextWidthMm * xPerMm, width - insetX), width - 2 * insetX);
    const double textHeight = height - 2 * band - 2 * insetY;
    page.text = QRectF(insetX, band + insetY, textWidth, std::max(textHeight, 1.0));
    return page;
}

// A copy of the printout laid out for `device` in one long column of the text area's width.
std::unique_ptr<QTextDocument> laidOut(const QTextDocument &printout, QPaintDevice &device, double width)
{
    std::unique_ptr<QTextDocument> text(printout.clone());
    text->documentLayout()->setPaintDevice(&device);
    text->setDocumentMargin(0);
    text->setTextWidth(width);
    text->pageCount();  // the layout is lazy: this lays out every block now
    return text;
}

void drawBands(QPainter &painter, const PageGeometry &page)
{
    painter.fillRect(page.headerRule, Qt::black);
    painter.fillRect(page.footerRule, Qt::black);
}

PrintoutLine kindOf(const QTextBlock &block)
{
    return static_cast<PrintoutLine>(block.blockFormat().intProperty(kPrintoutLineProperty));
}

// One line of the laid-out printout and its top in the long column.
struct LineRef {
    QTextBlock block;
    int index = 0;
    double top = 0;
};

// Lines that go on one page together: a group's heading with its first item, an item's two
// lines, or the empty lines between groups (left out at the top of a page).
struct Piece {
    std::vector<LineRef> lines;
    bool spacing = false;
    QTextBlock heading;        // the heading of the group the piece belongs to, if any
    double headingSpan = 0;    // a heading piece: from its heading to its first item
    double top = 0;
    double height = 0;         // up to the next piece
};

std::vector<Piece> piecesOf(const QTextDocument &text)
{
    std::vector<Piece> pieces;
    QTextBlock heading;
    bool openHeading = false;  // a heading piece takes lines up to its group's first item
    const auto startPiece = [&](bool spacing) {
        Piece piece;
        piece.spacing = spacing;
        piece.heading = heading;
        pieces.push_back(piece);
    };
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const PrintoutLine kind = kindOf(block);
        const QTextLayout *layout = block.layout();
        switch (kind) {
        case PrintoutLine::GroupHeading:
            heading = block;
            startPiece(false);
            openHeading = true;
            break;
        case PrintoutLine::ItemEnglish:
            if (openHeading && layout->lineCount() > 0)
                pieces.back().headingSpan = layout->position().y() + layout->lineAt(0).y() - pieces.back().lines.front().top;
            else
                startPiece(false);
            break;
        case PrintoutLine::ItemText:
            openHeading = false;
            if (pieces.empty())
                startPiece(false);
            break;
        case PrintoutLine::Spacing:
            if (!openHeading && (pieces.empty() || !pieces.back().spacing))
                startPiece(true);
            break;
        }
        for (int index = 0; index < layout->lineCount(); ++index)
            pieces.back().lines.push_back({block, index, layout->position().y() + layout->lineAt(index).y()});
    }
    std::erase_if(pieces, [](const Piece &piece) { return piece.lines.empty(); });
    for (Piece &piece : pieces)
        piece.top = piece.lines.front().top;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece &piece = pieces[i];
        if (i + 1 < pieces.size()) {
            piece.height = pieces[i + 1].top - piece.top;
        } else {
            const LineRef &last = piece.lines.back();
            piece.height = last.top + last.block.layout()->lineAt(last.index).height() - piece.top;
        }
    }
    return pieces;
}

// One page: its lines with their tops in the text area, and the heading it repeats first.
struct PageContent {
    std::vector<LineRef> lines;
    QTextBlock continuedHeading;
};

// Fills pages of `pageHeight` with the pieces: a piece that does not fit on what is left of a
// page starts the next one, whose top repeats the group's heading with "(continued)"; a piece
// taller than a page is broken between its lines.
std::vector<PageContent> paginate(const std::vector<Piece> &pieces, double pageHeight)
{
    std::vector<PageContent> pages(1);
    double y = 0;
    const auto lineHeight = [](const Piece &piece, std::size_t i) {
        const LineRef &line = piece.lines[i];
        if (i + 1 < piece.lines.size())
            return piece.lines[i + 1].top - line.top;
        return piece.top + piece.height - line.top;
    };
    double headingSpan = 0;
    for (const Piece &piece : pieces) {
        if (piece.headingSpan > 0)
            headingSpan = piece.headingSpan;
        if (piece.spacing && y == 0)
            continue;
        if (y > 0 && y + piece.height > pageHeight) {
            pages.emplace_back();
            y = 0;
            if (piece.spacing)
                continue;
            const bool startsGroup = kindOf(piece.lines.front().block) == PrintoutLine::GroupHeading;
            if (!startsGroup && piece.heading.isValid() && headingSpan + piece.height <= pageHeight) {
                pages.back().continuedHeading = piece.heading;
                y = headingSpan;
            }
        }
        if (y + piece.height <= pageHeight) {
            for (const LineRef &line : piece.lines)
                pages.back().lines.push_back({line.block, line.index, y + line.top - piece.top});
            y += piece.height;
            continue;
        }
        for (std::size_t i = 0; i < piece.lines.size(); ++i) {
            const double height = lineHeight(piece, i);
            if (y > 0 && y + height > pageHeight) {
                pages.emplace_back();
                y = 0;
            }
            pages.back().lines.push_back({piece.lines[i].block, piece.lines[i].index, y});
            y += height;
        }
    }
    return pages;
}

QFont fontOfLine(const QTextBlock &block)
{
    const QTextBlock::iterator first = block.begin();
    return first.atEnd() ? block.charFormat().font() : first.fragment().charFormat().font();
}

void drawPage(QPainter &painter, QPaintDevice &device, const PageGeometry &geometry, const PageContent &page,
              int number, int count)
{
    painter.save();
    painter.translate(geometry.text.topLeft());
    painter.setPen(Qt::black);
    if (page.continuedHeading.isValid()) {
        //: a group's heading repeated on the next page
        QTextLayout heading(
            QCoreApplication::translate("PrintReport", "%1 (continued)").arg(page.continuedHeading.text()),
            fontOfLine(page.continuedHeading), &device);
        heading.beginLayout();
        double y = 0;
        for (QTextLine line = heading.createLine(); line.isValid(); line = heading.createLine()) {
            line.setLineWidth(geometry.text.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        heading.endLayout();
        heading.draw(&painter, QPointF(0, 0));
    }
    for (const LineRef &each : page.lines) {
        const QTextLayout *layout = each.block.layout();
        const QTextLine line = layout->lineAt(each.index);
        line.draw(&painter, QPointF(layout->position().x(), each.top - line.y()));
    }
    painter.restore();

    QFont footer(QStringLiteral("Arial"));
    footer.setStyleHint(QFont::SansSerif);
    footer.setPointSizeF(8);
    painter.save();
    painter.setFont(QFont(footer, &device));
    painter.setPen(Qt::black);
    painter.drawText(geometry.footerText, Qt::AlignRight | Qt::AlignVCenter,
                     QCoreApplication::translate("PrintReport", "Page %1 of %2").arg(number).arg(count));
    painter.restore();
}

} // namespace

void setUpReportPrinter(QPrinter &printer)
{
    printer.setDocName(jobName());
    printer.setCopyCount(1);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    printer.setPaperSource(QPrinter::Auto);
    printer.setFullPage(false);
    applyReportPageLayout(printer);
}

bool printReport(const QTextDocument &printout, QPrinter &printer, const PageProgress &progress)
{
    setUpReportPrinter(printer);
    return paintReport(printout, printer, progress);
}

bool writeReportPdf(const QTextDocument &printout, QIODevice &output, QPageLayout::Orientation orientation,
                    const PageProgress &progress)
{
    QPdfWriter writer(&output);
    writer.setPageOrientation(orientation);
    writer.setTitle(jobName());
    writer.setCreator(QStringLiteral("Tessaro"));
    return paintReport(printout, writer, progress);
}

bool paintReport(const QTextDocument &printout, QPagedPaintDevice &device,
                 const PageProgress &progress)
{
    applyReportPageLayout(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const PageGeometry geometry = geometryOf(device);
    const std::unique_ptr<QTextDocument> text = laidOut(printout, device, geometry.text.width());
    const std::vector<PageContent> pages = paginate(piecesOf(*text), geometry.text.height());
    const int pageCount = static_cast<int>(pages.size());
    for (int index = 0; index < pageCount; ++index) {
        if (progress)
            progress(index + 1, pageCount);
        if (index > 0 && !device.newPage())
            return false;
        drawBands(painter, geometry);
        drawPage(painter, device, geometry, pages[static_cast<std::size_t>(index)], index + 1, pageCount);
    }
    return painter.end();
}
