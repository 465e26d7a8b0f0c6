#include "areas/devices/DeviceLockState.h"

#include "base/TextForm.h"

#include <QtCore/QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zt {

namespace device_lock_reading {

// A JSON number cut to an int; none when it does not fit, so 1e20 is not read as some
// partition by overflow.
std::optional<int> truncatedInt(double number)
{
    if (!std::isfinite(number))
        return std::nullopt;
    const double cut = std::trunc(number);
    if (cut < double(std::numeric_limits<int>::min()) ||
        cut > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(cut);
}

std::optional<int> lenientInt(const QJsonValue& value)
{
    if (value.isDouble())
        return truncatedInt(value.toDouble());
    if (value.isString()) {
        bool ok = false;
        const int parsed = value.toString().trimmed().toInt(&ok);
        if (ok)
            return parsed;
    }
    return std::nullopt;
}

} // namespace device_lock_reading

DeviceLockState DeviceLockState::fromJson(const QJsonObject& json)
{
    using device_lock_reading::lenientInt;
    DeviceLockState state;
    const QJsonValue partitions = json.value(QStringLiteral("lockedPartitions"));
    if (partitions.isArray()) {
        for (const QJsonValue item : partitions.toArray()) {
            if (const std::optional<int> number = lenientInt(item))
                state.lockedPartitions.append(*number);
        }
        std::sort(state.lockedPartitions.begin(), state.lockedPartitions.end());
        state.lockedPartitions.erase(
            std::unique(state.lockedPartitions.begin(), state.lockedPartitions.end()),
            state.lockedPartitions.end());
    }
    const QJsonValue mask = json.value(QStringLiteral("mask"));
    if (const std::optional<int> number = lenientInt(mask))
        state.mask = *number;
    else if (mask.isDouble() && mask.toDouble() != 0)
        // A mask beyond an int still says that something is locked.
        state.mask = -1;
    state.locked = json.value(QStringLiteral("locked")) == QJsonValue(true) || state.mask != 0 ||
                   !state.lockedPartitions.isEmpty();
    state.fromDevice = json.value(QStringLiteral("fromDevice")) == QJsonValue(true);
    return state;
}

QString DeviceLockState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
