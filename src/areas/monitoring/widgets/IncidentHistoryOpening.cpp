/*
 * Overrides incidentHistoryOpenerProvider with an opener whose function shows
 * IncidentHistoryDialog, so code that holds the opener can show the dialog without including its
 * header.
 */
#include "areas/monitoring/widgets/MonitoringArea.h"

#include "areas/journal/widgets/IncidentHistoryOpener.h"
#include "areas/monitoring/widgets/IncidentHistoryDialog.h"

namespace zt {

ProviderOverride incidentHistoryOpenerOverride()
{
    auto opener = std::make_shared<IncidentHistoryOpener>();
    opener->open = [](QWidget* context, ProviderScope& scope, const QString& incidentId) {
        IncidentHistoryDialog::open(context, scope, incidentId);
    };
    return incidentHistoryOpenerProvider.overrideWithValue(opener);
}

} // namespace zt
