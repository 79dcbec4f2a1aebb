#include "cut_file.h"

#include "language_block.h"

std::vector<std::string> CustomLanguageBlockLines(const Document &document)
{
    std::vector<std::string> lines;
    lines.reserve(document.records().size() + static_cast<std::size_t>(document.groupCount()));
    for (int index = 1; index < document.nodeCount(); ++index) {
        std::string line;
        if (const auto *group = document.groupAt(index)) {
            if (index > 1)
                lines.emplace_back(kLineEnd);
            AppendBlockLine(line, group->itemCount, group->name);
        } else {
            const tagMENUITEMINFO *item = document.itemAt(index);
            AppendBlockLine(line, item->maxLength(), item->textToSend());
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string ComposeCutFile(const Document &document)
{
    std::string out(kCutFileHeader);
    for (const std::string &line : CustomLanguageBlockLines(document))
        out.append(line);
    return out;
}

FileResult WriteCutFile(const Document &document, const QString &path)
{
    return WriteFileAtomically(path, ComposeCutFile(document));
}
