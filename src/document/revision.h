#pragma once

#include <string>
#include <string_view>

// The cutter's answer to "QUERY." carries its ROM revision at the start of its second line,
// maybe followed by a space and the model's name, or directly by the prompt ">". A document
// belongs to the revision line "MD" + revision.

// The revision line a read stores with the document, taken from the reply's second line.
std::string revisionLineOfRead(std::string_view queryReply);

// The revision line a write compares with the document's: the reply after its first LF, cut
// at the first space or, failing that, at the first ">", then trimmed.
std::string revisionLineOfWrite(std::string_view queryReply);
