#pragma once

#include "areas/objects/ObjectSettingsSection.h"

#include <QtWidgets/QWidget>

#include <optional>

class QLabel;

namespace zt {

// What a device section of the settings dialog receives: the device id of every device path,
// and, where the section needs them, the object's name and whether it is armed.
struct DeviceSettingsArgs
{
    QString deviceId;
    std::optional<QString> name;
    std::optional<bool> armed;
};

// The panel of a device section until the device settings bring their own: the section's
// title and what the dialog handed it.
class DeviceSettingsPanel : public QWidget
{
public:
    DeviceSettingsPanel(ObjectSettingsSection section, DeviceSettingsArgs args,
                        QWidget* parent = nullptr);

    ObjectSettingsSection section() const { return m_section; }
    const DeviceSettingsArgs& args() const { return m_args; }
    // The lines under the title, as shown.
    QStringList argumentLines() const;

private:
    ObjectSettingsSection m_section;
    DeviceSettingsArgs m_args;
    QList<QLabel*> m_lines;
};

// The arguments of each device section's panel: the device id for all, the armed flag where
// the section acts on an armed device, and the name for the factory reset ("Unnamed" when
// blank). The user manual takes nothing.
DeviceSettingsArgs deviceSettingsArgs(ObjectSettingsSection section, const QString& deviceId,
                                      const QString& name, bool armed);

} // namespace zt
