#include "areas/devices/NumberedEntryMerge.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    // Each entry's number is read once, not at every comparison of the sort.
    std::vector<std::pair<int, QJsonObject>> numbered;
    numbered.reserve(size_t(list.size()));
    for (QJsonObject& entry : list)
        numbered.emplace_back(numberOf(entry).value_or(0), std::move(entry));
    // Stable, so entries that share a number keep their order of arrival.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 0; i < list.size(); ++i)
        list[i] = std::move(numbered[size_t(i)].second);
    map.insert(device, list);
    return map;
}

} // namespace zt
