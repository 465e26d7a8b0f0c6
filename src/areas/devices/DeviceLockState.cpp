/*
 * Builds a device's lock state from a JSON value. The partitions and the mask are read before the
 * locked flag, which is derived from both. A field of an unexpected type keeps its default instead
 * of failing the whole reading.
 */
#include "areas/devices/DeviceLockState.h"

#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <algorithm>

namespace zt {

DeviceLockState DeviceLockState::fromJson(const QJsonValue& data)
{
    DeviceLockState state;
    if (!data.isObject())
        return state;
    const QJsonObject map = data.toObject();
    const QJsonValue partitions = map.value(QLatin1StringView("lockedPartitions"));
    if (partitions.isArray()) {
        for (const QJsonValue& entry : partitions.toArray()) {
            // A number is truncated; a text must hold a whole decimal integer.
            if (const std::optional<int> number = looseInt(entry))
                state.lockedPartitions.append(*number);
        }
        // Sorting has to come first, since std::unique drops only neighbouring repeats: [3, 1, 3]
        // becomes [1, 3, 3] and then [1, 3].
        std::sort(state.lockedPartitions.begin(), state.lockedPartitions.end());
        // A partition named twice is still one locked partition, and is shown once.
        state.lockedPartitions.erase(
            std::unique(state.lockedPartitions.begin(), state.lockedPartitions.end()),
            state.lockedPartitions.end());
    }
    const QJsonValue mask = map.value(QLatin1StringView("mask"));
    // Unlike a partition number, a mask sent as text is ignored and stays 0.
    if (mask.isDouble())
        state.mask = looseInt(mask).value_or(0);
    const QJsonValue locked = map.value(QLatin1StringView("locked"));
    // A mask or a listed partition outweighs the flag: {"locked": false, "mask": 4} still reads as
    // locked.
    state.locked = (locked.isBool() && locked.toBool()) || state.mask != 0 ||
                   !state.lockedPartitions.isEmpty();
    const QJsonValue fromDevice = map.value(QLatin1StringView("fromDevice"));
    state.fromDevice = fromDevice.isBool() && fromDevice.toBool();
    return state;
}

QString DeviceLockState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
