/*
 * Sends the forwarding requests to the server and turns the answers into values or exceptions.
 * Each call builds a request, hands it to the HTTP client and continues on the returned future,
 * mostly with a reader from relay_calls. Configuration, mapping, save and delete pass through
 * mappedAnswer, so a client failure reaches the caller in the relay's own terms; registration,
 * deliveries and heartbeat leave that failure as the client raised it. The readers check the
 * status before they use the body. Lists from the server are read element by element, so one
 * broken record does not cost the others.
 */
#include "areas/relay/api/RelayApi.h"

#include "api/ApiClients.h"
#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"
#include "api/http/HttpClient.h"
#include "api/http/HttpFailure.h"
#include "api/http/OrderedJson.h"
#include "api/http/PathSegment.h"
#include "app/log/AppLogger.h"
#include "areas/relay/api/RelayErrors.h"
#include "areas/relay/api/RelayMachine.h"
#include "areas/relay/api/RelayServerConfig.h"
#include "areas/relay/api/ServerReceiver.h"
#include "areas/relay/model/ChannelStatus.h"
#include "areas/relay/model/ObjectMappingEntry.h"
#include "areas/relay/records/DateTimeText.h"
#include "areas/relay/records/RecordFields.h"
#include "areas/relay/records/RelayRecordException.h"
#include "areas/relay/spool/DeliveryReport.h"
#include "areas/relay/texts/RelaySyncTexts.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>

