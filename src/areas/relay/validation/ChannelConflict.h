#pragma once

#include "areas/relay/model/ReceiverConfig.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The display name of the first other receiver, in list order, that uses the same physical
// channel and whose channel is running or being started (busyIds). Two links writing into one
// address interleave their bytes, so a channel start refuses a channel this finds held.
std::optional<QString> findChannelConflict(const ReceiverConfig& receiver,
                                           const QList<ReceiverConfig>& receivers,
                                           const QSet<QString>& busyIds);

} // namespace zt
