/*
 * Sends the object card's event requests and turns each answer into typed values. Every call
 * builds a request, hands it to sendAndRead with a reader, and returns the future of what the
 * reader makes of it. A reader that throws is how a refusal becomes a failure, so the check of the
 * answer comes before its body is used. The page of the log tab is the exception and is read
 * without such a check here.
 */
#include "areas/objects/card/EventsApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonReaders.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "areas/journal/ContentDispositionFileName.h"
#include "areas/journal/JournalEventType.h"
#include "areas/journal/JournalExportFile.h"
#include "areas/journal/JournalExportRefusal.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/card/DeviceLogExportRequest.h"
#include "areas/objects/card/DeviceLogPageRequest.h"
#include "areas/objects/card/EventFeed.h"
#include "areas/objects/card/HubIncidentHistoryItem.h"
#include "areas/objects/texts/ObjectLogTexts.h"

#include <QtCore/QJsonArray>

namespace zt {

// The service holds only a reference to the client read here, so the client has to outlive it.
const Provider<EventsApi> eventsApiProvider{
    "eventsApiProvider",
    [](Ref& ref) { return std::make_shared<EventsApi>(ref.read(httpClientProvider)); }};

namespace {

const QString kLogExport = QStringLiteral("journal/export");
const QString kLogTypes = QStringLiteral("journal/dictionary/types");
const QString kIncidentHistory = QStringLiteral("web/incidents/history");

// A log is a whole file, far larger than any JSON answer may be.
constexpr qint64 kLargestLog = 256LL * 1024 * 1024;

} // namespace

JournalEventType readDeviceLogEventType(const QJsonObject& json)
{
    // The keys are given in order of preference: "title" counts only when "name" yields no text.
    const std::optional<QString> name = json::textOrNone(json, {"name", "title"});
    return {json::text(json, "id"), name.value_or(QString()), json::text(json, "description")};
}

EventsApi::EventsApi(HttpClient& client) : m_client(client) {}

QFuture<JournalExportFile> EventsApi::fetchDeviceLogExport(const DeviceLogExportRequest& request)
{
    HttpRequest get = HttpRequest::get(kLogExport);
    get.query = request.query();
    // The file comes as whatever the format is, not as JSON.
    get.setHeader("Accept", "*/*");
    // Raises the limit for this request alone; the other calls here leave it as it is.
    get.maxBodyBytes = kLargestLog;
    // Worked out now and captured by value, because the answer arrives after this call has
    // returned, when the caller's request may be gone.
    const QString fallback = request.fallbackFileName();
    return sendAndRead(m_client, std::move(get), [fallback](const HttpResponse& response) {
        // The body is looked at as a file only within 200 to 299. The throw after the check covers
        // the statuses that the check lets through, such as a 304, so no path leads from here to a
        // saved file.
        if (response.status < 200 || response.status > 299) {
            // Logs the service's reason and throws for 4xx; anything else outside 2xx is no
            // file either.
            checkJournalExportResponse(response);
            throw JournalExportRefusal(response.status);
        }
        const QList<QByteArray> disposition = response.headerValues("content-disposition");
        // Without the header an empty one is parsed, which leaves the name to the fallback.
        const QByteArray header = disposition.isEmpty() ? QByteArray() : disposition.first();
        return JournalExportFile{response.body, parseObjectLogFileName(header, fallback)};
    });
}

QFuture<JsonPage> EventsApi::fetchDeviceLogPage(const MonitoredObject& object,
                                                const DeviceLogQuery& query)
{
    // The page size depends on the object's kind. It is captured as a plain number, so the reader
    // does not need the object once the call has returned.
    const int asked = deviceLogPageSize(object.type);
    return sendAndRead(
        m_client, deviceLogPageRequest(object, query),
        [asked](const HttpResponse& response) { return readDeviceLogPage(response, asked); });
}

QFuture<QList<QJsonObject>> EventsApi::fetchEventFeed(const EventFeedSource& source)
{
    // The request and its reader share kEventFeedSize, so they belong together.
    return sendAndRead(m_client, eventFeedRequest(source), &readEventFeed);
}

QFuture<QList<JournalEventType>> EventsApi::fetchDeviceLogEventTypes()
{
    return sendAndRead(m_client, HttpRequest::get(kLogTypes), [](const HttpResponse& response) {
        checkResponseEnvelope(response, ObjectLogTexts::typesFailed());
        QList<JournalEventType> types;
        // toArray() gives an empty list for a "data" that is missing or of another kind, so the
        // loop needs no check of its own.
        for (const QJsonValue& element : response.json()[u"data"].toArray()) {
            if (element.isObject())
                types.append(readDeviceLogEventType(element.toObject()));
        }
        return types;
    });
}

QFuture<QList<HubIncidentHistoryItem>> EventsApi::fetchObjectIncidentHistory(const QString& number,
                                                                             const QString& start,
                                                                             const QString& end)
{
    HttpRequest get = HttpRequest::get(kIncidentHistory);
    addQueryValue(get.query, QStringLiteral("hubNumber"), number);
    // One bound alone would be a period the service reads its own way; the whole history is
    // asked for instead.
    if (!start.isEmpty() && !end.isEmpty()) {
        // The bounds come as bare days and are widened to whole ones: "2026-05-01" to "2026-05-02"
        // asks from 2026-05-01T00:00:00 to 2026-05-02T23:59:59.
        get.query.addQueryItem(QStringLiteral("start"), start + QStringLiteral("T00:00:00"));
        get.query.addQueryItem(QStringLiteral("end"), end + QStringLiteral("T23:59:59"));
    }
    return sendAndRead(m_client, std::move(get), [](const HttpResponse& response) {
        // Without this a refusal would read as an object that never had an incident.
        checkResponseEnvelope(response, ObjectLogTexts::historyFailed());
        return readIncidentHistory(response.json());
    });
}

} // namespace zt
