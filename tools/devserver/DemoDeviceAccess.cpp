/*
 * Keeps in memory which engineers are assigned to a device and which client accounts share it, and
 * serves both over HTTP. install puts a sign-in check before each handler, and the handlers that
 * change data then check the role themselves. The lists are JSON arrays kept by device id and
 * searched by e-mail. Changes are made in the stored arrays, so a later GET shows them.
 */
#include "devserver/DemoDeviceAccess.h"

#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DevServer.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>

namespace zt::dev {

namespace demo_device_access {

// The status is passed twice, as the envelope's code and as the HTTP status. The blocked
// engineer's answers leave the last argument out and so stay 200 with code 7.
CannedReply accessRefusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

// Full decoding turns "%40" back into "@", so that an e-mail from the query equals the stored one.
QString queryValue(const ReceivedRequest& request, const QString& key)
{
    return request.query.queryItemValue(key, QUrl::FullyDecoded);
}

QString nowText()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

// Position of the first entry whose text under the key equals the value, or -1. An entry without
// the key, or with something other than a text there, reads as empty and so matches an empty
// value.
qsizetype indexOf(const QJsonArray& list, const char* key, const QString& value)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).toObject().value(QLatin1StringView(key)).toString() == value)
            return i;
    }
    return -1;
}

// An undefined name leaves its key out, while a null one stays in the object as JSON null; the
// demo data uses both.
QJsonObject engineer(const char* id, const QString& email, const QJsonValue& firstName,
                     const QJsonValue& lastName)
{
    QJsonObject map{{"id", id}, {"email", email}, {"phoneNumber", "+77010001122"}};
    if (!firstName.isUndefined())
        map.insert("firstName", firstName);
    if (!lastName.isUndefined())
        map.insert("lastName", lastName);
    return map;
}

// The engineer id is made from the assignment id, so "a-1" gives "e-a-1" and not the "e-1" of the
// company list. The e-mail is what ties the two lists together.
QJsonObject assignment(const QString& id, const QString& deviceId, const QString& email,
                       const QJsonValue& assignedAt)
{
    QJsonObject map{{"id", id},
                    {"deviceId", deviceId},
                    {"engineerId", QStringLiteral("e-") + id},
                    {"engineerEmail", email},
                    {"assignedById", "u-1002"}};
    if (!assignedAt.isUndefined())
        map.insert("assignedAt", assignedAt);
    return map;
}

QJsonObject clientUser(const QJsonValue& email, const QJsonValue& invitedAt,
                       const QJsonValue& clientAdmin)
{
    QJsonObject map;
    if (!email.isUndefined())
        map.insert("userEmail", email);
    if (!invitedAt.isUndefined())
        map.insert("invitedAt", invitedAt);
    if (!clientAdmin.isUndefined())
        map.insert("clientAdmin", clientAdmin);
    return map;
}

} // namespace demo_device_access

using namespace demo_device_access;

// The first row of type NODA_DEVICE decides, even when its object has no deviceId; the result is
// then empty, as it is without such a row.
QString DemoDeviceAccess::dataListDevice()
{
    for (const DemoObjectRow& row : DemoObjectsCatalog::rows()) {
        if (row.element.value(QStringLiteral("rowType")).toString() == u"NODA_DEVICE")
            return row.element.value(QStringLiteral("object"))
                .toObject()
                .value(QStringLiteral("deviceId"))
                .toString();
    }
    return {};
}

