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

QJsonObject demoTeam(const char* id, const char* callSign, const char* name, const char* phone,
                     const char* employee, const char* address)
{
    return {{"id", id},
            {"callSign", callSign},
            {"name", name},
            {"phones", QJsonArray{phone}},
            {"employeeName", employee},
            {"dislocationAddress", address}};
}

QJsonObject groupLists(QJsonArray active, QJsonArray reserve)
{
    return {{QStringLiteral("activeGroups"), active}, {QStringLiteral("reserveGroups"), reserve}};
}

CannedReply malformedQuery()
{
    return CannedReply::envelope(QJsonValue::Undefined, 400, QStringLiteral("Bad request"), 400);
}

} // namespace

void DemoObjectContacts::addDemoData()
{
    const QJsonObject berkut = demoTeam("team-1", "Беркут-1", "ГБР «Беркут»", "+7 727 300 00 01",
                                        "Серик Оспанов", "Алматы, ул. Абая 52");
    const QJsonObject sunkar = demoTeam("team-2", "Сункар-2", "ГБР «Сункар»", "+7 727 300 00 02",
                                        "Айдос Бекетов", "Алматы, ул. Сатпаева 18");
    const QJsonObject tulpar = demoTeam("team-3", "Тулпар-3", "ГБР «Тулпар»", "+7 727 300 00 03",
                                        "Нуржан Касымов", "Алматы, ул. Розыбакиева 7");

    setContacts(QStringLiteral("n-20"),
                {demoContact("c-7", "Асель", "Нурланова", "+7 701 555 10 07", std::nullopt, true,
                             "asel@pharmacy.test"),
                 demoContact("c-8", "Данияр", "Ахметов", "+7 701 555 10 08", std::nullopt, false)});
    setDeviceGroups(QStringLiteral("n-20"), {berkut}, {sunkar});

    setContacts(QStringLiteral("n-30"),
                {demoContact("c-31", "Гульнара", "Омарова", "+7 702 555 30 01", std::nullopt),
                 demoContact("c-32", "Тимур", "Есенов", "+7 702 555 30 02", 1),
                 demoContact("c-33", "Жанна", "Ли", "+7 702 555 30 03", 2),
                 demoContact("c-34", "Олжас", "Сейткали", "+7 702 555 30 04", 2, false)});
    setDeviceGroups(QStringLiteral("n-30"), {sunkar}, {});
    setVirtualObjectGroups(QStringLiteral("vo-31"), {tulpar}, {berkut, sunkar});
}

void DemoObjectContacts::setContacts(const QString& deviceId, QJsonArray contacts)
{
    m_contacts.insert(deviceId, std::move(contacts));
    if (m_server)
        installContacts(deviceId);
}

void DemoObjectContacts::setDeviceGroups(const QString& deviceId, QJsonArray active,
                                         QJsonArray reserve)
{
    m_deviceGroups.insert(deviceId, groupLists(std::move(active), std::move(reserve)));
    if (m_server)
        installDeviceGroups(deviceId);
}

void DemoObjectContacts::setVirtualObjectGroups(const QString& virtualObjectId, QJsonArray active,
                                                QJsonArray reserve)
{
    m_virtualObjectGroups.insert(virtualObjectId,
                                 groupLists(std::move(active), std::move(reserve)));
    if (m_server)
        installVirtualObjectGroups(virtualObjectId);
}

void DemoObjectContacts::install(DevServer& server, const DemoAccess& access)
{
    m_server = &server;
    m_prefix = access.prefix + QStringLiteral("noda/");
    m_gate = access.gate();
    for (auto it = m_contacts.cbegin(); it != m_contacts.cend(); ++it)
        installContacts(it.key());
    for (auto it = m_deviceGroups.cbegin(); it != m_deviceGroups.cend(); ++it)
        installDeviceGroups(it.key());
    for (auto it = m_virtualObjectGroups.cbegin(); it != m_virtualObjectGroups.cend(); ++it)
        installVirtualObjectGroups(it.key());
}

void DemoObjectContacts::route(const QString& path, Handler handler)
{
    m_server->route("GET", m_prefix + path,
                    [this, handler = std::move(handler)](const ReceivedRequest& request) {
                        if (auto refusal = m_gate(request))
                            return *refusal;
                        return handler(request);
                    });
}

void DemoObjectContacts::installContacts(const QString& deviceId)
{
    route(deviceId + QStringLiteral("/contacts"),
          [this, deviceId](const ReceivedRequest& request) { return contacts(deviceId, request); });
}

void DemoObjectContacts::installDeviceGroups(const QString& deviceId)
{
    route(deviceId + QStringLiteral("/groups"), [this, deviceId](const ReceivedRequest&) {
        return CannedReply::envelope(m_deviceGroups.value(deviceId));
    });
}

void DemoObjectContacts::installVirtualObjectGroups(const QString& virtualObjectId)
{
    route(QStringLiteral("virtual-objects/") + virtualObjectId + QStringLiteral("/groups"),
          [this, virtualObjectId](const ReceivedRequest&) {
              return CannedReply::envelope(m_virtualObjectGroups.value(virtualObjectId));
          });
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
