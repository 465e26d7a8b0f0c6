#include "areas/journal/JournalRepository.h"

#include "api/ApiClients.h"
#include "api/envelope/ResponseEnvelope.h"
#include "api/http/HttpFailure.h"
#include "api/http/SendAndRead.h"
#include "areas/journal/EventCodeInfo.h"
#include "areas/journal/JournalEventsPage.h"
#include "areas/journal/JournalFilterRequest.h"
#include "areas/journal/texts/JournalTexts.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace zt {

const Provider<JournalRepository> journalRepositoryProvider{
    "journalRepositoryProvider",
    [](Ref& ref) { return std::make_shared<JournalRepository>(ref.read(httpClientProvider)); }};

namespace {

const QString kEventCodeDictionary = QStringLiteral("journal/dictionary/event-codes");
const QString kFilter = QStringLiteral("journal/filter");

} // namespace

JournalRepository::JournalRepository(HttpClient& client) : m_client(client) {}

QFuture<QList<EventCodeInfo>> JournalRepository::fetchEventCodeDictionary()
{
    const HttpRequest request = HttpRequest::get(kEventCodeDictionary);
    return sendAndRead(m_client, request, [](const HttpResponse& response) {
        // A refusal carries no "data" either, and must not read as an empty dictionary: its
        // caller would store that over the one it has.
        checkResponseEnvelope(response, JournalTexts::eventCodeDictionaryFailed());
        const QJsonValue body = response.json();
        const QJsonValue data =
            body.isObject() ? body.toObject().value(QStringLiteral("data")) : QJsonValue();
        // Null is the service's way of saying absent.
        if (!body.isObject() || !(data.isUndefined() || data.isNull() || data.isArray()))
            throw HttpFailure(HttpFailureKind::badResponse,
                              JournalTexts::eventCodeDictionaryFailed(), response.request,
                              response);
        QList<EventCodeInfo> entries;
        for (const QJsonValue& item : data.toArray()) {
            if (item.isObject())
                entries.append(EventCodeInfo::fromJson(item.toObject()));
        }
        return entries;
    });
}

QFuture<JournalEventsPage> JournalRepository::filterEvents(const JournalFilterRequest& request)
{
    return sendAndRead(
        m_client, HttpRequest::post(kFilter, request.toJson()),
        [](const HttpResponse& response) { return JournalEventsPage::fromBody(response.json()); });
}

} // namespace zt
