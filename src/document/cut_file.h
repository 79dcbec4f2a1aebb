#pragma once

#include <string>
#include <vector>

#include <QString>

#include "document.h"
#include "file_io.h"

// The lines that give the cutter its custom language, in the order they are sent: one line per
// group (item count, English name) and per item (maximum length, typed text or else custom
// text), and a lone CR LF before every group line but the first. Nothing ends the block.
std::vector<std::string> customLanguageBlockLines(const Document &document);
// The same lines, appended one after the other to `out`.
void appendCustomLanguageBlock(std::string &out, const Document &document);

// What a cut file starts with: the reset and the two commands, each ended by CR LF.
inline constexpr std::string_view kCutFileHeader = "\x1b;@:\r\nSET LANGUAGE CUSTOM.\r\nWRITE_LANGUAGE.\r\n";

std::string composeCutFile(const Document &document);

// Writes the cut file of `document` to `path`; the file is replaced only when it is complete.
// Where its folder takes no new files, it is written over in place with InPlace::Allow, and
// refused otherwise (see writeFileAtomically). While any text is longer than its item allows,
// nothing is written and the error names those items (tooLongRefusal): the cutter would refuse
// the whole language.
FileResult writeCutFile(const Document &document, const QString &path, InPlace inPlace = InPlace::Refuse);
