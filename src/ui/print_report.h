#pragma once

#include <functional>

#include <QPageLayout>

class QIODevice;
class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

// The printed report of the item list: A4 with 10 mm margins, portrait unless Page Setup chose
// landscape; on every page a header band with a heavy black rule along its bottom and a footer
// band with one along its top and "Page N of M" under it; between them the printout, continued
// over as many pages as it needs and wrapped within the text area. An item's two lines stay on
// one page, as does a group's heading with its first item; a group that goes on over a page
// repeats its heading there with "(continued)". A printout without text still gives one page.

// Told before each page is painted: the page (1-based) and the number of pages.
using PageProgress = std::function<void(int page, int pageCount)>;

// The report's own printer settings, applied to the chosen printer whenever the report prints:
// A4 in the printer's orientation, 10 mm margins, the job name "Tessaro", one copy, no duplex, all pages, automatic
// paper source.
void setUpReportPrinter(QPrinter &printer);

// Prints the report of `printout` on `printer` after setUpReportPrinter. False when the printer
// could not start (for example an output file that cannot be created).
bool printReport(const QTextDocument &printout, QPrinter &printer, const PageProgress &progress = {});

// Writes the report of `printout` as PDF to `output`, which must be open for writing; the
// document's title is the job name. False when nothing could be written.
bool writeReportPdf(const QTextDocument &printout, QIODevice &output,
                    QPageLayout::Orientation orientation = QPageLayout::Portrait,
                    const PageProgress &progress = {});

// Paints the report's pages on `device`, setting its page layout first. printReport and
// writeReportPdf call it; the print preview does too through printReport.
bool paintReport(const QTextDocument &printout, QPagedPaintDevice &device,
                 const PageProgress &progress = {});
