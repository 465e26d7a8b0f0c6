#pragma once

#include "areas/relay/routing/ReceiverRouting.h"
#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One journal entry as the engine routed it: one line of the diagnostics feed.
struct RelayFeedEntry
{
    // Local time at which routing finished.
    QDateTime time;
    QString title;
    // The event code counted for the entry, when one was found.
    std::optional<QString> code;
    // One per receiver, in the order of the engine's receiver list.
    QList<ReceiverRouting> routings;

    ZT_VALUE(RelayFeedEntry, time, title, code, routings);
};

} // namespace zt
