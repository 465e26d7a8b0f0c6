/*
 * Gathers the registrations of the areas into one catalogue and derives the alerts dispatch table
 * from it. Both are function statics, built on the first call and shared by reference from then
 * on. The table takes its handlers from consoleAreas(), so asking for the table first builds the
 * catalogue as well.
 */
#include "console/widgets/ConsoleAreas.h"

#include "areas/auth/widgets/AuthArea.h"
#include "areas/company/widgets/CompanyArea.h"
#include "areas/devices/DevicesArea.h"
#include "areas/dispatch/widgets/DispatchArea.h"
#include "areas/journal/widgets/JournalArea.h"
#include "areas/monitoring/widgets/MonitoringArea.h"
#include "areas/objects/widgets/ObjectsArea.h"
#include "areas/relay/widgets/RelayArea.h"
#include "areas/support/widgets/SupportArea.h"
#include "areas/update/widgets/UpdateArea.h"
#include "console/live/ConsoleLive.h"

namespace zt {

const AreaCatalogue& consoleAreas()
{
    static const AreaCatalogue areas({
        authArea(),
        monitoringArea(),
        devicesArea(),
        journalArea(),
        objectsArea(),
        companyArea(),
        supportArea(),
        dispatchArea(),
        relayArea(),
        updateArea(),
    });
    return areas;
}

QList<ProviderOverride> consoleAreaServices()
{
    return {incidentHistoryOpenerOverride(), companyMonitoringPageOverride()};
}

const AlertsDispatch& consoleAlertsDispatch()
{
    static const AlertsDispatch table(consoleLiveContributions(consoleAreas().liveHandlers()));
    return table;
}

} // namespace zt
