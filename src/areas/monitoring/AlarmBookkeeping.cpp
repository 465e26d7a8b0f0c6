#include "areas/monitoring/AlarmBookkeeping.h"

namespace zt {

const Provider<AlarmBookkeeping> alarmBookkeepingProvider{
    "alarmBookkeepingProvider", [](Ref&) { return std::make_shared<AlarmBookkeeping>(); }};

} // namespace zt
