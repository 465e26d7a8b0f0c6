#include "areas/objects/MonitoringRequest.h"

#include "api/envelope/JsonReaders.h"
#include "areas/objects/MonitoredObjectJson.h"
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

MonitoringRequestPage parseMonitoringRequestPage(const QJsonObject& data, int askedPage)
{
    MonitoringRequestPage page;
    for (const QJsonValue& element : data.value(QLatin1String("data")).toArray()) {
        if (element.isObject())
            page.items.append(parseMonitoringRequest(element.toObject()));
    }
    const QJsonValue number = data.value(QLatin1String("page"));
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
    return {QStringLiteral("ENGINEER"), QStringLiteral("REQUEST_MONITORING")};
}

} // namespace zt
