#pragma once

#include <QStringList>

// tessaro-cli print FILE --pdf OUT: writes the printout of FILE, opened as File > Open opens
// it, to OUT as a PDF of the printed pages. OUT is written only when all of it succeeded.
// The work is done by tessaro-cli-print, which takes this process's place with the same
// arguments, so its output and exit status are the command's: 0 success, 1 invalid data, 2 a
// file that cannot be read or written (also when tessaro-cli-print cannot be run), 64 wrong
// usage.
int printCommand(const QStringList &args);
