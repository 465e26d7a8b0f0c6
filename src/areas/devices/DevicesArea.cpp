/*
 * Registers the devices' live message handlers under the name "devices".
 */
#include "areas/devices/DevicesArea.h"

#include "areas/devices/DevicesLive.h"

namespace zt {

AreaRegistration devicesArea()
{
    return {.name = QStringLiteral("devices"), .live = devicesLiveHandlers()};
}

} // namespace zt
