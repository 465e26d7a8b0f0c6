#pragma once

#include "areas/relay/model/CmsEvent.h"
#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What became of one routed journal entry for one receiver. Replaced, not changed, when the
// receiver's channel reports the delivery.
struct ReceiverRouting
{
    QString receiverId;
    // The receiver's display name when the entry was routed.
    QString receiverName;
    // What was handed to the receiver's queue; none when nothing was.
    std::optional<CmsEvent> event;
    // None: the event was queued. Otherwise why it was not, or that it was a duplicate.
    std::optional<QString> note;
    // Local time; set once the channel reports that the receiver took the event.
    std::optional<QDateTime> deliveredAt;

    ZT_VALUE(ReceiverRouting, receiverId, receiverName, event, note, deliveredAt);
};

} // namespace zt
