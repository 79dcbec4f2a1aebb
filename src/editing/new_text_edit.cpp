#include "new_text_edit.h"

#include <algorithm>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

NewTextEdit::NewTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrapMode(QTextOption::WrapAnywhere);
}

bool NewTextEdit::isAcceptedCharacter(QChar c)
{
    return c.unicode() >= 32 && c.unicode() <= 255 && c != QLatin1Char('>');
}

QString NewTextEdit::text() const
{
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

QString NewTextEdit::acceptableInput(const QString &text) const
{
    const int selected = static_cast<int>(textCursor().selectedText().size());
    const int length = static_cast<int>(this->text().size());
    const int room = maxLength_ - (length - selected);
    QString accepted;
    for (const QChar c : text) {
        if (static_cast<int>(accepted.size()) >= room)
            break;
        if (isAcceptedCharacter(c))
            accepted += c;
    }
    return accepted;
}

bool NewTextEdit::replaceRange(qsizetype start, qsizetype length, const QString &text)
{
    const qsizetype current = this->text().size();
    if (start < 0 || length < 0 || start + length > current || current - length + text.size() > maxLength_ ||
        !std::all_of(text.begin(), text.end(), isAcceptedCharacter))
        return false;
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(start + length), QTextCursor::KeepAnchor);
    cursor.insertText(text);
    setTextCursor(cursor);
    return true;
}

void NewTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT enterPressed();
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool editingKey = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                            (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (!editingKey && !text.isEmpty() && text.at(0).unicode() >= 32 &&
        acceptableInput(text) != text) {
        event->accept();  // refused quietly, like a character beyond the limit
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NewTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (!commit.isEmpty() && acceptableInput(commit) != commit) {
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(acceptableInput(commit), event->replacementStart(),
                                 event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&filtered);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

bool NewTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    // Files dropped here are for the window to open, not addresses to type into the item.
    return source->hasText() && !source->hasUrls();
}

void NewTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!canInsertFromMimeData(source))
        return;
    const QString accepted = acceptableInput(source->text());
    if (accepted.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(accepted);
    setTextCursor(cursor);
}

void NewTextEdit::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    Q_EMIT focusEntered();
}

void NewTextEdit::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // A menu opening or another window coming to the front does not leave the memo.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Q_EMIT focusLeft();
}
