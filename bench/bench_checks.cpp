// Times the translation checks on the generated document of 20,000 items: every check but
// spelling, as `tessaro-cli lint` runs them without --language; and spelling with the system's
// en_US dictionary, in words per second, both through the checks (which ask the dictionary once
// per word in a run) and word by word straight from the dictionary.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "document/document.h"
#include "editing/translation_checks.h"
#include "generated_document.h"
#include "spelling/spell_checker.h"

namespace {

constexpr int kItemCount = 20'000;

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "bench_checks: %s\n", what);
    std::exit(EXIT_FAILURE);
}

// The document as the tool opens it, and the words spelling looks at in the texts it checks.
struct Sample {
    Document document;
    std::vector<QString> words;

    Sample()
    {
        BuildResult built = buildDocument(GenerateCustomMenuFile(kItemCount), true);
        if (!built.document || built.document->itemCount() != kItemCount)
            Fail("the generated file does not load as a document of 20,000 items");
        document = std::move(*built.document);
        for (int node = 1; node < document.nodeCount(); ++node) {
            const MenuItem *item = document.itemAt(node);
            if (!item || !item->needsTranslation() || item->textToSend() == item->englishText())
                continue;
            const QString text = QString::fromLatin1(item->textToSend().data(),
                                                     static_cast<qsizetype>(item->textToSend().size()));
            for (const WordSpan &span : wordsToSpellCheck(text))
                words.push_back(text.sliced(span.start, span.length));
        }
    }
};

const Sample &TheSample()
{
    static const Sample sample;
    return sample;
}

const EnchantSpellChecker &TheDictionary()
{
    static const std::unique_ptr<EnchantSpellChecker> dictionary = EnchantSpellChecker::open(QStringLiteral("en_US"));
    if (!dictionary)
        Fail("no en_US dictionary (scripts/setup installs hunspell-en-us)");
    return *dictionary;
}

void CheckDocument(benchmark::State &state)
{
    const Sample &sample = TheSample();
    CheckOptions options;
    options.checks.set(TranslationCheck::Spelling, false);
    std::size_t findings = 0;
    for (auto _ : state)
        findings = checkDocument(sample.document, options).size();
    state.counters["findings"] = static_cast<double>(findings);
}

// One check alone (its number in TranslationCheck), to see where the time of all goes.
void CheckOne(benchmark::State &state)
{
    const Sample &sample = TheSample();
    const auto check = static_cast<TranslationCheck>(state.range(0));
    CheckOptions options;
    options.checks = CheckSet::none();
    options.checks.set(check, true);
    std::size_t findings = 0;
    for (auto _ : state)
        findings = checkDocument(sample.document, options).size();
    state.SetLabel(checkName(check).toStdString());
    state.counters["findings"] = static_cast<double>(findings);
}

void SpellingInChecks(benchmark::State &state)
{
    const Sample &sample = TheSample();
    CheckOptions options;
    options.checks = CheckSet::none();
    options.checks.set(TranslationCheck::Spelling, true);
    options.spelling = &TheDictionary();
    std::size_t findings = 0;
    for (auto _ : state)
        findings = checkDocument(sample.document, options).size();
    state.counters["findings"] = static_cast<double>(findings);
    state.counters["words_per_s"] = benchmark::Counter(static_cast<double>(sample.words.size()),
                                                       benchmark::Counter::kIsIterationInvariantRate);
}

// Each word asked of the dictionary, as a check without remembered answers would.
void SpellingWordByWord(benchmark::State &state)
{
    const Sample &sample = TheSample();
    const EnchantSpellChecker &dictionary = TheDictionary();
    int misspelt = 0;
    for (auto _ : state) {
        misspelt = 0;
        for (const QString &word : sample.words)
            misspelt += dictionary.isCorrect(word) ? 0 : 1;
    }
    state.counters["words"] = static_cast<double>(sample.words.size());
    state.counters["distinct"] = static_cast<double>(QSet<QString>(sample.words.begin(), sample.words.end()).size());
    state.counters["misspelt"] = misspelt;
    state.counters["words_per_s"] = benchmark::Counter(static_cast<double>(sample.words.size()),
                                                       benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(CheckDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckOne)->DenseRange(0, static_cast<int>(TranslationCheck::Numbers))->Unit(benchmark::kMillisecond);
BENCHMARK(SpellingInChecks)->Unit(benchmark::kMillisecond);
BENCHMARK(SpellingWordByWord)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Enchant reads the personal word list from the user's config folder: the benchmark has an
    // empty one of its own, so that its figures do not depend on the user's words.
    const QTemporaryDir config;
    if (!config.isValid() || !qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path())))
        Fail("cannot make a config folder of its own");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
