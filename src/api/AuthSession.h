#pragma once

#include <QtCore/QHash>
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

    bool operator==(const AuthSession&) const = default;

    // Both tokens are masked: this text goes to log lines.
    QString toString() const;
};

size_t qHash(const AuthSession& session, size_t seed = 0);

} // namespace zt
