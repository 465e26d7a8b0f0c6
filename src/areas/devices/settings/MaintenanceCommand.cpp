/*
 * Chooses the text shown for the outcome of a maintenance command and tells whether a device has a
 * zone in fire. maintenanceErrorText sends the factory reset to a table of its own and the other
 * two commands to commandError, which falls back on maintenanceFailureText for a status it doesn't
 * know. hasFireZone stands apart from these and only reads the live states.
 */
#include "areas/devices/settings/MaintenanceCommand.h"

#include "api/envelope/JsonValues.h"
#include "areas/devices/texts/DeviceMaintenanceTexts.h"

namespace zt {

namespace maintenance_texts {

using T = DeviceMaintenanceTexts;

// Tells 401 (wrong PIN) from 403 (admins only), where commandError gives one refusal text for
// both.
QString factoryResetError(int status)
{
    switch (status) {
    case 401:
        return T::factoryResetWrongPin();
    case 403:
        return T::factoryResetAdminsOnly();
    case 404:
        return T::deviceNotFound();
    case 408:
        return T::deviceDidNotRespond();
    case 409:
        return T::factoryResetDisarm();
    default:
        return T::factoryResetFailed();
    }
}

// The fire reset and the reboot follow the factory reset's table, each naming itself.
QString commandError(MaintenanceCommand command, int status)
{
    // Whatever is not the fire reset is worded as a reboot, so the factory reset must be diverted
    // before this call, as maintenanceErrorText does.
    const bool fire = command == MaintenanceCommand::fireReset;
    switch (status) {
    case 401:
    case 403:
        return fire ? T::fireResetRefused() : T::rebootRefused();
    case 404:
        return T::deviceNotFound();
    case 408:
        return T::deviceDidNotRespond();
    case 409:
        return fire ? T::fireResetDisarm() : T::rebootDisarm();
    default:
        return maintenanceFailureText(command);
    }
}

} // namespace maintenance_texts

QString maintenanceSuccessText(MaintenanceCommand command)
{
    using T = DeviceMaintenanceTexts;
    switch (command) {
    case MaintenanceCommand::fireReset:
        return T::fireResetSent();
    case MaintenanceCommand::reboot:
        return T::rebootSent();
    case MaintenanceCommand::factoryReset:
        return T::factoryResetDone();
    }
    // Reached only by a value without a case above. A command added to the enumeration needs a
    // case here and in maintenanceFailureText, or its text comes out empty.
    return {};
}

QString maintenanceErrorText(MaintenanceCommand command, int status)
{
    if (command == MaintenanceCommand::factoryReset)
        return maintenance_texts::factoryResetError(status);
    return maintenance_texts::commandError(command, status);
}

QString maintenanceFailureText(MaintenanceCommand command)
{
    using T = DeviceMaintenanceTexts;
    switch (command) {
    case MaintenanceCommand::fireReset:
        return T::fireResetFailed();
    case MaintenanceCommand::reboot:
        return T::rebootFailed();
    case MaintenanceCommand::factoryReset:
        return T::factoryResetFailed();
    }
    return {};
}

bool hasFireZone(const DeviceLiveStates& live, const QString& deviceId)
{
    const auto zones = live.zoneRuntime.constFind(deviceId);
    // A device without an entry in the live states counts as having no fire zone.
    if (zones == live.zoneRuntime.cend())
        return false;
    for (const QJsonObject& zone : *zones) {
        const std::optional<int> state = looseInt(zone.value(QLatin1StringView("state")));
        // An absent state equals neither number, so a zone whose state can't be read is passed
        // over and the search goes on.
        if (state == 2 || state == 3)
            return true;
    }
    return false;
}

} // namespace zt
