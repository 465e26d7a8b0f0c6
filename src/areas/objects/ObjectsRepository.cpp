/*
 * Stands between the objects area's notifiers and ObjectsApi. Calls are forwarded and the API's
 * futures returned as they are, so failures reach the caller unhandled. What it adds is small: a
 * fixed query for sleeping objects and the translation of a request category into query terms. It
 * keeps no state besides the reference to the API.
 */
#include "areas/objects/ObjectsRepository.h"

#include "areas/objects/MonitoringRequest.h"
#include "areas/objects/ObjectListPage.h"
#include "areas/objects/ObjectsApi.h"

namespace zt {

const Provider<ObjectsRepository> objectsRepositoryProvider{
    "objectsRepositoryProvider",
    [](Ref& ref) { return std::make_shared<ObjectsRepository>(ref.read(objectsApiProvider)); }};

// Only a reference is kept, so the API object must outlive the repository.
ObjectsRepository::ObjectsRepository(ObjectsApi& api) : m_api(api) {}

QFuture<ObjectListPage> ObjectsRepository::fetchUnifiedObjectsPage(const QString& filter, int size,
                                                                   int page, const QString& search)
{
    // The order of arguments differs between the two calls: size and page are both int, so
    // swapping them would still compile but ask for the wrong page.
    return m_api.requestUnifiedObjects(filter, page, search, size);
}

QFuture<ObjectListPage> ObjectsRepository::fetchSleepingObjectsPage(const QString& failureMessage)
{
    // Only page 0 is asked for, without a search, so at most sleepingPageSize objects come back.
    // The caller supplies the failure message.
    return m_api.requestUnifiedObjectsOrFail(QStringLiteral("SLEEP"), 0, QString(),
                                             sleepingPageSize, failureMessage);
}

QFuture<MonitoringRequest> ObjectsRepository::approveMonitoringRequest(const QString& id)
{
    return m_api.approveMonitoringRequest(id);
}

QFuture<MonitoringRequest> ObjectsRepository::rejectMonitoringRequest(const QString& id,
                                                                      const QString& reason)
{
    return m_api.rejectMonitoringRequest(id, reason);
}

QFuture<MonitoringRequestPage> ObjectsRepository::fetchRequestsForCategory(const QString& category,
                                                                           int page)
{
    // The service filters pending requests by source and type, not by the category code the list
    // uses as its filter, so the code is translated first.
    const RequestCategoryQuery query = requestCategoryQuery(category);
    return m_api.fetchPendingMonitoringRequests(page, query.source, query.type);
}

QFuture<void> ObjectsRepository::updateDeviceInfo(const QString& techId, const QJsonObject& body)
{
    return m_api.updateDeviceInfo(techId, body);
}

QFuture<void> ObjectsRepository::editHubObject(const QString& techId, const QByteArray& body)
{
    // The body is already serialised here, unlike the JSON object that updateDeviceInfo takes, and
    // is passed on unchanged.
    return m_api.editHubObject(techId, body);
}

QFuture<void> ObjectsRepository::returnToMonitoring(const QString& techId)
{
    return m_api.returnToMonitoring(techId);
}

QFuture<void> ObjectsRepository::stopMonitoring(const QString& techId)
{
    return m_api.stopMonitoring(techId);
}

QFuture<void> ObjectsRepository::armStayHome(const QString& techId)
{
    return m_api.armStayHome(techId);
}

QFuture<void> ObjectsRepository::disarmStayHome(const QString& techId)
{
    return m_api.disarmStayHome(techId);
}

QFuture<QList<QJsonObject>> ObjectsRepository::fetchHubStatuses()
{
    // Statuses are handed over as plain JSON objects, so reading their fields is left to the
    // caller.
    return m_api.fetchHubStatuses();
}

QFuture<void> ObjectsRepository::changeHubStatus(const QString& techId, const QString& statusId)
{
    return m_api.changeHubStatus(techId, statusId);
}

QFuture<void> ObjectsRepository::updateHubSchedule(const QString& techId,
                                                   const HubSchedule& schedule)
{
    return m_api.updateHubSchedule(techId, schedule);
}

} // namespace zt
