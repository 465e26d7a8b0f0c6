/*
 * Lists the commands for the device behind an incident and sends the chosen one. The key ties the
 * two together: incidentDeviceCommands offers it, and runIncidentDeviceCommand compares it to pick
 * the call. The incident supplies the device id and decides which line the command takes.
 */
#include "areas/monitoring/IncidentDeviceCommands.h"

#include "api/envelope/JsonValues.h"
#include "app/async/Futures.h"
#include "areas/devices/DeviceCommands.h"
#include "areas/monitoring/IncidentObject.h"
#include "areas/monitoring/texts/IncidentHeaderTexts.h"
#include "base/Palette.h"

#include <stdexcept>

namespace zt {

const QList<IncidentDeviceCommand>& incidentDeviceCommands()
{
    // A new entry also needs a branch in runIncidentDeviceCommand, or its key ends in the failed
    // future there.
    static const QList<IncidentDeviceCommand> commands{
        {QStringLiteral("sync-time"), &IncidentHeaderTexts::commandSyncTime,
         QStringLiteral("clockCircle"), palette::white},
        {QStringLiteral("fire-reset"), &IncidentHeaderTexts::commandAlarmReset,
         QStringLiteral("fire"), palette::accentRed},
        {QStringLiteral("reboot"), &IncidentHeaderTexts::commandReboot, QStringLiteral("power"),
         palette::accentRed},
    };
    return commands;
}

bool isDeviceLineIncident(const Incident& incident)
{
    // A noda or virtual object decides this even when a hub is present as well.
    return incident.noda || incident.virtualObject;
}

QString incidentDeviceStatus(const Incident& incident)
{
    for (const std::optional<QJsonObject>& source :
         {incident.hub, incident.noda, incident.virtualObject}) {
        // The first source present ends the search, even if it has no "status". The incident's own
        // status serves only when there is no source object at all.
        if (source)
            return jsonText(source->value(QStringLiteral("status")));
    }
    return incident.status;
}

QFuture<void> runIncidentDeviceCommand(const DeviceApiClients& clients, const Clock& clock,
                                       const Incident& incident, const QString& key)
{
    const std::optional<QString> deviceId = incidentDeviceId(incident);
    // Refusals come back as failed futures rather than exceptions, so the caller handles them like
    // a failed request. The device is checked before the key.
    if (!deviceId || deviceId->isEmpty())
        return failedFuture<void>(std::invalid_argument("the incident names no device"));
    const bool deviceLine = isDeviceLineIncident(incident);
    if (key == QLatin1String("sync-time"))
        return syncDeviceTime(clients, *deviceId, deviceLine, clock);
    if (key == QLatin1String("fire-reset"))
        return fireResetDevice(clients, *deviceId, deviceLine);
    if (key == QLatin1String("reboot"))
        return rebootDevice(clients, *deviceId, deviceLine);
    return failedFuture<void>(std::invalid_argument("no such device command"));
}

} // namespace zt
