#include "devserver/DemoObjectContacts.h"

#include "devserver/DevServer.h"

namespace zt::dev {

namespace {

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

CannedReply malformedQuery()
{
    return CannedReply::envelope(QJsonValue::Undefined, 400, QStringLiteral("Bad request"), 400);
}

} // namespace

void DemoObjectContacts::addDemoData()
{
    setContacts(QStringLiteral("n-20"),
                {demoContact("c-7", "Асель", "Нурланова", "+7 701 555 10 07", std::nullopt, true,
                             "asel@pharmacy.test"),
                 demoContact("c-8", "Данияр", "Ахметов", "+7 701 555 10 08", std::nullopt, false)});

    setContacts(QStringLiteral("n-30"),
                {demoContact("c-31", "Гульнара", "Омарова", "+7 702 555 30 01", std::nullopt),
                 demoContact("c-32", "Тимур", "Есенов", "+7 702 555 30 02", 1),
                 demoContact("c-33", "Жанна", "Ли", "+7 702 555 30 03", 2),
                 demoContact("c-34", "Олжас", "Сейткали", "+7 702 555 30 04", 2, false)});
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
        if (notifyOnly && record[QStringLiteral("notifyOnIncident")] == QJsonValue(false))
            continue;
        if (partition && record[QStringLiteral("partitionNum")] != QJsonValue(*partition))
            continue;
        matching.append(record);
    }
    return CannedReply::envelope(matching);
}

} // namespace zt::dev
