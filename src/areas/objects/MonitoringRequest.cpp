/*
 * Turns the service's JSON for monitoring requests into values and derives the texts shown for
 * them. A page is read element by element through the single-request reader, which keeps the date
 * as a plain string. That string is parsed only when the time or its table cell is asked for, so a
 * malformed date costs one dash and not the page. The mapping from a filter category to query
 * values stands apart and shares no state with the readers.
 */
#include "areas/objects/MonitoringRequest.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "areas/objects/MonitoredObjectJson.h"
#include "base/IsoDateTimeFields.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

namespace zt {

QString MonitoringRequest::toString() const
{
    return TextForm(*this).str();
}

QString MonitoringRequestPage::toString() const
{
    return TextForm(*this).str();
}

QString RequestCategoryQuery::toString() const
{
    return TextForm(*this).str();
}

MonitoringRequest parseMonitoringRequest(const QJsonObject& map)
{
    MonitoringRequest request;
    request.id = json::text(map, "id");
    const QJsonValue hub = map.value(QLatin1String("hubResponse"));
    if (hub.isObject())
        request.hubResponse = hub.toObject();
    // The nested record is consulted only when the top-level key yields nothing, so hubResponse
    // has to be filled in before this step.
    if (std::optional<QString> hubId = json::textOrNone(map, "hubId"))
        request.hubId = *hubId;
    else if (request.hubResponse)
        request.hubId = json::text(*request.hubResponse, {"hubId", "id"});
    request.nodaDeviceId = json::text(map, "nodaDeviceId");
    request.objectTitle = json::text(map, "objectTitle");
    request.name = json::text(map, "name");
    request.email = json::text(map, "email");
    request.type = json::text(map, "type");
    request.dateOfRequest = json::text(map, "dateOfRequest");
    return request;
}

QString monitoringRequestDisplayName(const MonitoringRequest& request)
{
    // The order of this list is the precedence. Only emptiness is tested, so a title made of
    // spaces still wins over the ids.
    for (const QString* name : {&request.objectTitle, &request.nodaDeviceId, &request.hubId}) {
        if (!name->isEmpty())
            return *name;
    }
    return QStringLiteral("—");
}

std::optional<QDateTime> monitoringRequestTime(const MonitoringRequest& request)
{
    const std::optional<IsoDateTimeFields> fields = readIsoDateTimeFields(request.dateOfRequest);
    if (!fields)
        return std::nullopt;
    if (!fields->offsetSeconds)
        return QDateTime(fields->date, fields->time);
    // An offset that is not a known one gives no time at all, so the cell shows a dash instead of
    // a wrongly shifted hour.
    if (!isKnownUtcOffset(*fields->offsetSeconds))
        return std::nullopt;
    // For example, 10:00 with an offset of 10800 seconds becomes 07:00 UTC, and the cell then
    // prints 07:00, because toString formats the value in its own time spec.
    return QDateTime(fields->date, fields->time, Qt::OffsetFromUTC, *fields->offsetSeconds).toUTC();
}

QString monitoringRequestDateCell(const MonitoringRequest& request)
{
    const std::optional<QDateTime> time = monitoringRequestTime(request);
    return time ? time->toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QStringLiteral("—");
}

MonitoringRequestPage parseMonitoringRequestPage(const QJsonObject& data, int askedPage)
{
    MonitoringRequestPage page;
    // A missing "data" or one that is not a list becomes an empty array, so the page comes out
    // without items and does not fail.
    const QJsonArray items = data.value(QLatin1String("data")).toArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A request that is not an object cannot be decided: the page fails rather than hide it.
        if (!items.at(i).isObject())
            throw JsonShapeFailure(QStringLiteral("data[%1]").arg(i));
        page.items.append(parseMonitoringRequest(items.at(i).toObject()));
    }
    const QJsonValue number = data.value(QLatin1String("page"));
    // Only an absent or null number falls back to the asked page. A value of another unexpected
    // type goes through readLenientInt and becomes 0.
    page.page = number.isUndefined() || number.isNull() ? askedPage : readLenientInt(number);
    page.hasNext = json::isTrue(data, "hasNext");
    page.totalPage = readLenientInt(data.value(QLatin1String("totalPage")));
    return page;
}

RequestCategoryQuery requestCategoryQuery(const QString& category)
{
    if (category == QLatin1String("REQUEST_USERS"))
        return {QStringLiteral("END_USER"), QStringLiteral("REQUEST_MONITORING")};
    if (category == QLatin1String("REQUEST_REMOVAL"))
        return {QString(), QStringLiteral("REMOVE_MONITORING")};
    if (category == QLatin1String("REQUEST_DELETION"))
        return {QString(), QStringLiteral("PENDING_DELETION")};
    // REQUEST_INSTALLERS ends here, and so does any code not matched above, the empty one
    // included.
    return {QStringLiteral("ENGINEER"), QStringLiteral("REQUEST_MONITORING")};
}

} // namespace zt
