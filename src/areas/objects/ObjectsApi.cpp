/*
 * Sends the object, monitoring request and hub calls through one HttpClient and turns each answer
 * into a typed result or a failed future. The methods build a request and pass it to sendAndRead
 * with a reader that decides what counts as a refusal; the status list is delegated to
 * requestHubStatuses. Page reads check the HTTP status, the calls that change an object or hub
 * check the envelope as well, and the approve and reject calls leave the whole answer to their
 * shared reader. The only state is the client reference, so the calls can be made in any order.
 */
#include "areas/objects/ObjectsApi.h"

#include "api/ApiClients.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpFailure.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "areas/company/hubs/HubStatuses.h"
#include "areas/objects/HubSchedule.h"
#include "areas/objects/MonitoringRequest.h"
#include "areas/objects/MonitoringRequestResponse.h"
#include "areas/objects/ObjectListPage.h"

#include <QtCore/QJsonObject>

namespace zt {

const Provider<ObjectsApi> objectsApiProvider{
    "objectsApiProvider",
    [](Ref& ref) { return std::make_shared<ObjectsApi>(ref.read(httpClientProvider)); }};

// Keeps a reference, so the client has to outlive this object.
ObjectsApi::ObjectsApi(HttpClient& client) : m_client(client) {}

namespace {

// Shared by both list calls, so they ask for the same page and differ only in how strictly they
// read the answer.
HttpRequest unifiedObjectsRequest(const QString& filter, int page, const QString& search, int size)
{
    const QJsonObject body{{QStringLiteral("filter"), filter},
                           {QStringLiteral("search"), search},
                           {QStringLiteral("page"), page},
                           {QStringLiteral("size"), size}};
    return HttpRequest::post(QStringLiteral("hub/getObjects/unified"), body);
}

// The client hands every answer below 500 back; a list must not read a refusal as empty.
void refuseOutsideSuccess(const HttpResponse& response, const QString& message)
{
    // 299 passes, while 300 and 404 throw. Thrown from inside a reader, the failure reaches the
    // caller through the future.
    if (response.status < 200 || response.status > 299)
        throw HttpFailure(HttpFailureKind::unknown, message, response.request, response);
}

ObjectListPage readUnifiedObjects(const HttpResponse& response, int size)
{
    // Looks at the HTTP status alone, so a 200 whose envelope carries a refusal code still goes on
    // to its data.
    refuseOutsideSuccess(response, QStringLiteral("The objects list was refused"));
    const QJsonValue data = envelopeData(response);
    return data.isObject() ? parseObjectListPage(data.toObject(), size) : ObjectListPage{};
}

} // namespace

QFuture<ObjectListPage> ObjectsApi::requestUnifiedObjects(const QString& filter, int page,
                                                          const QString& search, int size)
{
    // The reader may run after this method has returned, so size is captured by value.
    return sendAndRead(
        m_client, unifiedObjectsRequest(filter, page, search, size),
        [size](const HttpResponse& response) { return readUnifiedObjects(response, size); });
}

QFuture<ObjectListPage> ObjectsApi::requestUnifiedObjectsOrFail(const QString& filter, int page,
                                                                const QString& search, int size,
                                                                const QString& message)
{
    return sendAndRead(m_client, unifiedObjectsRequest(filter, page, search, size),
                       [size, message](const HttpResponse& response) {
                           // The stricter check has to run first: a 200 whose envelope has a
                           // nonzero code fails here with the caller's message, where
                           // readUnifiedObjects alone would turn it into a page.
                           checkResponseEnvelope(response, message);
                           return readUnifiedObjects(response, size);
                       });
}

QFuture<MonitoringRequestPage>
ObjectsApi::fetchPendingMonitoringRequests(int page, const QString& source, const QString& type)
{
    // QJsonObject keeps its keys sorted, so the order of the inserts does not show in the text
    // sent. An empty type or source leaves its key out rather than sending an empty filter value.
    QJsonObject body{{QStringLiteral("status"), QStringLiteral("PENDING")}};
    if (!type.isEmpty())
        body.insert(QStringLiteral("type"), type);
    if (!source.isEmpty())
        body.insert(QStringLiteral("source"), source);
    body.insert(QStringLiteral("page"), page);
    body.insert(QStringLiteral("size"), requestsPageSize);
    return sendAndRead(
        m_client, HttpRequest::post(QStringLiteral("monitoring-request/filter"), body),
        [page](const HttpResponse& response) {
            // Checked before the data is read, since a 404 without a "data" object would otherwise
            // look like an empty queue of requests.
            refuseOutsideSuccess(response, QStringLiteral("The monitoring requests were refused"));
            const QJsonValue data = envelopeData(response);
            return data.isObject() ? parseMonitoringRequestPage(data.toObject(), page)
                                   : MonitoringRequestPage{};
        });
}

QFuture<MonitoringRequest> ObjectsApi::approveMonitoringRequest(const QString& id)
{
    // No check stands before the reader here, so a 4xx answer reaches it too.
    return sendAndRead(m_client,
                       HttpRequest::post(QStringLiteral("monitoring-request/") + pathSegment(id) +
                                         QStringLiteral("/approve")),
                       readMonitoringRequestResponse);
}

QFuture<MonitoringRequest> ObjectsApi::rejectMonitoringRequest(const QString& id,
                                                               const QString& reason)
{
    return sendAndRead(m_client,
                       HttpRequest::post(QStringLiteral("monitoring-request/") + pathSegment(id) +
                                             QStringLiteral("/reject"),
                                         QJsonObject{{QStringLiteral("reason"), reason}}),
                       readMonitoringRequestResponse);
}

QFuture<void> ObjectsApi::updateDeviceInfo(const QString& techId, const QJsonObject& body)
{
    return sendAndRead(
        m_client,
        HttpRequest::put(QStringLiteral("noda/") + pathSegment(techId) + QStringLiteral("/info"),
                         body),
        [](const HttpResponse& response) {
            // The call has no result to return, so this check alone separates done from failed: a
            // 200 with code 0 finishes, a 200 with code 5 or a 400 fails.
            checkResponseEnvelope(response, QStringLiteral("The object was not saved"));
        });
}

QFuture<void> ObjectsApi::editHubObject(const QString& techId, const QByteArray& body)
{
    HttpRequest request = HttpRequest::post(QStringLiteral("hub/") + pathSegment(techId) +
                                            QStringLiteral("/object/edit"));
    // The bytes are assigned as they are; passing them through a QJsonObject would sort the keys
    // and lose the caller's order.
    request.body = body;
    return sendAndRead(m_client, request, [](const HttpResponse& response) {
        checkResponseEnvelope(response, QStringLiteral("The object was not saved"));
    });
}

QFuture<void> ObjectsApi::returnToMonitoring(const QString& techId)
{
    return sendAndRead(m_client,
                       HttpRequest::post(QStringLiteral("hub/") + pathSegment(techId) +
                                         QStringLiteral("/return-monitoring")),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response,
                                                 QStringLiteral("The monitoring was not resumed"));
                       });
}

