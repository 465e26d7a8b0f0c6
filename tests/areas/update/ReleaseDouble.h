#pragma once

#include "api/config/ServiceConfig.h"
#include "support/ServiceDouble.h"

namespace zt::testing {

// The service double as the release host: the configuration of a console whose release host is
// the double, with its authority trusted and its short silence limit.
inline ServiceConfig releaseConfigFor(ServiceDouble& host)
{
    ServiceConfig config;
    config.serviceUrl = host.address();
    config.releaseUrl = host.address();
    config.trustedCaFile = dev::DevPki::forTests().trusted().caCertificatePath;
    config.connectTimeoutMs = ServiceDouble::connectTimeoutMs;
    config.receiveTimeoutMs = ServiceDouble::receiveTimeoutMs;
    return config;
}

inline dev::DemoReleases& releasesOf(ServiceDouble& host)
{
    return host.service().area<dev::DemoReleases>();
}

} // namespace zt::testing
