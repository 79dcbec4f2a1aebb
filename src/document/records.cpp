#include "records.h"

#include <algorithm>
#include <cstring>

namespace {

// A heap block holding exactly `size` bytes, or nothing for an empty text.
std::unique_ptr<char[]> Block(std::size_t size)
{
    return size == 0 ? nullptr : std::make_unique_for_overwrite<char[]>(size);
}

void Put(char *destination, std::string_view text)
{
    if (!text.empty())
        std::memcpy(destination, text.data(), text.size());
}

} // namespace

std::string_view CutToLength(std::string_view text, std::int32_t n)
{
    if (n <= 0)
        return {};
    return text.substr(0, std::min(text.size(), static_cast<std::size_t>(n)));
}

tagGROUPINFO::tagGROUPINFO(std::string_view name, std::int32_t itemCount)
    : name_(Block(name.size()))
    , nameSize_(static_cast<std::uint32_t>(name.size()))
    , itemCount_(itemCount)
{
    Put(name_.get(), name);
}

tagGROUPINFO::tagGROUPINFO(const tagGROUPINFO &other)
    : tagGROUPINFO(other.name(), other.itemCount_)
{
}

tagGROUPINFO &tagGROUPINFO::operator=(const tagGROUPINFO &other)
{
    if (this != &other)
        *this = tagGROUPINFO(other);
    return *this;
}

tagMENUITEMINFO::tagMENUITEMINFO(std::int32_t maxLength, std::string_view text)
    : maxLength_(maxLength)
{
    const std::string_view cut = CutToLength(text, maxLength);
    setTexts(cut, cut, {});
}

tagMENUITEMINFO::tagMENUITEMINFO(const tagMENUITEMINFO &other)
    : maxLength_(other.maxLength_)
{
    setTexts(other.englishText(), other.customText(), other.newText());
}

tagMENUITEMINFO &tagMENUITEMINFO::operator=(const tagMENUITEMINFO &other)
{
    if (this != &other)
        *this = tagMENUITEMINFO(other);
    return *this;
}

void tagMENUITEMINFO::setCustomText(std::string_view text)
{
    if (text != customText())
        setTexts(englishText(), text, newText());
}

void tagMENUITEMINFO::setNewText(std::string_view text)
{
    if (text != newText())
        setTexts(englishText(), customText(), text);
}

void tagMENUITEMINFO::setTexts(std::string_view english, std::string_view custom,
                               std::string_view typed)
{
    // The views may point into the old block, so the new one is filled before it replaces it.
    std::unique_ptr<char[]> texts = Block(english.size() + custom.size() + typed.size());
    Put(texts.get(), english);
    Put(texts.get() + english.size(), custom);
    Put(texts.get() + english.size() + custom.size(), typed);
    texts_ = std::move(texts);
    englishSize_ = static_cast<std::uint32_t>(english.size());
    customSize_ = static_cast<std::uint32_t>(custom.size());
    newSize_ = static_cast<std::uint32_t>(typed.size());
}
