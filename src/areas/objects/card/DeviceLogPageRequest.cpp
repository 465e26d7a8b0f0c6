/*
 * Builds the request for one page of an object's log and reads the page back from the answer. The
 * tab's state becomes a DeviceLogQuery, deviceLogPageRequest picks the request by the object's
 * type, and readDeviceLogPage takes the answer together with the number of items asked for. Hubs
 * are asked by POST with a JSON body, the other kinds by GET with a query string.
 */
#include "areas/objects/card/DeviceLogPageRequest.h"

#include "api/envelope/PageBound.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpRequest.h"
#include "api/http/HttpResponse.h"
#include "api/http/PathSegment.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/ObjectPartition.h"
#include "areas/objects/card/ObjectLogsTabState.h"
#include "areas/relay/api/OrderedJson.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace zt {

namespace {

constexpr int kHubPageSize = 10;
constexpr int kDevicePageSize = 50;
constexpr int kPartitionPageSize = 10;

// Takes the request by value and hands it back extended, so both command log requests share one
// set of query rules.
HttpRequest withLogQuery(HttpRequest request, const DeviceLogQuery& query, int size)
{
    request.query.addQueryItem(QStringLiteral("page"), QString::number(query.page));
    request.query.addQueryItem(QStringLiteral("size"), QString::number(size));
    const auto addSet = [&](const char* key, const std::optional<QString>& value) {
        if (value && !value->trimmed().isEmpty())
            addQueryValue(request.query, QLatin1String(key), *value);
    };
    addSet("from", query.from);
    addSet("to", query.to);
    addSet("typeId", query.typeId);
    return request;
}

} // namespace

QString DeviceLogQuery::toString() const
{
    return TextForm(*this).str();
}

DeviceLogQuery deviceLogQueryOf(const ObjectLogsTabState& state)
{
    // The period goes through the export's own conversions, so the page and an export made from
    // the same state cover the same days.
    return {.page = state.page,
            .from = deviceLogExportFromParam(state),
            .to = deviceLogExportToParam(state),
            .typeId = state.typeId};
}

int deviceLogPageSize(MonitoredObjectType type)
{
    switch (type) {
    case MonitoredObjectType::hub:
        return kHubPageSize;
    case MonitoredObjectType::noda:
        return kDevicePageSize;
    case MonitoredObjectType::virtual_:
        return kPartitionPageSize;
    }
    // Reached only by a value outside the enumeration; it then gets the hub's size.
    return kHubPageSize;
}

HttpRequest hubJournalPageRequest(const QString& hubId, const DeviceLogQuery& query, int size)
{
    const QString none;
    // The members in the journal's documented order: a QJsonObject would sort them.
    HttpRequest request = HttpRequest::post(QStringLiteral("journal/filter"));
    // The filter's unset members are still added, with none standing in for them, so the body has
    // the same eight members for every query.
    request.body = OrderedJsonObject()
                       .add(QStringLiteral("typeId"), query.typeId.value_or(none))
                       .add(QStringLiteral("from"), query.from.value_or(none))
                       .add(QStringLiteral("to"), query.to.value_or(none))
                       .add(QStringLiteral("hubIds"), QJsonArray{hubId})
                       .add(QStringLiteral("hubNumber"), none)
                       .add(QStringLiteral("user"), none)
                       .add(QStringLiteral("page"), query.page)
                       .add(QStringLiteral("size"), size)
                       .bytes();
    return request;
}

HttpRequest deviceCommandLogPageRequest(const QString& deviceId, const DeviceLogQuery& query,
                                        int size)
{
    // The id is passed through pathSegment because it becomes part of the path; the query is added
    // afterwards.
    return withLogQuery(HttpRequest::get(QStringLiteral("noda/") + pathSegment(deviceId) +
                                         QStringLiteral("/commands/logs")),
                        query, size);
}

HttpRequest partitionCommandLogPageRequest(const QString& deviceId, int partition,
                                           const DeviceLogQuery& query, int size)
{
    return withLogQuery(HttpRequest::get(QStringLiteral("noda/virtual-objects/") +
                                         pathSegment(deviceId) + QStringLiteral("/partition/") +
                                         QString::number(partition) +
                                         QStringLiteral("/commands/logs")),
                        query, size);
}

// The sizes are left to the default arguments, which come from deviceLogPageSize. A caller can
// therefore pass deviceLogPageSize(object.type) as asked when it reads the answer.
HttpRequest deviceLogPageRequest(const MonitoredObject& object, const DeviceLogQuery& query)
{
    switch (object.type) {
    case MonitoredObjectType::hub:
        // The journal is asked by id, while the two command logs below go by techId.
        return hubJournalPageRequest(object.id, query);
    case MonitoredObjectType::noda:
        return deviceCommandLogPageRequest(object.techId, query);
    case MonitoredObjectType::virtual_:
        break;
    }
    return partitionCommandLogPageRequest(object.techId, objectPartitionNumber(object).value_or(1),
                                          query);
}

// The value of asked should be the size the request was sent with, or a full page would be cut
// short.
JsonPage readDeviceLogPage(const HttpResponse& response, int asked)
{
    // Anything but an object becomes an empty one here, so the parser below is still given an
    // object.
    QJsonObject data = envelopeData(response).toObject();
    const QJsonValue items = data.value(QStringLiteral("data"));
    // The inner "data" is the list of items. It is replaced by the shortened list before parsing,
    // so with 10 asked and 12 sent, 10 at most go on; a value that is not an array is left for the
    // parser to deal with.
    if (items.isArray())
        data.insert(QStringLiteral("data"),
                    keepAsked(items.toArray(), asked, QStringLiteral("device log")));
    return parsePagedResult(data);
}

} // namespace zt
