#pragma once

#include "areas/objects/ObjectSettingsSection.h"
#include "areas/objects/widgets/settings/DeviceSettingsPanel.h"

namespace zt {

class ProviderScope;

// The device's own panel of each device section (outputs, signal, SMS, time zone, backlight,
// schedules, poll interval, the user guide, fire reset, reboot, factory reset), built with the
// section's arguments; none for a section without one, which keeps the least
// DeviceSettingsPanel.
QWidget* deviceSectionPanel(ProviderScope& scope, ObjectSettingsSection section,
                            const DeviceSettingsArgs& args, QWidget* parent);

} // namespace zt
