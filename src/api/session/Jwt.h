#pragma once

#include "api/AuthSession.h"

#include <QtCore/QJsonObject>

#include <optional>

namespace zt {

// A leading "Bearer " (with the blank) removed.
QString stripBearer(const QString& token);

// The claims of a JWT: its payload as a JSON object, or nothing when the token cannot be read.
// The signature is not checked: the claims only shape the UI; the service checks every call.
std::optional<QJsonObject> decodeJwtPayload(const QString& token);

// A session from a token pair: the claims come from the access token alone.
AuthSession sessionFromTokens(const QString& access, const QString& refresh);

} // namespace zt
