#pragma once

#include <functional>

#include <QPageLayout>

class Printout;
class QIODevice;
class QPagedPaintDevice;
class QPrinter;

// The printed report of the item list: A4 with 10 mm margins, portrait unless Page Setup chose
// landscape; on every page a header band with a heavy black rule along its bottom and a footer
// band with one along its top and "Page N of M" under it; between them the printout, continued
// over as many pages as it needs and wrapped within the text area. An item's two lines stay on
// one page, as does a group's heading with its first item; a group that goes on over a page
// repeats its heading there with "(continued)". A printout without text still gives one page.
//
// The pages are laid out line by line before the first is painted, each line measured once, so
// the time grows with the length of the list and the memory with its number of lines.

// Follows the making of a report. Each part may be left empty.
struct ReportProgress {
    // Told now and then while the lines are laid out on pages: lines done, and all of them.
    std::function<void(int line, int lineCount)> layingOut;
    // Told before each page is painted: the page (1-based) and the number of pages.
    std::function<void(int page, int pageCount)> painting;
    // Asked between lines and between pages: true stops the report there. A stopped report
    // was not made: nothing is printed when it is stopped before its first page, and a PDF file
    // begun is removed.
    std::function<bool()> stopRequested;
};

// The report's own printer settings, applied to the chosen printer whenever the report prints:
// A4 in the printer's orientation, 10 mm margins, the job name "Tessaro", one copy, no duplex, all pages, automatic
// paper source.
void setUpReportPrinter(QPrinter &printer);

// Prints the report of `printout` on `printer` after setUpReportPrinter. False when it was
// stopped or the printer failed (for example an output file that cannot be created); a PDF
// file it began is removed then.
bool printReport(const Printout &printout, QPrinter &printer, const ReportProgress &progress = {});

// Writes the report of `printout` as PDF to `output`, which must be open for writing; the
// document's title is the job name. False when nothing could be written or it was stopped.
bool writeReportPdf(const Printout &printout, QIODevice &output,
                    QPageLayout::Orientation orientation = QPageLayout::Portrait,
                    const ReportProgress &progress = {});

// Paints the report's pages on `device`, setting its page layout first. printReport and
// writeReportPdf call it; the print preview does too through printReport.
bool paintReport(const Printout &printout, QPagedPaintDevice &device, const ReportProgress &progress = {});
