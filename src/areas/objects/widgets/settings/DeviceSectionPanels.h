#pragma once

#include "areas/objects/ObjectSettingsSection.h"
#include "areas/objects/widgets/settings/DeviceSettingsPanel.h"

namespace zt {

class ProviderScope;

// The device's own panel of a section that has one (outputs, signal, SMS, time zone, backlight,
// the user guide, fire reset, reboot, factory reset), built with the section's arguments; none
// for the others, which keep the least DeviceSettingsPanel.
QWidget* deviceSectionPanel(ProviderScope& scope, ObjectSettingsSection section,
                            const DeviceSettingsArgs& args, QWidget* parent);

} // namespace zt