namespace zt {

const Provider<RelayApi> relayApiProvider{
    "relayApiProvider",
    [](Ref& ref) { return std::make_shared<RelayApi>(ref.watch(httpClientProvider)); }};

namespace {
namespace relay_calls {

const QString kConfig = QStringLiteral("cms-relay/config");
const QString kRegister = QStringLiteral("cms-relay/machines/register");
const QString kMapping = QStringLiteral("cms-relay/objects/mapping");
const QString kDeliveries = QStringLiteral("cms-relay/deliveries");
const QString kHeartbeat = QStringLiteral("cms-relay/heartbeat");
// The bare path creates a receiver by POST; with the server's id appended it is the target of PUT
// and DELETE.
const QString kReceivers = QStringLiteral("integrations/travik");

const QString kConfigDropped = QStringLiteral("Приёмник из конфигурации не разобран: ");

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// The answer, or a failure of the HTTP client as unavailable. (Not onFailed: in Qt 6.4 that
// reads the result of a request cancelled by the scope's end, which has none.)
HttpResponse mappedAnswer(QFuture<HttpResponse>& done)
{
    try {
        // result() rethrows the exception stored in the future, which is why the call stands
        // inside the try. Exceptions other than HttpFailure pass through unchanged.
        return done.result();
    } catch (const HttpFailure& failure) {
        throw relayClientFailure(failure);
    }
}

// A request whose body is JSON text already, in its documented key order.
HttpRequest withBody(HttpRequest request, const QByteArray& json)
{
    request.body = json;
    return request;
}

// The answer's object by the envelope rule: "data" when that is an object, else the body when
// it is one, else an empty object.
QJsonObject answerObject(const HttpResponse& response)
{
    const QJsonValue body = response.json();
    if (!body.isObject())
        return {};
    const QJsonValue data = body.toObject().value(u"data");
    return data.isObject() ? data.toObject() : body.toObject();
}

// The server's own error text wins; the fallback is used only when serverErrorText finds none.
[[noreturn]] void refuse(RelayConfigFailure kind, const HttpResponse& response,
                         const QString& fallback)
{
    throw RelayConfigException(kind, serverErrorText(response).value_or(fallback));
}

// The status rules of the two reads: the configuration and the mapping.
void checkRead(const HttpResponse& response, const QString& forbidden, const QString& notFound)
{
    const int status = response.status;
    // Both statuses count as forbidden here, while readSavedId and deleteReceiver single out 403
    // and leave 401 to checkRelayAnswer.
    if (status == 401 || status == 403)
        refuse(RelayConfigFailure::forbidden, response, forbidden);
    if (status == 404)
        refuse(RelayConfigFailure::notRegistered, response, notFound);
    // A 2xx answer that carries a refusal code is a refusal too, not an empty configuration.
    if (!isSuccess(status) || !envelopeAccepts(response))
        refuse(RelayConfigFailure::unavailable, response,
               RelaySyncTexts::serverAnswered().arg(status));
}

// Keeps the receivers that parse, pass serverReceiverProblem and have an id not taken yet, in the
// server's order. Anything but an array gives an empty list. Elements that are not objects are
// skipped silently; other rejected ones leave a warning in the log.
QList<ServerReceiver> readReceivers(const QJsonValue& list)
{
    QList<ServerReceiver> out;
    if (!list.isArray())
        return out;
    const QJsonArray elements = list.toArray();
    QSet<QString> ids;
    qsizetype taken = 0;
    for (const QJsonValue& element : elements) {
        if (!element.isObject())
            continue;
        // The limit counts objects tried, not receivers kept, so broken ones use it up too. It is
        // checked before the count goes up: exactly maxReceivers objects pass without a warning,
        // and the next one logs it and ends the loop.
        if (taken == RelayServerConfig::maxReceivers) {
            appLogger().warning(kConfigDropped + QStringLiteral("приёмников больше %1, "
                                                                "остальные отброшены")
                                                     .arg(RelayServerConfig::maxReceivers));
            break;
        }
        ++taken;
        try {
            ServerReceiver receiver = receiverFromServer(element.toObject());
            if (const std::optional<QString> problem = serverReceiverProblem(receiver)) {
                appLogger().warning(kConfigDropped + *problem);
                continue;
            }
            // Two receivers of one id would share their folders, keys and channel.
            if (ids.contains(receiver.receiver.id)) {
                appLogger().warning(kConfigDropped + QStringLiteral("идентификатор «") +
                                    receiver.receiver.id + QStringLiteral("» повторяется"));
                continue;
            }
            // The id is recorded only after all the checks, so a rejected receiver does not block
            // a later good one with the same id; among good ones the first wins. This must also
            // come before the move below, which may leave the receiver's id empty.
            ids.insert(receiver.receiver.id);
            out.append(std::move(receiver));
        } catch (const RelayRecordException& broken) {
            // The catch sits inside the loop so that a record that does not parse drops only
            // itself.
            appLogger().warning(kConfigDropped + broken.toString());
        }
    }
    return out;
}

RelayServerConfig readConfig(const HttpResponse& response)
{
    checkRead(response, RelaySyncTexts::configurationRefused(),
              RelaySyncTexts::workstationNotRegistered());
    const QJsonValue body = response.json();
    QJsonObject config = body.toObject();
    // The fields may stand at the top or inside "data". The top level is used as soon as it has
    // either field: {"managed":true,"data":{...}} is read at the top, and
    // {"data":{"receivers":[...]}} is unwrapped. With neither field and no "data" object, the
    // result is an empty configuration that is not managed.
    if (!isPresent(config.value(u"receivers")) && !isPresent(config.value(u"managed"))) {
        const QJsonValue data = config.value(u"data");
        config = data.isObject() ? data.toObject() : QJsonObject();
    }
    RelayServerConfig read;
    read.receivers = readReceivers(config.value(u"receivers"));
    const QJsonValue managed = config.value(u"managed");
    // Without a boolean "managed", the receivers that survived reading decide: one good receiver
    // makes it true, and a list whose entries were all dropped makes it false. An explicit false
    // stands even when receivers are present.
    read.managed = managed.isBool() ? managed.toBool() : !read.receivers.isEmpty();
    return read;
}

RelayMachine readMachine(const HttpResponse& response)
{
    checkRelayAnswer(response, RelaySyncTexts::operationRegistration);
    const QJsonObject json = answerObject(response);
    const QJsonValue enabled = json.value(u"enabled");
    // Only the type of "enabled" is checked, and its value is not passed on: true and false give
    // the same result, while a text such as "yes" throws.
    if (isPresent(enabled) && !enabled.isBool())
        throw RelayRecordException(QStringLiteral("enabled"), RecordProblem::notBool);
    return RelayMachine{json::text(json, "machineId"), json::textOrNone(json, "id"),
                        json::textOrNone(json, "companyId")};
}

QList<ObjectMappingEntry> readMapping(const HttpResponse& response)
{
    checkRead(response, RelaySyncTexts::mappingRefused(), RelaySyncTexts::receiverNotFound());
    const QJsonValue body = response.json();
    // The list is either the bare body or the "data" of an object. toArray() turns anything else
    // into an empty array, so such an answer reads as no mappings.
    const QJsonValue list = body.isObject() ? body.toObject().value(u"data") : body;
    QList<ObjectMappingEntry> entries;
    for (const QJsonValue& element : list.toArray()) {
        if (!element.isObject())
            continue;
        try {
            ObjectMappingEntry entry = ObjectMappingEntry::fromJson(element.toObject());
            // An entry lacking its hub id or its object number is left out without a warning. The
            // order of the rest is kept.
            if (!entry.hubId.isEmpty() && !entry.objectNumber.isEmpty())
                entries.append(std::move(entry));
        } catch (const RelayRecordException& broken) {
            appLogger().warning(QStringLiteral("Номер объекта с сервера не разобран: ") +
                                broken.toString());
        }
    }
    return entries;
}

QString readSavedId(const HttpResponse& response, const std::optional<QString>& sentId)
{
    // Handled before checkRelayAnswer so that a refused edit gets its own kind and text.
    if (response.status == 403)
        throw RelayConfigException(RelayConfigFailure::forbidden, RelaySyncTexts::editRefused());
    checkRelayAnswer(response, RelaySyncTexts::operationSave);
    // The id in the answer comes first, then the one the request was sent with. An update of "17"
    // answered by an object without an id returns "17"; a creation answered that way has nothing
    // to fall back on and throws below.
    QString id =
        json::trimmedOrNone(answerObject(response), "id").value_or(sentId.value_or(QString()));
    if (id.isEmpty())
        throw RelayConfigException(RelayConfigFailure::unavailable, RelaySyncTexts::noReceiverId());
    return id;
}

QJsonValue utcTime(const std::optional<QDateTime>& time)
{
    if (!time || !time->isValid())
        return QJsonValue::Null;
    // The conversion makes the reported moment independent of this machine's time zone: 15:00 at
    // UTC+3 goes out as 12:00 UTC.
    return isoDateTimeText(time->toUTC());
}

} // namespace relay_calls
} // namespace

RelayApi::RelayApi(HttpClient& client) : m_client(client) {}

QFuture<RelayServerConfig> RelayApi::fetchConfig(const QString& machineId)
{
    HttpRequest request = HttpRequest::get(relay_calls::kConfig);
    request.query.addQueryItem(QStringLiteral("machineId"), pathSegment(machineId));
    // The continuation takes the future rather than the response, because Qt skips a continuation
    // that takes the value when the request failed, and mappedAnswer would never see the failure.
    // It captures nothing, so it does not need this object when the answer arrives.
    return m_client.send(request).then([](QFuture<HttpResponse> done) {
        return relay_calls::readConfig(relay_calls::mappedAnswer(done));
    });
}

QFuture<RelayMachine> RelayApi::registerMachine(const QString& appVersion, const QString& hostname,
                                                const QString& machineId)
{
    const QByteArray body = OrderedJsonObject()
                                .add(QStringLiteral("machineId"), machineId)
                                .add(QStringLiteral("hostname"), hostname)
                                .add(QStringLiteral("appVersion"), appVersion)
                                .bytes();
    // readMachine takes the response itself, so it runs only when there is one; a failed request
    // passes its exception straight to the caller.
    return m_client.send(relay_calls::withBody(HttpRequest::post(relay_calls::kRegister), body))
        .then(&relay_calls::readMachine);
}

QFuture<QList<ObjectMappingEntry>> RelayApi::fetchObjectMapping(const QString& receiverId)
{
    HttpRequest request = HttpRequest::get(relay_calls::kMapping);
    request.query.addQueryItem(QStringLiteral("receiverId"), pathSegment(receiverId));
    return m_client.send(request).then([](QFuture<HttpResponse> done) {
        return relay_calls::readMapping(relay_calls::mappedAnswer(done));
    });
}

QFuture<QString> RelayApi::saveReceiver(const ReceiverCodeTable& codeTable,
                                        const QString& companyId, const QString& relayMachineId,
                                        const ReceiverConfig& receiver,
                                        const std::optional<QString>& serverId)
{
    const QByteArray form = receiverForm(receiver, codeTable, companyId, relayMachineId);
    // A known server id means an update of that receiver, none means a new one.
    HttpRequest request =
        serverId ? HttpRequest::put(relay_calls::kReceivers + u'/' + pathSegment(*serverId))
                 : HttpRequest::post(relay_calls::kReceivers);
    return m_client.send(relay_calls::withBody(std::move(request), form))
        .then([serverId](QFuture<HttpResponse> done) {
            return relay_calls::readSavedId(relay_calls::mappedAnswer(done), serverId);
        });
}

QFuture<void> RelayApi::deleteReceiver(const QString& serverId)
{
    const HttpRequest request =
        HttpRequest::del(relay_calls::kReceivers + u'/' + pathSegment(serverId));
    return m_client.send(request).then([](QFuture<HttpResponse> done) {
        const HttpResponse response = relay_calls::mappedAnswer(done);
        // The receiver is gone already: what the deletion was for.
        if (response.status == 404)
            return;
        // Checked ahead of checkRelayAnswer, as in readSavedId, so that a refusal is reported as
        // forbidden.
        if (response.status == 403)
            throw RelayConfigException(RelayConfigFailure::forbidden,
                                       RelaySyncTexts::editRefused());
        checkRelayAnswer(response, RelaySyncTexts::operationDelete);
    });
}

QFuture<void> RelayApi::uploadDeliveries(const QList<DeliveryReport>& items,
                                         const QString& machineId, const QString& receiverId)
{
    // Each report is already JSON text from toJson(), so the array is joined from those texts and
    // added with addJson. An empty list still sends a request.
    QList<QByteArray> reports;
    for (const DeliveryReport& report : items)
        reports.append(report.toJson());
    const QByteArray body = OrderedJsonObject()
                                .add(QStringLiteral("machineId"), machineId)
                                .add(QStringLiteral("receiverId"), receiverId)
                                .addJson(QStringLiteral("items"), jsonArrayOf(reports))
                                .bytes();
    return m_client.send(relay_calls::withBody(HttpRequest::post(relay_calls::kDeliveries), body))
        .then([](HttpResponse response) {
            checkRelayAnswer(response, RelaySyncTexts::operationDeliveries);
        });
}

// Each element of receivers must be finished JSON text, such as heartbeatReceiverJson builds.
QFuture<void> RelayApi::sendHeartbeat(const QString& machineId, const QList<QByteArray>& receivers,
                                      const QString& version)
{
    const QByteArray body = OrderedJsonObject()
                                .add(QStringLiteral("machineId"), machineId)
                                .add(QStringLiteral("version"), version)
                                .addJson(QStringLiteral("receivers"), jsonArrayOf(receivers))
                                .bytes();
    return m_client.send(relay_calls::withBody(HttpRequest::post(relay_calls::kHeartbeat), body))
        .then([](HttpResponse) {});
}

QByteArray heartbeatReceiverJson(const QString& receiverId, const ChannelStatus& status)
{
    // Missing times and a missing error are written as null rather than left out, so each receiver
    // has the same keys in the same order.
    return OrderedJsonObject()
        .add(QStringLiteral("id"), receiverId)
        .add(QStringLiteral("connected"), status.connected)
        .add(QStringLiteral("onBackup"), status.onBackup)
        .add(QStringLiteral("queueSize"), status.queueSize)
        .add(QStringLiteral("sent"), status.sent)
        .add(QStringLiteral("lastSentAt"), relay_calls::utcTime(status.lastSentAt))
        .add(QStringLiteral("lastTestAt"), relay_calls::utcTime(status.lastTestAt))
        .add(QStringLiteral("lastError"),
             status.lastError ? QJsonValue(*status.lastError) : QJsonValue(QJsonValue::Null))
        .bytes();
}

} // namespace zt
