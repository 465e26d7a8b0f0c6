#pragma once

#include "base/FieldHash.h"
#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// The key under which the contacts and response teams of an incident's object are fetched and
// cached.
struct IncidentContactsKey
{
    // "noda-device" or "virtual-object".
    QString kind;
    QString deviceId;
    std::optional<int> partitionNum;
    std::optional<QString> virtualObjectId;

    ZT_VALUE(IncidentContactsKey, kind, deviceId, partitionNum, virtualObjectId);
};

inline size_t qHash(const IncidentContactsKey& key, size_t seed = 0)
{
    return hashFields(key, seed);
}

} // namespace zt
