#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records.h"

// The open document: a root node (the revision line) and, below it, the groups and their
// items. Nodes are addressed by their absolute index in display order: the root is 0, then
// each group followed by its items, whatever the tree on screen has collapsed.
class Document final {
public:
    static constexpr std::string_view kNoDocumentRoot = "Kalda Cutter";

    // The root alone, reading "Kalda Cutter": the state at start and after a failed load.
    Document();
    // No node at all, not even the root: the state after File > New.
    static Document withoutNodes();
    // A root over `records`, which must hold each group record followed by exactly as many
    // item records as its count says; std::nullopt otherwise.
    static std::optional<Document> fromRecords(std::string rootText, RecordList records);

    bool hasRoot() const { return hasRoot_; }
    const std::string &rootText() const { return rootText_; }
    int nodeCount() const;
    // The tree holds more than its root: the commands that need a document apply.
    bool hasContent() const { return nodeCount() > 1; }

    // Node `index` (1 .. nodeCount() - 1) as its record.
    const Record &node(int index) const { return records_.at(static_cast<std::size_t>(index - 1)); }
    const MenuGroup *groupAt(int index) const { return std::get_if<MenuGroup>(&node(index)); }
    const MenuItem *itemAt(int index) const;
    MenuItem *itemAt(int index);
    const RecordList &records() const { return records_; }

    int groupCount() const { return static_cast<int>(groupNodes_.size()); }
    // Absolute index of group `group` (0-based).
    int groupNode(int group) const { return groupNodes_.at(static_cast<std::size_t>(group)); }
    // The group (0-based) that node `index` is or belongs to.
    int groupOf(int index) const;
    // Number of item nodes under group `group`.
    int itemsInGroup(int group) const;
    int itemCount() const { return nodeCount() - 1 - groupCount(); }

    // What a save does to the records once the file is written: every typed text becomes the
    // custom text; the typed texts are then emptied, or with `initNewField` set to the custom
    // texts.
    void mergeNewTexts(bool initNewField);

private:
    std::string rootText_{kNoDocumentRoot};
    bool hasRoot_ = true;
    RecordList records_;
    std::vector<int> groupNodes_;
};

// The item nodes whose text does not fit their item (MenuItem::isTooLong), in document order.
std::vector<int> tooLongItems(const Document &document);

enum class BuildError {
    None,
    NoFirstSeparator,
    EnglishBlockInvalid,
    NoSecondSeparator,
    CustomBlockInvalid,
    RecordCountsDiffer,
    StructuresDiffer,
    NoRevisionLine,
};

struct BuildResult {
    std::optional<Document> document;
    BuildError error = BuildError::None;
};

// Builds the document from a language text: the English block up to the first line that holds
// ">", the custom block up to the next such line, then the revision line. The two blocks are
// matched by position; each item takes the custom block's text as its custom text and, with
// `initNewField`, as its typed text too.
BuildResult buildDocument(std::string_view languageText, bool initNewField);

const char *buildErrorName(BuildError error);
