/*
 * Decides whether an object's device configuration may be changed, by whom, and which device the
 * screen asks for. The notice comes from the object's condition and the edit right from the
 * session; neither looks at the other, so a caller needs both answers. The remaining functions
 * name the device and its request path, or build a stand-alone object for a single device.
 */
#include "areas/objects/config/DeviceConfigRules.h"

#include "api/access/Roles.h"
#include "api/session/AuthState.h"
#include "areas/objects/ObjectPartition.h"
#include "areas/objects/ObjectSecurityStatus.h"
#include "areas/objects/ObjectSleep.h"
#include "areas/devices/texts/DeviceConfigTexts.h"

namespace zt {

namespace {

// The state the notice is chosen by: a sleeping object's own state is not to be trusted.
SecurityStatusView configSecurityState(const MonitoredObject& object)
{
    // Sleep is tested first, so the object's own status code is not read while it sleeps.
    if (isObjectSleeping(object))
        return SecurityStatusView::sleep;
    return parseSecurityStatus(objectSecurityStatusCode(object));
}

} // namespace

std::optional<QString> deviceConfigNotice(const MonitoredObject& object)
{
    const SecurityStatusView state = configSecurityState(object);
    // The online flag wins over sleep: a sleeping object with the flag off gets the offline
    // notice, one with it on gets the unknown-state notice.
    if (!object.online || state == SecurityStatusView::offline)
        return DeviceConfigTexts::offlineNotice();
    switch (state) {
    case SecurityStatusView::disarmed:
        return std::nullopt;
    case SecurityStatusView::unknown:
    case SecurityStatusView::online:
    case SecurityStatusView::sleep:
        return DeviceConfigTexts::unknownStateNotice();
    // Whatever is not listed above counts as armed, so a status added to the enum blocks editing
    // until it gets its own case.
    default:
        return DeviceConfigTexts::armedNotice();
    }
}

bool mayEditDeviceConfig(const AuthState& auth)
{
    // Also guards the dereference of the session in the role loop.
    if (!auth.session)
        return false;
    if (isPersonalAccount(auth))
        return true;
    for (AppRole role :
         {AppRole::owner, AppRole::installationEngineer, AppRole::headOfInstallation}) {
        if (hasRole(*auth.session, role))
            return true;
    }
    return false;
}

bool deviceOffline(const MonitoredObject& object)
{
    // Reads the status code without regard to sleep, unlike deviceConfigNotice.
    return !object.online ||
           parseSecurityStatus(objectSecurityStatusCode(object)) == SecurityStatusView::offline;
}

QString configScreenDeviceId(const MonitoredObject& object, const DeviceCardState& card)
{
    // A selection of nothing but spaces counts as none; any other is returned as it stands,
    // untrimmed.
    if (object.type == MonitoredObjectType::hub && card.selectedId &&
        !card.selectedId->trimmed().isEmpty())
        return *card.selectedId;
    return object.techId;
}

DeviceConfigSource deviceConfigSource(const MonitoredObject& object, const DeviceCardState& card)
{
    const bool virtualObject = object.type == MonitoredObjectType::virtual_;
    return DeviceConfigSource{
        .deviceId = configScreenDeviceId(object, card),
        .noda = object.type != MonitoredObjectType::hub,
        .virtualObject = virtualObject,
        .partition = virtualObject ? objectPartitionNumber(object) : std::nullopt,
    };
}

MonitoredObject singleDeviceObject(const QString& deviceId, bool virtualObject,
                                   std::optional<int> partition)
{
    MonitoredObject object;
    object.id = deviceId;
    object.type = virtualObject ? MonitoredObjectType::virtual_ : MonitoredObjectType::noda;
    object.techId = deviceId;
    // With the flag off, deviceConfigNotice answers with the offline notice for this object.
    object.online = false;
    object.onMonitoring = true;
    if (virtualObject && partition)
        object.raw.insert(QStringLiteral("partitionNum"), *partition);
    return object;
}

} // namespace zt
