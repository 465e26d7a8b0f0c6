#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace zt {

struct ServiceConfig;

// Where an image address that the service handed out is loaded from, and with what.
struct ImageSource
{
    enum class Kind
    {
        // Nothing to load: the address is empty.
        none,
        // On the service's own scheme, host and port: through the authenticated main client.
        service,
        // Anywhere else: without credentials.
        foreign,
        // Not loaded at all: plain http to a host that is not loopback, or in a release build,
        // and addresses that are no web address.
        refused,
    };

    Kind kind = Kind::none;
    // The absolute address; relative ones are resolved against the service host.
    QUrl url;
    // For the service: the request path relative to the main client's base address.
    QString clientPath;
};

// The address is trimmed first. The bearer token goes only to the service itself, never to a
// host that a server named.
ImageSource imageSourceFor(const QString& address, const ServiceConfig& config, bool releaseBuild);

} // namespace zt
