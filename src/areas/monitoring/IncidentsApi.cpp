/*
 * Turns each incident call into one HTTP request and its answer into records, a page or a bare
 * success. Reads go out as GET and pass through readRecords() or fetchPage(). Changes go out as
 * POST through post(), which looks at the status, or postStored(), which has the envelope checked.
 * sendAndRead() is handed the function that reads the answer, and that function throws to report a
 * refusal. The object holds nothing but a reference to the client, so no call depends on an
 * earlier one.
 */
#include "areas/monitoring/IncidentsApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpFailure.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "app/log/AppLogger.h"
#include "areas/monitoring/IncidentCause.h"
#include "areas/monitoring/IncidentHistoryEntry.h"
#include "areas/monitoring/IncidentPage.h"
#include "areas/monitoring/texts/InWorkTexts.h"
#include "areas/monitoring/texts/IncidentPanelTexts.h"
#include "l10n/texts/MessageTexts.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace zt {

const Provider<IncidentsApi> incidentsApiProvider{
    "incidentsApiProvider",
    [](Ref& ref) { return std::make_shared<IncidentsApi>(ref.read(httpClientProvider)); }};

namespace {

// Relative and ending in a slash: a suffix put straight after it starts without one, while a
// suffix put after an id has to bring its own.
const QString kIncidents = QStringLiteral("web/incidents/");

// The answer's body; an empty body reads as an object without members.
QJsonObject bodyObject(const HttpResponse& response)
{
    // Trimmed first, so a body of blanks or line breaks counts as empty and is never parsed.
    if (response.body.trimmed().isEmpty())
        return {};
    const QJsonValue json = response.json();
    // A list or a bare value at the top is a failure rather than an empty object, which would pass
    // for an answer without data.
    if (!json.isObject())
        throw JsonShapeFailure(QStringLiteral("body"));
    return json.toObject();
}

// Describes the shape of "data" for the log without its contents: a list of 20 elements gives
// "List(20)", an object with the members a and b gives "Map{a,b}", and a missing member gives
// "Undefined".
QString dataSummary(const QJsonValue& data)
{
    if (data.isArray())
        return QStringLiteral("List(%1)").arg(data.toArray().size());
    if (data.isObject())
        return QStringLiteral("Map{") + data.toObject().keys().join(u',') + u'}';
    switch (data.type()) {
    case QJsonValue::Null:
        return QStringLiteral("Null");
    case QJsonValue::Bool:
        return QStringLiteral("bool");
    case QJsonValue::Double:
        return QStringLiteral("double");
    case QJsonValue::String:
        return QStringLiteral("String");
    default:
        return QStringLiteral("Undefined");
    }
}

// Reads the objects under "data" into records in the order they come. Record needs a static
// fromJson(); an exception from it leaves the function, so one unreadable element costs the whole
// list.
template <class Record> QList<Record> readRecords(const HttpResponse& response)
{
    QList<Record> records;
    const QJsonObject body = bodyObject(response);
    for (const QJsonObject& element : json::objects(body, "data"))
        records.append(Record::fromJson(element));
    return records;
}

QJsonObject causeBody(const QString& causeId)
{
    return {{QStringLiteral("incidentCauseId"), causeId}};
}

} // namespace

// The client is kept by reference and must outlive this object.
IncidentsApi::IncidentsApi(HttpClient& client) : m_client(client) {}

QFuture<IncidentPage> IncidentsApi::fetchNewIncidentsPage(int page)
{
    return fetchPage(kIncidents + QStringLiteral("status/new"), page);
}

QFuture<IncidentPage> IncidentsApi::fetchInWorkIncidentsPage(int page)
{
    return fetchPage(kIncidents + QStringLiteral("status/work"), page);
}

QFuture<void> IncidentsApi::takeIncidentIntoWork(const QString& incidentId)
{
    // No body is passed, so post() falls back on its default, QJsonValue::Undefined.
    return post(kIncidents + pathSegment(incidentId) + QStringLiteral("/take/work"));
}

QFuture<void> IncidentsApi::takeAllIncidentsIntoWork()
{
    return post(kIncidents + QStringLiteral("bulk-take/work"));
}

