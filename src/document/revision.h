#pragma once

#include <string>
#include <string_view>

// The cutter's answer to "QUERY." carries its ROM revision at the start of its second line,
// maybe followed by a space and the model's name, or directly by the prompt ">". A document
// belongs to the revision line "MD" + revision. A read stores it with the document and a write
// compares it with the document's, both taken the same way whatever ends the cutter's lines.
std::string revisionLineOf(std::string_view queryReply);
