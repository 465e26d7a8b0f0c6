/*
 * Asks for one object's events and turns the answer into rows. eventsRequest chooses the address
 * from the source's kind, and sendAndRead sends that request and hands the answer to
 * readEventRows. The GET and POST answers therefore go through the same envelope check, list
 * lookup and size bound.
 */
#include "areas/monitoring/ObjectEvents.h"

#include "api/envelope/PageBound.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "areas/monitoring/texts/IncidentPanelTexts.h"
#include "areas/objects/EventFeedSource.h"

#include <QtCore/QJsonArray>

namespace zt {

namespace {

const QString kNodaEvents = QStringLiteral("noda/");

QJsonArray eventPageItems(const QJsonValue& data)
{
    // A bare list is taken whole. Otherwise the first of the three keys that holds a list wins,
    // even an empty one: {"content": [], "items": [{}]} gives no items. Data that is neither list
    // nor object becomes an empty object here and ends as an empty list.
    if (data.isArray())
        return data.toArray();
    const QJsonObject page = data.toObject();
    for (const char* key : {"content", "data", "items"}) {
        const QJsonValue items = page.value(QLatin1String(key));
        if (items.isArray())
            return items.toArray();
    }
    return {};
}

QList<QJsonObject> readEventRows(const HttpResponse& response)
{
    // Checked before the rows are read, so that a refusal is not mistaken for an object without
    // events.
    checkResponseEnvelope(response, IncidentPanelTexts::objectEventsFailed());
    QList<QJsonObject> rows;
    const QJsonArray items = keepAsked(eventPageItems(envelopeData(response)),
                                       kObjectEventsPageSize, QStringLiteral("object events"));
    // Items that are not objects are dropped, so there may be fewer rows than items.
    for (const QJsonValue& item : items) {
        if (item.isObject())
            rows.append(item.toObject());
    }
    return rows;
}

HttpRequest firstEventsPage(HttpRequest request)
{
    request.query.addQueryItem(QStringLiteral("page"), QStringLiteral("0"));
    request.query.addQueryItem(QStringLiteral("size"), QString::number(kObjectEventsPageSize));
    return request;
}

// Any kind but the two named here gets the hub request. A virtual object with number 2 asks for
// ".../partition/2/commands/logs".
HttpRequest eventsRequest(const EventFeedSource& source)
{
    if (source.kind == u"noda-device")
        return firstEventsPage(HttpRequest::get(kNodaEvents + pathSegment(source.id) +
                                                QStringLiteral("/commands/logs")));
    if (source.kind == u"virtual-object")
        return firstEventsPage(HttpRequest::get(
            kNodaEvents + QStringLiteral("virtual-objects/") + pathSegment(source.id) +
            QStringLiteral("/partition/") + QString::number(source.number.value_or(1)) +
            QStringLiteral("/commands/logs")));
    const QString none;
    // The page and its size travel in the body as numbers here, while the GET requests carry them
    // as query text.
    return HttpRequest::post(QStringLiteral("journal/filter"),
                             QJsonObject{{QStringLiteral("typeId"), none},
                                         {QStringLiteral("from"), none},
                                         {QStringLiteral("to"), none},
                                         {QStringLiteral("hubNumber"), none},
                                         {QStringLiteral("user"), none},
                                         {QStringLiteral("hubIds"), QJsonArray{source.id}},
                                         {QStringLiteral("page"), 0},
                                         {QStringLiteral("size"), kObjectEventsPageSize}});
}

} // namespace

QFuture<QList<QJsonObject>> fetchObjectEvents(HttpClient& client, const EventFeedSource& source)
{
    return sendAndRead(client, eventsRequest(source), &readEventRows);
}

} // namespace zt
