#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One menu group: its name and the number of items that follow it.
struct tagGROUPINFO final {
    std::string name;
    std::int32_t itemCount = 0;
};

// One menu item. The three texts live back to back in one string: a document holds tens of
// thousands of items, and three strings of their own would more than double its size.
class tagMENUITEMINFO final {
public:
    tagMENUITEMINFO() = default;
    // A freshly parsed item: the text cut to the maximum length is both its English and its
    // custom text, and nothing has been typed for it yet.
    tagMENUITEMINFO(std::int32_t maxLength, std::string_view text);

    std::int32_t maxLength() const { return maxLength_; }
    std::string_view englishText() const { return {texts_.data(), englishSize_}; }
    std::string_view customText() const { return {texts_.data() + englishSize_, customSize_}; }
    std::string_view newText() const;

    void setCustomText(std::string_view text);
    void setNewText(std::string_view text);

    // Typed text that is not the custom text yet: what the tree shows in bold.
    bool isChanged() const { return !newText().empty() && newText() != customText(); }
    // What the cutter gets for this item: the typed text, or the custom text if none.
    std::string_view textToSend() const { return newText().empty() ? customText() : newText(); }

private:
    void setTexts(std::string_view english, std::string_view custom, std::string_view typed);

    std::string texts_;
    std::uint32_t englishSize_ = 0;
    std::uint32_t customSize_ = 0;
    std::int32_t maxLength_ = 0;
};

// The type tag of a record is its alternative: 0 for a group, 1 for an item.
using Record = std::variant<tagGROUPINFO, tagMENUITEMINFO>;
using RecordList = std::vector<Record>;

inline bool IsGroup(const Record &record) { return record.index() == 0; }
inline bool IsItem(const Record &record) { return record.index() == 1; }

// The first n bytes of a text; nothing when n is 0 or negative.
std::string_view CutToLength(std::string_view text, std::int32_t n);
