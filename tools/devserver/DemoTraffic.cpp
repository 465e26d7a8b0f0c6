/*
 * Plays a running demo day on a timer: each tick may raise a new incident, every third tick may
 * add an event to a waiting one, and each tick ends with a change to one demo device. Incidents go
 * into the incident store first; what is stored there is then pushed as an alert, followed by a
 * journal entry that shares its id with the event. What comes next is picked from fixed tables by
 * counters and not at random, so the order of the tables and the moment a counter moves are part
 * of the behaviour.
 */
#include "devserver/DemoTraffic.h"

#include "devserver/AlertsChannel.h"
#include "devserver/CannedReply.h"
#include "devserver/DemoIncidents.h"
#include "devserver/DemoLiveState.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace zt::dev {

namespace {

// The first event counts too, so an incident raised here takes at most seven follow-ups.
constexpr qsizetype kMaxTrafficEvents = 8;

// What happened: the first event of the incident, and a later one that may follow it.
struct TrafficIncidentKind
{
    QString code;
    QString description;
    QString location;
    QString alarmLevel;
    // The journal's category and its readable name.
    QString journalType;
    QString journalTypeName;
    QString severity;
    // May name another kind of the table, the same kind again, or a code with no entry such as
    // "DEVICE_LOST"; followUpOf handles all three.
    QString followUpCode;
    QString followUpText;
};

// Where it happened: a hub, a device of the own line, or a virtual object on such a device.
struct TrafficObject
{
    // Serves as the key the object gets inside the incident and selects the field names in
    // sourceJson, so it has to be one of the three names objectFieldsOf looks for.
    QString source;
    QString id;
    QString number;
    QString name;
    QString address;
    QString phoneNumber;
    QString workSchedule;
    double latitude = 0;
    double longitude = 0;
    QString note;
    // For a virtual object: the device it lives on and its partition.
    QString deviceId;
    int partition = 0;
};

// The rows are filled by position, in the order of the struct's fields. Their order is the order
// in which incidents appear, and each code may stand here only once as a first code, because
// kindOfCode stops at the first match.
QList<TrafficIncidentKind> trafficIncidentKinds()
{
    const QString alarm = QStringLiteral("ALARM");
    const QString alarmName = QStringLiteral("Тревога");
    // The journal's own service category, so that the journal's filter finds live faults too.
    const QString fault = QStringLiteral("SERVICE");
    const QString faultName = QStringLiteral("Сервисные события");
    const QString high = QStringLiteral("HIGH");
    const QString medium = QStringLiteral("MEDIUM");
    const QString critical = QStringLiteral("CRITICAL");
    const QString warning = QStringLiteral("WARNING");
    return {
        {QStringLiteral("ALARM_FIRE"), QStringLiteral("Пожарная тревога"),
         QStringLiteral("Датчик дыма, зона 5"), high, alarm, alarmName, critical,
         QStringLiteral("ALARM_FIRE"), QStringLiteral("Сработал второй датчик дыма")},
        {QStringLiteral("ALARM_PANIC"), QStringLiteral("Нажата тревожная кнопка"),
         QStringLiteral("Тревожная кнопка у кассы"), high, alarm, alarmName, critical,
         QStringLiteral("ALARM_PANIC"), QStringLiteral("Повторное нажатие тревожной кнопки")},
        {QStringLiteral("ALARM_INTRUSION"),
         QStringLiteral("Проникновение: сработал датчик движения"),
         QStringLiteral("Датчик движения, торговый зал"), high, alarm, alarmName, critical,
         QStringLiteral("TAMPER_OPENED"), QStringLiteral("Вскрыт корпус датчика движения")},
        {QStringLiteral("POWER_LOST"), QStringLiteral("Пропало питание 220 В"),
         QStringLiteral("Основной ввод питания"), medium, fault, faultName, warning,
         QStringLiteral("BATTERY_LOW"), QStringLiteral("Прибор работает от АКБ, заряд снижается")},
        {QStringLiteral("ALARM_DURESS"), QStringLiteral("Снятие с охраны под принуждением"),
         QStringLiteral("Клавиатура у входа"), high, alarm, alarmName, critical,
         QStringLiteral("ALARM_PANIC"), QStringLiteral("Нажата тревожная кнопка")},
        {QStringLiteral("HUB_OFFLINE"), QStringLiteral("Объект не выходит на связь"),
         QStringLiteral("Канал GSM"), medium, fault, faultName, warning,
         QStringLiteral("DEVICE_LOST"), QStringLiteral("Потеряна связь с датчиком двери")},
        {QStringLiteral("TAMPER_OPENED"), QStringLiteral("Вскрытие корпуса прибора"),
         QStringLiteral("Корпус приёмно-контрольного прибора"), medium, alarm, alarmName, warning,
         QStringLiteral("ALARM_INTRUSION"), QStringLiteral("Сработал датчик движения")},
        {QStringLiteral("BATTERY_LOW"), QStringLiteral("Низкий заряд батареи датчика"),
         QStringLiteral("Датчик открытия двери, зона 1"), QStringLiteral("LOW"), fault, faultName,
         warning, QStringLiteral("DEVICE_LOST"),
         QStringLiteral("Датчик перестал выходить на связь")},
    };
}

// The number of objects matters as well as their order. Seven shares no factor with the eight
// kinds, which gives 56 different pairings; with eight objects, each would meet the same kind
// every time and only 8 pairings would ever appear.
QList<TrafficObject> trafficObjects()
{
    TrafficObject granary{QStringLiteral("hub"),
                          QStringLiteral("h-11"),
                          QStringLiteral("1003"),
                          QStringLiteral("ТОО «Алтын Дән», склад зерна"),
                          QStringLiteral("г. Алматы, ул. Сейфуллина, 410"),
                          QStringLiteral("+7 727 250 11 03"),
                          QStringLiteral("Пн–Пт 08:00–18:00"),
                          43.2567,
                          76.9286,
                          QStringLiteral("Ключи у сторожа, вход со двора"),
                          {},
                          0};
    TrafficObject pharmacy{QStringLiteral("noda"),
                           QStringLiteral("n-20"),
                           QStringLiteral("2002"),
                           QStringLiteral("Аптека «Шипагер»"),
                           QStringLiteral("г. Алматы, пр. Абая, 52"),
                           QStringLiteral("+7 727 317 20 02"),
                           QStringLiteral("Ежедневно 08:00–22:00"),
                           43.2402,
                           76.9175,
                           {},
                           {},
                           0};
    TrafficObject cafe{QStringLiteral("hub"),
                       QStringLiteral("h-12"),
                       QStringLiteral("1004"),
                       QStringLiteral("Кафе «Самал»"),
                       QStringLiteral("г. Алматы, мкр. Самал-2, 58"),
                       QStringLiteral("+7 701 555 10 04"),
                       QStringLiteral("Ежедневно 10:00–23:00"),
                       43.2331,
                       76.9553,
                       {},
                       {},
                       0};
    // Lives on the pharmacy's device: "n-20" below is that object's own id, while incidents of the
    // store room are told apart by "vo-31" and partition 2.
    TrafficObject storeRoom{QStringLiteral("virtualObject"),
                            QStringLiteral("vo-31"),
                            QStringLiteral("2002-2"),
                            QStringLiteral("Склад аптеки «Шипагер»"),
                            QStringLiteral("г. Алматы, пр. Абая, 52, цокольный этаж"),
                            QStringLiteral("+7 727 317 20 02"),
                            QStringLiteral("Пн–Сб 09:00–18:00"),
                            43.2402,
                            76.9175,
                            QStringLiteral("Вход через служебную дверь со двора"),
                            QStringLiteral("n-20"),
                            2};
    TrafficObject school{QStringLiteral("hub"),
                         QStringLiteral("h-13"),
                         QStringLiteral("1005"),
                         QStringLiteral("Школа-гимназия № 25"),
                         QStringLiteral("г. Астана, ул. Кенесары, 40"),
                         QStringLiteral("+7 7172 21 10 05"),
                         QStringLiteral("Пн–Сб 07:30–19:00"),
                         51.1694,
                         71.4491,
                         QStringLiteral("При тревоге позвонить завучу до выезда группы"),
                         {},
                         0};
    TrafficObject house{QStringLiteral("noda"),
                        QStringLiteral("n-22"),
                        QStringLiteral("2004"),
                        QStringLiteral("Частный дом Ахметовых"),
                        QStringLiteral("г. Алматы, мкр. Кок-Тобе, ул. Кыз-Жибек, 7"),
                        QStringLiteral("+7 777 300 20 04"),
                        QStringLiteral("Круглосуточно"),
                        43.2298,
                        76.9744,
                        QStringLiteral("Во дворе собака"),
                        {},
                        0};
    TrafficObject carDealer{QStringLiteral("hub"),
                            QStringLiteral("h-14"),
                            QStringLiteral("1006"),
                            QStringLiteral("Автосалон «Жол»"),
                            QStringLiteral("г. Шымкент, пр. Тауке хана, 15"),
                            QStringLiteral("+7 7252 53 10 06"),
                            QStringLiteral("Пн–Сб 09:00–20:00"),
                            // Its hub has no position yet and sends 0, 0, as such devices do:
                            // the console shows no alarm-origin card for it.
                            0,
                            0,
                            {},
                            {},
                            0};
    return {granary, pharmacy, cafe, storeRoom, school, house, carDealer};
}

// The object as the incident carries it, under the key of its source.
QJsonObject sourceJson(const TrafficObject& object)
{
    // Coordinates are written even when they are zero, so the car dealer's incident carries both
    // keys with the number 0, not a gap.
    QJsonObject json{{QStringLiteral("address"), object.address},
                     {QStringLiteral("phoneNumber"), object.phoneNumber},
                     {QStringLiteral("workSchedule"), object.workSchedule},
                     {QStringLiteral("latitude"), object.latitude},
                     {QStringLiteral("longitude"), object.longitude}};
    // Each source has its own names for id, number and name. They have to agree with the key table
    // in objectFieldsOf, which reads them back for the journal; a name changed on one side only
    // would come out there as empty text.
    if (object.source == u"hub") {
        json.insert(QStringLiteral("hubId"), object.id);
        json.insert(QStringLiteral("hubNumber"), object.number);
        json.insert(QStringLiteral("facilityName"), object.name);
    } else if (object.source == u"noda") {
        json.insert(QStringLiteral("deviceId"), object.id);
        json.insert(QStringLiteral("nodaNumber"), object.number);
        json.insert(QStringLiteral("displayName"), object.name);
    } else {
        // Here "id" is the virtual object's own id and "nodaDeviceId" the device below it, whereas
        // a device of its own uses "deviceId" for itself.
        json.insert(QStringLiteral("id"), object.id);
        json.insert(QStringLiteral("nodaDeviceId"), object.deviceId);
        json.insert(QStringLiteral("objectNumber"), object.number);
        json.insert(QStringLiteral("title"), object.name);
        json.insert(QStringLiteral("partitionNum"), object.partition);
    }
    return json;
}

// The object and its number as an incident names them, whichever source it came from.
struct IncidentObjectFields
{
    QString id;
    QString number;
    QString name;
    QString address;
    QJsonValue latitude;
    QJsonValue longitude;
};

// Undoes the naming by source: tries the three keys in table order and takes the first that holds
// a non-empty object. It works from the incident's JSON and not from a TrafficObject, so incidents
// that were not raised here can be read too.
IncidentObjectFields objectFieldsOf(const QJsonObject& incident)
{
    const struct
    {
        const char* source;
        const char* id;
        const char* number;
        const char* name;
    } sources[] = {{"hub", "hubId", "hubNumber", "facilityName"},
                   {"noda", "deviceId", "nodaNumber", "displayName"},
                   {"virtualObject", "id", "objectNumber", "title"}};
    for (const auto& keys : sources) {
        const QJsonObject source = incident.value(QLatin1String(keys.source)).toObject();
        if (source.isEmpty())
            continue;
        // Devices of the own line name their place "lat" and "lng".
        const auto place = [&source](const char* key, const char* shortKey) {
            // Only an absent key falls back to the short name; a null stored under the long name
            // counts as present and is returned as it is.
            const QJsonValue value = source.value(QLatin1String(key));
            return value.isUndefined() ? source.value(QLatin1String(shortKey)) : value;
        };
        return {source.value(QLatin1String(keys.id)).toString(),
                source.value(QLatin1String(keys.number)).toString(),
                source.value(QLatin1String(keys.name)).toString(),
                source.value(QStringLiteral("address")).toString(),
                place("latitude", "lat"),
                place("longitude", "lng")};
    }
    return {};
}

struct TrafficJournalFields
{
    QString id;
    QString text;
    QString code;
    QString type;
    QString typeName;
    QString severity;
    QString alarmLevel;
    QString time;
};

// The object's part comes from the incident and the event's part from the fields, so one function
// serves both a first event and a follow-up. "createDate" and "eventDate" get the same time.
QJsonObject trafficJournalEntry(const QJsonObject& incident, const TrafficJournalFields& fields)
{
    // The "hub..." keys below carry whichever object was found: for the pharmacy, "hubId" is
    // "n-20" and "hubNumber" is "2002".
    const IncidentObjectFields object = objectFieldsOf(incident);
    QJsonObject entry{
        {QStringLiteral("id"), fields.id},
        {QStringLiteral("event"), fields.text},
        {QStringLiteral("user"), QString()},
        {QStringLiteral("address"), object.address},
        {QStringLiteral("createDate"), fields.time},
        {QStringLiteral("eventDate"), fields.time},
        {QStringLiteral("hubNumber"), object.number},
        {QStringLiteral("hubId"), object.id},
        {QStringLiteral("objectName"), object.name},
        {QStringLiteral("type"), QJsonObject{{QStringLiteral("name"), fields.type},
                                             {QStringLiteral("description"), fields.typeName}}},
        {QStringLiteral("alarmLevel"), fields.alarmLevel},
        {QStringLiteral("eventCode"), fields.code},
        {QStringLiteral("severity"), fields.severity},
        {QStringLiteral("incidentId"), incident.value(QStringLiteral("id"))}};
    // Both coordinates or neither: half a position is not written. Zeros are numbers and pass, so
    // 0, 0 reaches the journal entry unchanged.
    if (!object.latitude.isUndefined() && !object.longitude.isUndefined()) {
        entry.insert(QStringLiteral("latitude"), object.latitude);
        entry.insert(QStringLiteral("longitude"), object.longitude);
    }
    return entry;
}

// The journalId has to be the id of the journal entry written for the same event; it is the only
// link from the timeline to the journal.
QJsonObject trafficEvent(const QString& code, const QString& occurredAt, const QString& journalId)
{
    return {{QStringLiteral("eventCode"), code},
            {QStringLiteral("occurredAt"), occurredAt},
            {QStringLiteral("journalId"), journalId}};
}

// Built on first use and kept until the program ends. kindOfCode hands out pointers into this
// list, so it must stay const and must not become a temporary.
const QList<TrafficIncidentKind>& trafficKinds()
{
    static const QList<TrafficIncidentKind> kinds = trafficIncidentKinds();
    return kinds;
}

// Null is an ordinary answer, for "DEVICE_LOST" as well as for the codes of incidents that came
// from elsewhere.
const TrafficIncidentKind* kindOfCode(const QString& code)
{
    for (const TrafficIncidentKind& kind : trafficKinds()) {
        if (kind.code == code)
            return &kind;
    }
    return nullptr;
}

// The journal fields of the event that follows an incident's first one (id and time aside).
// An incident the traffic did not raise repeats its own first event.
TrafficJournalFields followUpOf(const QString& firstCode, const QString& alarmLevel)
{
    // The lookup goes by code alone, so an incident from another source whose first code is in the
    // table gets that kind's follow-up as well. The alarmLevel argument matters only when nothing
    // is found.
    const TrafficIncidentKind* first = kindOfCode(firstCode);
    if (!first) {
        return {{},
                QStringLiteral("Повторное срабатывание"),
                firstCode.isEmpty() ? QStringLiteral("ALARM_GENERAL") : firstCode,
                QStringLiteral("ALARM"),
                QStringLiteral("Тревога"),
                QStringLiteral("CRITICAL"),
                alarmLevel,
                {}};
    }
    // The follow-up is classified as its own kind where it is one, else as the first event.
    const TrafficIncidentKind* followUp = kindOfCode(first->followUpCode);
    // Text and code always come from the first kind; only the classification may change.
    // "TAMPER_OPENED" is MEDIUM and WARNING, but its follow-up "ALARM_INTRUSION" is a kind of its
    // own and becomes HIGH and CRITICAL. "HUB_OFFLINE" leads to "DEVICE_LOST", which has no entry,
    // so that event keeps SERVICE, MEDIUM and WARNING.
    const TrafficIncidentKind& described = followUp ? *followUp : *first;
    return {{},
            first->followUpText,
            first->followUpCode,
            described.journalType,
            described.journalTypeName,
            described.severity,
            described.alarmLevel,
            {}};
}

} // namespace

