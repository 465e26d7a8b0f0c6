/*
 * Builds the request for an object's latest events and reads its answer, with one size limit on
 * both sides. The kind of the source picks the log that is asked.
 */
#include "areas/objects/card/EventFeed.h"

#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpRequest.h"
#include "api/http/HttpResponse.h"
#include "areas/objects/EventFeedSource.h"
#include "areas/objects/card/DeviceLogPageRequest.h"
#include "areas/objects/texts/ObjectLogTexts.h"

namespace zt {

HttpRequest eventFeedRequest(const EventFeedSource& source)
{
    const DeviceLogQuery firstPage;
    if (source.kind == u"noda-device")
        return deviceCommandLogPageRequest(source.id, firstPage, kEventFeedSize);
    if (source.kind == u"virtual-object")
        return partitionCommandLogPageRequest(source.id, source.number.value_or(1), firstPage,
                                              kEventFeedSize);
    // Any kind not matched above is asked for as a hub.
    return hubJournalPageRequest(source.id, firstPage, kEventFeedSize);
}

QList<QJsonObject> readEventFeed(const HttpResponse& response)
{
    // Must come before the reading, which would turn a refusal into an empty feed.
    checkResponseEnvelope(response, ObjectLogTexts::feedFailed());
    return readDeviceLogPage(response, kEventFeedSize).items;
}

} // namespace zt
