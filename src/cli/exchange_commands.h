#pragma once

#include <QStringList>

// tessaro-cli export [--language CODE] [--charset TABLE] FILE OUT.xlf|OUT.po|OUT.tmx: the items
// of FILE for a translation tool, as XLIFF 1.2, gettext PO or a TMX 1.4b memory by OUT's
// extension, naming CODE (a language tag) as the custom texts' language; without it "und", with
// a warning. Texts are written as the display's characters of TABLE (Western without it). 0
// success, 1 invalid data (or a text the file cannot carry), 2 a file (a table among them) that
// cannot be read or written, 64 wrong usage.
int exportCommand(const QStringList &args);

// tessaro-cli import FILE IN OUT.cmf [--charset TABLE]: takes the translations of IN (XLIFF or
// PO, told apart by content), read as the display's characters of TABLE, into FILE's items and
// saves the result to OUT. Prints the summary and one line per refused unit. 0 all taken, 1 some
// refused (OUT holds the others), 2 FILE, IN or TABLE cannot be read, IN is no XLIFF or PO file
// or holds no unit, or OUT cannot be written (then OUT is not written), 64 wrong usage.
int importCommand(const QStringList &args);

// tessaro-cli diff OLD NEW [--charset TABLE]: one line per difference from OLD to NEW, texts
// as the display's characters of TABLE. 0 the same, 1 they differ, 2 a file (a table among
// them) that cannot be read or is not a language text, 64 wrong usage.
int diffCommand(const QStringList &args);
