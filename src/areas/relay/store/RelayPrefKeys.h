#pragma once

#include "app/prefs/PreferenceKeys.h"

#include <QtCore/QString>

// The forwarding engine's preference keys. The per-receiver ones end in the receiver's local id.
namespace zt::relaykeys {

inline const QString machineId = prefkeys::relayPrefix + QStringLiteral("machineId");
inline const QString receivers = prefkeys::relayPrefix + QStringLiteral("receivers");
inline const QString serverIds = prefkeys::relayPrefix + QStringLiteral("serverIds");
inline const QString cidCatalogue = prefkeys::relayPrefix + QStringLiteral("cid.catalog");
inline const QString cidObserved = prefkeys::relayPrefix + QStringLiteral("cid.observed");

inline QString cidOverrides(const QString& receiverId)
{
    return prefkeys::relayPrefix + QStringLiteral("cid.overrides.") + receiverId;
}
inline QString cidFallback(const QString& receiverId)
{
    return prefkeys::relayPrefix + QStringLiteral("cid.fallback.") + receiverId;
}
inline QString serverObjects(const QString& receiverId)
{
    return prefkeys::relayPrefix + QStringLiteral("objects.") + receiverId;
}
inline QString localObjects(const QString& receiverId)
{
    return prefkeys::relayPrefix + QStringLiteral("objects.local.") + receiverId;
}
inline QString registeredObjects(const QString& receiverId)
{
    return prefkeys::relayPrefix + QStringLiteral("registered.") + receiverId;
}

} // namespace zt::relaykeys
