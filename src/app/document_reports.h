#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "document/display_charset.h"
#include "document/document.h"
#include "prompter.h"

// "Invalid data.", with where and why the text from `source` (a file's name, "The cutter's
// answer") goes wrong below it, so that it can be mended.
void showInvalidData(Prompter &prompter, QWidget *parent, const QString &source, const QByteArray &languageText);

// The document in a custom menu file, typed texts as custom texts; std::nullopt when the file
// cannot be read or holds no document, which has then been said.
std::optional<Document> readDocumentToCompare(Prompter &prompter, QWidget *parent, const QString &path);

// What changed from `older` to `newer`, a line a difference, the texts in `charset`'s characters.
QStringList describeChanges(const Document &older, const Document &newer, const DisplayCharset &charset);
