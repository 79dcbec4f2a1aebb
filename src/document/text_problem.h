#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

// Where a language text goes wrong, for a person to find it: the first problem in the order of
// the lines.
struct TextProblem {
    std::size_t line = 0;  // from 1; 0 when no one line is at fault
    // In the user's language, as UTF-8; bytes of the text quoted in it are taken as Latin-1:
    // "the group "Tool" says 2 items, 3 follow".
    std::string reason;
};

// The first problem that keeps `languageText` from being a language text (two blocks, each
// followed by a line with ">", then the revision line); std::nullopt when there is none.
// It follows the rules of the reader exactly and is only asked once the reader has failed.
std::optional<TextProblem> findTextProblem(std::string_view languageText);

// For the user: "menu.cmf, line 12: the reason", or "menu.cmf: the reason" for the text as a
// whole. Bytes of the text are shown as the window shows them (Latin-1).
QString describeTextProblem(const QString &source, const TextProblem &problem);
// The same for a reason that is text already (a translator's file is UTF-8, not Latin-1).
QString describeProblemAt(const QString &source, std::size_t line, const QString &reason);
// The same for a command line: "menu.cmf:12: the reason", as compilers say it.
QString describeTextProblemForTools(const QString &source, const TextProblem &problem);
