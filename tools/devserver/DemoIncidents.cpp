/*
 * Plays the incident side of the service in memory. An incident enters the list of new ones, moves
 * to the list in work when taken and leaves both when completed, while its history and its company
 * stay on record under its id. Fixed routes serve the lists, the bulk actions and the causes; each
 * incident also gets routes of its own, made when it is added or, for those added earlier, when
 * the server is installed. Requests pass the access gate first, and lists and actions on incidents
 * are limited to the caller's company.
 */
#include "devserver/DemoIncidents.h"

#include "devserver/DemoObjectNotes.h"
#include "devserver/DemoObjectPhotos.h"
#include "devserver/DevServer.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <utility>

namespace zt::dev {

namespace {

CannedReply failure(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

// Success without a payload: the envelope carries null, where a failure passes Undefined.
CannedReply done()
{
    return CannedReply::envelope(QJsonValue::Null);
}

// Gives -1 when no incident has the id, which callers test before using the position. Of two
// incidents with the same id the first is found.
qsizetype indexOf(const QList<QJsonObject>& list, const QString& id)
{
    const auto found = std::find_if(list.cbegin(), list.cend(), [&](const QJsonObject& item) {
        return item.value(QStringLiteral("id")).toString() == id;
    });
    return found == list.cend() ? -1 : found - list.cbegin();
}

QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

// Gives nothing for a missing, empty or non-text cause, so the number 7 is refused where "7"
// passes. The id is not looked up among the causes on offer.
std::optional<QString> causeOf(const ReceivedRequest& request)
{
    const QJsonValue cause = request.json()[QStringLiteral("incidentCauseId")];
    if (!cause.isString() || cause.toString().isEmpty())
        return std::nullopt;
    return cause.toString();
}

// The people and teams of a hub's object travel with its incident: a hub has no contacts call.
QJsonArray hubContacts()
{
    return {
        QJsonObject{{"id", "hc-1"},
                    {"firstName", "Ерлан"},
                    {"lastName", "Жумабеков"},
                    {"phones", QJsonArray{"+7 701 555 01 01"}},
                    {"email", "erlan@bank.test"}},
        QJsonObject{{"id", "hc-2"},
                    {"firstName", "Мария"},
                    {"lastName", "Ким"},
                    {"phones", QJsonArray{"+7 701 555 01 02", "+7 727 244 01 02"}}},
        QJsonObject{{"id", "hc-3"}, {"name", "Дежурный охранник"}, {"phone", "+7 727 244 01 00"}}};
}

// The ids "team-1" and "team-2" are also those in the second incident's "responderStatuses".
QJsonArray hubTeams()
{
    return {QJsonObject{{"id", "team-1"},
                        {"callSign", "Беркут-1"},
                        {"name", "ГБР «Беркут»"},
                        {"phones", QJsonArray{"+7 727 300 00 01"}},
                        {"employeeName", "Серик Оспанов"}},
            QJsonObject{{"id", "team-2"},
                        {"callSign", "Сункар-2"},
                        {"name", "ГБР «Сункар»"},
                        {"phones", QJsonArray{"+7 727 300 00 02"}},
                        {"employeeName", "Айдос Бекетов"}}};
}

// Whom a status can be recorded for: those the incident lists and those its hub brings.
QList<std::pair<QString, QString>> respondersOf(const QJsonObject& incident)
{
    // The first demo incident gives five pairs, three contacts and two teams from its hub; the
    // second has no hub and gives the four it lists. A pair present in both places would appear
    // twice, as nothing removes duplicates.
    QList<std::pair<QString, QString>> responders;
    for (const QJsonValue& responder :
         incident.value(QStringLiteral("responderStatuses")).toArray())
        responders.append({responder[QStringLiteral("kind")].toString(),
                           responder[QStringLiteral("entityId")].toString()});
    const QJsonObject hub = incident.value(QStringLiteral("hub")).toObject();
    // The hub's key is plural and the kind in the route's path singular, hence the pairs.
    for (const auto& [list, kind] :
         {std::pair{"contacts", "contact"}, std::pair{"groups", "group"}}) {
        for (const QJsonValue& record : hub.value(QLatin1String(list)).toArray())
            responders.append({QLatin1String(kind), record[QStringLiteral("id")].toString()});
    }
    return responders;
}

// What an incident's history lists: its alarm, then the double's own call to the object.
QJsonArray demoHistory(const char* at, const char* alarm)
{
    // The second entry comes 90 seconds after the alarm: a start at 08:15:00 puts the call at
    // 08:16:30. This list travels inside the incident and is separate from the entries that
    // record() collects.
    const QDateTime start = QDateTime::fromString(QString::fromLatin1(at), Qt::ISODate);
    return QJsonArray{QJsonObject{{"message", alarm}, {"created_at", at}},
                      QJsonObject{{"message", "Operator called the object"},
                                  {"created_at", start.addSecs(90).toString(Qt::ISODate)}}};
}

// What the console shows of a demo incident's object besides its name: its status, a phone,
// working hours, the object's notes as its notes call answers them, its photos of every type and
// address the gallery meets and, for a hub, its devices.
QJsonObject withObjectDetails(QJsonObject incident)
{
    const bool hub = incident.contains(QStringLiteral("hub"));
    const QString sourceKey = hub ? QStringLiteral("hub") : QStringLiteral("noda");
    QJsonObject source = incident.value(sourceKey).toObject();
    // An incident with neither a hub nor a noda, such as one on a virtual object, is returned as
    // it came.
    if (source.isEmpty())
        return incident;
    const QString photo = hub ? QStringLiteral("bank-") : QStringLiteral("pharmacy-");
    source.insert(QStringLiteral("status"), QStringLiteral("ONLINE"));
    source.insert(QStringLiteral("phoneNumber"),
                  hub ? QStringLiteral("+7 727 250 10 10") : QStringLiteral("+7 727 390 20 20"));
    source.insert(QStringLiteral("workSchedule"), hub ? QStringLiteral("Mon–Fri 09:00–18:00")
                                                      : QStringLiteral("Daily 08:00–22:00"));
    source.insert(QStringLiteral("photos"), DemoObjectPhotos::demoObjectPhotos(photo));
    if (hub) {
        source.insert(
            QStringLiteral("devices"),
            QJsonArray{QJsonObject{
                           {"id", "d-11"}, {"name", "Motion detector, hall"}, {"status", "ONLINE"}},
                       QJsonObject{
                           {"id", "d-12"}, {"name", "Door contact, vault"}, {"status", "ONLINE"}}});
    }
    // The details were added to a copy of the object, so it has to go back into the incident. The
    // notes below go on the incident itself, beside the object.
    incident.insert(sourceKey, source);
    const QString device =
        source.value(hub ? QStringLiteral("hubId") : QStringLiteral("deviceId")).toString();
    incident.insert(QStringLiteral("objectNotes"),
                    DemoObjectNotes::demoNotes(hub ? DemoObjectNotes::hubNotesPath(device)
                                                   : DemoObjectNotes::deviceNotesPath(device)));
    return incident;
}

} // namespace

// One incident on a hub and one on a noda, which differ on purpose in shape: events under
// "eventCode" or "code", the place as numbers or texts, responders brought by the hub or listed by
// the incident. Neither has a status yet, as addIncident() sets it.
QList<QJsonObject> DemoIncidents::demoIncidents()
{
    return {
        QJsonObject{{"id", "inc-1"},
                    {"createDate", "2026-12-01T08:15:00Z"},
                    {"description", "Panic button"},
                    {"alarmLevel", "HIGH"},
                    // The panic button is in the journal; the lid opened a moment later
                    // came from the hub alone, so only the incident tells of it.
                    {"events", QJsonArray{QJsonObject{{"eventCode", "ALARM_PANIC"},
                                                      {"occurredAt", "2026-12-01T08:14:58Z"},
                                                      {"journalId", "j-1"}},
                                          QJsonObject{{"eventCode", "TAMPER_OPEN"},
                                                      {"occurredAt", "2026-12-01T08:15:40Z"}}}},
                    {"historyList", demoHistory("2026-12-01T08:15:00Z", "Panic button pressed")},
                    {"hub", QJsonObject{{"hubId", "h-10"},
                                        {"hubNumber", "1001"},
                                        {"facilityName", "Central bank"},
                                        {"address", "Abay 10"},
                                        {"contacts", hubContacts()},
                                        {"groups", hubTeams()},
                                        {"latitude", 43.2389},
                                        {"longitude", 76.8897}}}},
        QJsonObject{{"id", "inc-2"},
                    {"createDate", "2026-12-01T08:20:00Z"},
                    {"description", "Fire in the store room"},
                    // Neither is in the journal; the second is a code the console has no
                    // look of its own for.
                    {"events", QJsonArray{QJsonObject{{"code", "ALARM_FIRE"},
                                                      {"occurredAt", "2026-12-01T08:19:30Z"}},
                                          QJsonObject{{"code", "SMOKE_CHAMBER_DIRTY"},
                                                      {"occurredAt", "2026-12-01T08:19:52Z"}}}},
                    {"historyList", demoHistory("2026-12-01T08:20:00Z", "Smoke in the store room")},
                    // Devices of the own line send their place as texts.
                    {"noda", QJsonObject{{"deviceId", "n-20"},
                                         {"nodaNumber", "2002"},
                                         {"displayName", "Pharmacy"},
                                         {"lat", "43.2567"},
                                         {"lng", "76.9286"}}},
                    {"responderStatuses",
                     QJsonArray{QJsonObject{{"kind", "group"}, {"entityId", "team-1"}},
                                QJsonObject{{"kind", "contact"}, {"entityId", "c-7"}},
                                QJsonObject{{"kind", "group"}, {"entityId", "team-2"}},
                                QJsonObject{{"kind", "contact"}, {"entityId", "c-8"}}}}},
    };
}

// Has no hub and no listed responders, so it gets the routes for taking, completing and history
// but none for a responder's status.
QJsonObject DemoIncidents::storeRoomIncident()
{
    return QJsonObject{
        {"id", "inc-4"},
        {"createDate", "2026-12-01T08:25:00Z"},
        {"description", "Intrusion in the store room"},
        {"alarmLevel", "HIGH"},
        {"events", QJsonArray{QJsonObject{{"eventCode", "ALARM_INTRUSION"},
                                          {"occurredAt", "2026-12-01T08:24:50Z"}},
                              QJsonObject{{"eventCode", "SHELF_WEIGHT_CHANGED"},
                                          {"occurredAt", "2026-12-01T08:24:56Z"}}}},
        {"historyList", demoHistory("2026-12-01T08:25:00Z", "Motion in the store room")},
        // No partition number: its feed and its zones are those of partition 1.
        {"virtualObject", QJsonObject{{"id", "vo-31"},
                                      {"nodaDeviceId", "n-20"},
                                      {"objectNumber", "2002-1"},
                                      {"title", "Pharmacy store room"},
                                      {"address", "Kenesary 4"}}}};
}

void DemoIncidents::addStoreRoomIncident()
{
    addIncident(storeRoomIncident());
}

// The ids are texts and do not follow the position in the list: the second cause is "7".
QJsonArray DemoIncidents::demoCauses()
{
    return {QJsonObject{{"id", "1"}, {"name", "False alarm"}, {"description", "No threat"}},
            QJsonObject{{"id", "7"}, {"name", "Real alarm"}, {"description", "Team sent"}}};
}

// Belongs to another company than the demo incidents above, so that a caller's lists can be seen
// to leave it out.
QList<QJsonObject> DemoIncidents::secondCompanyIncidents()
{
    return {QJsonObject{{"id", "inc-201"},
                        {"createDate", "2026-12-01T09:05:00Z"},
                        {"description", "Intrusion in the warehouse"},
                        {"alarmLevel", "HIGH"},
                        {"events", QJsonArray{QJsonObject{{"code", "ALARM_INTRUSION"}}}},
                        {"noda", QJsonObject{{"deviceId", "n-210"},
                                             {"nodaNumber", "7001"},
                                             {"displayName", "Steppe warehouse"},
                                             {"lat", "43.2210"},
                                             {"lng", "76.8512"}}}}};
}

// Incidents are appended without a check for their ids, so a second call would list each of them
// twice. The causes are replaced instead.
void DemoIncidents::addDemoData()
{
    for (const QJsonObject& incident : demoIncidents())
        addIncident(withObjectDetails(incident));
    for (const QJsonObject& incident : secondCompanyIncidents())
        addIncident(withObjectDetails(incident), QStringLiteral("c-200"));
    setCauses(demoCauses());
}

void DemoIncidents::addIncident(QJsonObject incident, const QString& companyId)
{
    // Overrides a status the caller may have put in, because the list an incident is in and its
    // status have to agree.
    incident.insert(QStringLiteral("status"), QStringLiteral("NEW"));
    const QString id = incident.value(QStringLiteral("id")).toString();
    m_new.append(incident);
    m_companyOf.insert(id, companyId);
    record(id, QStringLiteral("Created"));
    // Before install() there is no server to register with; install() then makes the routes for
    // the incidents already held.
    if (m_server)
        installIncidentRoutes(incident);
}

// Goes through the same two steps as a real incident, so it ends up with the time it was taken and
// with both history entries, "Created" and "Taken into work".
void DemoIncidents::addInWorkIncident(QJsonObject incident, const QString& companyId)
{
    // Read before the incident is moved from in the next call.
    const QString id = incident.value(QStringLiteral("id")).toString();
    addIncident(std::move(incident), companyId);
    take(id);
}

void DemoIncidents::setCauses(QJsonArray causes)
{
    m_causes = std::move(causes);
}

// Returns a copy, which later changes do not reach. A completed incident is in neither list and
// gives nothing.
std::optional<QJsonObject> DemoIncidents::incident(const QString& id) const
{
    for (const QList<QJsonObject>* list : {&m_new, &m_inWork}) {
        const qsizetype at = indexOf(*list, id);
        if (at >= 0)
            return list->at(at);
    }
    return std::nullopt;
}

std::optional<QJsonObject> DemoIncidents::addEvent(const QString& id, const QJsonObject& event)
{
    for (QList<QJsonObject>* list : {&m_new, &m_inWork}) {
        const qsizetype at = indexOf(*list, id);
        if (at < 0)
            continue;
        // A reference into the list, so the insert below changes the stored incident. The events
        // array is a copy and has to be put back.
        QJsonObject& incident = (*list)[at];
        QJsonArray events = incident.value(QStringLiteral("events")).toArray();
        events.append(event);
        incident.insert(QStringLiteral("events"), events);
        // An event that names its code under "code" gives an empty comment here, and record() then
        // leaves the comment out.
        record(id, QStringLiteral("Event added"),
               event.value(QStringLiteral("eventCode")).toString());
        return incident;
    }
    return std::nullopt;
}

// Has to run once the access is complete, since the prefix and the checks are copied from it. The
// handlers keep a pointer to this object, and this object one to the server, so both must stay
// alive while requests are served.
void DemoIncidents::install(DevServer& server, const DemoAccess& access)
{
    // From here on addIncident() registers routes at once. The prefix and the checks are set
    // before any route is made, because the paths are built from the prefix on registration.
    m_server = &server;
    m_prefix = access.prefix + QStringLiteral("web/incidents/");
    m_gate = access.gate();
    m_identify = access.identify;
    const auto company = [this](const ReceivedRequest& r) { return m_identify(r).companyId; };
    server.route("GET", m_prefix + QStringLiteral("status/new"),
                 guarded([this, company](const ReceivedRequest& r) {
                     // The company's incidents are picked before paging, so the totals and page
                     // numbers count the caller's own alone.
                     return page(ofCompany(m_new, company(r)), r);
                 }));
    server.route("GET", m_prefix + QStringLiteral("status/work"),
                 guarded([this, company](const ReceivedRequest& r) {
                     return page(ofCompany(m_inWork, company(r)), r);
                 }));
    server.route(
        "POST", m_prefix + QStringLiteral("bulk-take/work"),
        guarded([this, company](const ReceivedRequest& r) { return takeAll(company(r)); }));
    server.route(
        "POST", m_prefix + QStringLiteral("bulk-processing/complete"),
        guarded([this, company](const ReceivedRequest& r) { return completeAll(r, company(r)); }));
    server.route(
        "GET", m_prefix + QStringLiteral("dictionary/causes"),
        guarded([this](const ReceivedRequest&) { return CannedReply::envelope(m_causes); }));
    // Catches up on the incidents added before the server was known, in either list.
    for (const QList<QJsonObject>* list : {&m_new, &m_inWork}) {
        for (const QJsonObject& incident : *list)
            installIncidentRoutes(incident);
    }
}

// Puts the access gate in front of a handler: a refusal from the gate is the answer and the
// handler does not run. The gate is read when a request comes in, not when the route is made.
DemoIncidents::Handler DemoIncidents::guarded(Handler handler) const
{
    return [this, handler = std::move(handler)](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        return handler(request);
    };
}

// Answers another company's incident with 404, as if it did not exist. The gate runs first through
// guarded(), and the company is looked up by id on each request, so the check still works after
// the incident has been completed.
DemoIncidents::Handler DemoIncidents::ofCallersCompany(const QString& id, Handler handler) const
{
    return guarded([this, id, handler = std::move(handler)](const ReceivedRequest& request) {
        if (m_companyOf.value(id) != m_identify(request).companyId)
            return failure(404, QStringLiteral("Not found"));
        return handler(request);
    });
}

// Returns copies in the order of the list. The bulk actions rely on that: they walk this result
// while they take incidents out of the list it came from.
QList<QJsonObject> DemoIncidents::ofCompany(const QList<QJsonObject>& list,
                                            const QString& companyId) const
{
    QList<QJsonObject> out;
    for (const QJsonObject& incident : list) {
        if (m_companyOf.value(incident.value(QStringLiteral("id")).toString()) == companyId)
            out.append(incident);
    }
    return out;
}

// The routes are fixed by the incident as it is now, and a responder has one only if it is listed
// here or comes with the hub. They stay after completion: taking it then gives 404, while its
// history still answers.
void DemoIncidents::installIncidentRoutes(const QJsonObject& incident)
{
    const QString id = incident.value(QStringLiteral("id")).toString();
    const QString base = m_prefix + id;
    m_server->route("POST", base + QStringLiteral("/take/work"),
                    ofCallersCompany(id, [this, id](const ReceivedRequest&) { return take(id); }));
    m_server->route(
        "POST", base + QStringLiteral("/processing/complete"),
        ofCallersCompany(id, [this, id](const ReceivedRequest& r) { return complete(id, r); }));
    m_server->route(
        "GET", base + QStringLiteral("/history"),
        ofCallersCompany(id, [this, id](const ReceivedRequest&) { return history(id); }));
    // For the hub incident this makes paths that end in "/responders/contact/hc-1/status" or
    // "/responders/group/team-1/status".
    for (const auto& [kind, entityId] : respondersOf(incident)) {
        m_server->route("POST",
                        base + QStringLiteral("/responders/") + kind + u'/' + entityId +
                            QStringLiteral("/status"),
                        ofCallersCompany(id, [this, id, kind, entityId](const ReceivedRequest& r) {
                            return setResponderStatus(id, kind, entityId, r);
                        }));
    }
}

void DemoIncidents::record(const QString& id, const QString& label, const QString& comment)
{
    QJsonObject entry{{QStringLiteral("createDate"), now()},
                      {QStringLiteral("label"), label},
                      {QStringLiteral("severity"), QStringLiteral("info")},
                      {QStringLiteral("employee"),
                       QJsonObject{{QStringLiteral("name"), QStringLiteral("Operator")}}}};
    if (!comment.isEmpty())
        entry.insert(QStringLiteral("comment"), comment);
    // The first entry for an id creates its list, and entries stay in the order they were
    // recorded.
    m_history[id].append(entry);
}

CannedReply DemoIncidents::page(const QList<QJsonObject>& list,
                                const ReceivedRequest& request) const
{
    bool pageOk = false;
    bool sizeOk = false;
    const int number = request.query.queryItemValue(QStringLiteral("page")).toInt(&pageOk);
    const int size = request.query.queryItemValue(QStringLiteral("size")).toInt(&sizeOk);
    // Both numbers are required, and pages count from 0. A missing or non-numeric value fails the
    // conversion and is answered with 400, as is a size of 0, which would otherwise divide by zero
    // below.
    if (!pageOk || !sizeOk || number < 0 || size <= 0)
        return failure(400, QStringLiteral("Bad request"));
    const qsizetype total = list.size();
    // Rounds up: 5 incidents at size 2 give (5 + 1) / 2 = 3 pages, and an empty list gives 0.
    const int pageCount = static_cast<int>((total + size - 1) / size);
    QJsonArray items;
    // With 5 incidents at size 2, page 2 starts at 4 and stops at 5, so it holds one. A page past
    // the end gives an empty list, not an error.
    for (qsizetype i = qsizetype(number) * size;
         i < std::min<qsizetype>(total, (number + 1) * qsizetype(size)); ++i)
        items.append(list.at(i));
    return CannedReply::envelope(QJsonObject{{QStringLiteral("data"), items},
                                             {QStringLiteral("page"), number},
                                             {QStringLiteral("totalPage"), pageCount},
                                             {QStringLiteral("elementsSize"), total}});
}

// Moves the incident from the new list to the one in work. A second take finds it no longer new
// and gets 404, which leaves the time of the first in place.
CannedReply DemoIncidents::take(const QString& id)
{
    const qsizetype at = indexOf(m_new, id);
    if (at < 0)
        return failure(404, QStringLiteral("Incident is not new"));
    QJsonObject incident = m_new.takeAt(at);
    incident.insert(QStringLiteral("status"), QStringLiteral("TAKE_INTO_WORK"));
    incident.insert(QStringLiteral("takenIntoWorkAt"), now());
    // How long it waited for an operator, as the service counts it for the in-work header.
    const QDateTime created = QDateTime::fromString(
        incident.value(QStringLiteral("createDate")).toString(), Qt::ISODateWithMs);
    // With a creation at 08:15:00 and a take at 08:17:00 this is 120. A creation time later than
    // the clock gives 0 instead of a negative wait, and one that cannot be read leaves the key
    // out.
    if (created.isValid())
        incident.insert(QStringLiteral("timeToWorkSeconds"),
                        std::max<qint64>(0, created.secsTo(QDateTime::currentDateTimeUtc())));
    m_inWork.append(incident);
    record(id, QStringLiteral("Taken into work"));
    return done();
}

CannedReply DemoIncidents::takeAll(const QString& companyId)
{
    // Walks a copy, since take() removes from m_new. With nothing new the answer is still a
    // success.
    for (const QJsonObject& incident : ofCompany(m_new, companyId))
        take(incident.value(QStringLiteral("id")).toString());
    return done();
}

// Checks the cause before the incident, so a request without one gets 400 even for an id that is
// not in work. A new incident has to be taken first; completing it directly gives 404.
CannedReply DemoIncidents::complete(const QString& id, const ReceivedRequest& request)
{
    const std::optional<QString> cause = causeOf(request);
    if (!cause)
        return failure(400, QStringLiteral("Bad request"));
    const qsizetype at = indexOf(m_inWork, id);
    if (at < 0)
        return failure(404, QStringLiteral("Incident is not in work"));
    m_inWork.removeAt(at);
    // The history keeps the cause's id as the comment, not its name.
    record(id, QStringLiteral("Completed"), *cause);
    return done();
}

// One cause serves for the whole company's work. It is checked before anything is removed, so a
// bad request changes nothing; with no incident in work a valid one still succeeds.
CannedReply DemoIncidents::completeAll(const ReceivedRequest& request, const QString& companyId)
{
    const std::optional<QString> cause = causeOf(request);
    if (!cause)
        return failure(400, QStringLiteral("Bad request"));
    for (const QJsonObject& incident : ofCompany(m_inWork, companyId)) {
        const QString id = incident.value(QStringLiteral("id")).toString();
        // Looked up afresh for each incident, because every removal shifts the positions of those
        // after it.
        m_inWork.removeAt(indexOf(m_inWork, id));
        record(id, QStringLiteral("Completed"), *cause);
    }
    return done();
}

CannedReply DemoIncidents::setResponderStatus(const QString& id, const QString& kind,
                                              const QString& entityId,
                                              const ReceivedRequest& request)
{
    const QJsonValue status = request.json()[QStringLiteral("status")];
    // Any text is taken as a status, with no list of known ones behind it.
    if (!status.isString())
        return failure(400, QStringLiteral("Bad request"));
    // A status can be set before and after the incident is taken; once completed it is in neither
    // list and the answer is 404.
    for (QList<QJsonObject>* list : {&m_new, &m_inWork}) {
        const qsizetype at = indexOf(*list, id);
        if (at < 0)
            continue;
        QJsonObject& incident = (*list)[at];
        QJsonArray responders = incident.value(QStringLiteral("responderStatuses")).toArray();
        bool listed = false;
        for (qsizetype i = 0; i < responders.size(); ++i) {
            QJsonObject responder = responders.at(i).toObject();
            if (responder.value(QStringLiteral("kind")) == kind &&
                responder.value(QStringLiteral("entityId")) == entityId) {
                responder.insert(QStringLiteral("status"), status);
                responders.replace(i, responder);
                listed = true;
            }
        }
        // A contact or team that came with the hub is not in this list at first, so its first
        // status adds an entry and later ones update it.
        if (!listed)
            responders.append(QJsonObject{{QStringLiteral("kind"), kind},
                                          {QStringLiteral("entityId"), entityId},
                                          {QStringLiteral("status"), status}});
        incident.insert(QStringLiteral("responderStatuses"), responders);
        // The entry holds the status text but not whose status it is.
        record(id, QStringLiteral("Responder status"), status.toString());
        return done();
    }
    return failure(404, QStringLiteral("Not found"));
}

CannedReply DemoIncidents::history(const QString& id) const
{
    // An id without entries gives an empty list. These are the steps recorded here, not the
    // "historyList" that the incident itself carries.
    return CannedReply::envelope(m_history.value(id));
}

} // namespace zt::dev