// The store, the channel and the live state are kept as references and not owned, so they have to
// outlive this object. Nothing happens until start, apart from direct calls of tick.
DemoTraffic::DemoTraffic(DemoIncidents& incidents, AlertsChannel& alerts, DemoLiveState& live,
                         DemoTrafficSettings settings, QObject* parent)
    : QObject(parent), m_incidents(incidents), m_alerts(alerts), m_live(live),
      m_settings(std::move(settings)), m_clock(&QDateTime::currentDateTimeUtc)
{
    // Read from the member, since the settings parameter has already been moved from.
    m_timer.setInterval(m_settings.interval);
    connect(&m_timer, &QTimer::timeout, this, &DemoTraffic::tick);
}

// Every time written from then on comes from this clock. It has to hold a callable, as timeText
// calls it without a check.
void DemoTraffic::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

void DemoTraffic::start()
{
    // The first tick comes one interval later, not at once; calling this on a running timer begins
    // the interval anew.
    m_timer.start();
}

// The order counts: an incident raised in this tick can already receive the event added in the
// same tick.
void DemoTraffic::tick()
{
    // At most one incident is added per tick, and only below the cap. With a cap of 3 and an empty
    // queue that nobody works on, three ticks fill it and later ones raise nothing until an
    // incident leaves the new ones.
    if (m_incidents.newIncidents(m_settings.companyId).size() < m_settings.newIncidentCap)
        raiseIncident();
    // True at steps 2, 5, 8 and so on, the same steps at which changeDevice reports battery and
    // signal.
    if (m_step % 3 == 2)
        addEventToWaitingIncident();
    changeDevice();
    // Moved on last, so that both calls above work with the same step; it advances even when
    // neither found anything to do.
    ++m_step;
}

