#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// How the service polls the maker's devices: GET "noda/<id>/poll-config" answers the
// configuration under "data"; PUT with {"intervalSeconds", "enabled"} stores the request and
// answers it "PENDING", and the next GET finds it "APPLIED" by the device, with the applied
// interval and the time of the last poll. A configuration managed by the engineer is not
// editable, and a PUT on it is refused with 403. Every device of the objects list has one: the
// armed ones are managed by the engineer.
class DemoPollConfig
{
    Q_DISABLE_COPY_MOVE(DemoPollConfig)

public:
    DemoPollConfig() = default;

    void addDemoData();
    // Replaces the device's configuration as it is sent; a new device's routes follow at once
    // when the server is running.
    void setConfig(const QString& deviceId, const QJsonObject& config);
    QJsonObject config(const QString& deviceId) const;

    void install(DevServer& server, const DemoAccess& access);

private:
    void installDevice(const QString& deviceId);
    CannedReply read(const QString& deviceId);
    CannedReply write(const QString& deviceId, const ReceivedRequest& request);

    QHash<QString, QJsonObject> m_configs;
    DevServer* m_server = nullptr;
    DemoAccess::Gate m_gate;
    QString m_prefix;
};

} // namespace zt::dev
