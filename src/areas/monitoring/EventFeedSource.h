#pragma once

#include "base/FieldHash.h"
#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// Whose recent events an incident's timeline shows: a hub, a device of the own line, or a
// virtual object (a partition of such a device).
struct EventFeedSource
{
    // "hub", "noda-device" or "virtual-object".
    QString kind;
    // The hub's id, else the device's.
    QString id;
    // For a virtual object only.
    std::optional<int> partition;

    ZT_VALUE(EventFeedSource, kind, id, partition);
};

inline size_t qHash(const EventFeedSource& source, size_t seed = 0)
{
    return hashFields(source, seed);
}

} // namespace zt
