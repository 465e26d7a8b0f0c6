#pragma once

#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One pending monitoring request: an installation engineer or a user asking the company to
// take an object on monitoring, to take it off, or to let it go with its deletion. Texts are
// the values' text forms, empty when absent or null.
struct MonitoringRequest
{
    QString id;
    // "hubId", else "hubId" then "id" of "hubResponse".
    QString hubId;
    QString nodaDeviceId;
    QString objectTitle;
    // The applicant.
    QString name;
    QString email;
    // "REQUEST_MONITORING", "REMOVE_MONITORING" or "PENDING_DELETION".
    QString type;
    // ISO-8601, as sent.
    QString dateOfRequest;
    // The hub record of the object, when the service sent one.
    std::optional<QJsonObject> hubResponse;

    ZT_VALUE(MonitoringRequest, id, hubId, nodaDeviceId, objectTitle, name, email, type,
             dateOfRequest, hubResponse);
};

// One page of pending requests; the default value is the empty page.
struct MonitoringRequestPage
{
    QList<MonitoringRequest> items;
    int page = 0;
    bool hasNext = false;
    int totalPage = 0;

    ZT_VALUE(MonitoringRequestPage, items, page, hasNext, totalPage);
};

MonitoringRequest parseMonitoringRequest(const QJsonObject& map);

// The object's title, else the device id, else the hub id; "—" without all three.
QString monitoringRequestDisplayName(const MonitoringRequest& request);
// When the request was made: a text without a zone is the wall-clock time it carries; one
// with "Z" or an offset is its UTC clock time, not moved to the local zone. None for a text
// that is no date-time.
std::optional<QDateTime> monitoringRequestTime(const MonitoringRequest& request);
// The time as the requests table shows it, "dd/MM/yyyy HH:mm", or "—".
QString monitoringRequestDateCell(const MonitoringRequest& request);
// The "data" object of "monitoring-request/filter": its "data" list, "page" (the asked page
// when absent), "hasNext" and "totalPage". An element that is not an object fails with
// JsonShapeFailure naming it.
MonitoringRequestPage parseMonitoringRequestPage(const QJsonObject& data, int askedPage);

// What the service is asked for a request category of the objects filter: the source (empty
// for none) and the type.
struct RequestCategoryQuery
{
    QString source;
    QString type;

    ZT_VALUE(RequestCategoryQuery, source, type);
};
RequestCategoryQuery requestCategoryQuery(const QString& category);

} // namespace zt
