/*
 * Overrides the map tile source so that maps fetch from the configured service, with that
 * service's extra CA certificates passed to the source when it is built.
 */
#pragma once

#include "api/ApiClients.h"
#include "api/config/ServiceConfig.h"
#include "app/state/Provider.h"
#include "kit/map/MapTileSource.h"

namespace zt::testing {

// Maps that draw the service double's own tiles, trusting its authority.
inline ProviderOverride tilesOfTheDouble()
{
    return mapTileSourceProvider.overrideWith([](Ref& ref) {
        const ServiceConfig& service = ref.read(serviceConfigProvider);
        auto source = std::make_shared<MapTileSource>(
            buildMapTileSource(serviceTransportOptions(service).extraCaCertificates));
        // Keeps scheme, host and port but drops path and query, so a service URL ending in
        // "/api?v=1" still gives "/tiles/{z}/{x}/{y}.png" at the root.
        source->urlTemplate =
            service.serviceUrl.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString() +
            QStringLiteral("/tiles/{z}/{x}/{y}.png");
        return source;
    });
}

} // namespace zt::testing
