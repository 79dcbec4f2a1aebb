#pragma once

#include <QStringList>

// tessaro-cli print FILE --pdf OUT: writes the printout of FILE, opened as File > Open opens
// it, to OUT as a PDF of the printed pages. OUT is written only when all of it succeeded.
// Returns the exit status: 0 success, 1 invalid data, 2 a file that cannot be read or written,
// 64 wrong usage.
int printCommand(const QStringList &args);
