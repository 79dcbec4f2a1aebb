#include "records.h"

#include <algorithm>

std::string_view CutToLength(std::string_view text, std::int32_t n)
{
    if (n <= 0)
        return {};
    return text.substr(0, std::min(text.size(), static_cast<std::size_t>(n)));
}

tagMENUITEMINFO::tagMENUITEMINFO(std::int32_t maxLength, std::string_view text)
    : maxLength_(maxLength)
{
    const std::string_view cut = CutToLength(text, maxLength);
    setTexts(cut, cut, {});
}

std::string_view tagMENUITEMINFO::newText() const
{
    const std::size_t start = std::size_t{englishSize_} + customSize_;
    return {texts_.data() + start, texts_.size() - start};
}

void tagMENUITEMINFO::setCustomText(std::string_view text)
{
    setTexts(englishText(), text, newText());
}

void tagMENUITEMINFO::setNewText(std::string_view text)
{
    setTexts(englishText(), customText(), text);
}

void tagMENUITEMINFO::setTexts(std::string_view english, std::string_view custom,
                               std::string_view typed)
{
    // The views may point into texts_ itself, so the new buffer is built aside first.
    std::string texts;
    texts.reserve(english.size() + custom.size() + typed.size());
    texts.append(english).append(custom).append(typed);
    englishSize_ = static_cast<std::uint32_t>(english.size());
    customSize_ = static_cast<std::uint32_t>(custom.size());
    texts_ = std::move(texts);
}
