#pragma once

#include "api/config/ServiceConfig.h"
#include "api/http/HttpClient.h"

#include <memory>

namespace zt {

// The release host + "/zorvel-travik-releases/version.json".
QUrl releaseManifestUrl(const ServiceConfig& config);

// A client for release files: 20 s to connect, no base address, no headers, no token, nothing
// kept between requests, and the service's extra authority trusted as every client of the
// console does. A fresh one for every manifest fetch and every download. Its answers below 500
// arrive as answers; the callers take only 200 to 299.
std::unique_ptr<HttpClient> createReleaseClient(const ServiceConfig& config);

} // namespace zt
