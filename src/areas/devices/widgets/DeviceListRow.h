#pragma once

#include "areas/devices/DeviceRowFields.h"
#include "kit/components/Surface.h"

#include <functional>

namespace zt {

class AppIcon;
class SignalBars;

// One row of the device list: the radar mark, the title over the room, the signal's bars and
// the battery (amber when low), and an amber warning while the case is open.
class DeviceListRow : public Surface
{
public:
    DeviceListRow(const DeviceRowFields& fields, bool selected, std::function<void()> onTap,
                  QWidget* parent = nullptr);

    const DeviceRowFields& fields() const { return m_fields; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    SignalBars* signalBars() const { return m_bars; }
    AppIcon* batteryIcon() const { return m_battery; }
    // Absent unless the case is open.
    AppIcon* tamperIcon() const { return m_tamper; }

private:
    DeviceRowFields m_fields;
    bool m_selected;
    SignalBars* m_bars;
    AppIcon* m_battery;
    AppIcon* m_tamper = nullptr;
};

} // namespace zt
