#include "console/shell/MonitoringHooks.h"

namespace zt {

const Provider<MonitoringHooks> monitoringHooksProvider{
    "monitoringHooksProvider", [](Ref&) { return std::make_shared<MonitoringHooks>(); }};

const NotifierProvider<NewIncidentsNotifier> newIncidentsWaitingProvider{
    "newIncidentsWaitingProvider"};

} // namespace zt
