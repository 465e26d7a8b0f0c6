#pragma once

#include "areas/monitoring/Incident.h"

#include "areas/monitoring/widgets/ObjectTabList.h"
#include <QtCore/QJsonObject>
#include <QtCore/QList>

class QLabel;

namespace zt {

// The devices of the incident's object: a hub's list of devices, else the one device the object
// runs on, else "No device".
class IncidentObjectDevicesTab : public ObjectTabList
{
public:
    explicit IncidentObjectDevicesTab(const Incident& incident, QWidget* parent = nullptr);

    // Nothing is laid out again while the devices are the same.
    void setIncident(const Incident& incident);

    // The name of each device row, in order.
    QStringList deviceNames() const;

private:
    struct Shown
    {
        QList<QJsonObject> devices;
        bool operator==(const Shown&) const = default;
    };

    static Shown shownFor(const Incident& incident);
    void showDevices();

    Shown m_shown;
    bool m_built = false;
    QList<QWidget*> m_rows;
    QList<QLabel*> m_names;
};

} // namespace zt
