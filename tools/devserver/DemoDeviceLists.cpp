#include "devserver/DemoDeviceLists.h"

#include "devserver/DevServer.h"

#include <QtCore/QJsonObject>

namespace zt::dev {

namespace {

QJsonArray demoDeviceUsers()
{
    return {QJsonObject{{"userNum", 1}, {"name", "Администратор"}, {"master", true}},
            QJsonObject{{"userNum", 2}, {"name", "Охранник"}, {"master", false}}};
}

QJsonArray demoPartitions(bool runtime)
{
    QJsonArray partitions;
    const char* names[] = {"Торговый зал", "Склад"};
    for (int number = 1; number <= 2; ++number) {
        QJsonObject partition{{"partitionNum", number}, {"name", names[number - 1]}};
        if (runtime)
            partition.insert(QStringLiteral("state"), number == 1 ? "DISARMED" : "ARMED");
        else
            partition.insert(QStringLiteral("exitDelay"), 30);
        partitions.append(partition);
    }
    return partitions;
}

QJsonArray demoZones(bool runtime)
{
    QJsonArray zones;
    const char* names[] = {"Входная дверь", "Зона 2", "Окно склада"};
    for (int number = 1; number <= 3; ++number) {
        QJsonObject zone{{"zoneNum", number},
                         {"name", names[number - 1]},
                         {"partitionNum", number == 3 ? 2 : 1}};
        if (runtime)
            zone.insert(QStringLiteral("ready"), number != 3);
        else
            zone.insert(QStringLiteral("type"), number == 1 ? "ENTRY_EXIT" : "INSTANT");
        zones.append(zone);
    }
    return zones;
}

} // namespace

QJsonArray DemoDeviceLists::hubDevices(const QString& hubId)
{
    if (hubId == QLatin1StringView("h-10")) {
        return {QJsonObject{{"deviceId", "d-11"},
                            {"title", "Кнопка тревоги"},
                            {"hubNumber", "1001"},
                            {"status", "ONLINE"}},
                QJsonObject{{"deviceId", "d-12"},
                            {"title", ""},
                            {"objectName", "Датчик двери"},
                            {"hubNumber", "1001"},
                            {"status", "offline"}}};
    }
    if (hubId == QLatin1StringView("h-30"))
        return {QJsonObject{{"uuid", "d-31"}, {"name", "Сирена"}, {"online", false}}};
    return {};
}

void DemoDeviceLists::install(DevServer& server, const DemoAccess& access)
{
    m_server = &server;
    m_gate = access.gate();
    installDevice(access.prefix, QStringLiteral("noda/"), QStringLiteral("n-20"), true);
    for (const char* device : {"d-11", "d-12", "h-10", "h-30"})
        installDevice(commandBase, QStringLiteral("api/v1/devices/"), QLatin1String(device), false);
    // The pharmacy's store room is partition 1 of its noda.
    server.route(
        "GET", access.prefix + QStringLiteral("noda/virtual-objects/n-20/partition/1/zones/config"),
        [this](const ReceivedRequest& request) {
            if (auto refusal = m_gate(request))
                return *refusal;
            return CannedReply::json(200, QJsonObject{{"data", demoZones(false)}});
        });
    server.route("GET", commandBase + QStringLiteral("api/v1/devices/hub"),
                 [this](const ReceivedRequest& request) {
                     if (auto refusal = m_gate(request))
                         return *refusal;
                     const QString hubId = request.query.queryItemValue(QStringLiteral("hubId"));
                     return CannedReply::json(200, QJsonObject{{"data", hubDevices(hubId)}});
                 });
}

void DemoDeviceLists::installDevice(const QString& base, const QString& middle,
                                    const QString& deviceId, bool noda)
{
    const QString root = base + middle + deviceId;
    const auto add = [this, &root](const QByteArray& method, const QString& sub, QJsonValue body) {
        m_server->route(method, root + sub, [this, body](const ReceivedRequest& request) {
            if (auto refusal = m_gate(request))
                return *refusal;
            return CannedReply::json(200, body);
        });
    };
    add("GET", QStringLiteral("/users"), demoDeviceUsers());
    add("GET", QStringLiteral("/users/refresh"), QJsonObject{{"data", demoDeviceUsers()}});
    add("GET", noda ? QStringLiteral("/partitions/runtime") : QStringLiteral("/partitions"),
        QJsonObject{{"items", demoPartitions(true)}});
    add("GET", QStringLiteral("/partitions/config"), QJsonObject{{"data", demoPartitions(false)}});
    add("GET", QStringLiteral("/partitions/config/refresh"),
        QJsonObject{{"data", demoPartitions(false)}});
    add("GET", noda ? QStringLiteral("/zones/runtime") : QStringLiteral("/zones"),
        QJsonObject{{"zones", demoZones(true)}});
    add("GET", QStringLiteral("/zones/config"),
        QJsonObject{{"data", QJsonObject{{"content", demoZones(false)}, {"total", 3}}}});
    add("POST", QStringLiteral("/zones/config/refresh"), QJsonObject{{"data", demoZones(false)}});
}

} // namespace zt::dev