QFuture<void> ObjectsApi::stopMonitoring(const QString& techId)
{
    // The tail here is two path segments, "stop/monitor", unlike the single "return-monitoring" of
    // the opposite call; only the id is encoded.
    return sendAndRead(m_client,
                       HttpRequest::post(QStringLiteral("hub/") + pathSegment(techId) +
                                         QStringLiteral("/stop/monitor")),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response,
                                                 QStringLiteral("The monitoring was not stopped"));
                       });
}

namespace {

// The tail is appended unencoded, so it must begin with a slash and be valid path text: "h1" with
// "/status/change" gives "hub/h1/status/change".
HttpRequest hubPost(const QString& techId, const QString& tail)
{
    return HttpRequest::post(QStringLiteral("hub/") + pathSegment(techId) + tail);
}

} // namespace

QFuture<void> ObjectsApi::armStayHome(const QString& techId)
{
    // The path alone carries the direction, so this call and disarmStayHome differ just in the
    // tail and the refusal text.
    return sendAndRead(m_client, hubPost(techId, QStringLiteral("/arm-stay-home")),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(response,
                                                 QStringLiteral("Partial arming was refused"));
                       });
}

QFuture<void> ObjectsApi::disarmStayHome(const QString& techId)
{
    return sendAndRead(m_client, hubPost(techId, QStringLiteral("/disarm-stay-home")),
                       [](const HttpResponse& response) {
                           checkResponseEnvelope(
                               response, QStringLiteral("Ending partial arming was refused"));
                       });
}

QFuture<void> ObjectsApi::changeHubStatus(const QString& techId, const QString& statusId)
{
    HttpRequest request = hubPost(techId, QStringLiteral("/status/change"));
    // The id goes out as JSON text even when it looks like a number: "3" is sent as {"statusId":
    // "3"}.
    request.setJson(QJsonObject{{QStringLiteral("statusId"), statusId}});
    return sendAndRead(m_client, request, [](const HttpResponse& response) {
        checkResponseEnvelope(response, QStringLiteral("The status change was refused"));
    });
}

QFuture<QList<QJsonObject>> ObjectsApi::fetchHubStatuses()
{
    // The request and the reading of its answer are both delegated, so no refusal check is added
    // here.
    return requestHubStatuses(m_client);
}

QFuture<void> ObjectsApi::updateHubSchedule(const QString& techId, const HubSchedule& schedule)
{
    // The path is the same for all hubs: the id travels inside the body, so it must not be encoded
    // with pathSegment as in the calls above.
    return sendAndRead(
        m_client,
        HttpRequest::post(QStringLiteral("hub/update-schedule"), hubScheduleBody(techId, schedule)),
        [](const HttpResponse& response) {
            checkResponseEnvelope(response, QStringLiteral("The schedule was refused"));
        });
}

} // namespace zt
