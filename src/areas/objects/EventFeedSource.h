#pragma once

#include "base/FieldHash.h"
#include "base/ValueType.h"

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

    ZT_VALUE(EventFeedSource, kind, id, number);
};

inline size_t qHash(const EventFeedSource& source, size_t seed = 0)
{
    return hashFields(source, seed);
}

} // namespace zt