void DemoDeviceAccess::addDemoData()
{
    const QJsonValue none = QJsonValue::Undefined;
    m_company = {
        engineer("e-1", QStringLiteral("aidar.montazh@zorvel.test"), "Айдар", "Сейітқали"),
        engineer("e-2", QStringLiteral("olga.ivanova@zorvel.test"), " Ольга ", none),
        engineer("e-3", QStringLiteral("blank.names@zorvel.test"), "   ", none),
        engineer("e-4", QStringLiteral("no.names@zorvel.test"), none, QJsonValue::Null),
        engineer("e-5", refusingEngineer, "Отказ", "Сервиса"),
    };
    // Both devices get the same five assignments, each with its own deviceId. The last one has no
    // date and an e-mail that is not in the company list.
    const QString first = dataListDevice();
    for (const QString& device : {bareListDevice, first}) {
        m_assignments.insert(
            device,
            {assignment("a-1", device, QStringLiteral("aidar.montazh@zorvel.test"),
                        "2024-05-01T10:15:30+05:00"),
             assignment("a-2", device, QStringLiteral("olga.ivanova@zorvel.test"),
                        "2024-05-02T04:00:00Z"),
             assignment("a-3", device, refusingEngineer, "2024-05-03T09:30:00"),
             assignment("a-4", device, QStringLiteral("no.names@zorvel.test"), "на прошлой неделе"),
             assignment("a-5", device, QStringLiteral("ghost@zorvel.test"), none)});
    }
    // These rows cover a flag given as a text, markup in an address, a date in words, a row
    // without an e-mail and an address of 212 characters (200 plus 12).
    m_clients.insert(
        bareListDevice,
        {clientUser("client.admin@zorvel.test", "2024-05-01T10:15:00", true),
         clientUser("text.true@zorvel.test", "2024-04-20T08:00:00+06:00", "true"),
         clientUser("<b>markup</b>@zorvel.test", "2024-04-21T12:00:00Z", false),
         clientUser(none, "вчера", none),
         clientUser(QString(200, u'x') + QStringLiteral("@zorvel.test"), none, false)});
    m_clients.insert(first, {clientUser("family@zorvel.test", "2024-03-10T19:45:00Z", false)});
}

void DemoDeviceAccess::setAssignments(const QString& deviceId, QJsonArray assignments)
{
    m_assignments.insert(deviceId, std::move(assignments));
}

void DemoDeviceAccess::setClientUsers(const QString& deviceId, QJsonArray users)
{
    m_clients.insert(deviceId, std::move(users));
}

void DemoDeviceAccess::install(DevServer& server, const DemoAccess& access)
{
    m_identify = access.identify;
    const QString base = access.prefix;
    // Wraps a member function, const or not, in a handler that returns the identify refusal first.
    // The handler captures this, so the object has to stay alive as long as the routes can be
    // called.
    const auto gated = [this](auto method) {
        return [this, method](const ReceivedRequest& request) {
            if (auto refused = m_identify(request).refusal)
                return *refused;
            return (this->*method)(request);
        };
    };
    server.route("GET", base + QStringLiteral("noda/engineer"),
                 gated(&DemoDeviceAccess::listEngineers));
    server.route("GET", base + QStringLiteral("noda/engineer/company"),
                 [this](const ReceivedRequest& request) {
                     if (auto refused = m_identify(request).refusal)
                         return *refused;
                     return CannedReply::envelope(m_company);
                 });
    server.route("POST", base + QStringLiteral("noda/engineer/assign"),
                 gated(&DemoDeviceAccess::assign));
    server.route("DELETE", base + QStringLiteral("noda/engineer/assign"),
                 gated(&DemoDeviceAccess::unassign));
    server.route("GET", base + QStringLiteral("noda/user/access"),
                 gated(&DemoDeviceAccess::listClients));
    server.route("POST", base + QStringLiteral("noda/user/invite"),
                 gated(&DemoDeviceAccess::invite));
    server.route("POST", base + QStringLiteral("noda/user/access/client-admin"),
                 gated(&DemoDeviceAccess::setClientAdmin));
    server.route("DELETE", base + QStringLiteral("noda/user/access"),
                 gated(&DemoDeviceAccess::removeClient));
}

// Looks at the role alone, because the wrapper made in install has already returned any sign-in
// refusal.
std::optional<CannedReply> DemoDeviceAccess::refusal(const ReceivedRequest& request) const
{
    const QString role = m_identify(request).role;
    if (role != QLatin1String("OWNER") && role != QLatin1String("HEAD_OF_INSTALLATION"))
        return accessRefusal(403, QStringLiteral("Access denied"));
    return std::nullopt;
}

// Any signed-in role may read. A device without an entry gives an empty list, and value() does not
// create one.
CannedReply DemoDeviceAccess::listEngineers(const ReceivedRequest& request) const
{
    return CannedReply::envelope(m_assignments.value(queryValue(request, "deviceId")));
}

