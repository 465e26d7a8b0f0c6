#include "areas/devices/NumberedEntryMerge.h"

#include <algorithm>

namespace zt {

NumberedEntries upsertNumberedEntry(NumberedEntries map, const QString& device, int number,
                                    QJsonObject item, EntryNumberOf numberOf,
                                    const QString& numberKey)
{
    QList<QJsonObject> list = map.value(device);
    const auto position = std::find_if(list.begin(), list.end(), [&](const QJsonObject& entry) {
        return numberOf(entry) == number;
    });
    if (!numberOf(item))
        item.insert(numberKey, number);
    if (position == list.end()) {
        list.append(item);
    } else {
        for (auto it = item.begin(); it != item.end(); ++it)
            position->insert(it.key(), it.value());
    }
    // Stable, so entries that share a number keep their order of arrival.
    std::stable_sort(list.begin(), list.end(), [&](const QJsonObject& a, const QJsonObject& b) {
        return numberOf(a).value_or(0) < numberOf(b).value_or(0);
    });
    map.insert(device, list);
    return map;
}

} // namespace zt
