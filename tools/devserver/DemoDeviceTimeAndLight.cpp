/*
 * Holds a backlight object and a time zone offset for each demo device in memory and answers the
 * device routes from them. Devices enter through setBacklight; install gives routes to those
 * already held, and a device added later gets its own at once, so demo data may come before or
 * after install. Each handler asks the access gate first, then changes or reads the hashes, and
 * delays only its successful answer. The handlers capture this, so the object must live as long as
 * the server may call them.
 */
#include "devserver/DemoDeviceTimeAndLight.h"

#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DevServer.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>

#include <cmath>

namespace zt::dev {

namespace demo_device_time_light {

CannedReply settingsRefusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

// Works on its own copy, and insert replaces keys of the same name. The fixed time keeps the demo
// data equal from run to run; writeBacklight puts the current time over it.
QJsonObject configured(QJsonObject keys, const QString& by)
{
    keys.insert(QStringLiteral("configured"), true);
    keys.insert(QStringLiteral("updatedAt"), QStringLiteral("2026-11-30T08:15:00Z"));
    keys.insert(QStringLiteral("updatedBy"), by);
    return keys;
}

} // namespace demo_device_time_light

void DemoDeviceTimeAndLight::addDemoData()
{
    using demo_device_time_light::configured;
    setBacklight(QStringLiteral("n-20"),
                 configured({{QStringLiteral("enabled"), true},
                             {QStringLiteral("auto"), false},
                             {QStringLiteral("preset"), QStringLiteral("WARM_WHITE")},
                             {QStringLiteral("brightness"), 60}},
                            QStringLiteral("Айгерим Сапарова")));
    int index = 0;
    for (const DemoObjectRow& row : DemoObjectsCatalog::rows()) {
        if (row.element.value(QStringLiteral("rowType")).toString() != u"NODA_DEVICE")
            continue;
        const QString device = row.element.value(QStringLiteral("object"))
                                   .toObject()
                                   .value(QStringLiteral("deviceId"))
                                   .toString();
        // Skips a device already stored, such as one listed twice, before index moves on. For rows
        // A, A, B the first A takes case 0, the second is passed over and B takes case 1.
        if (device.isEmpty() || m_backlights.contains(device))
            continue;
        switch (index++) {
        case 0:
            setBacklight(device, {{QStringLiteral("configured"), false}});
            break;
        case 1:
            setBacklight(device, configured({{QStringLiteral("enabled"), true},
                                             {QStringLiteral("auto"), false},
                                             {QStringLiteral("preset"), QStringLiteral("AMBER")},
                                             {QStringLiteral("red"), 40},
                                             {QStringLiteral("green"), 120},
                                             {QStringLiteral("blue"), 255},
                                             {QStringLiteral("brightness"), 35}},
                                            QStringLiteral("Ержан Беков")));
            break;
        case 2:
            setBacklight(device, configured({{QStringLiteral("enabled"), true},
                                             {QStringLiteral("auto"), true},
                                             {QStringLiteral("brightness"), 80}},
                                            QStringLiteral("Ержан Беков")));
            break;
        case 3:
            setBacklight(device, configured({{QStringLiteral("enabled"), false}}, QString()));
            break;
        default:
            // From the fifth device on the object is empty, but its key is still stored, and the
            // key is what gets the device its routes.
            setBacklight(device, {});
            break;
        }
    }
}

void DemoDeviceTimeAndLight::setBacklight(const QString& deviceId, QJsonObject setting)
{
    // Has to be read before the insert, after which the key is there in any case. Replacing a
    // known device's setting therefore registers no second set of routes, and before install there
    // is no server to register with.
    const bool added = !m_backlights.contains(deviceId);
    m_backlights.insert(deviceId, std::move(setting));
    if (added && m_server)
        installDevice(deviceId);
}

QJsonObject DemoDeviceTimeAndLight::backlight(const QString& deviceId) const
{
    return m_backlights.value(deviceId);
}

std::optional<int> DemoDeviceTimeAndLight::timeZone(const QString& deviceId) const
{
    // Zero is a valid offset, so a device without a stored one needs nullopt to be told apart.
    const auto found = m_timeZones.constFind(deviceId);
    return found == m_timeZones.constEnd() ? std::nullopt : std::optional<int>(*found);
}

void DemoDeviceTimeAndLight::install(DevServer& server, const DemoAccess& access)
{
    // These three members come before the loop because installDevice builds its routes from the
    // server and the prefix.
    m_server = &server;
    m_gate = access.gate();
    m_prefix = access.prefix;
    for (auto it = m_backlights.cbegin(); it != m_backlights.cend(); ++it)
        installDevice(it.key());
}

void DemoDeviceTimeAndLight::installDevice(const QString& deviceId)
{
    const QString base = m_prefix + QStringLiteral("noda/") + deviceId;
    m_server->route("POST", base + QStringLiteral("/timezone"),
                    [this, deviceId](const ReceivedRequest& request) {
                        return writeTimeZone(deviceId, request);
                    });
    m_server->route("GET", base + QStringLiteral("/rgb"),
                    [this, deviceId](const ReceivedRequest& request) {
                        return readBacklight(deviceId, request);
                    });
    m_server->route("POST", base + QStringLiteral("/rgb"),
                    [this, deviceId](const ReceivedRequest& request) {
                        return writeBacklight(deviceId, request);
                    });
}

CannedReply DemoDeviceTimeAndLight::writeTimeZone(const QString& deviceId,
                                                  const ReceivedRequest& request)
{
    if (auto refusal = m_gate(request))
        return *refusal;
    const QJsonValue tz = request.json().toObject().value(QStringLiteral("tz"));
    // The default lies outside the range, so a missing or non-numeric tz fails like a bad number.
    // 5, -12 and 14 pass; 5.5, 15 and the string "5" are refused.
    const double offset = tz.toDouble(1000);
    if (!tz.isDouble() || offset != std::floor(offset) || offset < -12 || offset > 14)
        return demo_device_time_light::settingsRefusal(400, QStringLiteral("Invalid offset"));
    // Stored before the callback runs, so a callback that asks timeZone gets the new offset.
    // Without a callback set the call is skipped, as calling an empty std::function throws.
    m_timeZones.insert(deviceId, int(offset));
    if (m_timeZoneWritten)
        m_timeZoneWritten(deviceId, int(offset));
    return CannedReply::envelope(QJsonObject{{QStringLiteral("tz"), int(offset)}})
        .delayed(m_delayMs);
}

CannedReply DemoDeviceTimeAndLight::readBacklight(const QString& deviceId,
                                                  const ReceivedRequest& request) const
{
    if (auto refusal = m_gate(request))
        return *refusal;
    return CannedReply::envelope(backlight(deviceId)).delayed(m_delayMs);
}

CannedReply DemoDeviceTimeAndLight::writeBacklight(const QString& deviceId,
                                                   const ReceivedRequest& request)
{
    if (auto refusal = m_gate(request))
        return *refusal;
    const QJsonObject change = request.json().toObject();
    // A body that is no object turns into an empty one in toObject and is refused here too.
    if (change.isEmpty())
        return demo_device_time_light::settingsRefusal(400, QStringLiteral("Nothing to change"));
    QJsonObject setting = backlight(deviceId);
    for (auto it = change.begin(); it != change.end(); ++it)
        setting.insert(it.key(), it.value());
    // A preset chosen replaces a custom colour, and a colour the preset.
    if (change.contains(QStringLiteral("preset"))) {
        // Runs after the merge, so colours sent together with a preset go as well. A stored 40,
        // 120, 255 is dropped when the body is just a preset, while the brightness stays.
        setting.remove(QStringLiteral("red"));
        setting.remove(QStringLiteral("green"));
        setting.remove(QStringLiteral("blue"));
    }
    // Stamped after the merge, so these values win over the same keys in the body, and a device
    // that was never configured becomes configured with its first write.
    setting = demo_device_time_light::configured(setting, QStringLiteral("Дежурный оператор"));
    setting.insert(QStringLiteral("updatedAt"),
                   QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    m_backlights.insert(deviceId, setting);
    return CannedReply::envelope(setting).delayed(m_delayMs);
}

} // namespace zt::dev
