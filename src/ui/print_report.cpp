#include "print_report.h"

#include <algorithm>
#include <memory>

#include <QAbstractTextDocumentLayout>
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

namespace {

// The report's measures, in millimetres.
constexpr double kMarginMm = 10.0;
constexpr double kBandHeightMm = 10.58;  // the page header band and the page footer band
constexpr double kTextInsetMm = 2.12;    // the text area's distance from the bands' edges
constexpr double kTextWidthMm = 186.53;
constexpr double kRuleWidthMm = 3 * 25.4 / 96;  // three pixels of the 96 dpi screen it was drawn on

QString jobName()
{
    return QStringLiteral("TSRE");
}

QPageLayout reportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

// A4 portrait with the report's margins; a printer that cannot print that close to the edge
// keeps its own least margins instead.
void applyReportPageLayout(QPagedPaintDevice &device)
{
    if (device.setPageLayout(reportPageLayout()))
        return;
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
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
    const double textWidth = std::min(kTextWidthMm * xPerMm, width - insetX);
    const double textHeight = height - 2 * band - 2 * insetY;
    page.text = QRectF(insetX, band + insetY, textWidth, std::max(textHeight, 1.0));
    return page;
}

// A copy of the printout laid out for `device` in pages of the text area's size.
std::unique_ptr<QTextDocument> laidOut(const QTextDocument &printout, QPaintDevice &device,
                                       const QSizeF &pageSize)
{
    std::unique_ptr<QTextDocument> text(printout.clone());
    text->documentLayout()->setPaintDevice(&device);
    text->setDocumentMargin(0);
    text->setPageSize(pageSize);
    return text;
}

void drawBands(QPainter &painter, const PageGeometry &page)
{
    painter.fillRect(page.headerRule, Qt::black);
    painter.fillRect(page.footerRule, Qt::black);
}

// Draws the laid-out text page by page, line by line: the layout has moved every line that
// would cross the foot of a page to the top of the next, so each line belongs to one page and
// is drawn there whole and once.
class TextPages final {
public:
    TextPages(const QTextDocument &text, const QRectF &area)
        : area_(area)
        , block_(text.begin())
    {
    }

    // Draws the lines of page `index` (0-based); pages are drawn in order.
    void draw(QPainter &painter, int index)
    {
        const double pageTop = index * area_.height();
        const double pageBottom = pageTop + area_.height();
        painter.save();
        painter.translate(area_.left(), area_.top() - pageTop);
        painter.setPen(Qt::black);
        for (; block_.isValid(); block_ = block_.next(), line_ = 0) {
            const QTextLayout *layout = block_.layout();
            for (; line_ < layout->lineCount(); ++line_) {
                const QTextLine line = layout->lineAt(line_);
                // A line taller than a page stays on the page where it starts.
                if (layout->position().y() + line.y() >= pageBottom - kEpsilon) {
                    painter.restore();
                    return;
                }
                line.draw(&painter, layout->position());
            }
        }
        painter.restore();
    }

private:
    static constexpr double kEpsilon = 0.01;

    QRectF area_;
    QTextBlock block_;
    int line_ = 0;
};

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

bool writeReportPdf(const QTextDocument &printout, QIODevice &output, const PageProgress &progress)
{
    QPdfWriter writer(&output);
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
    const PageGeometry page = geometryOf(device);
    const std::unique_ptr<QTextDocument> text = laidOut(printout, device, page.text.size());
    const int pageCount = text->pageCount();
    TextPages pages(*text, page.text);
    for (int index = 0; index < pageCount; ++index) {
        if (progress)
            progress(index + 1, pageCount);
        if (index > 0 && !device.newPage())
            return false;
        drawBands(painter, page);
        pages.draw(painter, index);
    }
    return painter.end();
}
