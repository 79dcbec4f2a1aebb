#pragma once

#include <string>
#include <string_view>

#include "document/document.h"

// The first, plain reader and writers of language texts, kept as they were written: a line at a
// time, a record at a time. The fast ones in src/document must give the same results for every
// input (tst_reader_reference and the fuzz target compare them).
namespace reference {

BuildResult buildDocument(std::string_view languageText, bool initNewField);
std::string composeCustomFile(const Document &document);
std::string composeCutFile(const Document &document);

// The whole outcome as text, for comparing two builds: the error, or the root text and every
// record with its number and texts.
std::string describe(const BuildResult &built);

} // namespace reference
