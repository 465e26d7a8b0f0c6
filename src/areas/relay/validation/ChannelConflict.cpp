/*
 * Scans the list for a busy receiver with the same channel key. Comparing ids, not objects, lets
 * an edited copy of a receiver skip its own entry.
 */
#include "areas/relay/validation/ChannelConflict.h"

namespace zt {

std::optional<QString> findChannelConflict(const ReceiverConfig& receiver,
                                           const QList<ReceiverConfig>& receivers,
                                           const QSet<QString>& busyIds)
{
    const QString key = receiver.channelKey();
    for (const ReceiverConfig& other : receivers) {
        if (other.id != receiver.id && busyIds.contains(other.id) && other.channelKey() == key)
            return other.displayName();
    }
    return std::nullopt;
}

} // namespace zt
