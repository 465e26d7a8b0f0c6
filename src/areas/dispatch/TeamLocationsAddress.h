#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace zt {

// The team-locations channel's address on the service's websocket host (the scheme, host and
// port of the alerts endpoint): "/ws/dispatcher/gbr-locations" + "?token=" + the access token
// without "Bearer ", encoded as a URI component, and port 443 written out when the endpoint
// names none. The peer reads the token from the address, so the address is a secret: it is
// never logged or shown.
QUrl teamLocationsAddress(const QUrl& endpoint, const QString& accessToken);

} // namespace zt
