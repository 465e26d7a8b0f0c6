#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The SMS recipients of the demo devices in their eight slots: GET "noda/<id>/sms-recipients"
// lists the occupied ones under "data", PUT ".../<slot>" stores one ({"name", "phone",
// "enabled", "events"}; 400 for a slot outside 0 to 7 or a body without a phone), DELETE
// ".../<slot>" clears one and POST ".../refresh" answers the list as the device holds it. A test
// scripts refusals and stalls with DevServer::enqueue.
class DemoSmsRecipients
{
public:
    static constexpr int slots = 8;

    DemoSmsRecipients() = default;

    // The pharmacy's device: a duty officer in slot 0, a disabled owner in slot 2 and a number
    // without a name in slot 5.
    void addDemoData();
    void addDevice(const QString& deviceId, QMap<int, QJsonObject> recipients = {});
    // By slot, as stored.
    QMap<int, QJsonObject> recipients(const QString& deviceId) const
    {
        return m_devices.value(deviceId);
    }

    void install(DevServer& server, const DemoAccess& access);

private:
    void installDevice(const QString& deviceId);
    CannedReply list(const QString& deviceId) const;
    CannedReply write(const QString& deviceId, const ReceivedRequest& request);

    QHash<QString, QMap<int, QJsonObject>> m_devices;
    DevServer* m_server = nullptr;
    QString m_prefix;
    DemoAccess::Gate m_gate;
};

} // namespace zt::dev
