#include "devserver/DemoDeviceCommands.h"

#include "devserver/DevServer.h"

namespace zt::dev {

void DemoDeviceCommands::addDemoData()
{
    addDevice(failingDevice, true);
    addDevice(QStringLiteral("d-12"));
    addDevice(QStringLiteral("n-20"));
}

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

void DemoDeviceCommands::install(DevServer& server, const DemoAccess& access)
{
    m_server = &server;
    m_prefix = access.prefix;
    m_gate = access.gate();
    for (const QString& deviceId : m_devices)
        installDevice(deviceId);
}

void DemoDeviceCommands::installDevice(const QString& deviceId)
{
    for (const char* name : {"time", "fire-reset", "reboot"}) {
        const QString tail = deviceId + u'/' + QLatin1String(name);
        for (const QString& path : {m_prefix + QStringLiteral("noda/") + tail,
                                    commandBase + QStringLiteral("api/v1/devices/") + tail}) {
            m_server->route("POST", path, [this, deviceId](const ReceivedRequest& request) {
                return command(deviceId, request);
            });
        }
    }
}

CannedReply DemoDeviceCommands::command(const QString& deviceId, const ReceivedRequest& request)
{
    if (auto refusal = m_gate(request))
        return *refusal;
    m_calls.append(QStringLiteral("POST ") + request.path);
    if (m_failing.contains(deviceId))
        return CannedReply::json(
            500, QJsonObject{{QStringLiteral("message"), QStringLiteral("Device did not answer")}});
    return CannedReply::json(200, QJsonObject{{QStringLiteral("result"), QStringLiteral("OK")}});
}

} // namespace zt::dev
