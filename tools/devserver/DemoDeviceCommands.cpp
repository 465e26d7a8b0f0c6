/*
 * Answers device commands sent by POST to two back ends and mimics the status changes they cause.
 * The routes all end in command, which records the request and picks the first reply that applies.
 * Only a command that gets the final 200 reaches changeState, which reports to m_statusSink, and
 * for an arming command reports again after the exit delay. That second report comes from a timer,
 * so it needs a running event loop.
 */
#include "devserver/DemoDeviceCommands.h"

#include "devserver/DevServer.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTimer>

namespace zt::dev {

namespace {

// Words that both back ends take; installDevice adds two more under m_prefix only.
const QStringList& commandWords()
{
    static const QStringList words{"time", "fire-reset", "reboot", "arm", "disarm", "stay"};
    return words;
}

// The partition of an arming command as the console sends it to either back end.
std::optional<int> commandPartition(const QString& word, bool commandBackEnd,
                                    const ReceivedRequest& request)
{
    // Text that does not parse gives none, and so does an absent parameter: "p=2" gives 2, "p=two"
    // none. An arm body whose partition is not a number leaves the text empty and ends the same
    // way.
    QString text;
    if (!commandBackEnd) {
        text = request.query.queryItemValue(QStringLiteral("partitionNum"));
    } else if (word == QLatin1StringView("arm")) {
        const QJsonValue partition = request.json().toObject().value(QStringLiteral("partition"));
        if (partition.isDouble())
            return partition.toInt();
    } else {
        text = request.query.queryItemValue(QStringLiteral("p"));
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

void DemoDeviceCommands::addDemoData()
{
    addDevice(failingDevice, true);
    addDevice(QStringLiteral("d-12"));
    addDevice(QStringLiteral("n-20"));
    addDevice(notReadyDevice);
    addDevice(QStringLiteral("h-30"));
    script(notReadyDevice, QStringLiteral("arm"), CannedReply::json(409, notReadyBody()));
}

// Adding a known device again does not list it twice but does set its failing mark anew. Before
// install the id is only stored; afterwards its routes are registered here.
void DemoDeviceCommands::addDevice(const QString& deviceId, bool fails)
{
    if (!m_devices.contains(deviceId))
        m_devices.append(deviceId);
    if (fails)
        m_failing.insert(deviceId);
    else
        m_failing.remove(deviceId);
    if (m_server)
        installDevice(deviceId);
}

// An empty command stands for every word that has no reply of its own. A second script for the
// same device and word replaces the first.
void DemoDeviceCommands::script(const QString& deviceId, const QString& command, CannedReply reply)
{
    m_scripts[deviceId].insert(command, std::move(reply));
}

// Zone 9 is in "zones" but has no entry in "zoneDetails", so a reader meets a number without a
// name.
QJsonObject DemoDeviceCommands::notReadyBody()
{
    const auto zone = [](int number, const char* name) {
        return QJsonObject{{QStringLiteral("zoneNum"), number},
                           {QStringLiteral("name"), QString::fromUtf8(name)}};
    };
    return QJsonObject{{QStringLiteral("message"), QStringLiteral("Device is not ready to arm")},
                       {QStringLiteral("data"),
                        QJsonObject{{QStringLiteral("zoneDetails"),
                                     QJsonArray{zone(3, "Зона 3"), zone(5, "Входная дверь"),
                                                zone(7, "Window, hall")}},
                                    {QStringLiteral("zones"), QJsonArray{3, 5, 7, 9}}}}};
}

QJsonObject DemoDeviceCommands::notReadyPartitionBody()
{
    return QJsonObject{
        {QStringLiteral("message"), QStringLiteral("Partition is not ready to arm")},
        {QStringLiteral("data"),
         QJsonObject{{QStringLiteral("partitions"),
                      QJsonArray{QJsonObject{{QStringLiteral("partitionNum"), notReadyPartition},
                                             {QStringLiteral("name"), QStringLiteral(" Склад ")}},
                                 QJsonObject{{QStringLiteral("partitionNum"), 4}}}}}}};
}

void DemoDeviceCommands::install(DevServer& server, const DemoAccess& access)
{
    // Set before the loop, because installDevice builds its routes from these members. addDevice
    // uses the server's address later too.
    m_server = &server;
    m_prefix = access.prefix;
    m_gate = access.gate();
    for (const QString& deviceId : m_devices)
        installDevice(deviceId);
}

void DemoDeviceCommands::installDevice(const QString& deviceId)
{
    // The device id is captured by reference because add is used only within this call; the route
    // handler copies it, as it runs later. For "d-12" and "arm" the paths end in "noda/d-12/arm"
    // and "api/v1/devices/d-12/arm".
    const auto add = [this, &deviceId](const QString& base, const QString& middle,
                                       const QString& word) {
        m_server->route("POST", base + middle + deviceId + u'/' + word,
                        [this, deviceId, word, base](const ReceivedRequest& request) {
                            return command(deviceId, word, base, request);
                        });
    };
    for (const QString& word : commandWords()) {
        add(m_prefix, QStringLiteral("noda/"), word);
        add(commandBase, QStringLiteral("api/v1/devices/"), word);
    }
    add(m_prefix, QStringLiteral("noda/"), QStringLiteral("alarm"));
    add(m_prefix, QStringLiteral("noda/"), QStringLiteral("factory-reset"));
}

CannedReply DemoDeviceCommands::command(const QString& deviceId, const QString& word,
                                        const QString& base, const ReceivedRequest& request)
{
    if (auto refusal = m_gate(request))
        return *refusal;
    // Recorded after the gate and before a reply is chosen, so failing commands are listed and
    // calls refused by the gate are not.
    m_calls.append(QStringLiteral("POST ") + request.path);
    m_requests.append({.base = base,
                       .method = request.method,
                       .path = request.path.mid(base.size()),
                       .query = request.query.toString(QUrl::FullyDecoded),
                       .body = request.body});
    // A script for the exact word wins over the one for all words, and both win over the failing
    // mark. Returning here skips changeState, so even a scripted 200 reports no status.
    const auto scripts = m_scripts.constFind(deviceId);
    if (scripts != m_scripts.cend()) {
        if (auto reply = scripts->constFind(word); reply != scripts->cend())
            return *reply;
        if (auto reply = scripts->constFind(QString()); reply != scripts->cend())
            return *reply;
    }
    if (m_failing.contains(deviceId))
        return CannedReply::json(
            500, QJsonObject{{QStringLiteral("message"), QStringLiteral("Device did not answer")}});
    // The wipe goes out only with its fixed word, whatever else the body holds.
    if (word == QLatin1StringView("factory-reset") &&
        request.json() != QJsonObject{{QStringLiteral("confirm"), QStringLiteral("WIPE")}})
        return CannedReply::json(
            400, QJsonObject{{QStringLiteral("message"), QStringLiteral("confirm must be WIPE")}});
    // An absent partition never equals notReadyPartition, so arming the whole device passes this
    // check.
    const std::optional<int> partition = commandPartition(word, base == commandBase, request);
    if (deviceId == partlyReadyDevice && word == QLatin1StringView("arm") &&
        partition == notReadyPartition)
        return CannedReply::json(409, notReadyPartitionBody());
    changeState(deviceId, word, partition);
    return CannedReply::json(200, QJsonObject{{QStringLiteral("result"), QStringLiteral("OK")}});
}

void DemoDeviceCommands::changeState(const QString& deviceId, const QString& word,
                                     std::optional<int> partition)
{
    // "d-12#" counts the whole device and "d-12#2" its partition 2, separately. If arm takes
    // generation 1 and disarm 2, the timer finds 2 instead of 1 and stays silent; after arming
    // twice, only the later timer reports.
    const QString key = deviceId + u'#' + (partition ? QString::number(*partition) : QString());
    const int generation = ++m_generation[key];
    const auto tell = [this, deviceId, partition](const QString& status) {
        if (m_statusSink)
            m_statusSink(deviceId, partition, status);
    };
    if (word == QLatin1StringView("disarm")) {
        tell(QStringLiteral("DISARMED"));
    } else if (word == QLatin1StringView("stay")) {
        tell(QStringLiteral("STAY"));
    } else if (word == QLatin1StringView("alarm")) {
        tell(QStringLiteral("ALARM"));
    } else if (word == QLatin1StringView("arm")) {
        // The timer calls tell after this method has returned, which is why tell copies its
        // values. With m_timers as the context object, the callback is dropped once m_timers is
        // destroyed.
        tell(QStringLiteral("EXIT_DELAY"));
        // A disarm before the delay ends keeps the device disarmed.
        QTimer::singleShot(m_exitDelayMs, &m_timers, [this, key, generation, tell] {
            if (m_generation.value(key) == generation)
                tell(QStringLiteral("ARMED"));
        });
    }
}

} // namespace zt::dev
