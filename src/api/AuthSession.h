#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// The signed-in user: the token pair and the claims read from the access token.
struct AuthSession
{
    QString accessToken;
    QString refreshToken;
    // Kept in claim order: a reordered claim is a different session.
    QStringList roles;
    QStringList privileges;
    std::optional<QString> userId;
    std::optional<QString> companyId;
    bool personal = false;

    // Both tokens are masked: this text goes to log lines.
    ZT_VALUE(AuthSession, accessToken, refreshToken, roles, privileges, userId, companyId,
             personal);
};

} // namespace zt
