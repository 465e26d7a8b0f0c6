#pragma once

#include "api/config/ServiceConfig.h"
#include "api/http/HttpClient.h"

namespace zt {

// What every transfer from the release host shares, the manifest's and the installer's: 20 s to
// connect, the service's silence limit, its extra authority, nothing of the console's sent
// along, and no other host than an https one.
HttpClientOptions releaseTransportOptions(const ServiceConfig& config);

} // namespace zt
