// Times the printout of a generated custom menu file of 20,000 items: assembling the list,
// laying it out and painting the report's pages as PDF, and the two together as
// `tessaro-cli print FILE --pdf OUT` does them (without the file system).

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QBuffer>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "document/document.h"
#include "generated_document.h"
#include "ui/print_list.h"
#include "ui/print_report.h"

namespace {

constexpr int kItemCount = 20'000;

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "bench_print: %s\n", what);
    std::exit(EXIT_FAILURE);
}

const Document &TheDocument()
{
    static const Document document = [] {
        BuildResult built = buildDocument(GenerateCustomMenuFile(kItemCount), true);
        if (!built.document || built.document->itemCount() != kItemCount)
            Fail("the generated file does not load as a document of 20,000 items");
        return std::move(*built.document);
    }();
    return document;
}

// Writes the report's PDF to memory; gives its size and counts the pages.
qint64 WritePdf(const Printout &printout, int &pages)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    ReportProgress progress;
    progress.painting = [&pages](int, int pageCount) { pages = pageCount; };
    if (!writeReportPdf(printout, pdf, QPageLayout::Portrait, progress))
        Fail("the report could not be painted");
    return pdf.size();
}

void AssembleList(benchmark::State &state)
{
    for (auto _ : state) {
        Printout printout;
        assemblePrintout(TheDocument(), printout);
        benchmark::DoNotOptimize(printout.lineCount());
    }
}

void PaintPdf(benchmark::State &state)
{
    Printout printout;
    assemblePrintout(TheDocument(), printout);
    int pages = 0;
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = WritePdf(printout, pages);
    state.counters["pages"] = pages;
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

void PrintToPdf(benchmark::State &state)
{
    int pages = 0;
    for (auto _ : state) {
        Printout printout;
        assemblePrintout(TheDocument(), printout);
        benchmark::DoNotOptimize(WritePdf(printout, pages));
    }
    state.counters["pages"] = pages;
}

BENCHMARK(AssembleList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PaintPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(PrintToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need the GUI side of Qt; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    TheDocument();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
