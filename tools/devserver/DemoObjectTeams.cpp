/*
 * Answers reads and changes of the response teams assigned to devices and virtual objects from one
 * hash, m_objects, where a virtual object's key carries the "virtual-objects/" prefix and a
 * device's key is its bare id. install() registers the routes, and setDeviceGroups() adds them for
 * a device stored later. Each request goes through call(), which turns the path into a key and an
 * action, identifies the caller and then returns the stored lists or hands over to change().
 * setRoster() has to come before an add can bring in a new team, because change() copies the
 * record from the roster.
 */
#include "devserver/DemoObjectTeams.h"

#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DemoResponseTeams.h"
#include "devserver/DevServer.h"

#include <QtCore/QUrl>

namespace zt::dev {

namespace demo_object_teams {

const QString kNoda = QStringLiteral("noda/");
const QString kVirtual = QStringLiteral("virtual-objects/");
const QString kActive = QStringLiteral("activeGroups");
const QString kReserve = QStringLiteral("reserveGroups");

CannedReply refusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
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

QJsonObject listsOf(QJsonArray active, QJsonArray reserve)
{
    return {{kActive, active}, {kReserve, reserve}};
}

// Position of the first team with this id, or -1, which change() reads as "not in the column".
qsizetype indexOfTeam(const QJsonArray& column, const QString& teamId)
{
    for (qsizetype i = 0; i < column.size(); ++i) {
        if (column.at(i).toObject().value(QStringLiteral("id")).toString() == teamId)
            return i;
    }
    return -1;
}

} // namespace demo_object_teams

using namespace demo_object_teams;

void DemoObjectTeams::addDemoData()
{
    // The objects behind the demo incidents, with crews of their own.
    const QJsonObject berkut = demoTeam("team-1", "Беркут-1", "ГБР «Беркут»", "+7 727 300 00 01",
                                        "Серик Оспанов", "Алматы, ул. Абая 52");
    const QJsonObject sunkar = demoTeam("team-2", "Сункар-2", "ГБР «Сункар»", "+7 727 300 00 02",
                                        "Айдос Бекетов", "Алматы, ул. Сатпаева 18");
    const QJsonObject tulpar = demoTeam("team-3", "Тулпар-3", "ГБР «Тулпар»", "+7 727 300 00 03",
                                        "Нуржан Касымов", "Алматы, ул. Розыбакиева 7");
    setDeviceGroups(QStringLiteral("n-20"), {berkut}, {sunkar});
    setDeviceGroups(QStringLiteral("n-30"), {sunkar}, {});
    setVirtualObjectGroups(QStringLiteral("vo-31"), {tulpar}, {berkut, sunkar});

    // The objects list: every device and virtual object has an assignment; the first of each
    // kind shows teams of the company's roster, the second its lists at the top of the body.
    DemoResponseTeams roster;
    roster.addDemoData();
    // The crews are picked by position, up to at(90) below, so the demo company's roster needs at
    // least 91 teams. Their records are copied into the assignments, so the local roster need not
    // outlive this method.
    const QList<QJsonObject> crews = roster.teams(QStringLiteral("c-100"));
    int devices = 0;
    int virtualObjects = 0;
    for (const DemoObjectRow& row : DemoObjectsCatalog::rows()) {
        const QString type = row.element.value(QStringLiteral("rowType")).toString();
        const QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        if (type == u"NODA_DEVICE") {
            const QString id = object.value(QStringLiteral("deviceId")).toString();
            // The counter advances after the case is chosen, so the catalogue's row order decides
            // which device gets which teams: the first sees 0, the second 1. The empty lists of
            // the later ones still matter, because call() answers 404 for an object that has
            // nothing stored.
            switch (devices++) {
            case 0:
                setDeviceGroups(id, {crews.at(0)}, {crews.at(1)});
                break;
            case 1:
                setDeviceGroups(id, {crews.at(2), crews.at(3)}, {}, Shape::atTop);
                break;
            default:
                setDeviceGroups(id, {}, {});
            }
        } else if (type == u"VIRTUAL_OBJECT") {
            const QString id = object.value(QStringLiteral("id")).toString();
            switch (virtualObjects++) {
            case 0:
                // The second crew is beyond the first page of 50 that the console offers.
                setVirtualObjectGroups(id, {crews.at(4)}, {crews.at(0), crews.at(90)},
                                       Shape::atTop);
                break;
            case 1:
                setVirtualObjectGroups(id, {crews.at(1)}, {crews.at(1)});
                break;
            default:
                setVirtualObjectGroups(id, {}, {});
            }
        }
    }
}

void DemoObjectTeams::setDeviceGroups(const QString& deviceId, QJsonArray active,
                                      QJsonArray reserve, Shape shape)
{
    m_objects.insert(deviceId, {listsOf(std::move(active), std::move(reserve)), shape});
    // Before install() there is no server, and install() itself walks the stored devices;
    // afterwards a new device needs its routes at once.
    if (m_server)
        installDeviceRoutes(deviceId);
}

void DemoObjectTeams::setVirtualObjectGroups(const QString& virtualObjectId, QJsonArray active,
                                             QJsonArray reserve, Shape shape)
{
    // No route is added here: the prefix routes from install() also cover virtual objects that are
    // stored later.
    m_objects.insert(kVirtual + virtualObjectId,
                     {listsOf(std::move(active), std::move(reserve)), shape});
}

QJsonObject DemoObjectTeams::deviceGroups(const QString& deviceId) const
{
    return m_objects.value(deviceId, {listsOf({}, {}), Shape::underData}).lists;
}

QJsonObject DemoObjectTeams::virtualObjectGroups(const QString& virtualObjectId) const
{
    return m_objects.value(kVirtual + virtualObjectId, {listsOf({}, {}), Shape::underData}).lists;
}

void DemoObjectTeams::setRefusal(const Action& action, std::optional<CannedReply> refusal)
{
    if (refusal)
        m_refusals.insert(action, *refusal);
    else
        m_refusals.remove(action);
}

void DemoObjectTeams::install(DevServer& server, const DemoAccess& access)
{
    // installDeviceRoutes() reads m_server and m_prefix, so both are set before the loop below.
    // The handlers keep a plain pointer to this object, which must live as long as the server may
    // call them.
    m_server = &server;
    m_prefix = access.prefix;
    m_identify = access.identify;
    auto handler = [this](const ReceivedRequest& request) { return call(request); };
    // Other calls answer below "noda/<device>" (its record, its picture's upload): each device's
    // teams have routes of their own. Below the virtual objects only the exact routes of other
    // calls, which go first, answer besides these.
    for (const char* method : {"GET", "POST"})
        server.routePrefix(method, m_prefix + kNoda + kVirtual, handler);
    for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it) {
        if (!it.key().startsWith(kVirtual))
            installDeviceRoutes(it.key());
    }
}