void DemoTraffic::raiseIncident()
{
    const QList<TrafficIncidentKind>& kinds = trafficKinds();
    static const QList<TrafficObject> objects = trafficObjects();
    // Eight kinds over seven objects: every pairing comes round before one repeats.
    const int number = m_lastIncident;
    // The number was read before nextIncidentId raises the counter, so a fresh run starts with
    // index 0: "inc-live-1" is a fire at the grain store. The ninth incident has number 8, which
    // gives kind 0 again but object 1, a fire at the pharmacy.
    const TrafficIncidentKind& kind = kinds.at(number % kinds.size());
    const TrafficObject& object = objects.at(number % objects.size());

    const QString id = nextIncidentId();
    // Taken once and used twice, in the incident's first event and in the journal entry pushed at
    // the end.
    const QString journalId = nextJournalId();
    // The event is dated two seconds before the incident itself: created at 10:00:05, its first
    // event reads 10:00:03.
    QJsonObject incident{
        {QStringLiteral("id"), id},
        {QStringLiteral("createDate"), timeText()},
        {QStringLiteral("description"), kind.description},
        {QStringLiteral("location"), kind.location},
        {QStringLiteral("alarmLevel"), kind.alarmLevel},
        {QStringLiteral("events"), QJsonArray{trafficEvent(kind.code, timeText(2), journalId)}},
        {object.source, sourceJson(object)}};
    // Every object has a contact person to call; a real alarm also has a response team.
    QJsonArray responders{QJsonObject{{QStringLiteral("kind"), QStringLiteral("contact")},
                                      {QStringLiteral("entityId"), QStringLiteral("c-7")}}};
    // True for fire, panic button, intrusion and duress. The team goes in front of the contact;
    // the other four kinds keep the contact alone.
    if (kind.alarmLevel == u"HIGH")
        responders.prepend(QJsonObject{{QStringLiteral("kind"), QStringLiteral("group")},
                                       {QStringLiteral("entityId"), QStringLiteral("team-1")}});
    incident.insert(QStringLiteral("responderStatuses"), responders);
    if (!object.note.isEmpty())
        incident.insert(QStringLiteral("objectNotes"),
                        QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("note-") + id},
                                               {QStringLiteral("text"), object.note}}});

    // Stored before anything is pushed, so a client that asks for the incident on hearing of it
    // gets an answer.
    m_incidents.addIncident(incident, m_settings.companyId);
    // Read back so that the alert and the journal entry show the incident as the store holds it;
    // the local object serves only if the store returns none.
    const QJsonObject stored = m_incidents.incident(id).value_or(incident);
    pushIncident(QStringLiteral("INCIDENT_CREATED"), stored,
                 trafficJournalEntry(stored, {journalId, kind.description, kind.code,
                                              kind.journalType, kind.journalTypeName, kind.severity,
                                              kind.alarmLevel, timeText(2)}));
}

