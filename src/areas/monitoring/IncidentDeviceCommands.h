#pragma once

#include "areas/devices/DeviceApiClients.h"
#include "areas/monitoring/Incident.h"
#include "l10n/Text.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class Clock;

// One command the operator can send to the device behind an incident.
struct IncidentDeviceCommand
{
    // What runIncidentDeviceCommand takes: "sync-time", "fire-reset", "reboot".
    QString key;
    const Text* label;
    QString icon;
    quint32 iconColour;
};

// The commands in the order their buttons stand.
const QList<IncidentDeviceCommand>& incidentDeviceCommands();

// The device runs on the maker's own line when the incident came from a noda or one of its
// virtual objects: its commands go through the main client then, otherwise the command back end.
bool isDeviceLineIncident(const Incident& incident);

// What the commands dialog tells of the device: "status" of the first source object, else the
// incident's own status, as text; empty when neither says.
QString incidentDeviceStatus(const Incident& incident);

// Sends the command of the key to the incident's device. An incident without a device, or a key
// of no command, sends nothing and fails.
QFuture<void> runIncidentDeviceCommand(const DeviceApiClients& clients, const Clock& clock,
                                       const Incident& incident, const QString& key);

} // namespace zt
