#pragma once

#include "areas/relay/routing/RelayFeedEntry.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// What a feed line says of one routed event.

// How many receivers were handed the event.
int sentCount(const RelayFeedEntry& entry);
// The qualified code (E132) every receiver that was handed the event got it under; none when
// none was handed it or they got it under different codes.
std::optional<QString> commonCode(const RelayFeedEntry& entry);
// What became of the event for one receiver, in the language of the moment: the routing's own
// note, else "not sent", "queued" or "delivered 09:05:07".
QString deliveryStatusText(const ReceiverRouting& routing);

} // namespace zt