void DemoTraffic::addEventToWaitingIncident()
{
    const QList<QJsonObject> waiting = m_incidents.newIncidents(m_settings.companyId);
    if (waiting.isEmpty())
        return;
    // Takes the waiting incidents in turn: steps 2, 5 and 8 give 0, 1 and 2, so with two waiting
    // the choice is 0, 1, 0. The size is that of this moment, so an incident that joins or leaves
    // shifts the turn.
    const QJsonObject target = waiting.at((m_step / 3) % waiting.size());
    // Only the chosen incident is considered. If its timeline is full, the turn passes without an
    // event and no other incident is tried.
    const QJsonArray events = target.value(QStringLiteral("events")).toArray();
    // A queue left alone at its cap would otherwise grow its incidents' timelines for ever.
    if (events.size() >= kMaxTrafficEvents)
        return;
    // The follow-up depends on the first event and not on the latest, so an incident gets the same
    // one each time: a power loss reports "BATTERY_LOW" again and again until its timeline is
    // full.
    const QJsonObject first = events.isEmpty() ? QJsonObject() : events.first().toObject();
    // The code may stand under "eventCode" or under "code". An incident with no events gives an
    // empty code, which followUpOf turns into "ALARM_GENERAL".
    const QString firstCode = first.value(QStringLiteral("eventCode"))
                                  .toString(first.value(QStringLiteral("code")).toString());
    TrafficJournalFields fields =
        followUpOf(firstCode, target.value(QStringLiteral("alarmLevel")).toString());
    // The id is drawn only after the checks above, so a turn that ends early uses up no journal
    // number. Event and journal entry are both filled from these fields and therefore agree in
    // code, time and id.
    fields.id = nextJournalId();
    fields.time = timeText();
    // Empty when the store did not add the event; then neither an alert nor a journal entry goes
    // out.
    const std::optional<QJsonObject> updated =
        m_incidents.addEvent(target.value(QStringLiteral("id")).toString(),
                             trafficEvent(fields.code, fields.time, fields.id));
    if (updated)
        pushIncident(QStringLiteral("INCIDENT_EVENT_ADDED"), *updated,
                     trafficJournalEntry(*updated, fields));
}