QFuture<void> IncidentsApi::completeIncident(const QString& incidentId, const QString& causeId)
{
    // Completing goes through postStored(), so a refusal inside the envelope of a 200 fails it
    // with the text given here.
    return postStored(kIncidents + pathSegment(incidentId) + QStringLiteral("/processing/complete"),
                      causeBody(causeId), IncidentPanelTexts::processingFailed());
}

QFuture<void> IncidentsApi::completeAllInWork(const QString& causeId)
{
    return postStored(kIncidents + QStringLiteral("bulk-processing/complete"), causeBody(causeId),
                      InWorkTexts::finishAllFailed());
}

QFuture<void> IncidentsApi::setResponderStatus(const QString& incidentId, const QString& kind,
                                               const QString& entityId, const QString& status)
{
    // For the incident inc-1, the kind "contact" and the entity 7 this gives
    // "web/incidents/inc-1/responders/contact/7/status". Each variable part is passed through
    // pathSegment() on its own; encoding the joined path would treat the separating slashes as
    // part of a value.
    const QString path = kIncidents + pathSegment(incidentId) + QStringLiteral("/responders/") +
                         pathSegment(kind) + u'/' + pathSegment(entityId) +
                         QStringLiteral("/status");
    return postStored(path, QJsonObject{{QStringLiteral("status"), status}},
                      IncidentPanelTexts::statusSaveFailed());
}

QFuture<void> IncidentsApi::postStored(const QString& path, const QJsonValue& body,
                                       const QString& failure)
{
    // What the service did not store must not stay on the operator's screen as done: a refusal
    // inside a 200 (the team is no longer assigned, the incident was completed meanwhile)
    // counts as a refusal.
    return sendAndRead(
        m_client, HttpRequest::post(path, body),
        [failure](const HttpResponse& response) { checkResponseEnvelope(response, failure); });
}

QFuture<QList<IncidentHistoryEntry>> IncidentsApi::fetchIncidentHistory(const QString& incidentId)
{
    const QString path = kIncidents + pathSegment(incidentId) + QStringLiteral("/history");
    return sendAndRead(m_client, HttpRequest::get(path), &readRecords<IncidentHistoryEntry>);
}

QFuture<QList<IncidentCause>> IncidentsApi::fetchIncidentCauses()
{
    return sendAndRead(m_client, HttpRequest::get(kIncidents + QStringLiteral("dictionary/causes")),
                       &readRecords<IncidentCause>);
}

QFuture<IncidentPage> IncidentsApi::fetchPage(const QString& path, int page)
{
    HttpRequest request = HttpRequest::get(path);
    // Pages count from 0, so page 2 asks for the third page.
    request.query.addQueryItem(QStringLiteral("page"), QString::number(page));
    request.query.addQueryItem(QStringLiteral("size"), QString::number(IncidentPage::pageSize));
    // The path and page are captured by value, because the answer is read after fetchPage() has
    // returned and its arguments may be gone.
    return sendAndRead(m_client, request, [path, page](const HttpResponse& response) {
        const QJsonObject body = bodyObject(response);
        const QJsonValue data = body.value(QStringLiteral("data"));
        IncidentPage parsed = parseIncidentPage(data, page);
        // Written after parsing, so a page that throws leaves no such line. The number of parsed
        // items beside the shape of "data" shows when elements arrived but were not read.
        appLogger().debug(u'[' + path + QStringLiteral("] body keys=") +
                          body.keys().join(QStringLiteral(", ")) + QStringLiteral(" · data=") +
                          dataSummary(data) + QStringLiteral(" · parsed=") +
                          QString::number(parsed.items.size()) +
                          QStringLiteral(" · elementsSize=") + QString::number(parsed.total));
        return parsed;
    });
}

QFuture<void> IncidentsApi::post(const QString& path, const QJsonValue& body)
{
    return sendAndRead(m_client, HttpRequest::post(path, body), [](const HttpResponse& response) {
        // The service said no (403 for a read-only operator, 404 for an incident taken
        // meanwhile): the incident did not change, and the operator must not be told it did.
        if (response.status >= 400)
            throw HttpFailure(HttpFailureKind::unknown, MessageTexts::saveFailed(),
                              response.request, response);
    });
}

} // namespace zt
