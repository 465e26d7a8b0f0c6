/*
 * Turns the flat list of event items into what a page shows: groups in a fixed category order, the
 * sorted items of one group, and the keys that create incidents. eventcategories holds the one
 * table that gives both a category's rank and its default title, so order and naming cannot drift
 * apart. groupEventPolicies collects the groups and then sorts them by that rank and by
 * eventGroupTitle. The functions read the state they are given and return copies.
 */
#include "areas/company/policies/EventPolicyState.h"

#include "areas/company/texts/EventPolicyTexts.h"
#include "base/TextForm.h"

#include <QtCore/QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace zt {

QString EventPolicyState::toString() const
{
    return TextForm(*this).str();
}

QString EventPolicyGroup::toString() const
{
    return TextForm(*this).str();
}

QString EventPolicyGroup::label() const
{
    // The first item speaks for the group; labels that differ on later items are ignored. An empty
    // group has an empty label, and eventGroupTitle then falls back to the table.
    return items.isEmpty() ? QString() : items.first().groupLabel;
}

qsizetype EventPolicyGroup::incidentCount() const
{
    return std::count_if(items.cbegin(), items.cend(),
                         [](const EventPolicyItem& item) { return item.createIncident; });
}

namespace eventcategories {

struct Category
{
    // Must be in capitals, because rankOf compares it with the upper-cased key.
    const char* key;
    // Called when a title is needed, so the table itself holds no text in any one language.
    const Text* title;
};

// The fixed order of the categories and their default titles.
const Category kCategories[] = {{"ALARM", &EventPolicyTexts::alarm},
                                {"FIRE", &EventPolicyTexts::fire},
                                {"OTHER_ALARM", &EventPolicyTexts::otherAlarm},
                                {"POWER", &EventPolicyTexts::power},
                                {"NETWORK", &EventPolicyTexts::network},
                                {"MALFUNCTION", &EventPolicyTexts::malfunction},
                                {"ARM_DISARM", &EventPolicyTexts::armDisarm},
                                {"SERVICE", &EventPolicyTexts::service}};
// One past the last rank, here 8, so keys outside the table sort after every listed one.
constexpr int kUnlisted = int(std::size(kCategories));

// Case does not matter: "fire" and "FIRE" both give 1. An unknown key gives kUnlisted, which must
// not be used as an index into the table.
int rankOf(const QString& key)
{
    const QString upper = key.toUpper();
    for (int rank = 0; rank < kUnlisted; ++rank) {
        if (upper == QLatin1String(kCategories[rank].key))
            return rank;
    }
    return kUnlisted;
}

} // namespace eventcategories

QString eventGroupTitle(const QString& groupKey, const QString& groupLabel)
{
    using namespace eventcategories;
    if (!groupLabel.isEmpty())
        return groupLabel;
    const int rank = rankOf(groupKey);
    return rank < kUnlisted ? (*kCategories[rank].title)() : groupKey;
}

QList<EventPolicyItem> itemsOfGroup(const EventPolicyState& state, const QString& groupKey)
{
    // Sorted by reference to the items, so that a category of thousands moves no item while it
    // is sorted; QString's operator< compares UTF-16 code units: the plain character order.
    std::vector<std::pair<QString, const EventPolicyItem*>> byLabel;
    for (const EventPolicyItem& item : state.items) {
        if (item.groupKey == groupKey)
            byLabel.emplace_back(item.label(), &item);
    }
    // Stable, so items with equal labels keep their state order. The pointers stay valid because
    // state.items is not changed here.
    std::stable_sort(byLabel.begin(), byLabel.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<EventPolicyItem> items;
    items.reserve(qsizetype(byLabel.size()));
    for (const auto& entry : byLabel)
        items.append(*entry.second);
    return items;
}

QList<EventPolicyGroup> groupEventPolicies(const EventPolicyState& state)
{
    QList<EventPolicyGroup> groups;
    // Holds positions in groups, not pointers, since appending a group may move the others in
    // memory.
    QHash<QString, qsizetype> indexOf;
    for (const EventPolicyItem& item : state.items) {
        auto found = indexOf.constFind(item.groupKey);
        // The first item of a key opens its group. Keys are compared exactly, so "fire" and "FIRE"
        // make two groups even though they share a rank.
        if (found == indexOf.cend()) {
            found = indexOf.insert(item.groupKey, groups.size());
            groups.append({.key = item.groupKey, .items = {}});
        }
        groups[*found].items.append(item);
    }
    struct Ordered
    {
        int rank;
        QString title;
        EventPolicyGroup group;
    };
    QList<Ordered> ordered;
    ordered.reserve(groups.size());
    for (EventPolicyGroup& group : groups) {
        // Must come before the move below: label() reads the group's first item, which the move
        // takes away.
        const QString title = eventGroupTitle(group.key, group.label());
        ordered.append({eventcategories::rankOf(group.key), title, std::move(group)});
    }
    // The title decides only between equal ranks, mostly among unlisted keys, which all have rank
    // 8. Groups equal in both stay in the order in which their keys first appeared.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Ordered& a, const Ordered& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.title < b.title;
    });
    QList<EventPolicyGroup> result;
    result.reserve(ordered.size());
    for (Ordered& entry : ordered)
        result.append(std::move(entry.group));
    return result;
}

QSet<QString> incidentKeys(const QList<EventPolicyItem>& items)
{
    QSet<QString> keys;
    for (const EventPolicyItem& item : items) {
        // Looks at the incident flag alone. Handing this set unchanged to saveGroup would
        // therefore switch alarms on for an item that only creates incidents, since saving sets
        // both flags alike.
        if (item.createIncident)
            keys.insert(item.key());
    }
    return keys;
}

} // namespace zt
