#include "areas/devices/NumberedEntryBatch.h"

#include <algorithm>

namespace zt {

namespace {

// Whether every key of held is one of item's, so that merging item over it leaves item.
bool coversKeys(const QJsonObject& item, const QJsonObject& held)
{
    if (item.size() < held.size())
        return false;
    for (auto it = held.begin(); it != held.end(); ++it) {
        if (!item.contains(it.key()))
            return false;
    }
    return true;
}

// Whether merging item into held, with the number under numberKey where the item brings none,
// leaves held as it is: each of the item's keys holds the same value there already.
bool mergeLeavesAsItIs(const QJsonObject& held, const QJsonObject& item, const QString* numberKey,
                       int number)
{
    if (numberKey) {
        const auto at = held.constFind(*numberKey);
        if (at == held.constEnd() || *at != QJsonValue(number))
            return false;
    }
    for (auto it = item.begin(); it != item.end(); ++it) {
        const auto at = held.constFind(it.key());
        if (at == held.constEnd() || *at != it.value())
            return false;
    }
    return true;
}

} // namespace

bool NumberedEntryBatch::mergeEntry(QJsonObject& held, const QJsonObject& item)
{
    // An item that brings every key the entry has is the merge as it is: the held entry, which
    // the previous state shares, is then neither copied nor rewritten key by key.
    if (coversKeys(item, held)) {
        held = item;
        return true;
    }
    for (auto it = item.begin(); it != item.end(); ++it)
        held.insert(it.key(), it.value());
    return false;
}

NumberedEntryBatch::NumberedEntryBatch(EntryNumberOf numberOf, QString numberKey)
    : m_numberOf(numberOf), m_numberKey(std::move(numberKey))
{
}

void NumberedEntryBatch::upsert(const NumberedEntries& map, const QString& device, int number,
                                QJsonObject item)
{
    auto found = m_devices.find(device);
    if (found == m_devices.end()) {
        DeviceList list;
        const QList<QJsonObject> held = map.value(device);
        list.entries.reserve(size_t(held.size()));
        for (const QJsonObject& entry : held)
            list.entries.emplace_back(m_numberOf(entry), entry);
        found = m_devices.insert(device, std::move(list));
        m_order.append(device);
    }
    DeviceList& list = found.value();
    std::optional<int> itemNumber = m_numberOf(item);
    // Out of order, the first entry with the number is still the one the ordered list would
    // find first, since sorting keeps the order of entries that share a number; but merging
    // into it may renumber it, so the list is put in order first.
    const auto sameNumber = [&](const auto& entry) { return entry.first == number; };
    auto position = std::find_if(list.entries.begin(), list.entries.end(), sameNumber);
    if (position != list.entries.end() && list.unsorted) {
        sort(list);
        position = std::find_if(list.entries.begin(), list.entries.end(), sameNumber);
    }
    if (position != list.entries.end() &&
        mergeLeavesAsItIs(position->second, item, itemNumber ? nullptr : &m_numberKey, number))
        return;
    list.changed = true;
    if (!itemNumber) {
        item.insert(m_numberKey, number);
        itemNumber = m_numberOf(item);
    }
    if (position == list.entries.end()) {
        list.entries.emplace_back(itemNumber, std::move(item));
        list.unsorted = true;
        return;
    }
    const bool replaced = mergeEntry(position->second, item);
    const std::optional<int> renumbered = replaced ? itemNumber : m_numberOf(position->second);
    if (renumbered != position->first) {
        position->first = renumbered;
        list.unsorted = true;
    }
}

bool NumberedEntryBatch::mergeIntoOne(NumberedEntries& map, const QString& device, int number,
                                      const QJsonObject& item) const
{
    const auto held = map.constFind(device);
    if (held == map.cend())
        return false;
    const QList<QJsonObject>& entries = *held;
    // Ascending by number, one without a number as 0: the first entry of the number is where a
    // search for it lands, unless an entry there has no number (a 0 that is not a zone 0).
    const auto at = std::partition_point(entries.cbegin(), entries.cend(), [&](const auto& entry) {
        return m_numberOf(entry).value_or(0) < number;
    });
    if (at == entries.cend() || m_numberOf(*at) != number)
        return false;
    if (mergeLeavesAsItIs(*at, item, m_numberOf(item) ? nullptr : &m_numberKey, number))
        return true;
    QJsonObject merged = *at;
    mergeEntry(merged, item);
    // An item without a number of its own brings the message's, as upsert gives it one.
    if (!m_numberOf(item))
        merged.insert(m_numberKey, number);
    if (m_numberOf(merged) != number)
        return false;
    QList<QJsonObject> next = entries;
    next[at - entries.cbegin()] = merged;
    map.insert(device, next);
    return true;
}

void NumberedEntryBatch::writeInto(NumberedEntries& map)
{
    for (const QString& device : m_order) {
        DeviceList& list = m_devices[device];
        // A list that every entry left as it was stays shared with the state before.
        if (!list.changed)
            continue;
        if (list.unsorted)
            sort(list);
        QList<QJsonObject> entries;
        entries.reserve(qsizetype(list.entries.size()));
        for (auto& entry : list.entries)
            entries.append(std::move(entry.second));
        map.insert(device, entries);
    }
    m_devices.clear();
    m_order.clear();
}

void NumberedEntryBatch::sort(DeviceList& list)
{
    // Stable, so entries that share a number keep their order of arrival; one without a number
    // sorts as 0.
    std::stable_sort(list.entries.begin(), list.entries.end(), [](const auto& a, const auto& b) {
        return a.first.value_or(0) < b.first.value_or(0);
    });
    list.unsorted = false;
}

} // namespace zt
