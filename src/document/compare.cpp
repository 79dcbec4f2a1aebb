#include "compare.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace {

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

class Comparison final {
public:
    Comparison(const Document &older, const Document &newer)
        : older_(older),
          newer_(newer)
    {
    }

    std::vector<Difference> run()
    {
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
                removeUpTo(next < match.size() ? static_cast<std::size_t>(match[next]) : olderGroups.size());
                groupChange(Difference::Kind::GroupAdded, newerGroups[k]);
                continue;
            }
            removeUpTo(static_cast<std::size_t>(match[k]));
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
        add({kind, std::string(group.name), 0, {}, {}, std::to_string(group.items)});
    }

    void compareItems(const GroupView &olderGroup, const GroupView &newerGroup)
    {
        const std::string name(newerGroup.name);
        const int common = std::min(olderGroup.items, newerGroup.items);
        for (int i = 1; i <= common; ++i) {
            const MenuItem &before = *older_.itemAt(olderGroup.node + i);
            const MenuItem &after = *newer_.itemAt(newerGroup.node + i);
            const std::string english(before.englishText());
            if (before.englishText() != after.englishText())
                add({Difference::Kind::Renamed, name, i, english, english, std::string(after.englishText())});
            if (before.maxLength() != after.maxLength())
                add({Difference::Kind::LengthChanged, name, i, english, std::to_string(before.maxLength()),
                     std::to_string(after.maxLength())});
            if (before.textToSend() != after.textToSend())
                add({Difference::Kind::TextChanged, name, i, english, std::string(before.textToSend()),
                     std::string(after.textToSend())});
        }
        for (int i = common + 1; i <= olderGroup.items; ++i)
            itemChange(Difference::Kind::ItemRemoved, name, i, *older_.itemAt(olderGroup.node + i));
        for (int i = common + 1; i <= newerGroup.items; ++i)
            itemChange(Difference::Kind::ItemAdded, name, i, *newer_.itemAt(newerGroup.node + i));
    }

    void itemChange(Difference::Kind kind, const std::string &group, int position, const MenuItem &item)
    {
        add({kind, group, position, std::string(item.englishText()), {}, std::string(item.textToSend())});
    }

    const Document &older_;
    const Document &newer_;
    std::vector<Difference> differences_;
};

QString quoted(const std::string &text)
{
    return QLatin1Char('"') + QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())) +
           QLatin1Char('"');
}

} // namespace

std::vector<Difference> compareDocuments(const Document &older, const Document &newer)
{
    return Comparison(older, newer).run();
}

QString describeDifference(const Difference &d)
{
    using Kind = Difference::Kind;
    const QString item = QStringLiteral("%1 item %2 %3").arg(quoted(d.group), QString::number(d.item), quoted(d.english));
    const QString change = QStringLiteral("%1 -> %2");
    switch (d.kind) {
    case Kind::Revision:
        return QStringLiteral("revision changed: ") + change.arg(quoted(d.before), quoted(d.after));
    case Kind::GroupAdded:
        return QStringLiteral("group added: %1 (%2 items)").arg(quoted(d.group), QString::fromStdString(d.after));
    case Kind::GroupRemoved:
        return QStringLiteral("group removed: %1 (%2 items)").arg(quoted(d.group), QString::fromStdString(d.after));
    case Kind::ItemAdded:
        return QStringLiteral("item added: ") + item;
    case Kind::ItemRemoved:
        return QStringLiteral("item removed: ") + item;
    case Kind::Renamed:
        return QStringLiteral("renamed: %1 item %2 ").arg(quoted(d.group), QString::number(d.item)) +
               change.arg(quoted(d.before), quoted(d.after));
    case Kind::LengthChanged:
        return QStringLiteral("length changed: %1 ").arg(item) +
               change.arg(QString::fromStdString(d.before), QString::fromStdString(d.after));
    case Kind::TextChanged:
        return QStringLiteral("text changed: %1 ").arg(item) + change.arg(quoted(d.before), quoted(d.after));
    }
    return {};
}
