/*
 * Keeps the zone, group and bypass changes sent to the demo devices in memory and lays them over
 * the demo records when a list is read. A write passes the gate first, then configWrite or
 * bypassWrite asks refusal, checks the address or body and stores the value by list and number.
 * applied and withBypass read the same maps, so a stored change shows in the next list built
 * through them. The route handlers hold a pointer to this object, which must therefore outlive
 * their use.
 */
#include "devserver/DemoDeviceConfigWrites.h"

#include "devserver/DevServer.h"

namespace zt::dev {

namespace {

// The zones a noda can bypass: more than any demo device lists.
constexpr int kBypassableZones = 32;

// Tries the kind's own key before "id", so the runtime record {"id": 2} still counts as zone 2. A
// number sent as text is passed over, and a record with neither key as a number gives none, which
// leaves it untouched by the callers.
std::optional<int> recordNumber(const QJsonObject& record, const QString& kind)
{
    const QStringList keys = kind == QLatin1StringView("zones") ? QStringList{"zoneNum", "id"}
                                                                : QStringList{"partitionNum", "id"};
    for (const QString& key : keys) {
        const QJsonValue value = record.value(key);
        if (value.isDouble())
            return value.toInt();
    }
    return std::nullopt;
}

} // namespace

// refusal reads the device back as the second section of this name, "n-20" from "virtual/n-20/1",
// so the two must change together.
QString DemoDeviceConfigWrites::partitionList(const QString& deviceId, int partition)
{
    return QStringLiteral("virtual/") + deviceId + u'/' + QString::number(partition);
}

void DemoDeviceConfigWrites::installDevice(DevServer& server, const DemoAccess::Gate& gate,
                                           const QString& root, const QString& deviceId, bool noda)
{
    // A device's own list bears the plain id, which has no second section for refusal to cut out;
    // this entry lets it find the device.
    m_devices.insert(deviceId, deviceId);
    for (const char* kind : {"zones", "partitions"}) {
        const QString prefix = root + u'/' + QLatin1StringView(kind) + u'/';
        // The handler runs long after this call, so it copies its values; kind may stay a pointer
        // because it points to a string literal.
        server.routePrefix("PUT", prefix,
                           [this, gate, deviceId, prefix, kind](const ReceivedRequest& request) {
                               if (auto refused = gate(request))
                                   return *refused;
                               return configWrite(deviceId, QLatin1StringView(kind),
                                                  request.path.mid(prefix.size()), request);
                           });
    }
    if (!noda)
        return;
    // Exact routes: the zones' prefix of a noda's POSTs is its icons'.
    for (int zone = 1; zone <= kBypassableZones; ++zone) {
        // The zone comes from the capture, not from the request, so bypassWrite gets a number from
        // 1 to 32 and needs no range check.
        server.route("POST",
                     root + QStringLiteral("/zones/") + QString::number(zone) +
                         QStringLiteral("/bypass"),
                     [this, gate, deviceId, zone](const ReceivedRequest& request) {
                         if (auto refused = gate(request))
                             return *refused;
                         return bypassWrite(deviceId, zone, request);
                     });
    }
}

void DemoDeviceConfigWrites::installPartition(DevServer& server, const DemoAccess::Gate& gate,
                                              const QString& root, const QString& list)
{
    // These writes go under the partition's list name, apart from the device's own zones: a change
    // to zone 3 here leaves zone 3 of the device's list as it was.
    const QString prefix = root + QStringLiteral("/zones/");
    server.routePrefix("PUT", prefix, [this, gate, list, prefix](const ReceivedRequest& request) {
        if (auto refused = gate(request))
            return *refused;
        return configWrite(list, QStringLiteral("zones"), request.path.mid(prefix.size()), request);
    });
}

CannedReply DemoDeviceConfigWrites::configWrite(const QString& list, const QString& kind,
                                                const QString& rest, const ReceivedRequest& request)
{
    // Asked before the checks below, so a refusing device gives its status even to a malformed
    // write.
    if (auto refused = refusal(list))
        return *refused;
    const QStringList parts = rest.split(u'/');
    bool numeric = false;
    const int number = parts.value(0).toInt(&numeric);
    // The size is tested before at(1) is read. "3/config" passes as number 3, while "0/config",
    // "x/config" and "3/config/1" get 404.
    if (parts.size() != 2 || parts.at(1) != u"config" || !numeric || number < 1)
        return CannedReply::json(404, QJsonObject{{"message", "no such record"}});
    const QJsonValue body = request.json();
    if (!body.isObject())
        return CannedReply::json(400, QJsonObject{{"message", "a record is expected"}});
    // The number in the address decides the place, not one in the body. The body replaces the
    // whole record, so a field it leaves out is gone from the list.
    m_written[list][kind].insert(number, body.toObject());
    return CannedReply::json(200, QJsonObject{{"data", body}});
}

CannedReply DemoDeviceConfigWrites::bypassWrite(const QString& deviceId, int zone,
                                                const ReceivedRequest& request)
{
    if (auto refused = refusal(deviceId))
        return *refused;
    // A body that is not an object reads as an empty one and so fails the same test as a missing
    // flag; 1 or "true" fails it too.
    const QJsonValue on = request.json().toObject().value("on");
    if (!on.isBool())
        return CannedReply::json(400, QJsonObject{{"message", "\"on\" is expected"}});
    m_bypass[deviceId].insert(zone, on.toBool());
    return CannedReply::json(
        200, QJsonObject{{"data", QJsonObject{{"zoneNum", zone}, {"bypass", on.toBool()}}}});
}

std::optional<CannedReply> DemoDeviceConfigWrites::refusal(const QString& list) const
{
    // A partition's list is not in m_devices, so it falls back to the device inside its name and
    // shares that device's refusal.
    const QString device = m_devices.value(list, list.section(u'/', 1, 1));
    const auto status = m_refusals.constFind(device);
    if (status == m_refusals.constEnd())
        return std::nullopt;
    return CannedReply::json(*status, QJsonObject{{"message", "the device refused the change"}});
}

QJsonArray DemoDeviceConfigWrites::applied(const QString& list, const QString& kind,
                                           QJsonArray records) const
{
    // A copy to use up: take removes each record that found its place, and what is left has no
    // counterpart. With demo records 1 to 3 and writes for 2 and 20, record 2 is replaced where it
    // stands and 20 goes to the end.
    QMap<int, QJsonObject> written = m_written.value(list).value(kind);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const std::optional<int> number = recordNumber(records.at(i).toObject(), kind);
        if (number && written.contains(*number))
            records[i] = written.take(*number);
    }
    // The map runs in rising order of number, so the added records do too.
    for (const QJsonObject& record : std::as_const(written))
        records.append(record);
    return records;
}

