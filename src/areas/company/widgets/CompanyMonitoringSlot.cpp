/*
 * Supplies an empty page maker by default; readers must test it before calling it.
 */
#include "areas/company/widgets/CompanyMonitoringSlot.h"

namespace zt {

const Provider<CompanyMonitoringPageMaker> companyMonitoringPageProvider{
    "companyMonitoringPageProvider",
    [](Ref&) { return std::make_shared<CompanyMonitoringPageMaker>(); }};

} // namespace zt
