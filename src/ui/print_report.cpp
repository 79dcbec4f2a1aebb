#include "print_report.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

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

void drawBands(QPainter &painter, const PageGeometry &page)
{
    painter.fillRect(page.headerRule, Qt::black);
    painter.fillRect(page.footerRule, Qt::black);
}

void drawFooter(QPainter &painter, QPaintDevice &device, const PageGeometry &geometry, int number, int count)
{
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

// `text` in `font`, broken into rows of `width` at word boundaries, or anywhere in a word
// wider than a row.
std::unique_ptr<QTextLayout> wrapped(const QString &text, const QFont &font, QPaintDevice &device, double width)
{
    auto layout = std::make_unique<QTextLayout>(text, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    double y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

// Sets the printout's lines in rows of the text area's width on the device. A line that fits
// is one row, measured without laying it out; a longer one is wrapped, and the last one
// wrapped is kept, since a line longer than a page is painted over several pages.
class LineSetter final {
public:
    LineSetter(const Printout &printout, QPaintDevice &device, double width)
        : printout_(printout)
        , device_(device)
        , width_(width)
    {
        for (const PrintoutStyle style : {PrintoutStyle::Heading, PrintoutStyle::Item}) {
            Face &face = faces_[static_cast<std::size_t>(style)];
            face.font = QFont(printout.font(style), &device);
            face.metrics = QFontMetricsF(face.font, &device);
            face.rowHeight = wrapped(QStringLiteral("X"), face.font, device, width)->lineAt(0).height();
        }
    }

    double rowHeight(int line) const { return faceOf(line).rowHeight; }

    int rowCount(int line)
    {
        const QString text = printout_.text(line);
        if (fits(text, faceOf(line)))
            return 1;
        return wrappedLine(line, text).lineCount();
    }

    // Paints row `row` of `line` with its top at `top`.
    void paintRow(QPainter &painter, int line, int row, double top)
    {
        const Face &face = faceOf(line);
        const QString text = printout_.text(line);
        if (fits(text, face)) {
            painter.setFont(face.font);
            painter.drawText(QPointF(0, top + face.metrics.ascent()), text);
            return;
        }
        const QTextLine each = wrappedLine(line, text).lineAt(row);
        each.draw(&painter, QPointF(0, top - each.y()));
    }

    // Paints `text` in the look of `line` with its top at `top`, wrapped as a line is.
    void paintText(QPainter &painter, const QString &text, int line, double top)
    {
        wrapped(text, faceOf(line).font, device_, width_)->draw(&painter, QPointF(0, top));
    }

private:
    struct Face {
        QFont font;
        QFontMetricsF metrics{QFont()};
        double rowHeight = 0;
    };

    const Face &faceOf(int line) const { return faces_[static_cast<std::size_t>(printout_.style(line))]; }

    bool fits(const QString &text, const Face &face) const
    {
        return face.metrics.horizontalAdvance(text) <= width_;
    }

    const QTextLayout &wrappedLine(int line, const QString &text)
    {
        if (wrappedIndex_ != line || !wrapped_) {
            wrapped_ = wrapped(text, faceOf(line).font, device_, width_);
            wrappedIndex_ = line;
        }
        return *wrapped_;
    }

    const Printout &printout_;
    QPaintDevice &device_;
    double width_;
    std::array<Face, 2> faces_;
    std::unique_ptr<QTextLayout> wrapped_;
    int wrappedIndex_ = -1;
};

// A row of a line placed on its page: its top in the text area.
struct PlacedRow {
    int line = 0;
    int row = 0;
    double top = 0;
};

// A page: its rows, a range of all placed rows, and the heading it repeats first, if any.
struct PlacedPage {
    std::size_t firstRow = 0;
    std::size_t endRow = 0;
    int continuedHeading = -1;
};

struct ReportPages {
    std::vector<PlacedRow> rows;
    std::vector<PlacedPage> pages;
};

// Lines that go on one page together: a group's heading with its first item, an item's two
// lines, or the empty lines between groups (left out at the top of a page). Its rows' tops are
// from the piece's top.
struct Piece {
    struct Row {
        int line = 0;
        int row = 0;
        double top = 0;
        double height = 0;
    };
    std::vector<Row> rows;
    bool spacing = false;
    bool startsGroup = false;
    int heading = -1;          // the heading of the group the piece belongs to, if any
    double headingSpan = 0;    // a heading piece: from its heading to its first item
    double height = 0;
};

// Fills pages of `pageHeight` with pieces, one after the other: a piece that does not fit on
// what is left of a page starts the next one, whose top repeats the group's heading with
// "(continued)"; a piece taller than a page is broken between its rows.
class Paginator final {
public:
    explicit Paginator(double pageHeight)
        : pageHeight_(pageHeight)
    {
        pages_.pages.emplace_back();
    }

    void place(const Piece &piece)
    {
        if (piece.headingSpan > 0)
            headingSpan_ = piece.headingSpan;
        if (piece.spacing && y_ == 0)
            return;
        if (y_ > 0 && y_ + piece.height > pageHeight_) {
            newPage();
            if (piece.spacing)
                return;
            if (!piece.startsGroup && piece.heading >= 0 && headingSpan_ + piece.height <= pageHeight_) {
                pages_.pages.back().continuedHeading = piece.heading;
                y_ = headingSpan_;
            }
        }
        if (y_ + piece.height <= pageHeight_) {
            for (const Piece::Row &row : piece.rows)
                pages_.rows.push_back({row.line, row.row, y_ + row.top});
            y_ += piece.height;
            return;
        }
        for (const Piece::Row &row : piece.rows) {
            if (y_ > 0 && y_ + row.height > pageHeight_)
                newPage();
            pages_.rows.push_back({row.line, row.row, y_});
            y_ += row.height;
        }
    }

    ReportPages finish()
    {
        pages_.pages.back().endRow = pages_.rows.size();
        return std::move(pages_);
    }

private:
    void newPage()
    {
        pages_.pages.back().endRow = pages_.rows.size();
        pages_.pages.push_back({pages_.rows.size(), pages_.rows.size(), -1});
        y_ = 0;
    }

    double pageHeight_;
    double y_ = 0;
    double headingSpan_ = 0;
    ReportPages pages_;
};

// Lays the printout's lines out on pages of the text area's height; std::nullopt when stopped.
std::optional<ReportPages> layOut(const Printout &printout, LineSetter &setter, double pageHeight,
                                  const ReportProgress &progress)
{
    Paginator paginator(pageHeight);
    Piece piece;
    bool open = false;         // `piece` holds lines
    bool openHeading = false;  // a heading piece takes lines up to its group's first item
    int heading = -1;
    const auto startPiece = [&](bool spacing) {
        if (open)
            paginator.place(piece);
        piece = Piece();
        piece.spacing = spacing;
        piece.heading = heading;
        open = true;
    };
    const int lineCount = printout.lineCount();
    for (int line = 0; line < lineCount; ++line) {
        if (progress.stopRequested && progress.stopRequested())
            return std::nullopt;
        if (progress.layingOut)
            progress.layingOut(line, lineCount);
        switch (printout.kind(line)) {
        case PrintoutLine::GroupHeading:
            heading = line;
            startPiece(false);
            piece.startsGroup = true;
            openHeading = true;
            break;
        case PrintoutLine::ItemEnglish:
            if (openHeading)
                piece.headingSpan = piece.height;
            else
                startPiece(false);
            break;
        case PrintoutLine::ItemText:
            openHeading = false;
            if (!open)
                startPiece(false);
            break;
        case PrintoutLine::Spacing:
            if (!openHeading && (!open || !piece.spacing))
                startPiece(true);
            break;
        }
        const double height = setter.rowHeight(line);
        const int rows = setter.rowCount(line);
        for (int row = 0; row < rows; ++row) {
            piece.rows.push_back({line, row, piece.height, height});
            piece.height += height;
        }
    }
    if (open)
        paginator.place(piece);
    return paginator.finish();
}

void drawPage(QPainter &painter, LineSetter &setter, const PageGeometry &geometry, const ReportPages &report,
              const PlacedPage &page, const Printout &printout)
{
    painter.save();
    painter.translate(geometry.text.topLeft());
    painter.setPen(Printout::colour());
    if (page.continuedHeading >= 0) {
        //: a group's heading repeated on the next page
        const QString heading = QCoreApplication::translate("PrintReport", "%1 (continued)")
                                    .arg(printout.text(page.continuedHeading));
        setter.paintText(painter, heading, page.continuedHeading, 0);
    }
    for (std::size_t index = page.firstRow; index < page.endRow; ++index) {
        const PlacedRow &row = report.rows[index];
        setter.paintRow(painter, row.line, row.row, row.top);
    }
    painter.restore();
}

enum class Painted { NotStarted, Stopped, Failed, Done };

Painted paint(const Printout &printout, QPagedPaintDevice &device, const ReportProgress &progress)
{
    applyReportPageLayout(device);
    const PageGeometry geometry = geometryOf(device);
    LineSetter setter(printout, device, geometry.text.width());
    // All pages are laid out before the device starts: stopped by then, nothing was printed.
    const std::optional<ReportPages> report = layOut(printout, setter, geometry.text.height(), progress);
    if (!report)
        return Painted::NotStarted;
    QPainter painter;
    if (!painter.begin(&device))
        return Painted::NotStarted;
    // Qt's print engines here cannot take back a job once begun (abort() does nothing for
    // them, and in a preview it frees the pages the preview still holds), so a job stopped
    // while its pages are painted ends with what it has; a PDF file of it is removed.
    const auto abandon = [&painter](Painted why) {
        painter.end();
        return why;
    };
    const auto stopped = [&progress] { return progress.stopRequested && progress.stopRequested(); };
    const int pageCount = static_cast<int>(report->pages.size());
    for (int index = 0; index < pageCount; ++index) {
        if (stopped())
            return abandon(Painted::Stopped);
        if (index > 0 && !device.newPage())
            return abandon(Painted::Failed);
        if (progress.painting)
            progress.painting(index + 1, pageCount);
        drawBands(painter, geometry);
        drawPage(painter, setter, geometry, *report, report->pages[static_cast<std::size_t>(index)], printout);
        drawFooter(painter, device, geometry, index + 1, pageCount);
    }
    // Stopped while the last page was painted is stopped still.
    if (stopped())
        return abandon(Painted::Stopped);
    return painter.end() ? Painted::Done : Painted::Failed;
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

bool printReport(const Printout &printout, QPrinter &printer, const ReportProgress &progress)
{
    setUpReportPrinter(printer);
    const Painted painted = paint(printout, printer, progress);
    // A PDF file begun and not finished is no printout: it goes.
    const bool begun = painted == Painted::Stopped || painted == Painted::Failed;
    if (begun && printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName());
    return painted == Painted::Done;
}

bool writeReportPdf(const Printout &printout, QIODevice &output, QPageLayout::Orientation orientation,
                    const ReportProgress &progress)
{
    QPdfWriter writer(&output);
    writer.setPageOrientation(orientation);
    writer.setTitle(jobName());
    writer.setCreator(QStringLiteral("Tessaro"));
    return paintReport(printout, writer, progress);
}

bool paintReport(const Printout &printout, QPagedPaintDevice &device, const ReportProgress &progress)
{
    return paint(printout, device, progress) == Painted::Done;
}
