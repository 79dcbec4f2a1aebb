#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "menu.h"

// Custom menu files as the cutter's memory: the English block, a line ">", the custom block, a
// line ">", the revision line "MD" + revision, every line ending in CR LF. Each block is
// followed by two empty lines before its ">", as in the cutter's READ_LANGUAGE. reply.

struct MenuFileRead {
    enum class Failure { None, Unreadable, Invalid };

    std::optional<CutterMenu> menu;
    Failure failure = Failure::None;
    std::string error;               // the file's path, where and why
    std::vector<std::string> notes;  // what the cutter changed on the way in
};

// The languages of a custom menu file. Both blocks must have the same groups with the same item
// counts and maximum lengths. The cutter has one set of group names, the English ones, and
// holds no text longer than its item's maximum length: other custom group names are dropped
// and longer texts cut, each with a note. The file's revision line is not the cutter's, so it
// is not kept.
MenuFileRead readMenuFile(const QString &path);

std::string composeMenuFile(const CutterMenu &menu, std::string_view revisionLine);

// Replaces `path` whole, never leaving half a file; returns the reason when that fails.
std::optional<std::string> saveMenuFile(const CutterMenu &menu, std::string_view revisionLine,
                                        const QString &path);
