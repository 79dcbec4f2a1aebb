#include "cut_file.h"

#include <functional>

#include "language_block.h"

namespace {

// Hands each line of the block, in sending order, to `line`, written into `scratch`.
void ForEachBlockLine(const Document &document, std::string &scratch,
                      const std::function<void(std::string &)> &line)
{
    for (int index = 1; index < document.nodeCount(); ++index) {
        scratch.clear();
        if (const auto *group = document.groupAt(index)) {
            if (index > 1) {
                scratch.append(kLineEnd);
                line(scratch);
                scratch.clear();
            }
            AppendBlockLine(scratch, group->itemCount(), group->name());
        } else {
            const tagMENUITEMINFO *item = document.itemAt(index);
            AppendBlockLine(scratch, item->maxLength(), item->textToSend());
        }
        line(scratch);
    }
}

} // namespace

std::vector<std::string> CustomLanguageBlockLines(const Document &document)
{
    std::vector<std::string> lines;
    lines.reserve(document.records().size() + static_cast<std::size_t>(document.groupCount()));
    std::string scratch;
    ForEachBlockLine(document, scratch, [&](std::string &line) { lines.push_back(line); });
    return lines;
}

void AppendCustomLanguageBlock(std::string &out, const Document &document)
{
    std::string scratch;
    ForEachBlockLine(document, scratch, [&](std::string &line) { out.append(line); });
}

std::string ComposeCutFile(const Document &document)
{
    std::string out(kCutFileHeader);
    out.reserve(kCutFileHeader.size() + 16 * document.records().size());
    AppendCustomLanguageBlock(out, document);
    return out;
}

FileResult WriteCutFile(const Document &document, const QString &path)
{
    return WriteFileAtomically(path, ComposeCutFile(document));
}
