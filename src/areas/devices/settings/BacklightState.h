#pragma once

#include "areas/devices/settings/BacklightSettings.h"
#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// What one device's backlight panel shows.
struct BacklightState
{
    QString deviceId;
    bool loading = true;
    // A write is out.
    bool saving = false;
    // The pause after every write attempt, during which no other write goes.
    bool coolingDown = false;
    std::optional<QString> loadError;
    std::optional<QString> message;
    std::optional<BacklightSettings> settings;
    // Where the slider stands: the stored level after every load and write, the user's while
    // dragging.
    std::optional<int> brightness;

    ZT_VALUE(BacklightState, deviceId, loading, saving, coolingDown, loadError, message, settings,
             brightness);
};

} // namespace zt
