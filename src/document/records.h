#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Records are kept small: a document holds tens of thousands of them, and the texts are short.
// A group keeps its name in one heap block of exactly its size; an item's texts lie in a block
// shared with other items (TextArena) or in one of their own.

// Hands out room for the texts of many items from a few shared blocks, so that a document read
// from a file does not make one heap block per item. A block lives as long as any item whose
// texts lie in it.
class TextArena final {
public:
    // Blocks of `blockSize` bytes; a text that takes more than a quarter of that gets a block of
    // its own.
    explicit TextArena(std::size_t blockSize);

    // Room for `size` (more than 0) bytes, which no one else gets.
    std::shared_ptr<char[]> take(std::size_t size);

private:
    std::size_t blockSize_;
    std::shared_ptr<char[]> block_;
    std::size_t used_ = 0;
};

// One menu group: its name and the number of items that follow it.
class MenuGroup final {
public:
    MenuGroup() = default;
    MenuGroup(std::string_view name, std::int32_t itemCount);
    MenuGroup(const MenuGroup &other);
    MenuGroup &operator=(const MenuGroup &other);
    MenuGroup(MenuGroup &&) noexcept = default;
    MenuGroup &operator=(MenuGroup &&) noexcept = default;

    std::string_view name() const { return {name_.get(), nameSize_}; }
    std::int32_t itemCount() const { return itemCount_; }

private:
    std::unique_ptr<char[]> name_;
    std::uint32_t nameSize_ = 0;
    std::int32_t itemCount_ = 0;
};

// One menu item: its English, custom and typed ("new") texts back to back. They never change
// in place, so copies of an item share them; changing a text puts all three in a new block.
class MenuItem final {
public:
    MenuItem() = default;
    // A freshly parsed item: the text, whole even where it is longer than the maximum length,
    // is both its English and its custom text, and nothing has been typed for it yet.
    MenuItem(std::int32_t maxLength, std::string_view text);
    // An item as the English and the custom block give it, each text whole (isTooLong() tells
    // when it does not fit); with `typedIsCustom` the typed text starts as the custom text, else
    // empty.
    MenuItem(std::int32_t maxLength, std::string_view english, std::string_view custom, bool typedIsCustom);
    // The same with its texts placed in `arena`.
    MenuItem(std::int32_t maxLength, std::string_view english, std::string_view custom, bool typedIsCustom,
             TextArena &arena);

    std::int32_t maxLength() const { return maxLength_; }
    std::string_view englishText() const { return {texts_.get(), englishSize_}; }
    std::string_view customText() const { return {texts_.get() + englishSize_, customSize_}; }
    std::string_view newText() const
    {
        if (newSize_ == kTypedIsCustom)
            return customText();
        return {texts_.get() + englishSize_ + customSize_, newSize_};
    }

    void setCustomText(std::string_view text);
    void setNewText(std::string_view text);

    // Typed text that is not the custom text yet: what the tree shows in bold.
    bool isChanged() const { return !newText().empty() && newText() != customText(); }
    // What the cutter gets for this item: the typed text, or the custom text if none.
    std::string_view textToSend() const { return newText().empty() ? customText() : newText(); }

    // An item the cutter has no room to show any text for takes no part in translation work.
    bool needsTranslation() const { return maxLength_ > 0; }
    // The text it would be written with says something other than the English text.
    bool isTranslated() const
    {
        return needsTranslation() && !textToSend().empty() && textToSend() != englishText();
    }
    // The text it would be written with does not fit the room the cutter gives the item: the
    // cutter refuses a language holding such a text, so nothing is sent or written until the
    // user shortens it. A file may still hold it; the document keeps it whole.
    bool isTooLong() const { return textToSend().size() > static_cast<std::size_t>(maxLength_ > 0 ? maxLength_ : 0); }

private:
    void setTexts(std::string_view english, std::string_view custom, std::string_view typed,
                  TextArena *arena = nullptr);

    // A typed text equal to the custom text, as every item has after a load that initialises
    // the typed texts, is not kept twice: newSize_ says so instead of giving a size.
    static constexpr std::uint32_t kTypedIsCustom = 0xFFFF'FFFF;

    std::shared_ptr<const char[]> texts_;
    std::uint32_t englishSize_ = 0;
    std::uint32_t customSize_ = 0;
    std::uint32_t newSize_ = 0;
    std::int32_t maxLength_ = 0;
};

// The type tag of a record is its alternative: 0 for a group, 1 for an item.
using Record = std::variant<MenuGroup, MenuItem>;
using RecordList = std::vector<Record>;

inline bool isGroup(const Record &record) { return record.index() == 0; }
inline bool isItem(const Record &record) { return record.index() == 1; }
