#include "translate.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <unordered_map>
#include <utility>

#include "document/language_block.h"
#include "document/text_lines.h"

namespace {

// The lines up to the next line that holds ">", which is consumed.
std::optional<std::vector<std::string_view>> takeBlock(LineReader &reader)
{
    std::vector<std::string_view> lines;
    while (const auto line = reader.next()) {
        if (line->find('>') != std::string_view::npos)
            return lines;
        lines.push_back(*line);
    }
    return std::nullopt;
}

// The records of the block made of `lines`, as the lines give them; std::nullopt when they are no
// valid block.
std::optional<std::vector<BlockRecord>> readBlock(const std::vector<std::string_view> &lines)
{
    std::size_t next = 0;
    BlockReader reader([&]() -> std::optional<std::string_view> {
        if (next >= lines.size())
            return std::nullopt;
        return lines[next++];
    });
    std::vector<BlockRecord> records;
    while (const auto record = reader.next())
        records.push_back(*record);
    if (!reader.valid())
        return std::nullopt;
    return records;
}

std::size_t hashOf(std::string_view text)
{
    return std::hash<std::string_view>{}(text);
}

// One item of the source: the name of its group and its English and custom texts, views into
// the source.
struct SourceItem {
    std::string_view group;
    std::string_view english;
    std::string_view custom;
    std::size_t groupHash = 0;
};

// The source's items with their custom texts taken from the custom block by position; none when
// the two blocks differ in length. Nothing is copied: a 10 MB source makes no record.
std::optional<std::vector<SourceItem>> sourceItems(std::string_view source)
{
    LineReader reader(source);
    const auto englishLines = takeBlock(reader);
    if (!englishLines)
        return std::nullopt;
    const auto english = readBlock(*englishLines);
    if (!english)
        return std::nullopt;
    const auto customLines = takeBlock(reader);
    if (!customLines)
        return std::nullopt;
    const auto custom = readBlock(*customLines);
    if (!custom)
        return std::nullopt;
    std::vector<SourceItem> items;
    if (english->size() != custom->size())
        return items;
    items.reserve(english->size());
    std::string_view group;
    std::size_t groupHash = 0;
    for (std::size_t k = 0; k < english->size(); ++k) {
        const BlockRecord &record = (*english)[k];
        if (record.group) {
            group = record.text;
            groupHash = hashOf(group);
            continue;
        }
        // Matched by position only: where the custom block has a group instead, its name is
        // the text at that place. Texts are taken whole, as an item keeps them.
        const BlockRecord &other = (*custom)[k];
        items.push_back({group, record.text, other.text, groupHash});
    }
    return items;
}

// Where an English text of a named group stands; the group name's hash comes along, made once
// per group.
struct Place {
    std::string_view group;
    std::string_view english;
    std::size_t groupHash = 0;
    bool operator==(const Place &other) const { return english == other.english && group == other.group; }
};

// The same with a custom text.
struct PlacedText {
    Place place;
    std::string_view custom;
    bool operator==(const PlacedText &) const = default;
};

std::size_t combined(std::size_t seed, std::string_view text)
{
    return seed ^ (hashOf(text) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

struct PlaceHash {
    std::size_t operator()(const Place &place) const
    {
        return combined(place.groupHash, place.english);
    }
};

struct PlacedTextHash {
    std::size_t operator()(const PlacedText &text) const { return combined(PlaceHash{}(text.place), text.custom); }
};

// What the source gives one English text in the groups of one name, in source order.
struct Offered {
    // The first one's custom text, and how many offer that one. While all offer the same text
    // (as nearly always), the texts need no counting of their own.
    std::string_view first;
    std::uint64_t firstCount = 0;
    // Where some offer another text: the number of its list of texts in SourceIndex, from 1.
    std::uint32_t several = 0;
};

// One text offered at a place and how many source items there offer it.
struct OfferedText {
    std::string_view custom;
    std::uint64_t count = 0;
};

// The places the source names with what each is offered, in an open-addressing table: a slot
// holds an entry's number and the high half of its hash, so that a probe reads an entry only
// where the hash matches. A node-based map made the index four times slower than the parse.
class PlaceTable final {
public:
    explicit PlaceTable(std::size_t expected)
        : slots_(std::bit_ceil(std::max<std::size_t>(16, 2 * expected)))
        , mask_(slots_.size() - 1)
    {
        entries_.reserve(expected);
    }

    // The entry of `place`, made empty where there is none yet.
    Offered &operator[](const Place &place)
    {
        const std::size_t hash = PlaceHash{}(place);
        Slot &slot = slots_[probe(place, hash)];
        if (slot.entry == 0) {
            entries_.push_back({place, {}});
            slot = {static_cast<std::uint32_t>(entries_.size()), highHalf(hash)};
        }
        return entries_[slot.entry - 1].second;
    }

    const Offered *find(const Place &place) const
    {
        const Slot &slot = slots_[probe(place, PlaceHash{}(place))];
        return slot.entry == 0 ? nullptr : &entries_[slot.entry - 1].second;
    }

private:
    struct Slot {
        std::uint32_t entry = 0;  // its number from 1; 0 for an empty slot
        std::uint32_t hash = 0;
    };

    static std::uint32_t highHalf(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

    // The slot of `place`, or the empty one where it would go.
    std::size_t probe(const Place &place, std::size_t hash) const
    {
        for (std::size_t index = hash & mask_;; index = (index + 1) & mask_) {
            const Slot &slot = slots_[index];
            if (slot.entry == 0 || (slot.hash == highHalf(hash) && entries_[slot.entry - 1].first == place))
                return index;
        }
    }

    std::vector<Slot> slots_;  // at least twice as many as entries, so probes stay short
    std::size_t mask_;
    std::vector<std::pair<Place, Offered>> entries_;
};

// What the source offers one document item, sorted by outcome.
struct Outcome {
    std::optional<std::string_view> taken;  // the text it ends with: the last one taken
    std::uint64_t takenCount = 0;
    std::uint64_t leftAloneCount = 0;
    std::optional<std::string_view> tooLong;  // the last text too long for it
    std::uint64_t tooLongCount = 0;
};

// The source by group name and English text, so that each document item finds at once what it
// is offered and how many source items offer it each text.
class SourceIndex final {
public:
    explicit SourceIndex(const std::vector<SourceItem> &source)
        : offered_(source.size())
    {
        std::uint32_t several = 0;  // places that are offered more than one text
        for (const SourceItem &item : source) {
            Offered &offered = offered_[Place{item.group, item.english, item.groupHash}];
            if (offered.firstCount == 0)
                offered.first = item.custom;
            if (offered.several == 0 && item.custom == offered.first) {
                ++offered.firstCount;
            } else if (offered.several == 0) {
                offered.several = ++several;
            }
        }
        if (several > 0)
            listTexts(source, several);
    }

    // What the source offers an item of group `group` (whose name has the hash `groupHash`):
    // every source item there whose text is not the item's own custom text offers it one.
    Outcome outcomeFor(std::string_view group, std::size_t groupHash, const MenuItem &item) const
    {
        Outcome outcome;
        const Offered *offered = offered_.find(Place{group, item.englishText(), groupHash});
        if (!offered)
            return outcome;
        if (offered->several == 0) {
            classify(outcome, item, {offered->first, offered->firstCount});
            return outcome;
        }
        for (const OfferedText &text : texts_[offered->several - 1])
            classify(outcome, item, text);
        return outcome;
    }

private:
    PlaceTable offered_;
    // For each place offered several texts, its distinct texts from the one offered last to the
    // one whose last offer comes first, each with how many offer it.
    std::vector<std::vector<OfferedText>> texts_;

    // Fills texts_ by walking the source backwards.
    void listTexts(const std::vector<SourceItem> &source, std::size_t places)
    {
        std::unordered_map<PlacedText, std::uint64_t, PlacedTextHash> counts;
        for (const SourceItem &item : source) {
            const Place place{item.group, item.english, item.groupHash};
            if (offered_.find(place)->several != 0)
                ++counts[PlacedText{place, item.custom}];
        }
        texts_.resize(places);
        for (auto item = source.rbegin(); item != source.rend(); ++item) {
            const Place place{item->group, item->english, item->groupHash};
            const Offered &offered = *offered_.find(place);
            if (offered.several == 0)
                continue;
            // A text is listed at its last offer; its count then goes to 0, so it is listed once.
            std::uint64_t &count = counts[PlacedText{place, item->custom}];
            if (count > 0)
                texts_[offered.several - 1].push_back({item->custom, std::exchange(count, 0)});
        }
    }

    // Adds what the source items offering `offered` do to `item`, one text after the other from
    // the last offered: the first taken is the one the item ends with.
    static void classify(Outcome &outcome, const MenuItem &item, const OfferedText &offered)
    {
        if (offered.custom == item.customText())
            return;  // not offered: the item has it already
        if (offered.custom == item.englishText() && item.textToSend() != item.englishText()) {
            outcome.leftAloneCount += offered.count;  // untranslated in the source
        } else if (offered.custom.size() > static_cast<std::size_t>(std::max(item.maxLength(), 0))) {
            outcome.tooLongCount += offered.count;
            if (!outcome.tooLong)
                outcome.tooLong = offered.custom;
        } else {
            outcome.takenCount += offered.count;
            if (!outcome.taken)
                outcome.taken = offered.custom;
        }
    }
};

} // namespace

std::optional<Translation> takeOverTranslations(const Document &document, std::string_view source)
{
    const auto items = sourceItems(source);
    if (!items)
        return std::nullopt;
    const SourceIndex index(*items);
    Translation translation;
    for (int group = 0; group < document.groupCount(); ++group) {
        const int groupNode = document.groupNode(group);
        const std::string_view name = document.groupAt(groupNode)->name();
        const std::size_t nameHash = hashOf(name);
        const int items = document.itemsInGroup(group);
        for (int node = groupNode + 1; node <= groupNode + items; ++node) {
            const Outcome outcome = index.outcomeFor(name, nameHash, *document.itemAt(node));
            if (outcome.taken)
                translation.texts.push_back({node, *outcome.taken});
            translation.count += outcome.takenCount;
            if (outcome.leftAloneCount > 0)
                translation.leftAlone.push_back(node);
            translation.leftAloneCount += outcome.leftAloneCount;
            if (outcome.tooLong)
                translation.tooLong.push_back({node, *outcome.tooLong});
            translation.tooLongCount += outcome.tooLongCount;
        }
    }
    return translation;
}
