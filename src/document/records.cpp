/*
 * Keeps item and group texts in compact heap storage. TextArena carves many items' texts out of
 * shared blocks, and MenuItem::setTexts takes its room from an arena when one is given. A
 * MenuGroup owns an exact-size copy of its name. A MenuItem holds its English, custom and typed
 * texts back to back and rebuilds the whole block whenever one of them changes.
 */
#include "records.h"

#include <algorithm>
#include <cstring>

#include "large_buffer.h"

namespace {

// A heap block holding exactly `size` bytes, or nothing for an empty text.
std::unique_ptr<char[]> Block(std::size_t size)
{
    return size == 0 ? nullptr : std::make_unique_for_overwrite<char[]>(size);
}

void put(char *destination, std::string_view text)
{
    if (!text.empty())
        std::memcpy(destination, text.data(), text.size());
}

} // namespace

TextArena::TextArena(std::size_t blockSize)
    : blockSize_(blockSize)
{
}

std::shared_ptr<char[]> TextArena::take(std::size_t size)
{
    // With a 4096-byte block, a 1025-byte text gets a block of its own, so the shared block is not
    // left half empty.
    if (size > blockSize_ / 4)
        return std::make_shared_for_overwrite<char[]>(size);
    // Replacing block_ does not free the old block: the items holding room in it still own it.
    if (!block_ || blockSize_ - used_ < size) {
        block_ = std::make_shared_for_overwrite<char[]>(blockSize_);
        prepareLargeBuffer(block_.get(), blockSize_);
        used_ = 0;
    }
    // This aliasing pointer shares ownership of the whole block but points at this item's room.
    std::shared_ptr<char[]> room(block_, block_.get() + used_);
    used_ += size;
    return room;
}

MenuGroup::MenuGroup(std::string_view name, std::int32_t itemCount)
    : name_(Block(name.size()))
    , nameSize_(static_cast<std::uint32_t>(name.size()))
    , itemCount_(itemCount)
{
    put(name_.get(), name);
}

MenuGroup::MenuGroup(const MenuGroup &other)
    : MenuGroup(other.name(), other.itemCount_)
{
}

MenuGroup &MenuGroup::operator=(const MenuGroup &other)
{
    // The copy is built first and then moved in, so the old name is freed only after the copy has
    // succeeded.
    if (this != &other)
        *this = MenuGroup(other);
    return *this;
}

MenuItem::MenuItem(std::int32_t maxLength, std::string_view text)
    : maxLength_(maxLength)
{
    setTexts(text, text, {});
}

MenuItem::MenuItem(std::int32_t maxLength, std::string_view english, std::string_view custom,
                   bool typedIsCustom)
    : maxLength_(maxLength)
{
    setTexts(english, custom, typedIsCustom ? custom : std::string_view{});
}

MenuItem::MenuItem(std::int32_t maxLength, std::string_view english, std::string_view custom,
                   bool typedIsCustom, TextArena &arena)
    : maxLength_(maxLength)
{
    setTexts(english, custom, typedIsCustom ? custom : std::string_view{}, &arena);
}

void MenuItem::setCustomText(std::string_view text)
{
    // When the typed text was stored as equal to the custom text, newText() still returns the old
    // custom text here. So with custom "A" and typed "A", setting custom to "B" stores typed "A"
    // separately, and newSize_ becomes 1.
    if (text != customText())
        setTexts(englishText(), text, newText());
}

void MenuItem::setNewText(std::string_view text)
{
    if (text != newText())
        setTexts(englishText(), customText(), text);
}

void MenuItem::setTexts(std::string_view english, std::string_view custom, std::string_view typed,
                        TextArena *arena)
{
    // An empty typed text never takes the marker, so "nothing typed" stays distinct from "typed
    // the custom text".
    const bool typedIsCustom = !typed.empty() && typed == custom;
    const std::string_view kept = typedIsCustom ? std::string_view{} : typed;
    // The views may point into the old block, so the new one is filled before it replaces it.
    const std::size_t size = english.size() + custom.size() + kept.size();
    std::shared_ptr<char[]> texts;
    if (size > 0)
        texts = arena ? arena->take(size) : std::make_shared_for_overwrite<char[]>(size);
    put(texts.get(), english);
    put(texts.get() + english.size(), custom);
    put(texts.get() + english.size() + custom.size(), kept);
    texts_ = std::move(texts);
    englishSize_ = static_cast<std::uint32_t>(english.size());
    customSize_ = static_cast<std::uint32_t>(custom.size());
    newSize_ = typedIsCustom ? kTypedIsCustom : static_cast<std::uint32_t>(kept.size());
}
