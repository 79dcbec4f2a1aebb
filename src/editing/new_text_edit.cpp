#include "new_text_edit.h"

#include <algorithm>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QTextBlock>

NewTextEdit::NewTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrapMode(QTextOption::WrapAnywhere);
}

std::optional<unsigned char> NewTextEdit::acceptedByte(char32_t c) const
{
    const std::optional<unsigned char> byte = charset_.byteOf(c);
    if (!byte || *byte < 32 || *byte == '>')
        return std::nullopt;
    return byte;
}

void NewTextEdit::setCharset(const DisplayCharset &charset)
{
    if (charset == charset_)
        return;
    // The same bytes in the other table's characters, the caret and selection where they were:
    // a character is a byte, so a place counted in characters is the same in both tables.
    const std::string held = bytes();
    const QString shown = text();
    const QTextCursor cursor = textCursor();
    const auto characters = [&](int offset) { return static_cast<int>(shown.left(offset).toUcs4().size()); };
    const int anchor = characters(cursor.anchor());
    const int position = characters(cursor.position());
    charset_ = charset;
    setBytes(held);
    const auto offset = [&](int byteCount) {
        return static_cast<int>(charset_.toUnicode(std::string_view(held).substr(0, static_cast<std::size_t>(byteCount))).size());
    };
    QTextCursor restored(document());
    restored.setPosition(offset(anchor));
    restored.setPosition(offset(position), QTextCursor::KeepAnchor);
    setTextCursor(restored);
}

std::string NewTextEdit::bytes() const
{
    // Whatever is in the memo came through the table, so every character has its byte. A
    // control byte the program showed goes back as it came, so that looking at an item never
    // changes it; a character without a byte (none should be there) is left out, not made up.
    std::string out;
    for (const char32_t c : text().toUcs4()) {
        if (c < 0x20)
            out.push_back(static_cast<char>(c));
        else if (const auto byte = charset_.byteOf(c))
            out.push_back(static_cast<char>(*byte));
    }
    return out;
}

void NewTextEdit::setBytes(std::string_view bytes)
{
    setPlainText(charset_.toUnicode(bytes));
}

QString NewTextEdit::text() const
{
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

QString NewTextEdit::acceptableInput(const QString &text, char32_t *refused) const
{
    if (refused)
        *refused = 0;
    // Room is counted in bytes, which are characters of the display, not units of the string.
    const int selected = static_cast<int>(textCursor().selection().toPlainText().toUcs4().size());
    const int room = this->room(selected);
    QString accepted;
    int taken = 0;
    for (const char32_t c : text.toUcs4()) {
        if (taken >= room)
            break;
        if (acceptedByte(c)) {
            accepted += QString::fromUcs4(&c, 1);
            ++taken;
        } else if (refused && !*refused && c >= 32 && c != U'>') {
            *refused = c;
        }
    }
    return accepted;
}

int NewTextEdit::room(int selected) const
{
    const int length = static_cast<int>(text().toUcs4().size());
    return std::max(maxLength_, length) - (length - selected);
}

void NewTextEdit::refuseForRoom()
{
    Q_EMIT noRoom();
}

QString NewTextEdit::takeInput(const QString &text)
{
    char32_t refused = 0;
    QString accepted = acceptableInput(text, &refused);
    if (refused)
        Q_EMIT characterRefused(refused);
    // Characters the display has, left out for want of room: not dropped without a word.
    const QList<uint> offered = text.toUcs4();
    const auto typeable = std::count_if(offered.begin(), offered.end(),
                                        [this](uint c) { return acceptedByte(c).has_value(); });
    if (accepted.toUcs4().size() < typeable)
        refuseForRoom();
    return accepted;
}

bool NewTextEdit::canReplace(qsizetype start, qsizetype length, const QString &replacement) const
{
    const QString current = text();
    if (start < 0 || length < 0 || start + length > current.size())
        return false;
    const QList<uint> added = replacement.toUcs4();
    if (!std::all_of(added.begin(), added.end(), [this](uint c) { return acceptedByte(c).has_value(); }))
        return false;
    const qsizetype removed = current.sliced(start, length).toUcs4().size();
    return added.size() <= room(static_cast<int>(removed));
}

bool NewTextEdit::replaceRange(qsizetype start, qsizetype length, const QString &replacement)
{
    if (!canReplace(start, length, replacement))
        return false;
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(start + length), QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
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
    if (!editingKey && !text.isEmpty() && text.at(0).unicode() >= 32 && takeInput(text) != text) {
        // Refused, with a word: what the display lacks, or that there is no room.
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NewTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const QString accepted = commit.isEmpty() ? commit : takeInput(commit);
    if (accepted != commit) {
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(accepted, event->replacementStart(),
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
    const QString accepted = takeInput(source->text());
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
