/*
 * Answers two calls of the dev server from memory: the dictionary of hub statuses and a filtered,
 * paged list of a company's hubs and devices. Units are plain JSON objects, held in two hashes
 * keyed by company id. The builders hub() and device() write the keys that the filter later reads
 * by name, so both sides must change together. A list request runs identify, then a possible
 * forced refusal, then the filter, then the page cut. The handlers read the hashes and forced
 * replies on each request, so data set after install() still shows.
 */
#include "devserver/DemoCompanyHubs.h"

#include "devserver/DemoHubArming.h"
#include "devserver/DevServer.h"

#include <QtCore/QJsonObject>

#include <algorithm>

namespace zt::dev {

namespace {

// The order matters, as addDemoData() takes the names in turn by index. With 180 hubs that is 22
// full rounds and four more, so "Warehouse", the eighth, names hubs 8, 16 … 176.
const QStringList kHubPlaces{QStringLiteral("Алатау"), QStringLiteral("Медеу"),
                             QStringLiteral("Достык"), QStringLiteral("Самал"),
                             QStringLiteral("Орбита"), QStringLiteral("Жетысу"),
                             QStringLiteral("Көктем"), QStringLiteral("Warehouse")};

// The maker's own line beside the hubs: what the company's devices are called after.
const QStringList kDeviceKinds{QStringLiteral("Датчик"), QStringLiteral("Сирена"),
                               QStringLiteral("Клавиатура")};

// Enough hubs for four pages of 50, the last one short, and devices for one.
constexpr int kDemoHubs = 180;
constexpr int kDemoDevices = 24;

// Both filters must pass. The two keys tell hubs from devices, because the kinds keep their name
// and number under different keys.
bool unitMatches(const QJsonObject& unit, const QJsonValue& maintenance, const QString& search,
                 const char* nameKey, const char* numberKey)
{
    // Only a JSON true or false filters; null, a missing key or another type lets both kinds
    // through. A unit without the flag counts as not under maintenance.
    if (maintenance.isBool() &&
        unit.value(QStringLiteral("underMaintenance")).toBool() != maintenance.toBool())
        return false;
    if (search.isEmpty())
        return true;
    // The console asks by hub id; the service also finds a name or a number.
    // A device's "hubId" is its hub's, not its own.
    const char* idKey = qstrcmp(nameKey, "title") == 0 ? "deviceId" : "hubId";
    // Searching "ch-001" thus finds that hub but not device cd-001, which reports through it.
    if (unit.value(QLatin1String(idKey)).toString().contains(search, Qt::CaseInsensitive))
        return true;
    return unit.value(QLatin1String(nameKey)).toString().contains(search, Qt::CaseInsensitive) ||
           unit.value(QLatin1String(numberKey)).toString().contains(search, Qt::CaseInsensitive);
}

// Cuts one page, counted from 0. For 180 units of 50 a page, page 3 starts at 150 and holds the 30
// units 150 to 179; a page past the end gives an empty array, not an error.
QJsonArray pageOf(const QList<QJsonObject>& units, int page, int size)
{
    QJsonArray slice;
    // Widened before the multiplication, so a huge page number from the request is not multiplied
    // as an int.
    const qsizetype from = qsizetype(page) * size;
    for (qsizetype i = from; i >= 0 && i < units.size() && i < from + size; ++i)
        slice.append(units.at(i));
    return slice;
}

// Rounds up: 180 units by 50 give 229 / 50 = 4, and no units give 49 / 50 = 0. The size must be at
// least 1, which listUnits() ensures by clamping.
int pageCount(qsizetype units, int size)
{
    return int((units + size - 1) / size);
}

} // namespace

QJsonObject DemoCompanyHubs::hub(const QString& hubId, const QString& name, const QString& number,
                                 bool onMonitoring, bool underMaintenance)
{
    return {{QStringLiteral("hubId"), hubId},
            {QStringLiteral("name"), name},
            {QStringLiteral("hubNumber"), number},
            {QStringLiteral("onMonitoring"), onMonitoring},
            {QStringLiteral("underMaintenance"), underMaintenance}};
}

QJsonObject DemoCompanyHubs::device(const QString& deviceId, const QString& title,
                                    const QString& number, const QString& hubId, bool onMonitoring,
                                    bool underMaintenance)
{
    return {{QStringLiteral("deviceId"), deviceId},
            {QStringLiteral("title"), title},
            {QStringLiteral("nodaNumber"), number},
            // The hub the device reports through; a device is listed by its own id.
            {QStringLiteral("hubId"), hubId},
            {QStringLiteral("onMonitoring"), onMonitoring},
            {QStringLiteral("underMaintenance"), underMaintenance}};
}

// Replaces whatever c-100 and c-200 held, since it goes through setUnits().
void DemoCompanyHubs::addDemoData()
{
    QJsonArray hubs;
    // Counting from 1 keeps id, name and number in step: i = 9 gives ch-009, "Алатау-9" and
    // H-1009. The two remainders are independent, so hub 35 is both off monitoring and under
    // maintenance.
    for (int i = 1; i <= kDemoHubs; ++i) {
        const QString place = kHubPlaces.at((i - 1) % kHubPlaces.size());
        hubs.append(hub(QStringLiteral("ch-%1").arg(i, 3, 10, QLatin1Char('0')),
                        QStringLiteral("%1-%2").arg(place).arg(i),
                        QStringLiteral("H-%1").arg(1000 + i), i % 7 != 0, i % 5 == 0));
    }
    QJsonArray devices;
    // Device i reports through hub i, so there must be no more devices than hubs. The place in the
    // title runs one step ahead of the hub's: cd-001 is "Датчик Медеу" while ch-001 is "Алатау-1".
    for (int i = 1; i <= kDemoDevices; ++i)
        devices.append(device(
            QStringLiteral("cd-%1").arg(i, 3, 10, QLatin1Char('0')),
            QStringLiteral("%1 %2").arg(kDeviceKinds.at((i - 1) % kDeviceKinds.size()),
                                        kHubPlaces.at(i % kHubPlaces.size())),
            QStringLiteral("N-%1").arg(2000 + i),
            QStringLiteral("ch-%1").arg(i, 3, 10, QLatin1Char('0')), i % 7 != 0, i % 5 == 0));
    setUnits(QStringLiteral("c-100"), hubs, devices);
    setUnits(
        QStringLiteral("c-200"),
        {hub(QStringLiteral("sh-1"), QStringLiteral("Степь-1"), QStringLiteral("S-1"), true, false),
         hub(QStringLiteral("sh-2"), QStringLiteral("Степь-2"), QStringLiteral("S-2"), true, true),
         hub(QStringLiteral("sh-3"), QStringLiteral("Степь-3"), QStringLiteral("S-3"), false,
             false)},
        {device(QStringLiteral("sd-1"), QStringLiteral("Датчик Степь"), QStringLiteral("SN-1"),
                QStringLiteral("sh-1"), true, false)});
}

// Both lists are replaced together; an empty array leaves the company without units of that kind.
void DemoCompanyHubs::setUnits(const QString& companyId, QJsonArray hubs, QJsonArray devices)
{
    m_hubs.insert(companyId, std::move(hubs));
    m_devices.insert(companyId, std::move(devices));
}

CannedReply DemoCompanyHubs::listUnits(const ReceivedRequest& request,
                                       const DemoCaller& caller) const
{
    // A body that is no JSON object reads as an empty one, which asks for the first page of 50
    // with no filter.
    const QJsonObject body = request.json().toObject();
    const QJsonValue maintenance = body.value(QStringLiteral("isUnderMaintenance"));
    const QString search = body.value(QStringLiteral("search")).toString().trimmed();
    const int page = std::max(0, body.value(QStringLiteral("page")).toInt());
    // A missing or non-numeric size becomes 50, while 0 or a negative one becomes 1, which keeps
    // pageCount() from dividing by zero.
    const int size = std::clamp(body.value(QStringLiteral("size")).toInt(50), 1, 500);

    const auto matching = [&](const QJsonArray& units, const char* nameKey, const char* numberKey) {
        QList<QJsonObject> kept;
        for (const QJsonValue& unit : units) {
            if (unitMatches(unit.toObject(), maintenance, search, nameKey, numberKey))
                kept.append(unit.toObject());
        }
        return kept;
    };
    // An unknown company yields empty arrays here, so its caller gets two empty lists and a total
    // of 1.
    const QList<QJsonObject> hubs = matching(m_hubs.value(caller.companyId), "name", "hubNumber");
    const QList<QJsonObject> devices =
        matching(m_devices.value(caller.companyId), "title", "nodaNumber");
    // One page number serves both lists, so the longer one sets the total; on later pages the
    // shorter list is simply empty.
    const int total = std::max({1, pageCount(hubs.size(), size), pageCount(devices.size(), size)});
    QJsonObject answer{{QStringLiteral("data"), pageOf(hubs, page, size)},
                       {QStringLiteral("nodaDevices"), pageOf(devices, page, size)},
                       {QStringLiteral("totalPage"), total}};
    // Steppe Guard's service leaves the page count out for its one page, as older ones do.
    if (caller.companyId == QLatin1String("c-200") && total == 1)
        answer.remove(QStringLiteral("totalPage"));
    return CannedReply::envelope(answer);
}

void DemoCompanyHubs::install(DevServer& server, const DemoAccess& access)
{
    // The handler holds its own copy of the access but only a pointer to this object, which must
    // outlive the server's use of the route. Identity is checked first, so a forced reply never
    // hides a refused caller.
    server.route("POST", access.prefix + QStringLiteral("hub/statuses"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     if (m_statusesReply)
                         return *m_statusesReply;
                     return CannedReply::envelope(DemoHubArming::statusesOf(caller.companyId));
                 });
    server.route("POST", access.prefix + QStringLiteral("company/hubs"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     if (m_refusal)
                         return *m_refusal;
                     return listUnits(request, caller);
                 });
}

} // namespace zt::dev
