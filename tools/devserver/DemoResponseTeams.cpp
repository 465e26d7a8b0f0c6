/*
 * Plays the crew roster of each company for the dev server, kept in memory as one list of JSON
 * objects per company id. A single POST prefix route leads to teamCall(), which identifies the
 * caller, splits the path, checks the company and any refusal set for the action, and only then
 * hands over to filter(), create() or change(). The latter two edit the stored lists directly, so
 * a later filter() shows their effect. install() must run before calls arrive, as it supplies the
 * prefix and the identify function.
 */
#include "devserver/DemoResponseTeams.h"

#include "devserver/DevServer.h"

#include <QtCore/QJsonArray>
#include <QtCore/QUrl>

#include <algorithm>

namespace zt::dev {

namespace {

const QString kCompanies = QStringLiteral("company/");
// The editor's keys: an edit replaces those it sends.
const QStringList kTeamKeys{
    QStringLiteral("callSign"), QStringLiteral("number"),
    QStringLiteral("phones"),   QStringLiteral("dislocationAddress"),
    QStringLiteral("vehicle"),  QStringLiteral("vehicleRegistrationNumber")};

CannedReply teamsRefusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

CannedReply teamsDone()
{
    return CannedReply::envelope(QJsonValue::Null);
}

// One demo crew of Zorvel Security; the index decides which of the optional parts it has, so
// that every page of the roster shows a mix.
QJsonObject demoTeam(int index)
{
    // The lists below differ in length and are indexed by remainder, so names, vehicles and
    // drivers pair up differently from one crew to the next.
    static const QStringList names{QStringLiteral("Беркут"), QStringLiteral("Сокол"),
                                   QStringLiteral("Барс"), QStringLiteral("Тулпар"),
                                   QStringLiteral("Қыран")};
    static const QStringList vehicles{QStringLiteral("Toyota Land Cruiser"),
                                      QStringLiteral("Lada Niva"), QStringLiteral("Hyundai Tucson"),
                                      QStringLiteral("Kia Sportage")};
    static const QStringList drivers{QStringLiteral("Арман Беркутов"),
                                     QStringLiteral("Самат Ермеков"), QStringLiteral("Олег Ким"),
                                     QStringLiteral("Дамир Сапаров"), QString()};
    static const QStringList bases{
        QStringLiteral("Алматы, пр. Абая, 150"), QStringLiteral("Алматы, ул. Толе би, 59"),
        QStringLiteral("Алматы, мкр. Самал-2, 33"), QStringLiteral("Алматы, ул. Жандосова, 98")};
    // Index 7, for example, gives id "g-1008", number "108" and the third name with suffix "-2" (7
    // % 5 = 2, 7 / 5 + 1 = 2), and is deactivated because 7 % 8 is 7.
    QJsonObject team{
        {QStringLiteral("id"), QStringLiteral("g-%1").arg(1001 + index)},
        {QStringLiteral("callSign"),
         QStringLiteral("%1-%2").arg(names.at(index % names.size())).arg(index / names.size() + 1)},
        {QStringLiteral("number"), QString::number(101 + index)},
        {QStringLiteral("enabled"), index % 8 != 7},
    };
    QJsonArray phones;
    // The three tests are independent: index 0 gets three phones, index 14 only the last two (14 %
    // 11 = 3), and index 3 none.
    if (index % 11 != 3)
        phones.append(QStringLiteral("+7 701 %1 00 %2").arg(300 + index).arg(index % 90 + 10));
    if (index % 7 == 0)
        phones.append(QStringLiteral("+7 727 %1 11 22").arg(200 + index));
    if (index % 14 == 0)
        phones.append(QStringLiteral("+7 702 %1 33 44").arg(500 + index));
    // Inserted even when empty, unlike the optional parts below, whose keys are left out.
    team.insert(QStringLiteral("phones"), phones);
    if (index % 6 != 5)
        team.insert(QStringLiteral("vehicle"), vehicles.at(index % vehicles.size()));
    if (index % 9 != 4) {
        // The number is padded with zeros to three digits, so index 0 gives "001 ABC 02".
        team.insert(QStringLiteral("vehicleRegistrationNumber"),
                    QStringLiteral("%1 ABC 02").arg(index + 1, 3, 10, QLatin1Char('0')));
    }
    // The last driver in the list is an empty string, so indexes 4, 9, 14 and so on carry no
    // "employeeName".
    if (const QString driver = drivers.at(index % drivers.size()); !driver.isEmpty())
        team.insert(QStringLiteral("employeeName"), driver);
    // Dividing by 3 first numbers the crews that have a base 0, 1, 2..., so they take the
    // addresses in turn: index 9 gets the fourth.
    if (index % 3 == 0)
        team.insert(QStringLiteral("dislocationAddress"), bases.at(index / 3 % bases.size()));
    return team;
}

// The team's listed form: a base address is listed only when the team has one.
QJsonObject listedTeam(QJsonObject team)
{
    // The team is passed by value, so the stored one keeps its key. An address edited to ""
    // therefore disappears from the listing only.
    if (team.value(QStringLiteral("dislocationAddress")).toString().isEmpty())
        team.remove(QStringLiteral("dislocationAddress"));
    return team;
}

} // namespace

void DemoResponseTeams::addDemoData()
{
    QList<QJsonObject> zorvel;
    // With the default page size of 50 these 120 teams fill three pages: 50, 50 and 20.
    for (int index = 0; index < 120; ++index)
        zorvel.append(demoTeam(index));
    setTeams(QStringLiteral("c-100"), zorvel);
    setTeams(
        QStringLiteral("c-200"),
        {QJsonObject{{QStringLiteral("id"), QStringLiteral("g-2001")},
                     {QStringLiteral("callSign"), QStringLiteral("Дала-1")},
                     {QStringLiteral("number"), QStringLiteral("1")},
                     {QStringLiteral("phones"), QJsonArray{QStringLiteral("+7 717 200 10 01")}},
                     {QStringLiteral("vehicle"), QStringLiteral("UAZ Patriot")},
                     {QStringLiteral("vehicleRegistrationNumber"), QStringLiteral("001 DLA 01")},
                     {QStringLiteral("enabled"), true}},
         QJsonObject{{QStringLiteral("id"), QStringLiteral("g-2002")},
                     {QStringLiteral("callSign"), QStringLiteral("Дала-2")},
                     {QStringLiteral("number"), QStringLiteral("2")},
                     {QStringLiteral("phones"), QJsonArray{}},
                     {QStringLiteral("enabled"), true}},
         QJsonObject{{QStringLiteral("id"), QStringLiteral("g-2003")},
                     {QStringLiteral("callSign"), QStringLiteral("Дала-3")},
                     {QStringLiteral("number"), QStringLiteral("3")},
                     {QStringLiteral("phones"), QJsonArray{}},
                     {QStringLiteral("enabled"), false}}});
}

// Replaces the company's whole roster. Ids should be unique within it, since change() acts on the
// first match.
void DemoResponseTeams::setTeams(const QString& companyId, QList<QJsonObject> teams)
{
    m_teams.insert(companyId, std::move(teams));
}

// A refusal is keyed by action alone, so it applies to whichever company's caller makes that call.
void DemoResponseTeams::setRefusal(const Action& action, std::optional<CannedReply> refusal)
{
    if (refusal)
        m_refusals.insert(action, *refusal);
    else
        m_refusals.remove(action);
}

void DemoResponseTeams::install(DevServer& server, const DemoAccess& access)
{
    m_prefix = access.prefix;
    m_identify = access.identify;
    server.routePrefix("POST", m_prefix + kCompanies,
                       [this](const ReceivedRequest& request) { return teamCall(request); });
}

CannedReply DemoResponseTeams::teamCall(const ReceivedRequest& request)
{
    const DemoCaller caller = m_identify(request);
    if (caller.refusal)
        return *caller.refusal;
    // "<company>/group/filter", "<company>/group/create" or "<company>/group/<team>/<action>"; each
    // id one segment as sent.
    const QByteArray below = request.rawPath.mid((m_prefix + kCompanies).toUtf8().size());
    QStringList parts;
    for (const QByteArray& segment : below.split('/'))
        parts.append(QUrl::fromPercentEncoding(segment));
    const CannedReply notFound = teamsRefusal(404, QStringLiteral("Not found"));
    if (parts.size() < 3 || parts.size() > 4 || parts.at(1) != QLatin1String("group"))
        return notFound;
    const QString companyId = parts.at(0);
    // A company's crews are its own: another company's caller learns nothing of them.
    if (companyId.isEmpty() || companyId != caller.companyId)
        return teamsRefusal(403, QStringLiteral("Access denied"));
    const Action action = parts.last();
    // Checked after the caller's company but before the body is read, so a refused call leaves the
    // roster unchanged.
    if (const auto refused = m_refusals.constFind(action); refused != m_refusals.cend())
        return *refused;
    // A body that holds no JSON object becomes an empty one; filter() then falls back to its
    // defaults.
    const QJsonObject body = request.json().toObject();
    if (parts.size() == 3) {
        if (action == QLatin1String("filter"))
            return filter(companyId, body);
        if (action == QLatin1String("create"))
            return create(companyId, body);
        return notFound;
    }
    return change(companyId, parts.at(2), action, body);
}

CannedReply DemoResponseTeams::filter(const QString& companyId, const QJsonObject& body) const
{
    // A missing call sign reads as an empty string, which every string contains, so it filters
    // nothing out.
    const QString callSign = body.value(QStringLiteral("callSign")).toString();
    const bool showAll = body.value(QStringLiteral("showAll")).toBool(true);
    const int page = body.value(QStringLiteral("page")).toInt(0);
    const int size = body.value(QStringLiteral("size")).toInt(50);
    // Pages count from 0. A positive size is also needed for the division below.
    if (page < 0 || size <= 0)
        return teamsRefusal(400, QStringLiteral("Bad page"));
    QJsonArray matching;
    for (const QJsonObject& team : m_teams.value(companyId)) {
        // A team without an "enabled" flag reads as false and so counts as deactivated.
        if (!showAll && team.value(QStringLiteral("enabled")).toBool())
            continue;
        if (!team.value(QStringLiteral("callSign"))
                 .toString()
                 .contains(callSign, Qt::CaseInsensitive))
            continue;
        matching.append(listedTeam(team));
    }
    const qsizetype total = matching.size();
    // Rounds up: 120 teams at 50 a page give (120 + 49) / 50 = 3. An empty result still reports
    // one page.
    const qsizetype pages = std::max<qsizetype>(1, (total + size - 1) / size);
    QJsonArray listed;
    // The products are computed as qsizetype so that a large page number does not overflow int
    // where qsizetype is 64 bits wide. Page 2 of 120 teams at 50 runs from 100 to 119; a page past
    // the end lists nothing.
    for (qsizetype at = qsizetype(page) * size; at < std::min(total, qsizetype(page + 1) * size);
         ++at)
        listed.append(matching.at(at));
    return CannedReply::envelope(
        QJsonObject{{QStringLiteral("data"), listed}, {QStringLiteral("totalPage"), int(pages)}});
}

CannedReply DemoResponseTeams::create(const QString& companyId, const QJsonObject& body)
{
    // The first new id is "g-5001", clear of the demo ids. The counter is shared by the companies
    // and does not go back on delete, so no generated id is reused.
    QJsonObject team{{QStringLiteral("id"), QStringLiteral("g-%1").arg(++m_lastId)},
                     {QStringLiteral("enabled"), true}};
    // Only the editor's keys are copied, so an "id" or "enabled" in the body has no effect on the
    // new team.
    for (const QString& key : kTeamKeys) {
        if (body.contains(key))
            team.insert(key, body.value(key));
    }
    m_teams[companyId].append(team);
    return teamsDone();
}

CannedReply DemoResponseTeams::change(const QString& companyId, const QString& teamId,
                                      const Action& action, const QJsonObject& body)
{
    // A reference, so the edits below reach the stored roster; operator[] adds an empty list for a
    // company that has none.
    QList<QJsonObject>& teams = m_teams[companyId];
    const auto team = std::find_if(teams.begin(), teams.end(), [&teamId](const QJsonObject& t) {
        return t.value(QStringLiteral("id")).toString() == teamId;
    });
    if (team == teams.end())
        return teamsRefusal(404, QStringLiteral("Team not found"));
    if (action == QLatin1String("edit")) {
        for (const QString& key : kTeamKeys) {
            // A key that is present replaces the old value even when it holds null or an empty
            // string; an absent key leaves it alone.
            if (body.contains(key))
                team->insert(key, body.value(key));
        }
    } else if (action == QLatin1String("delete")) {
        // The iterator is invalid after this and must not be used again.
        teams.erase(team);
    } else if (action == QLatin1String("activate") || action == QLatin1String("deactivate")) {
        // The body has to repeat the path's team id as "groupId". The check precedes the change,
        // so a mismatch leaves the flag as it was.
        if (body.value(QStringLiteral("groupId")).toString() != teamId)
            return teamsRefusal(400, QStringLiteral("The team does not match"));
        team->insert(QStringLiteral("enabled"), action == QLatin1String("activate"));
    } else {
        return teamsRefusal(404, QStringLiteral("Not found"));
    }
    return teamsDone();
}

} // namespace zt::dev
