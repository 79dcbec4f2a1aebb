#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "document/document.h"

enum class Language { English, Custom };

// What the cutter keeps in its memory: the English language and the custom language, matched
// item by item, under the revision line "MD" + its ROM revision.
class CutterLanguages final {
public:
    // The languages a cutter comes with: 23 groups, 213 items, a German custom language.
    static CutterLanguages builtIn(const std::string &revisionLine);
    // The languages of a custom menu file. The file's own revision line is replaced.
    static CutterLanguages fromDocument(const Document &document, const std::string &revisionLine);

    // The language as the cutter sends it: a block in the written form, without the ending.
    std::string block(Language language) const;

    // Takes the block lines the program wrote after WRITE_LANGUAGE. as the new custom
    // language. They must repeat the English language's groups (names and item counts) and
    // its items' maximum lengths, and no text may hold ">". Returns the reason for a refusal;
    // a refused block leaves the languages as they were.
    std::optional<std::string> takeCustomBlock(std::string_view lines);

    // Service groups to append to either block for an over-long reply: as many as take the
    // shorter block past `size` bytes, the same for both languages so that they still match.
    std::string serviceGroups(std::size_t size) const;

    // The languages as a document whose custom texts are the custom language.
    const Document &document() const { return document_; }

private:
    explicit CutterLanguages(Document document) : document_(std::move(document)) {}

    Document document_;
};

// The built-in languages as a language text (see CutterLanguages::builtIn).
std::string builtInLanguageText();
