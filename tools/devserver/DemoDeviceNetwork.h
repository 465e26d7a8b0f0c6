#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The modem's network type of the demo devices: POST "noda/<id>/net-mode" with {"mode": m}
// stores a mode the device knows ("AUTO", "G2", "LTE", "G2_LTE") and answers 422 for any other;
// the next state the device reports carries it (DemoNetworkCycle). A test scripts other answers
// with DevServer::enqueue.
//
// The states the demo pharmacy's device cycles through, one every few seconds: LAN up with GSM
// as backup, the channels switching, GSM alone with signal and operator, the modem off in eco
// mode, no SIM card, and an older firmware's report without "net".
class DemoDeviceNetwork
{
public:
    static inline const QString demoDevice = QStringLiteral("n-20");

    DemoDeviceNetwork() = default;

    void addDemoData();
    void addDevice(const QString& deviceId, const QString& mode = QStringLiteral("AUTO"));
    QString mode(const QString& deviceId) const { return m_modes.value(deviceId); }

    // The cycle's states in order; each names every key it knows, null where the state has no
    // value, so that the merge of the live states drops what the one before set.
    static QList<QJsonObject> cycleStates();

    void install(DevServer& server, const DemoAccess& access);

private:
    void installDevice(const QString& deviceId);

    QHash<QString, QString> m_modes;
    DevServer* m_server = nullptr;
    QString m_prefix;
    DemoAccess::Gate m_gate;
};

} // namespace zt::dev
