/*
 * Finds what changed between two documents and words each change for a person. Groups are viewed
 * by name, record node and item count, and paired by name in order of occurrence. Comparison walks
 * the newer groups in order: unpaired older groups are reported as removed just before the place
 * they held, unpaired newer groups as added, and the items of each pair are compared. Items become
 * numbers by English text, so alignSequences, a longest-common-subsequence match after trimming
 * equal ends, decides which items correspond.
 */
#include "compare.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>

#include <QCoreApplication>

#include "counted_text.h"

namespace {

// name is a view into its document, so it lives only as long as the document does. node is the
// group's record index, and its items are the records node + 1 to node + items.
struct GroupView {
    std::string_view name;
    int node = 0;
    int items = 0;
};

std::vector<GroupView> groupsOf(const Document &document)
{
    std::vector<GroupView> groups;
    for (int group = 0; group < document.groupCount(); ++group) {
        const int node = document.groupNode(group);
        groups.push_back({document.groupAt(node)->name(), node, document.itemsInGroup(group)});
    }
    return groups;
}

// For each newer group the older group of the same name and occurrence, or -1.
std::vector<int> matchGroups(const std::vector<GroupView> &older, const std::vector<GroupView> &newer)
{
    std::map<std::string_view, std::vector<int>> byName;
    // Older indices go in from last to first, so back() of each list is the earliest index not yet
    // taken. With older names A, B, A and newer A, A, A, the matches are 0, 2 and -1.
    for (int k = static_cast<int>(older.size()) - 1; k >= 0; --k)
        byName[older[static_cast<std::size_t>(k)].name].push_back(k);
    std::vector<int> match;
    for (const GroupView &group : newer) {
        auto found = byName.find(group.name);
        if (found == byName.end() || found->second.empty()) {
            match.push_back(-1);
        } else {
            match.push_back(found->second.back());
            found->second.pop_back();
        }
    }
    return match;
}

// Holds both documents by reference, so they must outlive it, and collects differences as it goes.
// run() moves the list out, so each object is run once.
class Comparison final {
public:
    Comparison(const Document &older, const Document &newer)
        : older_(older),
          newer_(newer)
    {
    }

    std::vector<Difference> run()
    {
        // The revision change, with no group and item 0, comes before every group change.
        if (older_.rootText() != newer_.rootText())
            add({Difference::Kind::Revision, {}, 0, {}, older_.rootText(), newer_.rootText()});
        const auto olderGroups = groupsOf(older_);
        const auto newerGroups = groupsOf(newer_);
        const auto match = matchGroups(olderGroups, newerGroups);
        std::vector<bool> matched(olderGroups.size(), false);
        for (int m : match) {
            if (m >= 0)
                matched[static_cast<std::size_t>(m)] = true;
        }
        // nextOlder is the first older group not yet reported or passed. removeUpTo reports the
        // unmatched ones below end and moves nextOlder there.
        std::size_t nextOlder = 0;
        const auto removeUpTo = [&](std::size_t end) {
            for (; nextOlder < end; ++nextOlder) {
                if (!matched[nextOlder])
                    groupChange(Difference::Kind::GroupRemoved, olderGroups[nextOlder]);
            }
        };
        for (std::size_t k = 0; k < newerGroups.size(); ++k) {
            if (match[k] < 0) {
                // What was removed at this place comes before what took its place.
                std::size_t next = k + 1;
                while (next < match.size() && match[next] < 0)
                    ++next;
                // Removals go up to the older group matched by the next paired newer group, or to
                // the end when none follows. Older A, B, C against newer A, X, C match 0, -1, 2,
                // so at X the removal of B is reported first, then X is added.
                removeUpTo(next < match.size() ? static_cast<std::size_t>(match[next]) : olderGroups.size());
                groupChange(Difference::Kind::GroupAdded, newerGroups[k]);
                continue;
            }
            removeUpTo(static_cast<std::size_t>(match[k]));
            // max keeps nextOlder from going back when groups were reordered. Older A, B against
            // newer B, A match 1, 0: at A nothing below 0 is left to remove, and nextOlder stays
            // 2, so no group counts as removed.
            nextOlder = std::max(nextOlder, static_cast<std::size_t>(match[k]) + 1);
            compareItems(olderGroups[static_cast<std::size_t>(match[k])], newerGroups[k]);
        }
        removeUpTo(olderGroups.size());
        return std::move(differences_);
    }

private:
    void add(Difference difference) { differences_.push_back(std::move(difference)); }

    void groupChange(Difference::Kind kind, const GroupView &group)
    {
        // A group change carries the group's item count as text in after, where describeDifference
        // reads it back as the count.
        add({kind, std::string(group.name), 0, {}, {}, std::to_string(group.items)});
    }

