#pragma once

#include <QStringList>

// tessaro-cli lint FILE... [--language CODE] [--checks NAME,...]: the translation checks over
// each FILE, one line per finding, "FILE:LINE: check: group "Tool", item 2 ("Offset"): message",
// LINE the item's line in the file's custom block. Spelling runs only with --language, so that a
// script gets the same findings on every machine. 0 no finding, 1 findings, 2 a file that cannot
// be read or is no language text, or no dictionary for CODE, 64 wrong usage.
int lintCommand(const QStringList &args);
