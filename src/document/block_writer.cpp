/*
 * Measures and writes one text block through a single walk over the document's records,
 * forEachLine, so that blockSize and both writeBlock forms produce the same lines in the same
 * order. A group line carries the group's item count and name, and an item line carries its
 * maximum length and the chosen text.
 */
#include "block_writer.h"

#include <algorithm>

#include "language_block.h"

namespace {

// Hands every line of the block to `line` as its number and text, and says with `gap` where an
// empty line goes.
template <typename Line, typename Gap>
void forEachLine(const Document &document, BlockTexts texts, Line &&line, Gap &&gap)
{
    // Only a group line clears first, so no gap is written before the first group, even when items
    // come before it.
    bool first = true;
    for (const Record &record : document.records()) {
        if (const auto *group = std::get_if<MenuGroup>(&record)) {
            if (!first)
                gap();
            first = false;
            line(group->itemCount(), group->name());
        } else {
            const auto &item = std::get<MenuItem>(record);
            line(item.maxLength(), texts == BlockTexts::English ? item.englishText() : item.textToSend());
        }
    }
}

} // namespace

std::size_t blockSize(const Document &document, BlockTexts texts)
{
    std::size_t size = 0;
    forEachLine(
        document, texts, [&](std::int32_t number, std::string_view text) { size += blockLineSize(number, text); },
        [&] { size += kLineEnd.size(); });
    return size;
}

char *writeBlock(char *out, const Document &document, BlockTexts texts)
{
    forEachLine(
        document, texts, [&](std::int32_t number, std::string_view text) { out = writeBlockLine(out, number, text); },
        [&] { out = std::copy(kLineEnd.begin(), kLineEnd.end(), out); });
    return out;
}

void writeBlock(PartWriter &out, const Document &document, BlockTexts texts)
{
    forEachLine(
        document, texts,
        [&](std::int32_t number, std::string_view text) {
            // Asks the writer for the line's blockLineSize bytes, writes the line there, and
            // passes the returned end to advance.
            out.advance(writeBlockLine(out.room(blockLineSize(number, text)), number, text));
        },
        [&] { out.append(kLineEnd); });
}
