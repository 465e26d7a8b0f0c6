#pragma once

#include "app/state/ProviderScope.h"
#include "kit/screen/AreaRegistration.h"

namespace zt {

// The live monitoring: the first section of the navigation bar.
AreaRegistration monitoringArea();

// Puts the incident history dialog where the journal's rows ask for it.
ProviderOverride incidentHistoryOpenerOverride();
// Puts the company's monitoring page (CompanyMonitoringPage) in its company section.
ProviderOverride companyMonitoringPageOverride();

} // namespace zt
