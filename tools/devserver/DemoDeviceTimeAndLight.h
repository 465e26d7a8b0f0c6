#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>

namespace zt::dev {

class DevServer;

// The time zone and the backlight of the maker's devices.
// - POST "noda/<id>/timezone" with {"tz": whole hours, -12..14} stores the offset and tells the
//   live state, whose next push of the device reports it; any other body is 400.
// - GET "noda/<id>/rgb" answers the stored backlight under "data" with "configured",
//   "updatedAt" and "updatedBy"; POST with any of "enabled", "auto", "preset", "red", "green",
//   "blue" and "brightness" writes them over it and answers the result. Both take a second, as a
//   device that is asked does, so that the console's busy states show.
// An unknown device is 404.
class DemoDeviceTimeAndLight
{
    Q_DISABLE_COPY_MOVE(DemoDeviceTimeAndLight)

public:
    static constexpr int kDeviceDelayMs = 1000;

    DemoDeviceTimeAndLight() = default;

    // The pharmacy "n-20" with a warm white backlight; of the objects list's devices the first
    // was never configured, the second has a custom colour, the third runs in auto mode and the
    // fourth is switched off.
    void addDemoData();
    void setBacklight(const QString& deviceId, QJsonObject setting);
    QJsonObject backlight(const QString& deviceId) const;
    std::optional<int> timeZone(const QString& deviceId) const;
    // Called with each offset stored.
    void setTimeZoneWritten(std::function<void(const QString&, int)> written)
    {
        m_timeZoneWritten = std::move(written);
    }
    // Answers a device's writes after ms instead of a second (0 for a test).
    void setDeviceDelayMs(int ms) { m_delayMs = ms; }

    void install(DevServer& server, const DemoAccess& access);

private:
    void installDevice(const QString& deviceId);
    CannedReply writeTimeZone(const QString& deviceId, const ReceivedRequest& request);
    CannedReply readBacklight(const QString& deviceId, const ReceivedRequest& request) const;
    CannedReply writeBacklight(const QString& deviceId, const ReceivedRequest& request);

    QHash<QString, QJsonObject> m_backlights;
    QHash<QString, int> m_timeZones;
    std::function<void(const QString&, int)> m_timeZoneWritten;
    int m_delayMs = kDeviceDelayMs;
    DevServer* m_server = nullptr;
    DemoAccess::Gate m_gate;
    QString m_prefix;
};

} // namespace zt::dev