    // Items are paired by their English texts in order, so that an item added at the top of a
    // group is one addition and not a change of every item below it; what stands between two
    // pairs is changed in place as far as both sides have items, and added or removed beyond.
    void compareItems(const GroupView &olderGroup, const GroupView &newerGroup)
    {
        // Both groups share one numbering. try_emplace keeps the first number a text got, so equal
        // English texts get equal numbers on both sides, numbered in order of first appearance.
        // The keys are views into the documents.
        std::map<std::string_view, int> numbers;
        const auto textsOf = [&](const Document &document, const GroupView &group) {
            std::vector<int> texts;
            for (int i = 1; i <= group.items; ++i)
                texts.push_back(numbers.try_emplace(document.itemAt(group.node + i)->englishText(),
                                                    static_cast<int>(numbers.size()))
                                    .first->second);
            return texts;
        };
        const std::vector<int> olderTexts = textsOf(older_, olderGroup);
        const std::vector<int> newerTexts = textsOf(newer_, newerGroup);
        auto pairs = alignSequences(olderTexts, newerTexts);
        // A closing pair one past both ends makes the loop handle what follows the last real pair.
        // The check at the end of the loop keeps it from being compared as an item.
        pairs.emplace_back(olderTexts.size(), newerTexts.size());
        const std::string name(newerGroup.name);
        std::size_t nextOlder = 0;
        std::size_t nextNewer = 0;
        // Older P, Q, R against newer P, S, T, R number as 0, 1, 2 and 0, 3, 4, 2, and pair as (0,
        // 0), (2, 3) and the closing (3, 4). P is compared with P, Q with S in place (renamed), T
        // is added at position 3, and R is compared with R.
        for (const auto &[olderIndex, newerIndex] : pairs) {
            for (; nextOlder < olderIndex && nextNewer < newerIndex; ++nextOlder, ++nextNewer)
                compareItem(name, olderGroup, nextOlder, newerGroup, nextNewer);
            for (; nextOlder < olderIndex; ++nextOlder)
                itemChange(Difference::Kind::ItemRemoved, name, static_cast<int>(nextOlder) + 1,
                           *older_.itemAt(olderGroup.node + static_cast<int>(nextOlder) + 1));
            for (; nextNewer < newerIndex; ++nextNewer)
                itemChange(Difference::Kind::ItemAdded, name, static_cast<int>(nextNewer) + 1,
                           *newer_.itemAt(newerGroup.node + static_cast<int>(nextNewer) + 1));
            // The paired items themselves have equal English texts, so only their length or text
            // can differ.
            if (olderIndex < olderTexts.size())
                compareItem(name, olderGroup, nextOlder++, newerGroup, nextNewer++);
        }
    }

    // The item at `olderIndex` of the older group against the one at `newerIndex` of the
    // newer, named by its place in the newer one.
    void compareItem(const std::string &name, const GroupView &olderGroup, std::size_t olderIndex,
                     const GroupView &newerGroup, std::size_t newerIndex)
    {
        const MenuItem &before = *older_.itemAt(olderGroup.node + static_cast<int>(olderIndex) + 1);
        const MenuItem &after = *newer_.itemAt(newerGroup.node + static_cast<int>(newerIndex) + 1);
        const int i = static_cast<int>(newerIndex) + 1;
        const std::string english(before.englishText());
        // Each field is compared on its own, so one pair of items can give up to three
        // differences, all named by the older English text.
        if (before.englishText() != after.englishText())
            add({Difference::Kind::Renamed, name, i, english, english, std::string(after.englishText())});
        if (before.maxLength() != after.maxLength())
            add({Difference::Kind::LengthChanged, name, i, english, std::to_string(before.maxLength()),
                 std::to_string(after.maxLength())});
        if (before.textToSend() != after.textToSend())
            add({Difference::Kind::TextChanged, name, i, english, std::string(before.textToSend()),
                 std::string(after.textToSend())});
    }

    void itemChange(Difference::Kind kind, const std::string &group, int position, const MenuItem &item)
    {
        add({kind, group, position, std::string(item.englishText()), std::to_string(item.maxLength()),
             std::string(item.textToSend())});
    }

    const Document &older_;
    const Document &newer_;
    std::vector<Difference> differences_;
};


} // namespace

