#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class HttpClient;
struct HubSchedule;
struct MonitoringRequest;
struct MonitoringRequestPage;
struct ObjectListPage;

// The object calls on the main client.
class ObjectsApi
{
public:
    explicit ObjectsApi(HttpClient& client);

    // POST "hub/getObjects/unified" with {"filter", "search", "page", "size"}. An answer outside
    // 2xx fails with HttpFailure: a refused page read as an empty one would show the company
    // without objects and let an export write a short file. In a 2xx answer the envelope's code
    // is not looked at, and a "data" that is not an object is the empty page. Failures of the
    // client go to the caller.
    QFuture<ObjectListPage> requestUnifiedObjects(const QString& filter, int page,
                                                  const QString& search, int size);
    // The same call for a list that must not pass a refusal off as empty: the objects in sleep
    // mode, whose alarms are suppressed. A 4xx answer or a refusal inside a 2xx one fails with
    // HttpFailure carrying the message.
    QFuture<ObjectListPage> requestUnifiedObjectsOrFail(const QString& filter, int page,
                                                        const QString& search, int size,
                                                        const QString& message);

    // POST "monitoring-request/filter" with {"status": "PENDING", "type", "source", "page",
    // "size": 20} ("type" and "source" only when not empty). Refused like the list: an answer
    // outside 2xx fails; a 2xx answer without a "data" object is the empty page.
    QFuture<MonitoringRequestPage> fetchPendingMonitoringRequests(int page, const QString& source,
                                                                  const QString& type);

    // POST "monitoring-request/<id>/approve" without a body and "monitoring-request/<id>/reject"
    // with {"reason"} (the id as one path segment): the decided request, read by
    // readMonitoringRequestResponse whatever the status; answers of 500 and more and transport
    // failures fail as the client's.
    QFuture<MonitoringRequest> approveMonitoringRequest(const QString& id);
    QFuture<MonitoringRequest> rejectMonitoringRequest(const QString& id, const QString& reason);

    // PUT "noda/" + techId + "/info" (the id as one path segment) with the object information
    // form's body. The answer is read here, not passed on: the client hands a refusal (4xx) back as
    // an answer, and a save taken for done would close the form and lose the operator's edits.
    // Anything but 2xx with the envelope's code absent or 0 fails with HttpFailure.
    QFuture<void> updateDeviceInfo(const QString& techId, const QJsonObject& body);
    // POST "hub/" + techId + "/object/edit" with the caller's body; refused like the above.
    // The body is JSON text, so that a form documented in its own key order goes out in that order.
    QFuture<void> editHubObject(const QString& techId, const QByteArray& body);

    // POST "hub/" + techId + "/return-monitoring" and "hub/" + techId + "/stop/monitor", with no
    // body (the id as one path segment). Refused like the saves: the card says "Done." only for
    // a switch that took effect, so anything but 2xx with the code absent or 0 fails.
    QFuture<void> returnToMonitoring(const QString& techId);
    QFuture<void> stopMonitoring(const QString& techId);

    // The hub's arming, each a POST with the id as one path segment: "hub/" + techId +
    // "/arm-stay-home" and "/disarm-stay-home" without a body, "/status/change" with
    // {"statusId"}. A refused change must not read as done, or the card would say the hub was
    // armed when it was not: anything but 2xx with the envelope's code absent or 0 fails with
    // HttpFailure.
    QFuture<void> armStayHome(const QString& techId);
    QFuture<void> disarmStayHome(const QString& techId);
    QFuture<void> changeHubStatus(const QString& techId, const QString& statusId);
    // The hub status list (requestHubStatuses): the object elements of a "data" list, none for
    // any other "data"; answers below 500 are not examined.
    QFuture<QList<QJsonObject>> fetchHubStatuses();
    // POST "hub/update-schedule" with all five keys of the schedule (hubScheduleBody), the
    // id unchanged in the body; refused like the arming.
    QFuture<void> updateHubSchedule(const QString& techId, const HubSchedule& schedule);

    static constexpr int requestsPageSize = 20;

private:
    HttpClient& m_client;
};

extern const Provider<ObjectsApi> objectsApiProvider;

} // namespace zt
