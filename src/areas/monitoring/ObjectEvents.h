#pragma once

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

class HttpClient;
struct EventFeedSource;

// At most this many of an object's latest events are asked for.
inline constexpr int kObjectEventsPageSize = 300;

// The latest events of an incident's object on the main client, page 0 of 300:
// GET "noda/<device>/commands/logs" for a device, GET "noda/virtual-objects/<device>/partition/
// <n>/commands/logs" for a virtual object (partition 1 when it has none), and POST
// "journal/filter" with the hub's id in "hubIds" for a hub. The rows are the page's items as
// sent: "data" itself when it is a list, else its "content", "data" or "items". A refusal (an
// answer outside 2xx or an error code) fails, so that the timeline can offer to try again.
QFuture<QList<QJsonObject>> fetchObjectEvents(HttpClient& client, const EventFeedSource& source);

} // namespace zt