// Changes one thing per tick, in a cycle of three: a zone, a partition, then the general state.
// Without the configured device it does nothing, and the rest of the traffic goes on.
void DemoTraffic::changeDevice()
{
    // A copy of the device as it is now. The decisions below read this copy, while the changes go
    // through the live state.
    const std::optional<DemoLiveState::Device> device = m_live.device(m_settings.deviceId);
    if (!device)
        return;
    // Grows by one every three steps, so each case sees 0, 1, 2 and so on in its own turns: step 7
    // is round 2 of the partitions.
    const int round = m_step / 3;
    switch (m_step % 3) {
    case 0: {
        // One zone at a time: a zone in alarm settles first, otherwise the next one trips.
        for (auto it = device->zoneRuntime.cbegin(); it != device->zoneRuntime.cend(); ++it) {
            // Only the first zone found in alarm is settled, whoever set it off; with several in
            // alarm, each takes a turn of its own before a new one trips.
            if (it.value().value(QStringLiteral("alarm")).toBool()) {
                m_live.updateZone(device->id, it.key(),
                                  {{QStringLiteral("state"), DemoLiveState::quietZoneState},
                                   {QStringLiteral("alarm"), false}});
                return;
            }
        }
        // Chosen from the configured zones, so one that has no runtime state yet can trip too.
        // Settling uses up a round as well: with three zones and no alarm at the start, rounds 0,
        // 2 and 4 trip the zones at index 0, 2 and 1, and the rounds between settle them.
        const QList<int> zones = device->zoneConfig.keys();
        if (!zones.isEmpty())
            m_live.updateZone(device->id, zones.at(round % zones.size()),
                              {{QStringLiteral("state"), DemoLiveState::alarmZoneState},
                               {QStringLiteral("alarm"), true}});
        return;
    }
    case 1: {
        const QList<int> partitions = device->partitionConfig.keys();
        if (partitions.isEmpty())
            return;
        // With two partitions, rounds 0, 1, 2 and 3 pick the first, the second, the first and the
        // second, so each one changes every other round.
        const int partition = partitions.at(round % partitions.size());
        // The new value is the opposite of the current one; a partition without runtime state
        // reads as not armed and is armed first. The text and the flag below both derive from this
        // value and cannot disagree.
        const bool armed =
            !device->partitionRuntime.value(partition).value(QStringLiteral("armed")).toBool();
        m_live.updatePartition(device->id, partition,
                               {{QStringLiteral("state"),
                                 armed ? QStringLiteral("armed") : QStringLiteral("disarmed")},
                                {QStringLiteral("armed"), armed}});
        return;
    }
    default: {
        // The battery runs down slowly and is recharged; the signal and the temperature wander.
        const int battery = device->state.value(QStringLiteral("battery")).toInt(100) - 1;
        static const int signal[] = {3, 2, 3, 1};
        // The status is written as online each time, over whatever was set before. The signal
        // repeats every four rounds and the temperature runs through 22, 23 and 24.
        m_live.updateDeviceState(device->id,
                                 {{QStringLiteral("status"), QStringLiteral("online")},
                                  {QStringLiteral("battery"), battery < 60 ? 100 : battery},
                                  {QStringLiteral("signal"), signal[round % 4]},
                                  {QStringLiteral("temperature"), 22 + round % 3}});
        return;
    }
    }
}

