#pragma once

#include <QtCore/QHash>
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

    bool operator==(const IncidentContactsKey&) const = default;
};

size_t qHash(const IncidentContactsKey& key, size_t seed = 0);

} // namespace zt
