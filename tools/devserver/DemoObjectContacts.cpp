#include "devserver/DemoObjectContacts.h"

#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DevServer.h"

#include <cmath>

namespace zt::dev {

namespace demo_object_contacts {

QJsonObject demoContact(const char* id, const char* firstName, const char* lastName,
                        const char* phone, std::optional<int> partition, bool notify = true,
                        const char* email = nullptr)
{
    QJsonObject record{{"id", id},
                       {"firstName", firstName},
                       {"lastName", lastName},
                       {"phones", QJsonArray{phone}},
                       {"notifyOnIncident", notify},
                       {"partitionNum", partition ? QJsonValue(*partition) : QJsonValue::Null}};
    if (email)
        record.insert(QStringLiteral("email"), QString::fromUtf8(email));
    return record;
}

// The keeper of the pharmacy's store room, its second partition (the live demo's "vo-31"), kept
// as the service keeps a record sent without a notify flag.
QJsonObject storeRoomKeeper()
{
    QJsonObject record =
        demoContact("c-9", "Мадина", "Серікқызы", "+7 701 555 10 09", 2, true, nullptr);
    record.remove(QStringLiteral("notifyOnIncident"));
    return record;
}

// The partition a stored record belongs to, whichever form it came in: a number (a fraction is
// cut), a text holding one; none for null, absent or anything else.
std::optional<int> partitionOf(const QJsonObject& record)
{
    const QJsonValue value = record.value(QStringLiteral("partitionNum"));
    if (value.isDouble() && std::isfinite(value.toDouble()))
        return int(value.toDouble());
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().trimmed().toInt(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

// Only a stored false keeps a person out of the incident view: absent and null count as set.
bool notifiesOnIncident(const QJsonObject& record)
{
    return record.value(QStringLiteral("notifyOnIncident")) != QJsonValue(false);
}

CannedReply malformedQuery()
{
    return CannedReply::envelope(QJsonValue::Undefined, 400, QStringLiteral("Bad request"), 400);
}

// A contact the way one of the generated devices keeps it: the partition and the notify flag
// take each form the service has been seen to store (a number, null, no key at all).
QJsonObject generatedContact(int device, int position)
{
    static const char* const firstNames[] = {"Айгерим", "Ерлан",  "Светлана", "Бауыржан",
                                             "Нұргүл",  "Виктор", "Әсем",     "Қайрат"};
    static const char* const lastNames[] = {"Жұмабаева", "Исаев",    "Ким",      "Оспанов",
                                            "Тоқтарова", "Петренко", "Сейітова", "Әлиев"};
    const int pick = device * 3 + position;
    QJsonObject record{{"id", QStringLiteral("cg-%1-%2").arg(device).arg(position + 1)},
                       {"firstName", QString::fromUtf8(firstNames[pick % 8])},
                       {"lastName", QString::fromUtf8(lastNames[(pick * 5 + 3) % 8])},
                       {"phones", QJsonArray{QStringLiteral("+7 70%1 555 %2 %3")
                                                 .arg(pick % 8)
                                                 .arg(10 + device % 90)
                                                 .arg(10 + position * 11)}},
                       {"deviceId", QStringLiteral("generated")},
                       {"createdAt", QStringLiteral("2025-11-0%1T09:30:00Z").arg(1 + position)}};
    switch (position) {
    case 0:
        // The whole object's person, always told.
        record.insert(QStringLiteral("partitionNum"), QJsonValue::Null);
        record.insert(QStringLiteral("notifyOnIncident"), true);
        record.insert(QStringLiteral("email"), QStringLiteral("duty%1@objects.test").arg(device));
        break;
    case 1:
        // A partition's person: no notify key, which counts as set.
        record.insert(QStringLiteral("partitionNum"), 1 + device % 3);
        record.insert(QStringLiteral("phones"),
                      QJsonArray{record.value(QStringLiteral("phones")).toArray().first(),
                                 QStringLiteral("+7 727 390 %1 00").arg(10 + device % 90)});
        break;
    default:
        // No partition key, and not told about incidents (null would count as set).
        record.insert(QStringLiteral("notifyOnIncident"),
                      device % 2 == 0 ? QJsonValue(false) : QJsonValue::Null);
        break;
    }
    return record;
}

// What the service has been seen to keep from careless input: markup, right-to-left names, a
// hundred phones and an address of ten thousand characters. The console shows it as plain text
// cut to its lines.
QJsonObject carelessContact()
{
    QJsonArray phones;
    for (int i = 0; i < 100; ++i)
        phones.append(QStringLiteral("+7 701 000 %1").arg(i, 4, 10, QLatin1Char('0')));
    return {{"id", "cg-careless"},
            {"firstName", "<b>Марат</b> <img src=x>"},
            {"lastName", QString::fromUtf8("عبد الله الخوارزمي")},
            {"phones", phones},
            {"email", QString(10000, QLatin1Char('m')) + QStringLiteral("@objects.test")},
            {"partitionNum", 2},
            {"notifyOnIncident", true}};
}

} // namespace demo_object_contacts

using namespace demo_object_contacts;

void DemoObjectContacts::addDemoData()
{
    setContacts(QStringLiteral("n-20"),
                {demoContact("c-7", "Асель", "Нурланова", "+7 701 555 10 07", std::nullopt, true,
                             "asel@pharmacy.test"),
                 demoContact("c-8", "Данияр", "Ахметов", "+7 701 555 10 08", std::nullopt, false),
                 storeRoomKeeper()});

    setContacts(QStringLiteral("n-30"),
                {demoContact("c-31", "Гульнара", "Омарова", "+7 702 555 30 01", std::nullopt),
                 demoContact("c-32", "Тимур", "Есенов", "+7 702 555 30 02", 1),
                 demoContact("c-33", "Жанна", "Ли", "+7 702 555 30 03", 2),
                 demoContact("c-34", "Олжас", "Сейткали", "+7 702 555 30 04", 2, false)});

    // The devices of the generated objects list: every fifth has nobody yet; the others one to
    // three persons, and one of them a record of careless input.
    int device = 0;
    for (const DemoObjectRow& row : DemoObjectsCatalog::rows()) {
        if (row.element.value(QStringLiteral("rowType")).toString() != u"NODA_DEVICE")
            continue;
        const QString deviceId = row.element.value(QStringLiteral("object"))
                                     .toObject()
                                     .value(QStringLiteral("deviceId"))
                                     .toString();
        QJsonArray people;
        if (device % 5 != 0) {
            for (int position = 0; position < 1 + device % 3; ++position)
                people.append(generatedContact(device, position));
        }
        if (device == 3)
            people.append(carelessContact());
        setContacts(deviceId, people);
        ++device;
    }
}

void DemoObjectContacts::setContacts(const QString& deviceId, QJsonArray contacts)
{
    m_contacts.insert(deviceId, std::move(contacts));
    if (m_server)
        installContacts(deviceId);
}

void DemoObjectContacts::install(DevServer& server, const DemoAccess& access)
{
    m_server = &server;
    m_prefix = access.prefix + QStringLiteral("noda/");
    m_gate = access.gate();
    for (auto it = m_contacts.cbegin(); it != m_contacts.cend(); ++it)
        installContacts(it.key());
}

void DemoObjectContacts::route(const QByteArray& method, const QString& path, Handler handler)
{
    auto gated = [this, handler = std::move(handler)](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        return handler(request);
    };
    if (path.endsWith(u'/'))
        m_server->routePrefix(method, m_prefix + path, std::move(gated));
    else
        m_server->route(method, m_prefix + path, std::move(gated));
}

void DemoObjectContacts::installContacts(const QString& deviceId)
{
    const QString list = deviceId + QStringLiteral("/contacts");
    route("GET", list,
          [this, deviceId](const ReceivedRequest& request) { return contacts(deviceId, request); });
    route("POST", list, [this, deviceId](const ReceivedRequest& request) {
        return createContact(deviceId, request);
    });
    for (const char* method : {"PUT", "DELETE"}) {
        route(method, list + u'/', [this, deviceId](const ReceivedRequest& request) {
            return changeContact(deviceId, request);
        });
    }
}

CannedReply DemoObjectContacts::createContact(const QString& deviceId,
                                              const ReceivedRequest& request)
{
    if (!request.json().isObject())
        return malformedQuery();
    // The service keeps what it is given and adds its own keys.
    QJsonObject record = request.json().toObject();
    record.insert(QStringLiteral("id"),
                  QStringLiteral("c-new-") + QString::number(++m_lastContactNumber));
    record.insert(QStringLiteral("deviceId"), deviceId);
    record.insert(QStringLiteral("createdAt"), QStringLiteral("2026-03-02T10:05:00Z"));
    QJsonArray stored = m_contacts.value(deviceId);
    stored.append(record);
    m_contacts.insert(deviceId, stored);
    return CannedReply::envelope(record);
}

CannedReply DemoObjectContacts::changeContact(const QString& deviceId,
                                              const ReceivedRequest& request)
{
    // The whole rest of the path is the id: "../x" names no stored contact.
    const QString contactId =
        request.path.mid(m_prefix.size() + deviceId.size() + QStringLiteral("/contacts/").size());
    QJsonArray stored = m_contacts.value(deviceId);
    for (qsizetype i = 0; i < stored.size(); ++i) {
        QJsonObject record = stored.at(i).toObject();
        if (record.value(QStringLiteral("id")).toString() != contactId)
            continue;
        if (request.method == "DELETE") {
            stored.removeAt(i);
            m_contacts.insert(deviceId, stored);
            return CannedReply::envelope(QJsonValue::Null);
        }
        if (!request.json().isObject())
            return malformedQuery();
        const QJsonObject changes = request.json().toObject();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            record.insert(it.key(), it.value());
        // An update that leaves the e-mail out clears it.
        if (!changes.contains(QStringLiteral("email")))
            record.remove(QStringLiteral("email"));
        stored.replace(i, record);
        m_contacts.insert(deviceId, stored);
        return CannedReply::envelope(record);
    }
    return CannedReply::envelope(QJsonValue::Undefined, 404, QStringLiteral("Contact not found"),
                                 404);
}

CannedReply DemoObjectContacts::contacts(const QString& deviceId,
                                         const ReceivedRequest& request) const
{
    const bool notifyOnly =
        request.query.queryItemValue(QStringLiteral("notifyOnly")) == QLatin1String("true");
    std::optional<int> partition;
    if (request.query.hasQueryItem(QStringLiteral("partitionNum"))) {
        bool ok = false;
        partition = request.query.queryItemValue(QStringLiteral("partitionNum")).toInt(&ok);
        if (!ok)
            return malformedQuery();
    }
    QJsonArray matching;
    for (const QJsonValue& record : m_contacts.value(deviceId)) {
        if (notifyOnly && !notifiesOnIncident(record.toObject()))
            continue;
        if (partition && partitionOf(record.toObject()) != partition)
            continue;
        matching.append(record);
    }
    return CannedReply::envelope(matching);
}

} // namespace zt::dev