CannedReply DemoDeviceAccess::assign(const ReceivedRequest& request)
{
    if (auto refused = refusal(request))
        return *refused;
    const QJsonObject body = request.json().toObject();
    const QString email = body.value(QStringLiteral("email")).toString();
    const QString device = body.value(QStringLiteral("deviceId")).toString();
    if (email.isEmpty() || device.isEmpty())
        return accessRefusal(400, QStringLiteral("email and deviceId are required"));
    // Comes before the company lookup, so this engineer gets code 7 even when setCompanyEngineers
    // has left them out.
    if (email == refusingEngineer)
        return CannedReply::envelope(QJsonValue::Null, 7, QStringLiteral("Engineer is blocked"));
    if (indexOf(m_company, "email", email) < 0)
        return accessRefusal(404, QStringLiteral("Engineer not found"));
    // The reference makes the append change the stored list, and operator[] creates an empty one
    // for a new device. Assigning twice answers success but keeps the first entry with its id and
    // date. The counter moves only on a real addition, so ids run "n-1", "n-2".
    QJsonArray& list = m_assignments[device];
    if (indexOf(list, "engineerEmail", email) < 0) {
        list.append(assignment(QStringLiteral("n-") + QString::number(m_nextId++), device, email,
                               nowText()));
    }
    return CannedReply::envelope(QJsonValue::Null);
}

CannedReply DemoDeviceAccess::unassign(const ReceivedRequest& request)
{
    if (auto refused = refusal(request))
        return *refused;
    const QString email = queryValue(request, "email");
    // Refused before the list is searched, so the demo entry "a-3" stays in place.
    if (email == refusingEngineer)
        return CannedReply::envelope(QJsonValue::Null, 7, QStringLiteral("Engineer is blocked"));
    QJsonArray& list = m_assignments[queryValue(request, "deviceId")];
    const qsizetype at = indexOf(list, "engineerEmail", email);
    if (at < 0)
        return accessRefusal(404, QStringLiteral("Assignment not found"));
    list.removeAt(at);
    return CannedReply::envelope(QJsonValue::Null);
}

CannedReply DemoDeviceAccess::listClients(const ReceivedRequest& request) const
{
    const QString device = queryValue(request, "deviceId");
    const QJsonArray users = m_clients.value(device);
    // Both branches send the same rows and differ only in the wrapping; an unknown device gives an
    // empty list.
    if (device == bareListDevice)
        return CannedReply::json(200, users);
    return CannedReply::envelope(users);
}

CannedReply DemoDeviceAccess::invite(const ReceivedRequest& request)
{
    if (auto refused = refusal(request))
        return *refused;
    const QJsonObject body = request.json().toObject();
    const QString email = body.value(QStringLiteral("email")).toString();
    if (email.isEmpty())
        return accessRefusal(400, QStringLiteral("email is required"));
    // Inviting a known e-mail replaces its row in the same position, with a new date and flag,
    // whereas assign keeps the old entry. A clientAdmin that is missing or not a boolean counts as
    // false.
    QJsonArray& list = m_clients[body.value(QStringLiteral("deviceId")).toString()];
    const QJsonObject user =
        clientUser(email, nowText(), body.value(QStringLiteral("clientAdmin")).toBool());
    const qsizetype at = indexOf(list, "userEmail", email);
    if (at < 0)
        list.append(user);
    else
        list.replace(at, user);
    return CannedReply::envelope(QJsonValue::Null);
}

CannedReply DemoDeviceAccess::setClientAdmin(const ReceivedRequest& request)
{
    if (auto refused = refusal(request))
        return *refused;
    const QJsonObject body = request.json().toObject();
    QJsonArray& list = m_clients[body.value(QStringLiteral("deviceId")).toString()];
    const qsizetype at = indexOf(list, "userEmail", body.value(QStringLiteral("email")).toString());
    if (at < 0)
        return accessRefusal(404, QStringLiteral("User not found"));
    // at() hands out a copy, so the changed row has to be put back with replace(). Its other keys,
    // such as invitedAt, stay as they were.
    QJsonObject user = list.at(at).toObject();
    user.insert(QStringLiteral("clientAdmin"), body.value(QStringLiteral("clientAdmin")).toBool());
    list.replace(at, user);
    return CannedReply::envelope(QJsonValue::Null);
}

CannedReply DemoDeviceAccess::removeClient(const ReceivedRequest& request)
{
    if (auto refused = refusal(request))
        return *refused;
    // Taken by reference, since removing from a copy would leave the account in the next GET.
    QJsonArray& list = m_clients[queryValue(request, "deviceId")];
    const qsizetype at = indexOf(list, "userEmail", queryValue(request, "email"));
    if (at < 0)
        return accessRefusal(404, QStringLiteral("User not found"));
    list.removeAt(at);
    return CannedReply::envelope(QJsonValue::Null);
}

} // namespace zt::dev
