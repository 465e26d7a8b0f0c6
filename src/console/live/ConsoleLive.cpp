#include "console/live/ConsoleLive.h"

#include "api/live/ChannelLiveHandlers.h"
#include "api/live/SessionLiveHandlers.h"
#include "areas/devices/DevicesLive.h"
#include "areas/journal/JournalLive.h"
#include "areas/monitoring/MonitoringLive.h"
#include "areas/objects/ObjectsLive.h"
#include "areas/relay/RelayLive.h"
#include "console/live/AlertsDispatch.h"

namespace zt {

const AlertsDispatch& consoleAlertsDispatch()
{
    static const AlertsDispatch table({
        channelLiveHandlers(),
        sessionLiveHandlers(),
        monitoringLiveHandlers(),
        devicesLiveHandlers(),
        objectsLiveHandlers(),
        journalLiveHandlers(),
        relayLiveHandlers(),
    });
    return table;
}

void dispatchAlertsMessage(ProviderScope& scope, const QJsonObject& message,
                           const QString& messageKey)
{
    consoleAlertsDispatch().dispatch(scope, message, messageKey);
}

} // namespace zt
