// Times the translators' files on the generated document of 20,000 items: XLIFF and PO made
// from it, and each read back and checked against it as an import does.

#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QDateTime>

#include <benchmark/benchmark.h>

#include "document/document.h"
#include "document/po.h"
#include "document/text_import.h"
#include "document/xliff.h"
#include "generated_document.h"

namespace {

// Builds the 20,000-item document once, on the first call to TheSample(), together with its XLIFF
// and PO exports, so none of that setup lands inside a timed loop. The export benchmarks compose
// the file again in every iteration and report the size of the copy the sample made. The import
// benchmarks share Import, which plans an import of those same exports against the same document.
// Any difference that plan finds ends the whole program, not just the benchmark.
constexpr int kItemCount = 20'000;

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "bench_exchange: %s\n", what);
    std::exit(EXIT_FAILURE);
}

// xliff and po are the bytes the import benchmarks read back; an empty export of either ends the
// program.
struct Sample {
    Document document;
    QByteArray xliff;
    QByteArray po;

    Sample()
    {
        BuildResult built = buildDocument(GenerateCustomMenuFile(kItemCount), true);
        if (!built.document || built.document->itemCount() != kItemCount)
            Fail("the generated file does not load as a document of 20,000 items");
        document = std::move(*built.document);
        xliff = composeXliff(document, QStringLiteral("generated.cmf")).data;
        // The PO export is stamped with the current UTC time; ExportPo also reads the clock inside
        // its loop, so that read is part of the timed work.
        po = composePo(document, QDateTime::currentDateTimeUtc()).data;
        if (xliff.isEmpty() || po.isEmpty())
            Fail("the generated document does not export");
    }
};

const Sample &TheSample()
{
    static const Sample sample;
    return sample;
}

void ExportXliff(benchmark::State &state)
{
    const Sample &sample = TheSample();
    for (auto _ : state)
        benchmark::DoNotOptimize(composeXliff(sample.document, QStringLiteral("generated.cmf")));
    // The size comes from the sample's export made at start-up, not from the file composed in the
    // loop.
    state.counters["bytes"] = static_cast<double>(sample.xliff.size());
}

void ExportPo(benchmark::State &state)
{
    const Sample &sample = TheSample();
    for (auto _ : state)
        benchmark::DoNotOptimize(composePo(sample.document, QDateTime::currentDateTimeUtc()));
    state.counters["bytes"] = static_cast<double>(sample.po.size());
}

// Every unit read, matched and checked; the file is the document's own, so nothing may change.
void Import(benchmark::State &state, const QByteArray &file)
{
    const Sample &sample = TheSample();
    int unchanged = 0;
    for (auto _ : state) {
        const ImportPlan plan = planImport(sample.document, file);
        // A problem, or any accepted or refused unit, means the round trip altered something, so
        // the program exits.
        if (plan.problem || !plan.refused.empty() || !plan.accepted.empty())
            Fail("the import of the exported file does not come out unchanged");
        unchanged = plan.unchanged;
    }
    // The count comes from the last iteration's plan, which is the number of units that came back
    // unchanged.
    state.counters["units"] = unchanged;
    state.counters["bytes"] = static_cast<double>(file.size());
}

void ImportXliff(benchmark::State &state)
{
    Import(state, TheSample().xliff);
}

void ImportPo(benchmark::State &state)
{
    Import(state, TheSample().po);
}

} // namespace

BENCHMARK(ExportXliff)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportPo)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportXliff)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportPo)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
