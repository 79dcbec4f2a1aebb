/*
 * Builds a repeatable custom menu file from two fixed word lists and one seeded Mersenne Twister.
 * GenerateCustomMenuFile draws group sizes, rooms, lengths and words from a single Random and
 * writes the English block and the translated block side by side, so every draw feeds both.
 * Because English and translated texts take turns on the same engine, adding, removing or
 * reordering any draw changes every byte after it. Phrase and FullPhrase shape a text to a byte
 * length, ItemText picks between them for each item, and MaxLength picks each item's room.
 */
#include "generated_document.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <QString>

#include "document/language_block.h"

namespace {

using Words = std::vector<std::string>;

const Words &EnglishWords()
{
    static const Words words{
        "Tool", "Pressure", "Speed", "Offset", "Media", "Width", "Length", "Origin", "Blade",
        "Test cut", "Overcut", "Copies", "Baud rate", "Parity", "Contrast", "Language", "Sensor",
        "Roll", "Sheet", "Weed", "Feed", "Force", "Up speed", "Down", "Home", "Reset", "Units",
        "mm", "inch", "On", "Off", "Auto", "Manual", "Sort", "Panel", "Cut", "Plot", "Pen",
        "Knife", "Margin", "Setup", "Memory", "Buffer", "Axis", "Smooth", "Corner", "Step", "Size",
        "Scale", "Rotate", "Mirror", "Repeat", "Pause", "Start", "Stop", "Tangential", "Emulation",
        "Interface"};
    return words;
}

// Translations in the cutter's 8-bit character set (Latin-1 here).
const Words &TranslatedWords()
{
    // Converted once, on first use: each UTF-8 literal becomes Latin-1 with one byte per
    // character, so accented letters such as ä become single bytes above 127.
    static const Words words = [] {
        const char *const utf8[] = {
            "Druck", "Geschwindigkeit", "Versatz", "Breite", "Länge", "Größe", "Messer",
            "Schnitt", "Rückstellung", "Vorschub", "Kopien", "Übergröße", "Sprache", "Kontrast",
            "Rolle", "Blatt", "Nullpunkt", "Vitesse", "Décalage", "Pression", "Lame", "Découpe",
            "Réglage", "Hauteur", "Entrée", "Sélection", "Données", "Velocidad", "Presión",
            "Cuchilla", "Corte", "Tamaño", "Menü", "Ausgabe", "Einzug", "Schärfe", "Prüfschnitt",
            "Fläche", "Ein", "Aus"};
        Words latin1;
        for (const char *word : utf8)
            latin1.push_back(QString::fromUtf8(word).toLatin1().toStdString());
        return latin1;
    }();
    return words;
}

class Random final {
public:
    // Maps the engine's next number into low..high inclusive by remainder; for between(4, 12) the
    // divisor is 9 and results run from 4 to 12.
    int between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
    // percent(15) is true when a draw from 1..100 is 15 or less.
    bool percent(int chance) { return between(1, 100) <= chance; }
    const std::string &pick(const Words &words)
    {
        return words[static_cast<std::size_t>(between(0, static_cast<int>(words.size()) - 1))];
    }

private:
    // A fixed seed makes the same calls give the same sequence, and so the same item count the
    // same file.
    std::mt19937 engine_{20'000};  // std::mt19937 gives the same numbers everywhere
};

// Words up to `length` bytes, the first one cut if it alone is longer.
std::string Phrase(Random &random, const Words &words, std::size_t length)
{
    std::string text = random.pick(words).substr(0, length);
    // Four tries at most, each keeping its word only if it fits with its space: with length 10 and
    // "Tool", "Speed" fits (4 + 1 + 5 = 10) and "Pressure" does not, so the result never passes
    // length.
    for (int tries = 0; tries < 4; ++tries) {
        const std::string &word = random.pick(words);
        if (text.size() + 1 + word.size() <= length)
            text.append(1, ' ').append(word);
    }
    return text;
}

// Words run on and cut at exactly `length` bytes, as a text that uses the whole display.
std::string FullPhrase(Random &random, const Words &words, std::size_t length)
{
    std::string text = random.pick(words);
    while (text.size() < length)
        text.append(1, ' ').append(random.pick(words));
    // Cuts the run-on words to exactly length, which may end mid-word or on a space; for length 8,
    // "Tool Pressure" becomes "Tool Pre".
    text.resize(length);
    return text;
}

std::string ItemText(Random &random, const Words &words, std::int32_t maxLength, int displayWidth)
{
    // An item of room 0 still gets a short text of 4 to 12 bytes.
    if (maxLength == 0)
        return Phrase(random, words, static_cast<std::size_t>(random.between(4, 12)));
    if (random.percent(15))
        return FullPhrase(random, words, static_cast<std::size_t>(maxLength));
    // Texts that do not fill their room stay at least 4 bytes short of the display width: with
    // width 24 and room 24 the length is 4 to 20, with room 10 it is 4 to 10.
    const int length = random.between(4, std::min(displayWidth - 4, static_cast<int>(maxLength)));
    return Phrase(random, words, static_cast<std::size_t>(length));
}

std::int32_t MaxLength(Random &random, int displayWidth)
{
    // About one item in twenty gets room 0; the rest get 8 up to the display width.
    return random.percent(5) ? 0 : random.between(8, displayWidth);
}

} // namespace

std::string GenerateCustomMenuFile(int itemCount)
{
    return GenerateCustomMenuFile(itemCount, 24);
}

std::string GenerateCustomMenuFile(int itemCount, int displayWidth)
{
    Random random;
    std::string english;
    std::string custom;
    for (int itemsLeft = itemCount; itemsLeft > 0;) {
        // Groups hold 12 to 28 items; the last takes whatever is left, so it may be smaller.
        const int count = std::min(itemsLeft, random.between(12, 28));
        itemsLeft -= count;
        // The extra line end goes only between groups, never before the first.
        if (!english.empty()) {
            english.append(kLineEnd);
            custom.append(kLineEnd);
        }
        // Each group starts with a line holding its item count and a name of up to 16 bytes.
        appendBlockLine(english, count, Phrase(random, EnglishWords(), 16));
        appendBlockLine(custom, count, Phrase(random, TranslatedWords(), 16));
        for (int item = 0; item < count; ++item) {
            // One room is drawn per item and shared by its English and its translated line.
            const std::int32_t maxLength = MaxLength(random, displayWidth);
            appendBlockLine(english, maxLength, ItemText(random, EnglishWords(), maxLength, displayWidth));
            appendBlockLine(custom, maxLength, ItemText(random, TranslatedWords(), maxLength, displayWidth));
        }
    }
    return english.append(kBlockEnd).append(custom).append(kBlockEnd).append("MD2.04\r\n");
}
