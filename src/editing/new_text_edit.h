#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include <QPlainTextEdit>

#include "document/display_charset.h"

// A memo for one menu text. Every character is one byte of the cutter's set (codes 32..255),
// shown as the character the display's table gives it. Input that would go past the maximum
// length is refused with a word (noRoom), as are characters the table lacks and ">", which would
// end a block of the language text early. Text the program sets is shown whole even when it is
// longer than the maximum; such a text may then be shortened but not made longer.
class NewTextEdit final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NewTextEdit(QWidget *parent = nullptr);

    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }

    // The table the memo shows and takes characters in. Another table shows the same bytes
    // in its characters.
    const DisplayCharset &charset() const { return charset_; }
    void setCharset(const DisplayCharset &charset);
    // The menu text the memo holds, and the one it is to show.
    std::string bytes() const;
    void setBytes(std::string_view bytes);
    // Its length in bytes: one a character, as the cutter counts.
    int length() const { return static_cast<int>(bytes().size()); }
    // Longer than the item takes: the cutter would refuse it.
    bool isTooLong() const { return length() > std::max(maxLength_, 0); }
    // How many characters may stand in place of `selected` ones: up to the maximum, or, in a
    // text already longer than that, no more than are replaced.
    int room(int selected) const;
    // Input that did not fit was refused: says so (noRoom).
    void refuseForRoom();

    // The text exactly as typed. toPlainText() turns a no-break space (the cutter's byte 160)
    // into a plain one, which would change an item just by looking at it.
    QString text() const;
    // The part of `text` that may be inserted now in place of the selection: the characters
    // the display's table has, up to the room that is left. `refused` (if not null) is given
    // the first character the table lacks, or 0.
    QString acceptableInput(const QString &text, char32_t *refused = nullptr) const;
    // The byte a typed character becomes, when it may be typed at all.
    std::optional<unsigned char> acceptedByte(char32_t c) const;
    // Whether `replacement` may stand in place of `length` characters from `start`: every
    // character of it one the display has, and the result within the maximum length.
    bool canReplace(qsizetype start, qsizetype length, const QString &replacement) const;
    // Puts `replacement` there as one step of Undo, when it may.
    bool replaceRange(qsizetype start, qsizetype length, const QString &replacement);

Q_SIGNALS:
    // Enter was pressed: the window moves to the next item. No line break is inserted.
    void enterPressed();
    void focusEntered();
    void focusLeft();
    // A typed, pasted or composed character was refused: the display has no such character.
    void characterRefused(char32_t character);
    // Typed, pasted or composed characters were refused (some or all): the item has no room
    // for them.
    void noRoom();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // `text` less what may not be typed; a character the table lacks is reported.
    QString takeInput(const QString &text);

    int maxLength_ = 0;
    DisplayCharset charset_;
};
