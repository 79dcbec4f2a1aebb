#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "document/document.h"

// The exit status of every command.
enum Exit { Success = 0, InvalidData = 1, FileError = 2, LinkError = 3, Usage = 64 };

// The arguments after the program's name, in the system's encoding.
QStringList commandLineArguments(int argc, char *argv[]);

// One line on standard error, in the system's encoding.
void printError(const QString &text);

// A custom menu file opened as File > Open does; on failure the reason is printed ("Invalid
// data." and where: "menu.cmf:12: the reason") and `status` says what the tool exits with.
struct Opened {
    std::optional<Document> document;
    int status = Success;
};
Opened openDocument(const QString &path, bool initNewField = true);

// "Invalid data." and, when the text says where, FILE:LINE: reason.
void printInvalidData(const QString &source, const QByteArray &languageText);
