#pragma once

#include "base/OptionalHash.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The key of an object's or a device's event feed; a feed is cached per distinct key.
struct EventFeedSource
{
    // "hub", "noda-device" or "virtual-object".
    QString kind;
    // The hub id or the device id.
    QString id;
    // The partition; only a virtual object has one.
    std::optional<int> number;

    bool operator==(const EventFeedSource&) const = default;
};

inline size_t qHash(const EventFeedSource& source, size_t seed = 0)
{
    return qHashMulti(seed, source.kind, source.id, optionalHashKey(source.number));
}

} // namespace zt
