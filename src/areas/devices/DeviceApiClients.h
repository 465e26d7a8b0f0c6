#pragma once

#include "app/state/Provider.h"

namespace zt {

class HttpClient;

// The two clients of device calls: the command back end's, and the main REST client for the
// maker's own devices.
struct DeviceApiClients
{
    HttpClient& command;
    HttpClient& main;
};

extern const Provider<DeviceApiClients> deviceApiClientsProvider;

} // namespace zt
