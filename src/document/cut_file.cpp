/*
 * Builds the cutter's custom-language block and the cut file from a Document. forEachBlockLine
 * walks the nodes from index 1 and emits one line per group or item, with a separator line before
 * each group but the first. customLanguageBlockLines collects those lines. The cut file is
 * kCutFileHeader followed by writeBlock's output, streamed through a PartWriter. composeCutFile
 * gathers it in memory, while writeCutFile writes it atomically once tooLongRefusal is empty.
 */
#include "cut_file.h"

#include <functional>

#include "block_writer.h"
#include "language_block.h"
#include "too_long.h"

namespace {

// Hands each line of the block, in sending order, to `line`, written into `scratch`.
void forEachBlockLine(const Document &document, std::string &scratch,
                      const std::function<void(std::string &)> &line)
{
    for (int index = 1; index < document.nodeCount(); ++index) {
        scratch.clear();
        if (const auto *group = document.groupAt(index)) {
            // The group at index 1 gets no separator, so the block never starts with a bare line
            // end.
            if (index > 1) {
                scratch.append(kLineEnd);
                line(scratch);
                scratch.clear();
            }
            appendBlockLine(scratch, group->itemCount(), group->name());
        } else {
            const MenuItem *item = document.itemAt(index);
            appendBlockLine(scratch, item->maxLength(), item->textToSend());
        }
        line(scratch);
    }
}

} // namespace

std::vector<std::string> customLanguageBlockLines(const Document &document)
{
    std::vector<std::string> lines;
    // One line per record, plus one separator per group; this is one more than needed, since the
    // first group has none.
    lines.reserve(document.records().size() + static_cast<std::size_t>(document.groupCount()));
    std::string scratch;
    forEachBlockLine(document, scratch, [&](std::string &line) { lines.push_back(line); });
    return lines;
}

void appendCustomLanguageBlock(std::string &out, const Document &document)
{
    const std::size_t start = out.size();
    // The string is grown to exactly blockSize first, because writeBlock writes through a raw
    // pointer and does not grow it.
    out.resize(start + blockSize(document, BlockTexts::ToSend));
    writeBlock(out.data() + start, document, BlockTexts::ToSend);
}

namespace {

bool writeCutFileParts(const Document &document, const PartSink &sink)
{
    PartWriter out(sink);
    out.append(kCutFileHeader);
    writeBlock(out, document, BlockTexts::ToSend);
    return out.finish();
}

} // namespace

std::string composeCutFile(const Document &document)
{
    std::string out;
    out.reserve(kCutFileHeader.size() + blockSize(document, BlockTexts::ToSend));
    // The sink never refuses, so the result of finish is ignored here.
    writeCutFileParts(document, [&out](std::string_view part) {
        out.append(part);
        return true;
    });
    return out;
}

FileResult writeCutFile(const Document &document, const QString &path, InPlace inPlace)
{
    if (QString refusal = tooLongRefusal(document); !refusal.isEmpty()) {
        FileResult refused;
        refused.error = std::move(refusal);
        return refused;
    }
    // Written in parts: a large file needs no buffer of its whole size.
    const auto content = [&document](const PartSink &sink) { return writeCutFileParts(document, sink); };
    return writeFileAtomically(path, content, {}, inPlace);
}
