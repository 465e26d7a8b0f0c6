#pragma once

#include "api/envelope/PagedResult.h"
#include "app/state/Provider.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class HttpClient;
struct DeviceLogExportRequest;
struct DeviceLogQuery;
struct EventFeedSource;
struct MonitoredObject;
struct HubIncidentHistoryItem;
struct JournalEventType;
struct JournalExportFile;

// The object card's event calls on the main client. Each fails with HttpFailure for an answer
// of 500 and more or a transport failure, as the client does.
class EventsApi
{
public:
    explicit EventsApi(HttpClient& client);

    // GET "journal/export" with the request's query, the file as raw bytes. An answer outside
    // 2xx fails with JournalExportRefusal: its body is the service's error, not the log, and
    // must never be saved as one. The proposed name is parseObjectLogFileName of the answer's
    // "content-disposition", else the request's fallback name.
    QFuture<JournalExportFile> fetchDeviceLogExport(const DeviceLogExportRequest& request);
    // One page of the object's log, by its kind (deviceLogPageRequest). The answer's status is
    // not looked at: a refusal carries no page and reads as the empty one.
    QFuture<JsonPage> fetchDeviceLogPage(const MonitoredObject& object,
                                         const DeviceLogQuery& query);
    // The latest events of the source, page 0 of its log with the feed's size (eventFeedRequest,
    // readEventFeed). A refusal fails, unlike a page of the log tab.
    QFuture<QList<QJsonObject>> fetchEventFeed(const EventFeedSource& source);
    // GET "journal/dictionary/types", read tolerantly for the log tab's filter: "data" that is
    // not a list gives none; each object element gives a type whose name is "name", else
    // "title"; elements that are not objects are passed over. A refusal fails with HttpFailure.
    QFuture<QList<JournalEventType>> fetchDeviceLogEventTypes();
    // GET "web/incidents/history" with "hubNumber" and, only when both are not empty, "start" =
    // start + "T00:00:00" and "end" = end + "T23:59:59". The entries of the answer's "data"
    // (readIncidentHistory); a refusal fails with HttpFailure rather than read as no history.
    QFuture<QList<HubIncidentHistoryItem>>
    fetchObjectIncidentHistory(const QString& number, const QString& start, const QString& end);

private:
    HttpClient& m_client;
};

extern const Provider<EventsApi> eventsApiProvider;

// A log type read tolerantly: "id" and "description" as their text forms, the name from "name",
// else "title"; "" for whatever is missing.
JournalEventType readDeviceLogEventType(const QJsonObject& json);

} // namespace zt
