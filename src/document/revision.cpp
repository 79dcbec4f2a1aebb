#include "revision.h"

#include "text_lines.h"

namespace {

// Cut at the first space or, when there is none, at the first ">", then trimmed.
std::string revisionLine(std::string_view text)
{
    std::size_t cut = text.find(' ');
    if (cut == std::string_view::npos)
        cut = text.find('>');
    return "MD" + std::string(trimBlanks(text.substr(0, cut)));
}

} // namespace

std::string revisionLineOf(std::string_view queryReply)
{
    LineReader reader(queryReply);
    reader.next();
    return revisionLine(reader.next().value_or(std::string_view{}));
}
