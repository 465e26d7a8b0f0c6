#pragma once

#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class ObjectsApi;
struct HubSchedule;
struct MonitoringRequest;
struct MonitoringRequestPage;
struct ObjectListPage;

// What the objects, device and company screens call for objects; it forwards to ObjectsApi.
class ObjectsRepository
{
public:
    explicit ObjectsRepository(ObjectsApi& api);

    // One page of the unified list for a filter code and a search text as given.
    QFuture<ObjectListPage> fetchUnifiedObjectsPage(const QString& filter, int size, int page = 0,
                                                    const QString& search = {});
    // The first page of the objects in sleep mode, at most sleepingPageSize of them; a refused
    // answer fails rather than reads as an empty list.
    QFuture<ObjectListPage> fetchSleepingObjectsPage(const QString& failureMessage);

    // One page of the pending requests of a request category of the objects filter
    // (requestCategoryQuery), 20 a page.
    QFuture<MonitoringRequestPage> fetchRequestsForCategory(const QString& category, int page);

    // A decision on a pending request: the decided request, or a MonitoringRequestException.
    QFuture<MonitoringRequest> approveMonitoringRequest(const QString& id);
    QFuture<MonitoringRequest> rejectMonitoringRequest(const QString& id, const QString& reason);

    // The object information saves; each fails unless the service took the body.
    QFuture<void> updateDeviceInfo(const QString& techId, const QJsonObject& body);
    QFuture<void> editHubObject(const QString& techId, const QByteArray& body);

    // The monitoring switch of a hub; each fails unless the service took it.
    QFuture<void> returnToMonitoring(const QString& techId);
    QFuture<void> stopMonitoring(const QString& techId);

    // The hub's arming and daily automation, as ObjectsApi sends them.
    QFuture<void> armStayHome(const QString& techId);
    QFuture<void> disarmStayHome(const QString& techId);
    QFuture<QList<QJsonObject>> fetchHubStatuses();
    QFuture<void> changeHubStatus(const QString& techId, const QString& statusId);
    QFuture<void> updateHubSchedule(const QString& techId, const HubSchedule& schedule);

    static constexpr int sleepingPageSize = 100;

private:
    ObjectsApi& m_api;
};

extern const Provider<ObjectsRepository> objectsRepositoryProvider;

} // namespace zt