void DemoObjectTeams::installDeviceRoutes(const QString& deviceId)
{
    auto handler = [this](const ReceivedRequest& request) { return call(request); };
    const QString base = m_prefix + kNoda + deviceId;
    m_server->route("GET", base + QStringLiteral("/groups"), handler);
    m_server->routePrefix("POST", base + QStringLiteral("/group/"), handler);
}

CannedReply DemoObjectTeams::call(const ReceivedRequest& request)
{
    const CannedReply notFound = refusal(404, QStringLiteral("Not found"));
    // "<device>/..." or "virtual-objects/<id>/...", each id one segment as sent.
    const QByteArray below = request.rawPath.mid((m_prefix + kNoda).toUtf8().size());
    QStringList parts;
    // Splitting comes before decoding, so "a%2Fb" remains one segment and becomes the id "a/b".
    // For "virtual-objects/vo-31/group/team-2/active/add" the key becomes "virtual-objects/vo-31"
    // and parts "group", "team-2", "active", "add"; for "n-20/groups" they are "n-20" and just
    // "groups".
    for (const QByteArray& segment : below.split('/'))
        parts.append(QUrl::fromPercentEncoding(segment));
    QString key;
    if (parts.size() >= 2 && parts.first() == QLatin1String("virtual-objects")) {
        key = kVirtual + parts.at(1);
        parts = parts.mid(2);
    } else if (!parts.isEmpty()) {
        key = parts.takeFirst();
    }
    const bool read = request.method == "GET" && parts == QStringList{QStringLiteral("groups")};
    const bool write =
        request.method == "POST" && parts.size() == 4 && parts.at(0) == QLatin1String("group");
    // An empty id leaves the key empty for a device and equal to the bare prefix for a virtual
    // object.
    if (key.isEmpty() || key == kVirtual || (!read && !write))
        return notFound;
    const DemoCaller caller = m_identify(request);
    if (caller.refusal)
        return *caller.refusal;
    const Action action = read ? QStringLiteral("groups") : parts.at(3);
    // A set refusal comes after the caller check but before the object lookup, so it also answers
    // for an unknown object. A write action other than add or remove gets its 400 later, in
    // change().
    if (const auto refused = m_refusals.constFind(action); refused != m_refusals.cend())
        return *refused;
    const auto stored = m_objects.constFind(key);
    if (stored == m_objects.cend())
        return refusal(404, QStringLiteral("Object not found"));
    if (read) {
        return stored->shape == Shape::atTop ? CannedReply::json(200, stored->lists)
                                             : CannedReply::envelope(stored->lists);
    }
    return change(key, caller.companyId, parts.at(1), parts.at(2), action);
}

CannedReply DemoObjectTeams::change(const QString& key, const QString& companyId,
                                    const QString& teamId, const QString& column,
                                    const Action& action)
{
    const QString list = column == u"active"    ? kActive
                         : column == u"reserve" ? kReserve
                                                : QString();
    if (list.isEmpty() || (action != u"add" && action != u"remove"))
        return refusal(400, QStringLiteral("Bad request"));
    // call() has already found this key, so operator[] creates no entry. teams is a copy of the
    // column, and the store does not change until it is written back at the end.
    Stored& stored = m_objects[key];
    QJsonArray teams = stored.lists.value(list).toArray();
    const qsizetype at = indexOfTeam(teams, teamId);
    if (action == u"remove") {
        if (at >= 0)
            teams.removeAt(at);
    } else if (at < 0) {
        std::optional<QJsonObject> record;
        for (const QJsonObject& team :
             m_roster ? m_roster->teams(companyId) : QList<QJsonObject>{}) {
            // The loop runs on after a match, so of several records with one id the last is used.
            // Without a roster the list is empty and the add ends in the 404 below.
            if (team.value(QStringLiteral("id")).toString() == teamId)
                record = team;
        }
        if (!record)
            return refusal(404, QStringLiteral("Team not found"));
        teams.append(*record);
    }
    stored.lists.insert(list, teams);
    return CannedReply::envelope(QJsonValue::Null);
}

} // namespace zt::dev
