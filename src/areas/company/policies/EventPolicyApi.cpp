/*
 * Carries the event-policy requests: listing source kinds, reading one kind's catalogue, saving
 * changed items and resetting a kind. Each read callback first runs checkHttpStatus with the
 * call's own message, and the two listing calls then take their array from readResponseData.
 * Parsing thus never sees an answer outside 2xx, and an exception thrown in a callback is how a
 * call reports a bad answer.
 */
#include "areas/company/policies/EventPolicyApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/http/HttpFailure.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "app/async/Futures.h"
#include "areas/company/texts/EventPolicyTexts.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace zt {

const Provider<EventPolicyApi> eventPolicyApiProvider{
    "eventPolicyApiProvider",
    [](Ref& ref) { return std::make_shared<EventPolicyApi>(ref.read(httpClientProvider)); }};

namespace eventpolicyapi {

// Looks at the HTTP status alone. The failure carries the request and the response along, so a
// handler can still inspect them.
void checkHttpStatus(const HttpResponse& response, const QString& message)
{
    if (response.status < 200 || response.status > 299)
        throw HttpFailure(HttpFailureKind::unknown, message, response.request, response);
}

// The answer's list: "data" of an object body, else the body; none when it is no list.
QJsonArray readResponseData(const HttpResponse& response)
{
    const QJsonValue body = response.json();
    const QJsonValue payload =
        body.isObject() ? body.toObject().value(QStringLiteral("data")) : body;
    return payload.isArray() ? payload.toArray() : QJsonArray{};
}

// Gives a number up to 17 significant digits, enough to tell any two doubles apart: 5 reads "5",
// but 0.1 reads "0.10000000000000001". Null, arrays and objects give an empty text.
QString elementText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// Takes the request by value and returns the extended copy, so it can wrap a freshly made GET or
// DELETE alike.
HttpRequest withSourceKind(HttpRequest request, const QString& sourceKind)
{
    addQueryValue(request.query, QStringLiteral("sourceKind"), sourceKind);
    return request;
}

} // namespace eventpolicyapi

EventPolicyApi::EventPolicyApi(HttpClient& client) : m_client(client) {}

QFuture<QStringList> EventPolicyApi::fetchSources()
{
    using namespace eventpolicyapi;
    return sendAndRead(m_client, HttpRequest::get(QStringLiteral("event-policies/sources")),
                       [](const HttpResponse& response) {
                           checkHttpStatus(response, EventPolicyTexts::sourcesFailed());
                           QStringList kinds;
                           // Nothing is filtered here: an element without a text form adds an
                           // empty entry, and the list stays as long as the answer's.
                           for (const QJsonValue& kind : readResponseData(response))
                               kinds.append(elementText(kind));
                           return kinds;
                       });
}

QFuture<QList<EventPolicyItem>> EventPolicyApi::fetchCatalog(const QString& sourceKind)
{
    using namespace eventpolicyapi;
    const HttpRequest request =
        withSourceKind(HttpRequest::get(QStringLiteral("event-policies/catalog")), sourceKind);
    // The kind is captured by copy, because the answer is read after fetchCatalog has returned and
    // the caller's string may be gone.
    return sendAndRead(m_client, request, [sourceKind](const HttpResponse& response) {
        checkHttpStatus(response, EventPolicyTexts::catalogueFailed());
        QList<EventPolicyItem> items;
        for (const QJsonValue& entry : readResponseData(response)) {
            // One element of the wrong shape fails the whole catalogue instead of yielding a
            // shortened list.
            if (!entry.isObject())
                throw JsonShapeFailure(QStringLiteral("event-policies/catalog"));
            EventPolicyItem item = readEventPolicyItem(entry.toObject(), sourceKind);
            // An item without a code is dropped, since the code is what saveBatch names a rule by.
            if (!item.eventCode.isEmpty())
                items.append(std::move(item));
        }
        return items;
    });
}

QFuture<void> EventPolicyApi::saveBatch(const QList<EventPolicyItem>& changed)
{
    using namespace eventpolicyapi;
    // Returns a finished future, so a caller can chain on it just as after a real save.
    if (changed.isEmpty())
        return readyFuture();
    QJsonArray entries;
    for (const EventPolicyItem& item : changed) {
        // Kind and code name the rule and the two flags are its new values; the texts, levels and
        // group of an item are not sent back.
        entries.append(QJsonObject{{QStringLiteral("sourceKind"), item.sourceKind},
                                   {QStringLiteral("eventCode"), item.eventCode},
                                   {QStringLiteral("createAlarm"), item.createAlarm},
                                   {QStringLiteral("createIncident"), item.createIncident}});
    }
    // The body is the bare array, without an object around it.
    return sendAndRead(m_client, HttpRequest::put(QStringLiteral("event-policies/batch"), entries),
                       [](const HttpResponse& response) {
                           checkHttpStatus(response, EventPolicyTexts::batchFailed());
                       });
}

QFuture<void> EventPolicyApi::resetSource(const QString& sourceKind)
{
    using namespace eventpolicyapi;
    const HttpRequest request =
        withSourceKind(HttpRequest::del(QStringLiteral("event-policies")), sourceKind);
    return sendAndRead(m_client, request, [](const HttpResponse& response) {
        checkHttpStatus(response, EventPolicyTexts::resetFailed());
    });
}

} // namespace zt
