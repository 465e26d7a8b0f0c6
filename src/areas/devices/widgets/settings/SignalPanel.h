#pragma once

#include "areas/devices/NodaNetMode.h"
#include "areas/devices/settings/DeviceNetworkState.h"
#include "kit/screen/Screen.h"

#include <QtCore/QJsonObject>

#include <optional>

class QVBoxLayout;

namespace zt {

class NetworkTypeSelector;
class ProviderScope;
class TimeSource;

// The panel's own view of a mode change: the mode being sent and the last one it applied, which
// stands for the device's reported mode as long as the panel lives.
struct SignalPanelState
{
    std::optional<NodaNetMode> pendingMode;
    std::optional<NodaNetMode> appliedMode;

    bool operator==(const SignalPanelState&) const = default;
};

// The network section of a device: which channel carries its traffic, both channels, the GSM
// details and the modem's network type. Everything comes from the device's live state, read
// afresh whenever that entry changes: the panel asks for nothing and runs no timer, and it
// stays usable while the object is armed. Its one request is the mode change.
class SignalPanel : public Screen
{
public:
    SignalPanel(ProviderScope& scope, const QString& deviceId, QWidget* parent = nullptr);

    const SignalPanelState& panelState() const { return m_state; }
    const DeviceNetworkState& shownState() const { return m_network; }
    // appliedMode, else the reported one, else none.
    std::optional<NodaNetMode> shownMode() const;
    NetworkTypeSelector* selector() const { return m_selector; }
    // How many times the blocks were laid out; a live change of another device lays nothing.
    int renderCount() const { return m_renders; }

    // A mode chosen in the selector: the shown one only confirms, another is sent, and its
    // outcome shown as a toast while the panel is still open.
    void changeNetMode(NodaNetMode chosen);

protected:
    void start() override;

private:
    void render();

    ProviderScope& m_scope;
    TimeSource& m_time;
    QString m_deviceId;
    SignalPanelState m_state;
    std::optional<QJsonObject> m_entry;
    DeviceNetworkState m_network;
    QVBoxLayout* m_column;
    QWidget* m_blocks = nullptr;
    NetworkTypeSelector* m_selector = nullptr;
    int m_renders = 0;
};

} // namespace zt
