/*
 * Plays the service side of event forwarding: it keeps workstations, receivers and object mappings
 * in memory, answers calls on them and records what clients send. install() must come before
 * pushConfigChanged(), since it stores the alerts channel along with the server, prefix and
 * identification. Every route is wrapped by guarded(), so handlers run only for accepted callers.
 * Receivers live in two places, the workstations' configurations and the forms saved over HTTP;
 * hasReceiver() and deleteReceiver() cover both. Each receiver id has its own PUT and DELETE
 * routes, opened when the id becomes known.
 */
#include "devserver/DemoRelay.h"

#include "devserver/DemoTraffic.h"

#include "devserver/AlertsChannel.h"
#include "devserver/DevServer.h"

namespace zt::dev {

namespace {

CannedReply relayFailure(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

CannedReply unknownReceiver()
{
    return relayFailure(404, QStringLiteral("Приёмник не найден"));
}

QString idOf(const QJsonValue& receiver)
{
    // A value that is no object, or an id that is neither text nor a number, gives an empty
    // string, which installReceiverRoutes() skips. A numeric id 7 becomes "7", as it stands in the
    // path.
    const QJsonValue id = receiver[QStringLiteral("id")];
    return id.isString()   ? id.toString()
           : id.isDouble() ? QString::number(id.toInteger())
                           : QString();
}

} // namespace

void DemoRelay::setWorkstation(const QString& machineId, const Workstation& workstation)
{
    m_workstations.insert(machineId, workstation);
    // Before install() there is no server to open routes on; install() walks the stored
    // workstations and does it then.
    if (!m_server)
        return;
    for (const QJsonValue& receiver : workstation.receivers)
        installReceiverRoutes(idOf(receiver));
}

bool DemoRelay::isRegistered(const QString& machineId) const
{
    return m_workstations.contains(machineId);
}

std::optional<DemoRelay::Workstation> DemoRelay::workstation(const QString& machineId) const
{
    // Returns a copy, and nothing for an unknown id, so a caller can tell that from a workstation
    // with default settings.
    const auto it = m_workstations.constFind(machineId);
    if (it == m_workstations.constEnd())
        return std::nullopt;
    return *it;
}

void DemoRelay::setObjectMapping(const QString& receiverId, const QJsonArray& entries)
{
    m_mappings.insert(receiverId, entries);
}

void DemoRelay::pushConfigChanged(const std::optional<QString>& machineId, const QString& companyId)
{
    QJsonObject message{{QStringLiteral("type"), QStringLiteral("CMS_RELAY_CONFIG_CHANGED")}};
    // Without a machine the key is left out altogether, not sent as null.
    if (machineId)
        message.insert(QStringLiteral("machineId"), *machineId);
    const QString frame = QString::fromUtf8(jsonBytes(message));
    if (companyId.isEmpty())
        m_alerts->push(frame);
    else
        m_alerts->pushToCompany(companyId, frame);
}

void DemoRelay::install(DevServer& server, const DemoAccess& access)
{
    // These members are set before any route is opened: installReceiverRoutes() needs the server
    // and the prefix, and the guarded handlers call m_identify on each request.
    m_server = &server;
    m_alerts = &access.alerts;
    m_prefix = access.prefix;
    m_identify = access.identify;
    const QString relay = m_prefix + QStringLiteral("cms-relay/");
    server.route("GET", relay + QStringLiteral("config"),
                 guarded([this](const ReceivedRequest& r, const Caller&) { return config(r); }));
    server.route("POST", relay + QStringLiteral("machines/register"),
                 guarded([this](const ReceivedRequest& r, const Caller& caller) {
                     return registerMachine(r, caller);
                 }));
    server.route("GET", relay + QStringLiteral("objects/mapping"),
                 guarded([this](const ReceivedRequest& r, const Caller&) { return mapping(r); }));
    server.route("POST", relay + QStringLiteral("deliveries"),
                 guarded([this](const ReceivedRequest& r, const Caller&) {
                     // A body that is no JSON object is refused before it is recorded, so
                     // deliveries() holds accepted bodies only.
                     if (!r.json().isObject())
                         return relayFailure(400, QStringLiteral("Bad request"));
                     m_deliveries.append(r.json().toObject());
                     return CannedReply::envelope(QJsonValue::Null);
                 }));
    server.route("POST", relay + QStringLiteral("heartbeat"),
                 guarded([this](const ReceivedRequest& r, const Caller&) {
                     if (!r.json().isObject())
                         return relayFailure(400, QStringLiteral("Bad request"));
                     m_heartbeats.append(r.json().toObject());
                     return CannedReply::envelope(QJsonValue::Null);
                 }));
    server.route(
        "POST", m_prefix + QStringLiteral("integrations/travik"),
        guarded([this](const ReceivedRequest& r, const Caller&) { return createReceiver(r); }));
    // Opens the routes of receivers known before installation: first those in the workstations'
    // configurations, then those saved by form.
    for (const Workstation& workstation : std::as_const(m_workstations)) {
        for (const QJsonValue& receiver : workstation.receivers)
            installReceiverRoutes(idOf(receiver));
    }
    for (auto it = m_saved.constBegin(); it != m_saved.constEnd(); ++it)
        installReceiverRoutes(it.key());
}

DemoRelay::Handler
DemoRelay::guarded(std::function<CannedReply(const ReceivedRequest&, const Caller&)> handler) const
{
    // Identification runs on every request, not once at installation, and the handler receives the
    // result, from which registerMachine() takes the company. The lambda owns the handler but only
    // points to this object.
    return [this, handler = std::move(handler)](const ReceivedRequest& request) {
        const Caller caller = m_identify(request);
        if (caller.refusal)
            return *caller.refusal;
        return handler(request, caller);
    };
}

void DemoRelay::installReceiverRoutes(const QString& id)
{
    if (id.isEmpty())
        return;
    const QString path = m_prefix + QStringLiteral("integrations/travik/") + id;
    // The id is captured by value because the handler outlives this call. Routes are not removed
    // when a receiver is deleted; updateReceiver() and deleteReceiver() check hasReceiver() and
    // answer 404 from then on.
    m_server->route("PUT", path, guarded([this, id](const ReceivedRequest& r, const Caller&) {
                        return updateReceiver(id, r);
                    }));
    m_server->route("DELETE", path, guarded([this, id](const ReceivedRequest&, const Caller&) {
                        return deleteReceiver(id);
                    }));
}

CannedReply DemoRelay::config(const ReceivedRequest& request) const
{
    // Decoded fully, so that an id with escaped characters matches the plain key it was stored
    // under.
    const QString machineId =
        request.query.queryItemValue(QStringLiteral("machineId"), QUrl::FullyDecoded);
    const auto found = m_workstations.constFind(machineId);
    if (found == m_workstations.constEnd())
        return relayFailure(404, QStringLiteral("Рабочее место не зарегистрировано"));
    const QJsonObject config{{QStringLiteral("managed"), found->managed},
                             {QStringLiteral("receivers"), found->receivers}};
    // The same object goes out either inside the envelope or bare, as the workstation was set.
    if (found->inData)
        return CannedReply::envelope(config);
    return CannedReply::json(200, config);
}

DemoRelay::Workstation DemoRelay::demoWorkstation(int port)
{
    // inData keeps its default, so this configuration is answered bare.
    Workstation workstation;
    workstation.managed = true;
    workstation.receivers.append(
        QJsonObject{{QStringLiteral("id"), demoReceiverId},
                    {QStringLiteral("name"), QStringLiteral("Демо-пульт")},
                    {QStringLiteral("enabled"), true},
                    {QStringLiteral("transport"), QStringLiteral("tcp")},
                    {QStringLiteral("host"), QStringLiteral("127.0.0.1")},
                    {QStringLiteral("port"), port},
                    {QStringLiteral("protocol"), QStringLiteral("CONTACT_ID_SURGARD")},
                    {QStringLiteral("testEnabled"), false}});
    return workstation;
}

QJsonArray DemoRelay::demoRegisteredObjects()
{
    // Those of the traffic's new incidents, and those of the incidents and objects the double
    // starts with, whose waiting incidents the traffic adds events to.
    QStringList ids = DemoTraffic::objectIds();
    ids << QStringLiteral("h-10") << QStringLiteral("h-30") << QStringLiteral("n-20")
        << QStringLiteral("n-30") << QStringLiteral("v-21");
    // The fixed ids may also occur among those of the traffic; each object is to be registered
    // once.
    ids.removeDuplicates();
    QJsonArray objects;
    for (const QString& id : ids)
        objects.append(QJsonObject{{QStringLiteral("keys"), QJsonArray{id}},
                                   {QStringLiteral("title"), id},
                                   {QStringLiteral("number"), QString()}});
    return objects;
}

QJsonArray DemoRelay::demoObjectMapping()
{
    // The hub h-10 is also one of the objects in demoRegisteredObjects().
    return QJsonArray{QJsonObject{{QStringLiteral("hubId"), QStringLiteral("h-10")},
                                  {QStringLiteral("objectNumber"), QStringLiteral("7001")}}};
}

CannedReply DemoRelay::registerMachine(const ReceivedRequest& request, const Caller& caller)
{
    const QJsonObject body = request.json().toObject();
    // A missing or non-text id, or a body that is no object, gives an empty string and a 400, and
    // nothing is recorded.
    const QString machineId = body.value(QStringLiteral("machineId")).toString();
    if (machineId.isEmpty())
        return relayFailure(400, QStringLiteral("machineId is required"));
    m_registrations.append(body);
    // A workstation already known keeps its configuration when it registers again. A new one gets
    // a copy of the template, so a later setNewWorkstation() does not change it.
    if (!m_workstations.contains(machineId))
        m_workstations.insert(machineId, m_newWorkstation);
    // The counter goes up on every accepted call, not per machine: the same machine registering
    // twice is answered "rm-1" and then "rm-2".
    return CannedReply::envelope(QJsonObject{
        {QStringLiteral("id"), QStringLiteral("rm-") + QString::number(++m_lastMachineNumber)},
        {QStringLiteral("machineId"), machineId},
        {QStringLiteral("companyId"), caller.companyId},
        {QStringLiteral("enabled"), true}});
}

CannedReply DemoRelay::mapping(const ReceivedRequest& request) const
{
    const QString receiverId =
        request.query.queryItemValue(QStringLiteral("receiverId"), QUrl::FullyDecoded);
    // A receiver without a mapping gets an empty array with status 200, not a 404.
    return CannedReply::json(200, m_mappings.value(receiverId));
}

CannedReply DemoRelay::createReceiver(const ReceivedRequest& request)
{
    const QJsonValue form = request.json();
    // Creation needs a text "name", while updateReceiver() accepts any JSON object.
    if (!form.isObject() || !form[QStringLiteral("name")].isString())
        return relayFailure(400, QStringLiteral("Bad request"));
    // The counter only grows, so the id of a deleted receiver is not given out again: after
    // "srv-1" is deleted the next one is still "srv-2".
    const QString id = QStringLiteral("srv-") + QString::number(++m_lastReceiverNumber);
    m_saved.insert(id, form.toObject());
    installReceiverRoutes(id);
    return CannedReply::envelope(QJsonObject{{QStringLiteral("id"), id}});
}

CannedReply DemoRelay::updateReceiver(const QString& id, const ReceivedRequest& request)
{
    // Checked before the body, so an unknown receiver is a 404 even when the form is bad.
    if (!hasReceiver(id))
        return unknownReceiver();
    const QJsonValue form = request.json();
    if (!form.isObject())
        return relayFailure(400, QStringLiteral("Bad request"));
    // The form replaces the saved one whole; fields are not merged. For a receiver from a
    // workstation's configuration it is stored here beside that configuration, whose own array,
    // the one config() sends, stays as it was.
    m_saved.insert(id, form.toObject());
    return CannedReply::envelope(QJsonObject{{QStringLiteral("id"), id}});
}

CannedReply DemoRelay::deleteReceiver(const QString& id)
{
    if (!hasReceiver(id))
        return unknownReceiver();
    // Does nothing for a receiver known only from a workstation, so the loop below goes through
    // all of those as well.
    m_saved.remove(id);
    for (Workstation& workstation : m_workstations) {
        // Runs from the end, because removeAt() shifts the later elements down: with matches at 1
        // and 2, removing 2 and then 1 misses neither, while going up would skip the second.
        for (qsizetype i = workstation.receivers.size() - 1; i >= 0; --i) {
            if (idOf(workstation.receivers.at(i)) == id)
                workstation.receivers.removeAt(i);
        }
    }
    // Reached only for a receiver that existed, so a repeated DELETE gets a 404 and adds no second
    // entry.
    m_deleted.append(id);
    return CannedReply::envelope(QJsonValue::Null);
}

bool DemoRelay::hasReceiver(const QString& id) const
{
    if (m_saved.contains(id))
        return true;
    // Receivers that came with a configuration were never saved by form, so they are looked for by
    // their own ids.
    for (const Workstation& workstation : m_workstations) {
        for (const QJsonValue& receiver : workstation.receivers) {
            if (idOf(receiver) == id)
                return true;
        }
    }
    return false;
}

} // namespace zt::dev
