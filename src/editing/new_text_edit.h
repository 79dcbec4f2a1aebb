#pragma once

#include <QPlainTextEdit>

// A memo for one menu text. Every character is one byte of the cutter's set (codes 32..255,
// shown as U+0020..U+00FF). Input that would go past the maximum length is refused, as are
// characters outside the set and ">", which would end a block of the language text early.
// Text the program sets is shown whole even when it is longer than the maximum.
class NewTextEdit final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NewTextEdit(QWidget *parent = nullptr);

    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }

    // The part of `text` that may be inserted now in place of the selection: the characters
    // of the cutter's set, up to the room that is left.
    // The text exactly as typed. toPlainText() turns a no-break space (the cutter's byte 160)
    // into a plain one, which would change an item just by looking at it.
    QString text() const;
    QString acceptableInput(const QString &text) const;
    static bool isAcceptedCharacter(QChar c);
    // Puts `text` in place of `length` characters from `start`, as one step of Undo: only when
    // every character of it is one the cutter has and the result fits the maximum length.
    bool replaceRange(qsizetype start, qsizetype length, const QString &text);

Q_SIGNALS:
    // Enter was pressed: the window moves to the next item. No line break is inserted.
    void enterPressed();
    void focusEntered();
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int maxLength_ = 0;
};