// Sends two frames per event, first the incident and then its journal entry, both to the
// configured company only. Callers pass the incident as stored and an entry built from that same
// object.
void DemoTraffic::pushIncident(const QString& type, const QJsonObject& incident,
                               const QJsonObject& journalEntry)
{
    m_alerts.pushToCompany(
        m_settings.companyId,
        QString::fromUtf8(jsonBytes(
            QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("payload"), incident}})));
    // Written down before it is announced, so that a reload on the announcement finds it.
    if (m_journalEntryWritten)
        m_journalEntryWritten(m_settings.companyId, journalEntry);
    // Sent whether or not a writer for the journal is set; without one, the entry exists only in
    // this frame.
    m_alerts.pushToCompany(m_settings.companyId,
                           QString::fromUtf8(jsonBytes(QJsonObject{
                               {QStringLiteral("type"), QStringLiteral("JOURNAL_ENTRY_CREATED")},
                               {QStringLiteral("payload"), journalEntry}})));
}

// Lists the ids in table order, the virtual object's included. It builds the table afresh and
// depends on no incident having been raised.
QStringList DemoTraffic::objectIds()
{
    QStringList ids;
    for (const TrafficObject& object : trafficObjects())
        ids.append(object.id);
    return ids;
}

// Passes over ids the store already holds: with "inc-live-1" present, a fresh run begins at
// "inc-live-2". Since raiseIncident picks kind and object by the same counter, each id passed over
// also moves that choice on by one.
QString DemoTraffic::nextIncidentId()
{
    QString id;
    do
        id = QStringLiteral("inc-live-") + QString::number(++m_lastIncident);
    while (m_incidents.incident(id));
    return id;
}

// Not checked against existing entries, unlike the incident ids; the counter alone keeps these
// apart.
QString DemoTraffic::nextJournalId()
{
    return QStringLiteral("jr-live-") + QString::number(++m_lastJournal);
}

// A positive argument goes back in time. The result is UTC in whole seconds with a closing Z,
// whatever zone the clock answers in: 12:00:01 UTC with 2 gives a time ending in "11:59:59Z".
QString DemoTraffic::timeText(int secondsBefore) const
{
    return m_clock().toUTC().addSecs(-secondsBefore).toString(Qt::ISODate);
}

} // namespace zt::dev
