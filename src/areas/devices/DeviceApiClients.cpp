/*
 * Pairs two HTTP clients behind one provider; the struct holds references, in field order command
 * then main, and owns neither.
 */
#include "areas/devices/DeviceApiClients.h"

#include "api/ApiClients.h"

namespace zt {

const Provider<DeviceApiClients> deviceApiClientsProvider{
    "deviceApiClientsProvider", [](Ref& ref) {
        return std::make_shared<DeviceApiClients>(
            DeviceApiClients{ref.read(commandHttpClientProvider), ref.read(httpClientProvider)});
    }};

} // namespace zt
