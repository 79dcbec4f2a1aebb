/*
 * Builds the table of the 49 character keys, each with a plain, a shifted and two kanji codes, and
 * keeps the Shift, Caps and Kanji state that picks which of the four a press types. initKeyTable
 * fills the rows in order. pressKey reads the code before it lets a one-shot Shift go. pressShift
 * and pressCaps keep caps on only together with shift.
 */
#include "kanji_keys.h"

KanjiKeyTable initKeyTable()
{
    struct Row {
        const char *button;
        int normal;
        int shifted;
    };
    static constexpr Row signs[] = {
        {"btn1", 49, 33},      {"btn2", 50, 64},        {"btn3", 51, 35},      {"btn4", 52, 36},
        {"btn5", 53, 37},      {"btn6", 54, 94},        {"btn7", 55, 38},      {"btn8", 56, 42},
        {"btn9", 57, 40},      {"btn0", 48, 41},        {"btnMINUS", 45, 95},  {"btnEQUAL", 61, 43},
        {"btnOPEN", 91, 123},  {"btnCLOSE", 93, 125},   {"btnLESSER", 44, 60}, {"btnBIGGER", 46, 62},
        {"btnQUESTION", 47, 63}, {"btnDASH", 59, 58},   {"btnQUOTE", 39, 34},  {"btnSPACE", 32, 32},
        {"btnLINE", 92, 124},  {"btnACCENT", 96, 96},   {"btnBLOCK", 127, 126},
    };
    static constexpr const char *letters[] = {
        "btnA", "btnB", "btnC", "btnD", "btnE", "btnF", "btnG", "btnH", "btnI", "btnJ", "btnK", "btnL", "btnM",
        "btnN", "btnO", "btnP", "btnQ", "btnR", "btnS", "btnT", "btnU", "btnV", "btnW", "btnX", "btnY", "btnZ",
    };
    KanjiKeyTable table;
    int row = 0;
    // Each call fills the next row, so the signs take rows 0..22 and the letters follow. For n = 0
    // the letter row gets 97, 65, 225 and 193.
    const auto add = [&](const char *button, int normal, int shifted) {
        // Only a key whose normal code is 32 keeps 32 in all four codes; every other key gets its
        // kanji codes by adding 128.
        const bool space = normal == 32;
        table[static_cast<std::size_t>(row++)] = {button, normal, shifted, space ? 32 : normal + 128,
                                                  space ? 32 : shifted + 128};
    };
    for (const Row &sign : signs)
        add(sign.button, sign.normal, sign.shifted);
    for (int n = 0; n < 26; ++n)
        add(letters[n], 97 + n, 65 + n);
    return table;
}

int KanjiKeyboardState::codeFor(const KanjiKey &key) const
{
    const bool upper = shift || caps;
    if (kanji)
        return upper ? key.kanjiShifted : key.kanjiNormal;
    return upper ? key.shifted : key.normal;
}

int KanjiKeyboardState::pressKey(const KanjiKey &key)
{
    const int code = codeFor(key);
    // The code is read first, so this press still types shifted; Shift then drops unless Caps
    // holds it.
    if (shift && !caps)
        shift = false;
    return code;
}

void KanjiKeyboardState::pressShift()
{
    // Shift pressed while Caps is on turns both off.
    if (caps) {
        caps = false;
        shift = false;
    } else {
        shift = !shift;
    }
}

void KanjiKeyboardState::pressCaps()
{
    caps = true;
    shift = true;
}

std::string keyCaption(int code)
{
    const char c = static_cast<char>(code);
    // A single "&" in a button caption would be taken as a mnemonic marker and not shown.
    return c == '&' ? std::string("&&") : std::string(1, c);
}
