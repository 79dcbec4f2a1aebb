// Times the document core on a generated custom menu file of 20,000 items: loading it, saving
// it and writing its cut file, each also without the file system, and measures the heap a load
// needs at its peak and what the loaded document keeps. The same for a file of 200,000 items
// and 10 MB, with the throughput in MB/s; and a translation from another language text of the
// same size, as Translate From takes one.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "document/custom_menu_file.h"
#include "document/cut_file.h"
#include "document/document.h"
#include "document/file_io.h"
#include "document/language_block.h"
#include "editing/translate.h"
#include "generated_document.h"
#include "heap_counter.h"

namespace {

constexpr int kItemCount = 20'000;
constexpr int kLargeItemCount = 200'000;
// Display lines this wide make the 200,000 items a file of 10 MB.
constexpr int kLargeDisplayWidth = 50;

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "bench_document: %s\n", what);
    std::exit(EXIT_FAILURE);
}

std::string_view View(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The generated file, on disk in a temporary folder and in memory, and its document.
struct Sample {
    QTemporaryDir dir;
    std::string bytes;
    QString path = dir.filePath(QStringLiteral("generated.cmf"));
    Document document;

    Sample(int itemCount, std::string generated)
        : bytes(std::move(generated))
    {
        if (!dir.isValid() || !writeFileAtomically(path, bytes).ok())
            Fail("cannot write the generated file");
        BuildResult built = buildDocument(bytes, false);
        if (!built.document || built.document->itemCount() != itemCount)
            Fail("the generated file does not load as a document of its item count");
        document = std::move(*built.document);
    }
};

const Sample &TheSample()
{
    static const Sample sample(kItemCount, GenerateCustomMenuFile(kItemCount));
    return sample;
}

const Sample &TheLargeSample()
{
    static const Sample sample(kLargeItemCount, GenerateCustomMenuFile(kLargeItemCount, kLargeDisplayWidth));
    return sample;
}

QString OutputPath(const char *name)
{
    return TheSample().dir.filePath(QString::fromLatin1(name));
}

void CountFileSize(benchmark::State &state)
{
    state.counters["file_bytes"] = static_cast<double>(TheSample().bytes.size());
}

void CheckWritten(benchmark::State &state, const FileResult &result)
{
    if (!result.ok())
        state.SkipWithError(result.error.toLocal8Bit().constData());
}

void ReadParseBuild(benchmark::State &state)
{
    const Sample &sample = TheSample();
    for ([[maybe_unused]] auto _ : state) {
        const FileContents contents = readWholeFile(sample.path);
        const BuildResult built = buildDocument(View(contents.data), false);
        benchmark::DoNotOptimize(built);
    }
    CountFileSize(state);
}

void ReadFile(benchmark::State &state)
{
    const Sample &sample = TheSample();
    for ([[maybe_unused]] auto _ : state) {
        const FileContents contents = readWholeFile(sample.path);
        benchmark::DoNotOptimize(contents);
    }
    CountFileSize(state);
}

void BuildFromBuffer(benchmark::State &state)
{
    const Sample &sample = TheSample();
    for ([[maybe_unused]] auto _ : state) {
        const BuildResult built = buildDocument(sample.bytes, false);
        benchmark::DoNotOptimize(built);
    }
    CountFileSize(state);
}

void SaveCustomMenuFile(benchmark::State &state)
{
    Document document = TheSample().document;
    const QString path = OutputPath("saved.cmf");
    for ([[maybe_unused]] auto _ : state)
        CheckWritten(state, saveCustomFile(document, path, SaveOptions{}));
    CountFileSize(state);
}

void ComposeCustomMenuFile(benchmark::State &state)
{
    const Document &document = TheSample().document;
    for ([[maybe_unused]] auto _ : state) {
        const std::string bytes = composeCustomFile(document);
        benchmark::DoNotOptimize(bytes);
    }
    CountFileSize(state);
}

void WriteCut(benchmark::State &state)
{
    const Document &document = TheSample().document;
    const QString path = OutputPath("written.cut");
    for ([[maybe_unused]] auto _ : state)
        CheckWritten(state, writeCutFile(document, path));
    CountFileSize(state);
}

void ComposeCut(benchmark::State &state)
{
    const Document &document = TheSample().document;
    for ([[maybe_unused]] auto _ : state) {
        const std::string bytes = composeCutFile(document);
        benchmark::DoNotOptimize(bytes);
    }
    CountFileSize(state);
}

// The heap of a load from the file on disk: the peak while the file is read and the document
// built, and what stays allocated once the file's buffer is gone, i.e. the document.
void MeasureHeapOfLoad(benchmark::State &state, const Sample &sample, bool initNewField)
{
    HeapUsage usage;
    for ([[maybe_unused]] auto _ : state) {
        std::optional<Document> document;
        usage = MeasureHeap([&] {
            const FileContents contents = readWholeFile(sample.path);
            document = buildDocument(View(contents.data), initNewField).document;
        });
        if (!document)
            state.SkipWithError("the load failed");
    }
    if (usage.peakBytes < static_cast<std::int64_t>(sample.bytes.size()))
        state.SkipWithError("the heap is not counted: malloc is not this program's");
    const auto fileBytes = static_cast<double>(sample.bytes.size());
    state.counters["file_bytes"] = fileBytes;
    state.counters["peak_heap_bytes"] = static_cast<double>(usage.peakBytes);
    state.counters["peak_heap_ratio"] = static_cast<double>(usage.peakBytes) / fileBytes;
    state.counters["retained_bytes"] = static_cast<double>(usage.heldBytes);
    state.counters["retained_ratio"] = static_cast<double>(usage.heldBytes) / fileBytes;
    state.counters["retained_blocks"] = static_cast<double>(usage.heldBlocks);
}

void HeapOfLoad(benchmark::State &state)
{
    MeasureHeapOfLoad(state, TheSample(), state.range(0) != 0);
}

// Bytes of the file handled per second, in MB (10^6 bytes) as the figures are given.
void CountThroughput(benchmark::State &state, const Sample &sample)
{
    const auto megabytes = static_cast<double>(sample.bytes.size()) / 1e6;
    state.counters["file_MB"] = megabytes;
    state.counters["MB_per_s"] = benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate);
}

