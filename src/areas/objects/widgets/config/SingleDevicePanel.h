#pragma once

#include <QtWidgets/QWidget>

#include <optional>

namespace zt {

class DeviceConfigScreen;
class ProviderScope;

// The zones of one device beside an event: the configuration screen for a bare object of that
// device, which knows nothing of its state and so always tells that the device is offline.
class SingleDevicePanel : public QWidget
{
public:
    SingleDevicePanel(ProviderScope& scope, const QString& deviceId, bool virtualObject,
                      std::optional<int> partition, QWidget* parent = nullptr);

    DeviceConfigScreen* screen() const { return m_screen; }

private:
    DeviceConfigScreen* m_screen;
};

} // namespace zt
