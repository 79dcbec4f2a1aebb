#pragma once

#include <array>
#include <string>

// The on-screen keyboard's 49 character keys and its Shift, Caps and Kanji state. The kanji
// layer is the same codes plus 128, except the space bar, which is 32 everywhere.
struct KanjiKey {
    const char *button = "";  // the key's object name
    int normal = 0;
    int shifted = 0;
    int kanjiNormal = 0;
    int kanjiShifted = 0;
};

inline constexpr int kKanjiKeyCount = 49;
using KanjiKeyTable = std::array<KanjiKey, kKanjiKeyCount>;

// The built-in table: digits and signs (rows 0..22), then the letters a..z (rows 23..48).
KanjiKeyTable initKeyTable();

struct KanjiKeyboardState {
    bool shift = false;
    bool caps = false;   // caps on always comes with shift on
    bool kanji = false;

    // The code a key types in this state.
    int codeFor(const KanjiKey &key) const;
    // A character key was pressed: the code it types; a one-shot Shift is used up.
    int pressKey(const KanjiKey &key);
    void pressShift();
    void pressCaps();
};

// A key's caption: the character of `code`, with "&" doubled so a button shows it.
std::string keyCaption(int code);
