#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

struct EventFeedSource;
struct HttpRequest;
struct HttpResponse;

// At most this many of an object's latest events make its feed.
inline constexpr int kEventFeedSize = 300;

// Page 0 of the source's log with the feed's size, as the log tab asks for its pages: POST
// "journal/filter" by the hub's id (typeId, from and to ""), GET "noda/<device>/commands/logs"
// for a device, GET "noda/virtual-objects/<device>/partition/<n>/commands/logs" for a virtual
// object, partition 1 when it has none.
HttpRequest eventFeedRequest(const EventFeedSource& source);

// The items of the page in the answer's "data", at most the feed's size. An answer that is not a
// page ("data" not an object, or its "data" not a list) has none. A refusal (outside 2xx, or an
// error code) fails with "Could not load the object's events": read as no events it would tell
// the operator that the object was quiet.
QList<QJsonObject> readEventFeed(const HttpResponse& response);

} // namespace zt
