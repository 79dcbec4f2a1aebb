#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "document/display_charset.h"
#include "document/document.h"

class ItemCursor;
class Prompter;
class QWidget;

// An item as the user finds it in the tree: its group and its English text.
QString describeItem(const Document &document, int node, const DisplayCharset &charset);
// One line for a text that does not fit its item: the item, the text's length in bytes and
// the room the item has.
QString describeTooLong(const Document &document, int node, std::size_t length, const DisplayCharset &charset);
// The same for the items' own texts.
QStringList describeTooLong(const Document &document, const std::vector<int> &nodes, const DisplayCharset &charset);

// After a file is read: names every item whose text is longer than the item takes (the text is
// kept whole for the user to shorten), the first few in the message, all in its details.
void reportTooLongTexts(Prompter &prompter, QWidget *parent, const Document &document,
                        const DisplayCharset &charset);

// Before the document goes to the cutter or into a cut file: while any text is too long,
// refuses with the items named and a "Go To" that selects the first. True when refused.
bool refuseTooLongTexts(Prompter &prompter, QWidget *parent, ItemCursor &cursor, const Document &document,
                        const DisplayCharset &charset, const QString &refusal);
