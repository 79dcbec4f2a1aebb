// Feeds arbitrary bytes to every reader of outside input: the line splitter, the block parser,
// the document build and, for what builds, the writers and a second build of what they wrote.
// The build and the writers must give what the plain first ones give (tests/reference_build).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "document/custom_menu_file.h"
#include "document/cut_file.h"
#include "document/language_block.h"
#include "document/revision.h"
#include "document/text_lines.h"
#include "editing/find.h"
#include "editing/translate.h"
#include "reference_build.h"

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    RecordList records;
    const auto lines = splitLines(text);
    parseLanguageBlock(records, lines);
    revisionLineOf(text);

    for (const bool initNewField : {false, true}) {
        BuildResult built = buildDocument(text, initNewField);
        const BuildResult expected = reference::buildDocument(text, initNewField);
        Require(reference::describe(built) == reference::describe(expected));
        if (!built.document)
            continue;
        Document &document = *built.document;
        Require(composeCutFile(document) == reference::composeCutFile(document));
        Require(composeCustomFile(document) == reference::composeCustomFile(document));
        // A built document holds no ">" in its texts, so what we save must read back and save
        // again byte for byte, texts longer than their items included: they are kept whole.
        const std::string saved = composeCustomFile(document);
        composeCutFile(document);
        const BuildResult again = buildDocument(saved, initNewField);
        Require(again.document.has_value());
        Require(composeCustomFile(*again.document) == saved);
        // The same bytes as a translation source and as a search pattern.
        // A text is taken over only where it fits its item; one refused does not.
        const auto room = [&document](int node) {
            return static_cast<std::size_t>(std::max(0, document.itemAt(node)->maxLength()));
        };
        if (const auto taken = takeOverTranslations(document, text)) {
            for (const TakenOver &each : taken->texts)
                Require(document.itemAt(each.node) != nullptr && each.text.size() <= room(each.node));
            for (const TakenOver &each : taken->tooLong)
                Require(document.itemAt(each.node) != nullptr && each.text.size() > room(each.node));
            Require(taken->tooLong.size() <= taken->tooLongCount && taken->leftAlone.size() <= taken->leftAloneCount);
        }
        findFrom(document, 1, {std::string(text.substr(0, 8)), false, true});
        document.mergeNewTexts(initNewField);
    }
    return 0;
}
