#pragma once

#include "areas/devices/DeviceLiveStates.h"
#include "areas/devices/NumberedEntryMerge.h"

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>
#include <utility>
#include <vector>

namespace zt {

// The entries of one zone or partition message merged into the devices' lists as
// upsertNumberedEntry merges them one after another, with the same result, but with each
// entry's number read once and each device's list sorted once for the whole message rather
// than once for every entry it brings.
class NumberedEntryBatch
{
public:
    NumberedEntryBatch(EntryNumberOf numberOf, QString numberKey);

    void upsert(const NumberedEntries& map, const QString& device, int number, QJsonObject item);
    // A message of one entry, merged into the one entry of its number where the device lists
    // one and the merge keeps its number: that entry is found by a search of the ordered list
    // and only it is rewritten. False, changing nothing, when the whole list must be merged.
    bool mergeIntoOne(NumberedEntries& map, const QString& device, int number,
                      const QJsonObject& item) const;
    // The lists of the devices this batch touched, in place of theirs in map.
    void writeInto(NumberedEntries& map);

private:
    struct Entry
    {
        // Read when first asked for: a message that merges into a few entries of a list in
        // order reads the numbers of those its searches pass, not of every entry.
        std::optional<int> number;
        bool numberRead = false;
        QJsonObject json;
    };
    struct DeviceList
    {
        std::vector<Entry> entries;
        // An entry was added or renumbered since the list was last in order.
        bool unsorted = false;
        // An entry was added or merged into with a value it did not hold.
        bool changed = false;
        // Where the last search in order found its entry; none before the first.
        size_t lastFound = size_t(-1);
    };

    const std::optional<int>& numberAt(DeviceList& list, size_t at) const;
    // The first entry of the number, or the list's size. A list held in the map is in order, as
    // writeInto and mergeIntoOne leave it.
    size_t positionOf(DeviceList& list, int number) const;
    void sort(DeviceList& list) const;
    // The item's keys over the held entry's; true where the result is the item itself.
    static bool mergeEntry(QJsonObject& held, const QJsonObject& item);

    EntryNumberOf m_numberOf;
    QString m_numberKey;
    QHash<QString, DeviceList> m_devices;
    // The devices in the order they were first touched, so that writing back is deterministic.
    QList<QString> m_order;
};

} // namespace zt
