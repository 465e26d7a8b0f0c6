#pragma once

#include "l10n/Text.h"

namespace zt {

// Device configuration: zones, groups, delays, bypass, chime, schedules, outputs.
struct DeviceTexts
{
};

} // namespace zt
