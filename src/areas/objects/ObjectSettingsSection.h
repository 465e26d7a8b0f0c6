#pragma once

#include "base/Enumeration.h"

namespace zt {

// The sections of the object settings dialog, in the order it lists them.
ZT_ENUM(ObjectSettingsSection, signal, timezone, userManual, outputs, backlight, sms, pollInterval,
        schedule, fireReset, reboot, factoryReset, deleteObject)

} // namespace zt
