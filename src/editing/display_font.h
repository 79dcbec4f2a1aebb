#pragma once

#include <QFont>

class DisplayCharset;

// The font the texts of the cutter's display are drawn in. The KANJI font, where it is
// installed, draws the cutter's own characters at their codes, so it serves the Western table,
// whose characters are the codes themselves; every other table shows real characters, which
// the desktop's font draws.
bool drawsInKanjiFont(const DisplayCharset &charset);
// The memos' and the keyboard's font for `charset`; the caller sets the size.
QFont displayFont(const DisplayCharset &charset);
