#pragma once

#include <QtCore/QString>

// The forwarding engine's preference keys. The per-receiver ones end in the receiver's local id.
namespace zt::relaykeys {

// Every key of event forwarding begins with this.
inline const QString prefix = QStringLiteral("relay.");

inline const QString machineId = prefix + QStringLiteral("machineId");
inline const QString receivers = prefix + QStringLiteral("receivers");
inline const QString serverIds = prefix + QStringLiteral("serverIds");
inline const QString cidCatalogue = prefix + QStringLiteral("cid.catalog");
inline const QString cidObserved = prefix + QStringLiteral("cid.observed");

inline QString cidOverrides(const QString& receiverId)
{
    return prefix + QStringLiteral("cid.overrides.") + receiverId;
}
inline QString cidFallback(const QString& receiverId)
{
    return prefix + QStringLiteral("cid.fallback.") + receiverId;
}
inline QString serverObjects(const QString& receiverId)
{
    return prefix + QStringLiteral("objects.") + receiverId;
}
inline QString localObjects(const QString& receiverId)
{
    return prefix + QStringLiteral("objects.local.") + receiverId;
}
inline QString registeredObjects(const QString& receiverId)
{
    return prefix + QStringLiteral("registered.") + receiverId;
}

} // namespace zt::relaykeys
