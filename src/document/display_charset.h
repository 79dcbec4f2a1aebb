#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

// What the cutter's display shows for each byte of a menu text. Bytes 32..126 are ASCII on
// every display; bytes 128..255 are the display's own characters, which differ from one
// character ROM to another. The table is only a view: the file, the cut file and what goes to
// the cutter stay the same bytes whichever table is chosen.
//
// A byte the display shows no character for (0x80..0x9F on the Japanese ROM, say) still has to
// survive being shown and edited, so it is shown as the private-use character U+F700 + byte,
// which the way back turns into the same byte again. Such a stand-in is never offered for
// typing (the keyboard's key is disabled) and a translator's file carries it as it is.
class DisplayCharset final {
public:
    // The Western table (ISO 8859-1): every byte is its Latin-1 character.
    DisplayCharset();

    static DisplayCharset western();
    // The character ROM "A00" of the HD44780 controller, which most two-line character
    // displays carry: ASCII, the half-width katakana of JIS X 0201 and the ROM's symbols.
    static DisplayCharset hd44780A00();

    // A table read from a file, or why it could not be read: "FILE:LINE: reason" for a bad
    // line, "FILE: reason" for the file as a whole.
    // (Defined below the class: an optional of the class needs the class complete.)
    struct Loaded;
    // The user's own table: one mapping a line ("0xB6 U+30AB"), "#" starts a comment, bytes
    // not named keep the Western character.
    static Loaded fromFile(const QString &path);
    static Loaded fromText(std::string_view text, const QString &source);
    // What the setting "Display characters" and --charset hold: "western", "hd44780-a00" or
    // the path of a table file. Empty means western.
    static Loaded fromSetting(const QString &setting);

    // The setting value that chooses this table again ("western", "hd44780-a00", a path).
    QString setting() const { return setting_; }
    // For people, and in the headers of translators' files: "Western (ISO 8859-1)",
    // "Japanese LCD (HD44780 A00)", or a user table's file name.
    QString name() const { return name_; }

    bool operator==(const DisplayCharset &other) const { return setting_ == other.setting_ && toUnicode_ == other.toUnicode_; }

    // The character the display shows for `byte`; std::nullopt for a byte it shows nothing for
    // and for bytes 0..31.
    std::optional<char32_t> characterOf(unsigned char byte) const;
    // The byte that shows `character` (or the stand-in of an unmapped byte); std::nullopt when
    // the display has no such character.
    std::optional<unsigned char> byteOf(char32_t character) const;

    // A menu text as a person reads it; bytes without a character become their stand-ins.
    QString toUnicode(std::string_view bytes) const;
    // UTF-8 of the same, for translators' files.
    void appendUtf8(std::string &out, std::string_view bytes) const;
    // The bytes of a text a person typed or a translator's file holds; std::nullopt when it holds
    // a character the display lacks, which is then given in `missing` (if not null).
    std::optional<std::string> fromUnicode(QStringView text, char32_t *missing = nullptr) const;

private:
    QString setting_;
    QString name_;
    std::array<char32_t, 256> toUnicode_{};  // 0 for no character
};

struct DisplayCharset::Loaded {
    std::optional<DisplayCharset> charset;
    QString error;
};

// "ｸ" or "U+0085" for a character in a message: a character that cannot be seen is given by its
// code point.
QString describeCharacter(char32_t character);