QJsonArray DemoDeviceConfigWrites::withBypass(const QString& deviceId, QJsonArray runtime) const
{
    const QMap<int, bool> bypass = m_bypass.value(deviceId);
    for (qsizetype i = 0; i < runtime.size(); ++i) {
        QJsonObject zone = runtime.at(i).toObject();
        const std::optional<int> number = recordNumber(zone, QStringLiteral("zones"));
        // A bypass set for a zone that the runtime lacks adds nothing here; "bypassed" goes in
        // beside the zone's other keys.
        if (number && bypass.contains(*number)) {
            zone.insert(QStringLiteral("bypassed"), bypass.value(*number));
            runtime[i] = zone;
        }
    }
    return runtime;
}

std::optional<QJsonObject> DemoDeviceConfigWrites::written(const QString& list, const QString& kind,
                                                           int number) const
{
    const QMap<int, QJsonObject> records = m_written.value(list).value(kind);
    // None means never written, which a stored empty object must not be mistaken for.
    if (!records.contains(number))
        return std::nullopt;
    return records.value(number);
}

std::optional<bool> DemoDeviceConfigWrites::bypass(const QString& deviceId, int zone) const
{
    // False means that the bypass was switched off, none that it was never set.
    const QMap<int, bool> zones = m_bypass.value(deviceId);
    if (!zones.contains(zone))
        return std::nullopt;
    return zones.value(zone);
}

void DemoDeviceConfigWrites::refuseWrites(const QString& deviceId, std::optional<int> status)
{
    if (status)
        m_refusals.insert(deviceId, *status);
    else
        m_refusals.remove(deviceId);
}

} // namespace zt::dev
