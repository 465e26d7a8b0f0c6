/*
 * Pairs each usable record with its number, sorts the pairs and then drops the numbers, so a
 * number is read once per record and not at each comparison.
 */
#include "areas/devices/config/DeviceConfigSlots.h"

#include "areas/devices/config/DeviceRecordReaders.h"

#include <algorithm>

namespace zt {

QList<QJsonObject> freeConfigSlots(const QList<QJsonObject>& raw, DeviceConfigMode mode)
{
    QList<QPair<int, QJsonObject>> numbered;
    for (const QJsonObject& record : raw) {
        if (isRecordEnabled(record))
            continue;
        // Tests whether a number is present, not its value, so 0 passes. Disabled records 7, 3 and
        // one without a number come out as 3, 7.
        if (const std::optional<int> number = recordNumber(record, mode))
            numbered.append({*number, record});
    }
    // Stable, so two records of one number keep the device's order.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QJsonObject> slots;
    slots.reserve(numbered.size());
    for (const auto& entry : numbered)
        slots.append(entry.second);
    return slots;
}

} // namespace zt