// As tessaro-cli opens a file: the typed texts start as the custom texts.
void Parse10MB(benchmark::State &state)
{
    const Sample &sample = TheLargeSample();
    for ([[maybe_unused]] auto _ : state) {
        const BuildResult built = buildDocument(sample.bytes, true);
        benchmark::DoNotOptimize(built);
    }
    CountThroughput(state, sample);
}

void Compose10MB(benchmark::State &state)
{
    const Sample &sample = TheLargeSample();
    for ([[maybe_unused]] auto _ : state) {
        const std::string bytes = composeCustomFile(sample.document);
        benchmark::DoNotOptimize(bytes);
    }
    CountThroughput(state, sample);
}

void Save10MB(benchmark::State &state)
{
    const Sample &sample = TheLargeSample();
    Document document = sample.document;
    const QString path = sample.dir.filePath(QStringLiteral("saved.cmf"));
    for ([[maybe_unused]] auto _ : state)
        CheckWritten(state, saveCustomFile(document, path, SaveOptions{false, true}));
    CountThroughput(state, sample);
}

// What the loaded 10 MB document keeps, against the file: it must stay under 2 times.
void HeapOf10MBLoad(benchmark::State &state)
{
    MeasureHeapOfLoad(state, TheLargeSample(), true);
}

// The 10 MB document's language text with every custom text changed (upper case where it has
// letters, one byte longer where it has room), as a translation to take over from.
const std::string &TheLargeSource()
{
    static const std::string source = [] {
        Document translated = TheLargeSample().document;
        for (int node = 1; node < translated.nodeCount(); ++node) {
            MenuItem *item = translated.itemAt(node);
            if (!item)
                continue;
            std::string text(item->customText());
            for (char &c : text)
                c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            if (static_cast<std::int32_t>(text.size()) < item->maxLength())
                text += '.';
            item->setNewText(text);
        }
        return composeCustomFile(translated);
    }();
    return source;
}

