/*
 * Reads loosely typed JSON values as optional numbers: both readers trim a text before parsing it,
 * and neither keeps any state.
 */
#include "areas/dispatch/DispatcherJsonFields.h"

#include "api/envelope/JsonValues.h"

#include <cmath>

namespace zt {

std::optional<double> dispatcherCoordinate(const QJsonValue& value)
{
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        // The C form only: "43.25", never "43,25".
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<int> dispatcherWholeNumber(const QJsonValue& value)
{
    // Only texts need trimming, so " 42 " and "42" read alike; any other value goes to looseInt
    // unchanged.
    if (value.isString())
        return looseInt(QJsonValue(value.toString().trimmed()));
    return looseInt(value);
}

} // namespace zt
