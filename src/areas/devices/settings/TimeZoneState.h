#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// The time zone picked for one device. Nothing is read for it: what the device has comes from
// its live state.
struct TimeZoneState
{
    QString deviceId;
    // Once picked it stays picked; the panel compares it with what the device reports.
    std::optional<int> selectedOffset;
    bool saving = false;
    std::optional<QString> message;

    ZT_VALUE(TimeZoneState, deviceId, selectedOffset, saving, message);
};

} // namespace zt