// Translate From on the 10 MB document, from the source above: the source is parsed, and
// every item is given the text it takes over.
void Translate10MB(benchmark::State &state)
{
    const Sample &sample = TheLargeSample();
    std::uint64_t count = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto translation = takeOverTranslations(sample.document, TheLargeSource());
        if (!translation)
            state.SkipWithError("the source does not parse");
        else
            count = translation->count;
        benchmark::DoNotOptimize(translation);
    }
    state.counters["taken_over"] = static_cast<double>(count);
    CountThroughput(state, sample);
}

// 2,000 groups all named "G" of 10 items each, their English texts the same in every group, in
// a file of 444 KB; in `source` (533 KB) every item has a custom text of its own. Translated from such a
// source, each item takes a text from each of the 2,000 groups, 40,000,000 in all, and the
// last group's wins.
std::string SameNamedGroups(bool source)
{
    constexpr int kGroups = 2'000;
    constexpr int kItems = 10;
    std::string english;
    std::string custom;
    for (int g = 0; g < kGroups; ++g) {
        appendBlockLine(english, kItems, "G");
        appendBlockLine(custom, kItems, "G");
        for (int i = 0; i < kItems; ++i) {
            // Appended, not added to a literal, which GCC 12 at -O3 warns about as an overlapping copy.
            std::string text("S");
            text.append(std::to_string(i));
            appendBlockLine(english, 12, text);
            if (source) {
                text[0] = 'E';
                text.append(".").append(std::to_string(g));
            }
            appendBlockLine(custom, 12, text);
        }
        english += "\r\n";
        custom += "\r\n";
    }
    return english + "\r\n>\r\n" + custom + "\r\n>\r\nMD1\r\n";
}

// Time and peak heap of that translation.
void TranslateSameNamedGroups(benchmark::State &state)
{
    static const std::string documentText = SameNamedGroups(false);
    static const std::string source = SameNamedGroups(true);
    const BuildResult built = buildDocument(documentText, true);
    if (!built.document)
        Fail("the groups named G do not load");
    std::uint64_t count = 0;
    HeapUsage usage;
    for ([[maybe_unused]] auto _ : state) {
        usage = MeasureHeap([&] {
            const auto translation = takeOverTranslations(*built.document, source);
            count = translation ? translation->count : 0;
        });
    }
    state.counters["file_bytes"] = static_cast<double>(source.size());
    state.counters["taken_over"] = static_cast<double>(count);
    state.counters["peak_heap_bytes"] = static_cast<double>(usage.peakBytes);
}

void Timed(benchmark::internal::Benchmark *run)
{
    run->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(ReadParseBuild)->Apply(Timed);
BENCHMARK(ReadFile)->Apply(Timed);
BENCHMARK(BuildFromBuffer)->Apply(Timed);
BENCHMARK(SaveCustomMenuFile)->Apply(Timed);
BENCHMARK(ComposeCustomMenuFile)->Apply(Timed);
BENCHMARK(WriteCut)->Apply(Timed);
BENCHMARK(ComposeCut)->Apply(Timed);
BENCHMARK(HeapOfLoad)->Apply(Timed)->ArgName("initNewField")->Arg(0)->Arg(1);
BENCHMARK(Parse10MB)->Apply(Timed);
BENCHMARK(Compose10MB)->Apply(Timed);
BENCHMARK(Save10MB)->Apply(Timed);
BENCHMARK(HeapOf10MBLoad)->Apply(Timed)->Iterations(1);
BENCHMARK(Translate10MB)->Apply(Timed);
BENCHMARK(TranslateSameNamedGroups)->Apply(Timed);

} // namespace

BENCHMARK_MAIN();
