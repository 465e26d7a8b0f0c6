/*
 * Defines the provider whose factory makes a SystemTimeSource as the default TimeSource.
 */
#include "app/time/TimeSourceProvider.h"

#include "app/time/SystemTimeSource.h"

namespace zt {

const Provider<TimeSource> timeSourceProvider{
    "timeSourceProvider", [](Ref&) { return std::make_shared<SystemTimeSource>(); }};

} // namespace zt
