#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace zt {

// The alerts websocket's address: endpoint with "?token=" and "&companyId=", each encoded as a
// URI component, and port 443 written out when the endpoint names none, because the service's
// proxy routes by the explicit port.
QUrl alertsAddress(const QUrl& endpoint, const QString& accessToken, const QString& companyId);

// Encodes everything but ASCII letters, digits and - _ . ! ~ * ' ( ) as UTF-8 percent escapes.
QByteArray encodeUriComponent(const QString& text);

} // namespace zt
