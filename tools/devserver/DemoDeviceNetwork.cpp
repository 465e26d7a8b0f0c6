/*
 * Serves the network mode of demo devices and builds the canned network states a device reports.
 * Modes live in one map keyed by device id: addDevice fills it, and the POST handler overwrites an
 * entry once the gate lets the request through and the mode is a known one. Devices may be added
 * before or after install: install registers a route for each id already in the map, and addDevice
 * registers later newcomers itself. The states are built separately by cycleStates, which reads
 * neither the map nor the server.
 */
#include "devserver/DemoDeviceNetwork.h"

#include "devserver/DevServer.h"

#include <QtCore/QJsonValue>

namespace zt::dev {

namespace demo_network {

// The POST handler accepts exactly these spellings, case included. addDevice does not consult the
// list, so a device can be seeded with another mode.
const QStringList& knownModes()
{
    static const QStringList modes{"AUTO", "G2", "LTE", "G2_LTE"};
    return modes;
}

// Every key a state may carry, null unless given.
QJsonObject fullState(const QJsonObject& given)
{
    static const char* keys[] = {"signalPercent", "signalRssi",   "signalDbm",    "networkType",
                                 "activeNet",     "operatorCode", "operatorName", "gsmRegistered",
                                 "powerMode",     "hasPower",     "gsmState",     "gsmOffReason",
                                 "lanLink",       "localIp",      "net"};
    QJsonObject state;
    for (const char* key : keys)
        state.insert(QLatin1StringView(key), QJsonValue::Null);
    // The given values go in after the nulls, since the other order would wipe them. A given key
    // that is missing from the list above is still added, but states without it would then not
    // carry it as null.
    for (auto it = given.begin(); it != given.end(); ++it)
        state.insert(it.key(), it.value());
    return state;
}

// A null gsm leaves the "gsm" key out altogether, which a reader can tell apart from a modem
// object with "powered" false.
QJsonObject net(const char* active, const QJsonObject& lan, const QJsonValue& gsm)
{
    QJsonObject channels{{"active", QString::fromLatin1(active)}, {"lan", lan}};
    if (!gsm.isNull())
        channels.insert(QStringLiteral("gsm"), gsm);
    return channels;
}

} // namespace demo_network

using demo_network::fullState;
using demo_network::net;

void DemoDeviceNetwork::addDemoData()
{
    addDevice(demoDevice);
}

void DemoDeviceNetwork::addDevice(const QString& deviceId, const QString& mode)
{
    // This has to be read before the insert, after which the id is always present. Adding a known
    // device again changes its mode but registers no second route.
    const bool known = m_modes.contains(deviceId);
    m_modes.insert(deviceId, mode);
    if (m_server && !known)
        installDevice(deviceId);
}

QList<QJsonObject> DemoDeviceNetwork::cycleStates()
{
    const QJsonObject lanUp{{"link", true}, {"connected", true}};
    const QJsonObject gsmBackup{{"powered", true},
                                {"registered", true},
                                {"connected", false},
                                {"rssi", 17},
                                {"signalPercent", 62}};
    const QJsonObject gsmActive{{"powered", true},
                                {"registered", true},
                                {"connected", true},
                                {"rssi", 21},
                                {"signalPercent", 78}};
    const QJsonObject operatorKeys{{"networkType", "LTE"},      {"operatorCode", "40101"},
                                   {"operatorName", "Beeline"}, {"gsmRegistered", true},
                                   {"signalDbm", -71},          {"signalRssi", 21}};
    // A copy of the shared operator keys. It sets no top-level "signalPercent", so fullState
    // leaves that null here and the 62 percent appears only inside "net".
    QJsonObject lanWithBackup = operatorKeys;
    lanWithBackup.insert("activeNet", "lan");
    lanWithBackup.insert("lanLink", true);
    lanWithBackup.insert("localIp", "192.168.10.24");
    lanWithBackup.insert("gsmState", 10);
    lanWithBackup.insert("net", net("lan", lanUp, gsmBackup));
    // The LAN link has gone and the modem, up as backup, is taking the traffic over.
    QJsonObject switching{{"activeNet", "-"},
                          {"lanLink", false},
                          {"gsmState", 4},
                          {"net", net("-", QJsonObject{{"link", false}, {"connected", false}},
                                      QJsonObject{{"powered", true},
                                                  {"registered", true},
                                                  {"connected", true},
                                                  {"signalPercent", 70}})}};
    // Starts from the same operator keys, but gives the signal twice with the same value: 78 at
    // the top level and 78 inside the "gsm" channel.
    QJsonObject gsmOnly = operatorKeys;
    gsmOnly.insert("activeNet", "gsm");
    gsmOnly.insert("signalPercent", 78);
    gsmOnly.insert("gsmState", 10);
    gsmOnly.insert("lanLink", false);
    gsmOnly.insert("net", net("gsm", QJsonObject{{"link", false}}, gsmActive));
    QJsonObject eco{{"activeNet", "lan"},
                    {"lanLink", true},
                    {"localIp", "192.168.10.24"},
                    {"powerMode", "eco"},
                    {"hasPower", true},
                    {"gsmState", 0},
                    {"net", net("lan", lanUp, QJsonObject{{"powered", false}})}};
    QJsonObject noSim{{"activeNet", "lan"},
                      {"lanLink", true},
                      {"localIp", "192.168.10.24"},
                      {"gsmOffReason", "NO_SIM"},
                      {"gsmState", 0},
                      {"net", net("lan", lanUp, QJsonObject{{"powered", false}})}};
    // Has no "net" key of its own, so fullState sends it as null and the top-level keys alone
    // describe the connection.
    QJsonObject withoutNet{{"activeNet", "gsm"},      {"signalPercent", 57},
                           {"signalRssi", 15},        {"signalDbm", -83},
                           {"networkType", "2G"},     {"gsmRegistered", true},
                           {"operatorCode", "40102"}, {"operatorName", "Kcell"}};
    return {fullState(lanWithBackup), fullState(switching), fullState(gsmOnly),
            fullState(eco),           fullState(noSim),     fullState(withoutNet)};
}

void DemoDeviceNetwork::install(DevServer& server, const DemoAccess& access)
{
    // The server, prefix and gate must be stored before the loop, because installDevice reads all
    // three. The handlers capture this object, so it has to outlive their use by the server.
    m_server = &server;
    m_prefix = access.prefix;
    m_gate = access.gate();
    for (auto it = m_modes.cbegin(); it != m_modes.cend(); ++it)
        installDevice(it.key());
}

void DemoDeviceNetwork::installDevice(const QString& deviceId)
{
    m_server->route(
        "POST", m_prefix + QStringLiteral("noda/") + deviceId + QStringLiteral("/net-mode"),
        [this, deviceId](const ReceivedRequest& request) {
            if (auto refusal = m_gate(request))
                return *refusal;
            // A body that is not an object, a missing "mode" or one that is not a string all end
            // up as an empty string here. That is not a known mode, so {} and {"mode": 4} get the
            // same 422 as {"mode": "3G"}, and the stored mode stays as it was.
            const QString mode = request.json().toObject().value(QStringLiteral("mode")).toString();
            if (!demo_network::knownModes().contains(mode))
                return CannedReply::json(422,
                                         QJsonObject{{"message", "The device refused the mode"}});
            m_modes.insert(deviceId, mode);
            return CannedReply::json(200, QJsonObject{{"mode", mode}});
        });
}

} // namespace zt::dev
