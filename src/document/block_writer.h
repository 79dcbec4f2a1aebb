#pragma once

#include <cstddef>

#include "document.h"
#include "file_io.h"

// Which text of each item a written block carries.
enum class BlockTexts { English, ToSend };

// The bytes of one language text block of `document` as files and the cutter get it: a line per
// group and per item (appendBlockLine), and an empty line before every group but the first;
// nothing after the last item.
std::size_t blockSize(const Document &document, BlockTexts texts);

// Writes that block at `out`, which has room for blockSize() bytes; returns the end.
char *writeBlock(char *out, const Document &document, BlockTexts texts);
// Writes that block to `out` a line at a time.
void writeBlock(PartWriter &out, const Document &document, BlockTexts texts);
