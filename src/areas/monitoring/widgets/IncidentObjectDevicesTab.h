#pragma once

#include "areas/monitoring/Incident.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtWidgets/QScrollArea>

class QLabel;
class QVBoxLayout;

namespace zt {

// The devices of the incident's object: a hub's list of devices, else the one device the object
// runs on, else "No device".
class IncidentObjectDevicesTab : public QScrollArea
{
public:
    explicit IncidentObjectDevicesTab(const Incident& incident, QWidget* parent = nullptr);

    // Nothing is laid out again while the devices are the same.
    void setIncident(const Incident& incident);

    // The name of each device row, in order.
    QStringList deviceNames() const;
    // "No device" while there is none, else empty.
    QString emptyText() const;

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
    QVBoxLayout* m_column;
    QLabel* m_empty;
    QList<QWidget*> m_rows;
    QList<QLabel*> m_names;
};

} // namespace zt
