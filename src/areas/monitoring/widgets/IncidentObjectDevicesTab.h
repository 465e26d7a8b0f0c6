#pragma once

#include "areas/monitoring/Incident.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <optional>

namespace zt {

class HubDevicesPanel;
class PanelMessage;
class ProviderScope;
class SingleDevicePanel;

// The devices of the incident's object: a hub's list of devices (even when the hub's id is
// unknown), else the zones of the one device the object runs on, else "No device".
class IncidentObjectDevicesTab : public QWidget
{
public:
    // The scope outlives the tab.
    IncidentObjectDevicesTab(ProviderScope& scope, const Incident& incident,
                             QWidget* parent = nullptr);

    // Nothing is laid out again while the incident names the same devices.
    void setIncident(const Incident& incident);

    // One of the three is present, by what the incident names.
    HubDevicesPanel* hubDevices() const { return m_hub; }
    SingleDevicePanel* singleDevice() const { return m_single; }
    PanelMessage* noDevice() const { return m_none; }

private:
    // What the tab shows of an incident: a hub's devices, or one device, or nothing.
    struct Shown
    {
        bool hub = false;
        QList<QJsonObject> devices{};
        QString deviceId{};
        bool virtualObject = false;
        std::optional<int> partition{};
        bool operator==(const Shown&) const = default;
    };

    static Shown shownFor(const Incident& incident);
    void layOut();

    ProviderScope& m_scope;
    Shown m_shown;
    bool m_built = false;
    QWidget* m_content = nullptr;
    HubDevicesPanel* m_hub = nullptr;
    SingleDevicePanel* m_single = nullptr;
    PanelMessage* m_none = nullptr;
};

} // namespace zt
