#pragma once

#include "app/state/Provider.h"

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

namespace zt {

// Where the service lives. Fixed in the build; tests put their own in the root scope.
// The engineer code the build fixes for the service's devices after a factory reset.
QString builtFactoryEngineerCode();

struct ServiceConfig
{
    // The service host, with a trailing slash: "https://api.example/".
    QUrl serviceUrl;
    // The command back end's base path on the same host.
    QString commandBasePath;
    // The release host, with a trailing slash: the update check reads
    // "zorvel-travik-releases/version.json" below it.
    QUrl releaseUrl;
    // A PEM file of one more certificate authority to trust besides the system's (the local
    // service double's); empty for none. Certificate checks are never switched off.
    QString trustedCaFile;
    // The engineer code the service's devices come back with after a factory reset, as the
    // reset's confirmation tells it.
    QString factoryEngineerCode = builtFactoryEngineerCode();
    int connectTimeoutMs = 15000;
    int receiveTimeoutMs = 60000;

    bool operator==(const ServiceConfig&) const = default;

    // "https://host/api/v1/"
    QUrl apiBase() const;
    // "https://host/embrix-backend/"
    QUrl commandBase() const;

    // Why the console must not talk to this address, or nothing when it may: plain http and ws
    // only ever to a loopback host, and never in a release build.
    std::optional<QString> problem(bool releaseBuild) const;
};

ServiceConfig buildServiceConfig();
bool isLoopbackHost(const QString& host);

extern const Provider<ServiceConfig> serviceConfigProvider;

} // namespace zt
