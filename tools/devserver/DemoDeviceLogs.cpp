/*
 * Serves event logs as filtered pages, for whole devices and for single partitions, from row lists
 * held in memory. The demo rows are made by cycling through a fixed table of event kinds, and the
 * same row builder makes the live events. Lists set before install get their routes there, later
 * ones as they are set; the handlers read the list at request time. Hub rows have no route here
 * and are handed to DemoObjectEvents, which needs addDemoData to have run first.
 */
#include "devserver/DemoDeviceLogs.h"

#include "devserver/DemoObjectEvents.h"
#include "devserver/DevServer.h"

#include <algorithm>
#include <iterator>

namespace zt::dev {

namespace {

// The type fields are read as Latin-1 and must stay ASCII; event and user are read as UTF-8. A
// null user leaves the key out of the row.
struct LogKind
{
    const char* typeId;
    const char* type;
    const char* event;
    const char* user;
};

// Across the colour rules of the tab, with the journal's type ids; the last ones in Russian and
// English meet several rules at once.
constexpr LogKind kLogKinds[] = {
    {"5", "SECURITY_ACTIVATE", "Поставлен на охрану", "Оператор Серикова"},
    {"6", "SECURITY_DEACTIVATE", "Снят с охраны", "Ключ 3"},
    {"1", "ALARM", "Тревога: движение, зона 2", nullptr},
    {"1", "ALARM", "Пожар: датчик дыма, склад", nullptr},
    {"2", "INCIDENTS", "Инцидент закрыл оператор", "Оператор Ахметов"},
    {"4", "NORMAL", "Зона 4 в норме", nullptr},
    {"3", "SERVICE", "Видеокамера 2: потеря сигнала", nullptr},
    {"3", "SERVICE", "Сценарий «Ночь»: реле 1 включено", "Ключ 1"},
    {"9", "DEFECT", "Низкий заряд батареи, датчик 7", nullptr},
    {"3", "SERVICE", "Stay arming by the app", "client@example.kz"},
    // Words of several rules at once: the first rule in order decides.
    {"1", "ALARM", "Fire alarm: smoke in the hall", nullptr},
    {"6", "SECURITY_DEACTIVATE", "Disarmed by the app", "client@example.kz"},
    {"1", "ALARM", "Тревога снята, зона в норме", "Оператор Ахметов"},
};

// With 2600 seconds between rows, 320 rows reach back about 9.6 days, 180 about 5.4 and 140 about
// 4.2.
constexpr int kDeviceRows = 320;
constexpr int kPartitionRows = 140;
constexpr int kHubRows = 180;

QJsonObject logRow(const QString& id, const std::optional<QDateTime>& at, const LogKind& kind,
                   int n)
{
    // The optional parts depend on n alone, so a list comes out the same on every run apart from
    // its times. Each third row carries partitionNum as text instead of a number, so a reader has
    // to take both.
    QJsonObject row{{QStringLiteral("id"), id},
                    {QStringLiteral("typeId"), QLatin1String(kind.typeId)},
                    {QStringLiteral("type"), QLatin1String(kind.type)},
                    {QStringLiteral("event"), QString::fromUtf8(kind.event)},
                    {QStringLiteral("message"), QString::fromUtf8(kind.event)},
                    {QStringLiteral("partitionNum"),
                     n % 3 == 0 ? QJsonValue(QStringLiteral("1")) : QJsonValue(1)}};
    if (at)
        row.insert(QStringLiteral("createDate"), at->toString(Qt::ISODate));
    if (kind.user)
        row.insert(QStringLiteral("user"), QString::fromUtf8(kind.user));
    if (n % 5 == 0) {
        // Around Almaty's centre, each a little apart.
        row.insert(QStringLiteral("latitude"), 43.2389 + (n % 17) * 0.001);
        // Longitude goes out as text while latitude is a number. For n = 5 the row gets 43.2439
        // and "76.8947".
        row.insert(QStringLiteral("longitude"), QString::number(76.8897 + (n % 13) * 0.001));
        row.insert(QStringLiteral("address"), QStringLiteral("Достык 5"));
    }
    return row;
}

// A missing or unreadable createDate gives an invalid date and so nullopt, which lets pageOf tell
// undated rows apart.
std::optional<QDateTime> rowTime(const QJsonValue& row)
{
    const QDateTime at = QDateTime::fromString(row[u"createDate"].toString(), Qt::ISODate);
    return at.isValid() ? std::optional(at) : std::nullopt;
}

} // namespace

QJsonArray DemoDeviceLogs::demoRows(const QString& prefix, const QDateTime& now, int count)
{
    QJsonArray rows;
    for (int n = 0; n < count; ++n) {
        // The index wraps round the 13 kinds, so row 13 starts again with the first one.
        const LogKind& kind = kLogKinds[size_t(n) % std::size(kLogKinds)];
        // Three rows an hour or so through the day, over about ten days.
        const QDateTime at = now.addSecs(-300 - qint64(n) * 2600);
        // Ids count from 1 while n counts from 0. Every ninth row (n = 8, 17, ...) has no date,
        // yet keeps its place in the list.
        rows.append(logRow(prefix + QString::number(n + 1),
                           n % 9 == 8 ? std::nullopt : std::optional(at), kind, n));
    }
    return rows;
}

void DemoDeviceLogs::addDemoData()
{
    // One moment is shared by the three lists, so rows with the same n carry the same time in
    // each.
    const QDateTime now = QDateTime::currentDateTime();
    setDeviceRows(QStringLiteral("n-20"), demoRows(QStringLiteral("log-n20-"), now, kDeviceRows));
    setPartitionRows(QStringLiteral("n-20"), 1,
                     demoRows(QStringLiteral("log-p1-"), now, kPartitionRows));
    m_hubRows = demoRows(QStringLiteral("log-h30-"), now, kHubRows);
}

void DemoDeviceLogs::setDeviceRows(const QString& deviceId, QJsonArray rows)
{
    m_deviceRows.insert(deviceId, std::move(rows));
    // Without a server the rows only wait in the map, and install registers their route.
    if (m_server)
        installDevice(deviceId);
}

void DemoDeviceLogs::setPartitionRows(const QString& deviceId, int partition, QJsonArray rows)
{
    m_partitionRows[deviceId].insert(partition, std::move(rows));
    if (m_server)
        installPartition(deviceId, partition);
}

void DemoDeviceLogs::lendHubRows(DemoObjectEvents& events) const
{
    // Empty until addDemoData has filled it; in that case the events of the hub are left as they
    // are.
    if (!m_hubRows.isEmpty())
        events.setHubEvents(QStringLiteral("h-30"), m_hubRows);
}

void DemoDeviceLogs::install(DevServer& server, const DemoAccess& access)
{
    // These three must be set before the loops, since the route paths and handlers use them.
    m_server = &server;
    m_prefix = access.prefix;
    m_gate = access.gate();
    for (auto it = m_deviceRows.cbegin(); it != m_deviceRows.cend(); ++it)
        installDevice(it.key());
    for (auto it = m_partitionRows.cbegin(); it != m_partitionRows.cend(); ++it) {
        for (auto part = it->cbegin(); part != it->cend(); ++part)
            installPartition(it.key(), part.key());
    }
}

void DemoDeviceLogs::installDevice(const QString& deviceId)
{
    m_server->route(
        "GET", m_prefix + QStringLiteral("noda/") + deviceId + QStringLiteral("/commands/logs"),
        [this, deviceId](const ReceivedRequest& request) {
            if (auto refusal = m_gate(request))
                return *refusal;
            // The rows are looked up by id at each request instead of being captured, so a list
            // replaced later is served by the same handler.
            return pageOf(m_deviceRows.value(deviceId), request);
        });
}

void DemoDeviceLogs::installPartition(const QString& deviceId, int partition)
{
    m_server->route("GET",
                    m_prefix + QStringLiteral("noda/virtual-objects/") + deviceId +
                        QStringLiteral("/partition/") + QString::number(partition) +
                        QStringLiteral("/commands/logs"),
                    [this, deviceId, partition](const ReceivedRequest& request) {
                        if (auto refusal = m_gate(request))
                            return *refusal;
                        return pageOf(m_partitionRows.value(deviceId).value(partition), request);
                    });
}

CannedReply DemoDeviceLogs::pageOf(const QJsonArray& rows, const ReceivedRequest& request)
{
    // Filters first and pages afterwards, so the totals count only the matching rows. An empty
    // typeId, or a bound that does not parse, does not filter.
    const QString typeId =
        request.query.queryItemValue(QStringLiteral("typeId"), QUrl::FullyDecoded);
    const QDateTime from = QDateTime::fromString(
        request.query.queryItemValue(QStringLiteral("from"), QUrl::FullyDecoded), Qt::ISODate);
    const QDateTime to = QDateTime::fromString(
        request.query.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded), Qt::ISODate);
    QJsonArray chosen;
    for (const QJsonValue& row : rows) {
        // Compared as text: a row whose typeId is a JSON number reads as empty here and fails any
        // type filter.
        if (!typeId.isEmpty() && row[u"typeId"].toString() != typeId)
            continue;
        if (from.isValid() || to.isValid()) {
            const std::optional<QDateTime> at = rowTime(row);
            // Once either bound is given, undated rows drop out. The 999 ms make "to" cover its
            // whole second: with 12:00:00 a row at 12:00:00.500 still counts.
            if (!at || (from.isValid() && *at < from) || (to.isValid() && *at > to.addMSecs(999)))
                continue;
        }
        chosen.append(row);
    }
    const int page = std::max(
        0, request.query.queryItemValue(QStringLiteral("page"), QUrl::FullyDecoded).toInt());
    // A missing or unreadable size parses as 0 and becomes 1, so such a request gets a single row;
    // 500 is the upper limit.
    const int size = std::clamp(
        request.query.queryItemValue(QStringLiteral("size"), QUrl::FullyDecoded).toInt(), 1, 500);
    // Widened before multiplying, as a large page number times the size could overflow an int.
    const qsizetype first = qsizetype(page) * size;
    QJsonArray items;
    for (qsizetype i = first; i < std::min(chosen.size(), first + size); ++i)
        items.append(chosen.at(i));
    // For 320 rows, size 50 and page 6, first is 300: the page holds 20 rows, hasNext is false as
    // 350 is past the end, and totalPage is 369 / 50 = 7. A page beyond the end is empty, and no
    // matches give 0 pages.
    const qsizetype total = chosen.size();
    return CannedReply::envelope(
        QJsonObject{{QStringLiteral("data"), items},
                    // The incident panel reads the same log as "content".
                    {QStringLiteral("content"), items},
                    {QStringLiteral("hasNext"), first + size < total},
                    {QStringLiteral("page"), page},
                    {QStringLiteral("totalPage"), (total + size - 1) / size},
                    {QStringLiteral("totalElements"), total}});
}

QJsonObject DemoDeviceLogs::nextLiveEvent(const QString& deviceId, const QDateTime& now)
{
    // One counter serves all devices, so the numbers in the ids of a single device can have gaps.
    const int n = m_liveCount++;
    const QJsonArray rows = m_deviceRows.value(deviceId);
    // The event is only returned, not added to the stored rows, so a later log request does not
    // list it.
    const LogKind& kind = kLogKinds[size_t(n) % std::size(kLogKinds)];
    QJsonObject event = logRow(QStringLiteral("live-") + deviceId + u'-' + QString::number(n + 1),
                               now, kind, n + 1);
    // Now and then the service tells again an event the first page already holds.
    if (n % 4 == 3 && !rows.isEmpty())
        event.insert(QStringLiteral("id"), rows.first()[u"id"]);
    event.insert(QStringLiteral("deviceId"), deviceId);
    return event;
}

} // namespace zt::dev