std::vector<std::pair<std::size_t, std::size_t>> alignSequences(std::span<const int> a, std::span<const int> b)
{
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    // What is the same at both ends is paired at once: most menus change in a few places.
    std::size_t front = 0;
    while (front < a.size() && front < b.size() && a[front] == b[front]) {
        pairs.emplace_back(front, front);
        ++front;
    }
    std::size_t endA = a.size();
    std::size_t endB = b.size();
    // Ends are trimmed only past the paired front, so no element is paired twice when one sequence
    // is the other with items added, as with 1 against 1, 1.
    while (endA > front && endB > front && a[endA - 1] == b[endB - 1]) {
        --endA;
        --endB;
    }
    const std::size_t n = endA - front;
    const std::size_t m = endB - front;
    // When either side has nothing left, or the table would be too large, the middle stays
    // unpaired; empty inputs give no pairs.
    if (n > 0 && m > 0 && n * m <= kMaxAlignmentCells) {
        // length(i, j): the longest common subsequence of a[front + i..] and b[front + j..]; the
        // limit on the cells keeps the shorter side below 2,000, so 16 bits hold it.
        const std::size_t width = m + 1;
        std::vector<std::uint16_t> length((n + 1) * width, 0);
        // Filled from the back, since each cell needs the one below, the one to the right and the
        // one diagonally below-right. Row n and column m stay 0.
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t j = m; j-- > 0;) {
                length[i * width + j] = a[front + i] == b[front + j]
                                            ? static_cast<std::uint16_t>(length[(i + 1) * width + j + 1] + 1)
                                            : std::max(length[(i + 1) * width + j], length[i * width + j + 1]);
            }
        }
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < n && j < m) {
            if (a[front + i] == b[front + j]) {
                pairs.emplace_back(front + i, front + j);
                ++i;
                ++j;
            } else if (length[(i + 1) * width + j] >= length[i * width + j + 1]) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    // The equal tail is paired last, after the middle, so the pairs stay in order. Both sides have
    // the same number of tail elements.
    for (std::size_t k = 0; endA + k < a.size(); ++k)
        pairs.emplace_back(endA + k, endB + k);
    return pairs;
}

std::vector<Difference> compareDocuments(const Document &older, const Document &newer)
{
    return Comparison(older, newer).run();
}

QString describeDifference(const Difference &d, const DisplayCharset &charset)
{
    using Kind = Difference::Kind;
    // Texts are stored as the file's bytes and are shown through the charset, in double quotes.
    const auto quoted = [&charset](const std::string &text) {
        return QLatin1Char('"') + charset.toUnicode(text) + QLatin1Char('"');
    };
    const auto count = [](const std::string &number) { return QString::fromStdString(number).toInt(); };
    const QString item = QCoreApplication::translate("DocumentComparison", "group %1, item %2 (%3)")
                             .arg(quoted(d.group), QString::number(d.item), quoted(d.english));
    switch (d.kind) {
    case Kind::Revision:
        return QCoreApplication::translate("DocumentComparison", "revision changed: %1 -> %2")
            .arg(quoted(d.before), quoted(d.after));
    case Kind::GroupAdded:
        // The count goes to translate to choose the plural form, and to withCount to fill %n where
        // Qt does not, before .arg puts in the group name.
        return withCount(QCoreApplication::translate("DocumentComparison", "group added: %1 (%n items)", nullptr,
                                                     count(d.after)),
                         count(d.after))
            .arg(quoted(d.group));
    case Kind::GroupRemoved:
        return withCount(QCoreApplication::translate("DocumentComparison", "group removed: %1 (%n items)", nullptr,
                                                     count(d.after)),
                         count(d.after))
            .arg(quoted(d.group));
    case Kind::ItemAdded:
        // For an added or removed item, before holds its maximum length, used as the count, and
        // after holds its text.
        return withCount(QCoreApplication::translate("DocumentComparison", "item added: %1, at most %n bytes, text %2",
                                                     nullptr, count(d.before)),
                         count(d.before))
            .arg(item, quoted(d.after));
    case Kind::ItemRemoved:
        return withCount(QCoreApplication::translate("DocumentComparison",
                                                     "item removed: %1, at most %n bytes, text %2", nullptr,
                                                     count(d.before)),
                         count(d.before))
            .arg(item, quoted(d.after));
    case Kind::Renamed:
        return QCoreApplication::translate("DocumentComparison", "renamed: %1 -> %2").arg(item, quoted(d.after));
    case Kind::LengthChanged:
        return QCoreApplication::translate("DocumentComparison", "length changed: %1 %2 -> %3")
            .arg(item, QString::fromStdString(d.before), QString::fromStdString(d.after));
    case Kind::TextChanged:
        return QCoreApplication::translate("DocumentComparison", "text changed: %1 %2 -> %3")
            .arg(item, quoted(d.before), quoted(d.after));
    }
    return {};
}
