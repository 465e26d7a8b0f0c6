/*
 * Answers a device's SMS recipient calls from memory. Each device id maps to its occupied slots,
 * and each slot holds the JSON entry exactly as it is answered. Installing registers one set of
 * routes per device; their handlers ask the gate first and then look the device up by id, so they
 * always see the current slots.
 */
#include "devserver/DemoSmsRecipients.h"

#include "devserver/DevServer.h"

#include <QtCore/QJsonArray>

namespace zt::dev {

namespace demo_sms {

// An undefined name leaves the key out of the entry, which is how a number without a name is told
// from one whose name is empty.
QJsonObject recipient(int idx, const QJsonValue& name, const QString& phone, bool enabled,
                      int events)
{
    QJsonObject entry{{QStringLiteral("idx"), idx},
                      {QStringLiteral("phone"), phone},
                      {QStringLiteral("enabled"), enabled},
                      {QStringLiteral("events"), events}};
    if (!name.isUndefined())
        entry.insert(QStringLiteral("name"), name);
    return entry;
}

CannedReply refused(const QString& why)
{
    return CannedReply::json(400, QJsonObject{{QStringLiteral("message"), why}});
}

} // namespace demo_sms

void DemoSmsRecipients::addDemoData()
{
    using demo_sms::recipient;
    addDevice(QStringLiteral("n-20"),
              {{0, recipient(0, QStringLiteral("Дежурный оператор"), QStringLiteral("+77015550101"),
                             true, 255)},
               {2, recipient(2, QStringLiteral("Владелец аптеки"), QStringLiteral("+77025550202"),
                             false, 3)},
               {5, recipient(5, QJsonValue::Undefined, QStringLiteral("+77475550505"), true, 24)}});
}

void DemoSmsRecipients::addDevice(const QString& deviceId, QMap<int, QJsonObject> recipients)
{
    // Has to be read before the insert, after which every id is known. Adding a device again
    // replaces its recipients, but its routes stay as they are and are not registered twice.
    const bool known = m_devices.contains(deviceId);
    m_devices.insert(deviceId, std::move(recipients));
    // Without a server yet, the device only waits in the map, and install() registers it along
    // with the others.
    if (m_server && !known)
        installDevice(deviceId);
}

void DemoSmsRecipients::install(DevServer& server, const DemoAccess& access)
{
    m_server = &server;
    m_prefix = access.prefix;
    m_gate = access.gate();
    for (auto it = m_devices.cbegin(); it != m_devices.cend(); ++it)
        installDevice(it.key());
}

void DemoSmsRecipients::installDevice(const QString& deviceId)
{
    const QString base =
        m_prefix + QStringLiteral("noda/") + deviceId + QStringLiteral("/sms-recipients");
    m_server->route("GET", base, [this, deviceId](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        return list(deviceId);
    });
    m_server->route("POST", base + QStringLiteral("/refresh"),
                    [this, deviceId](const ReceivedRequest& request) {
                        if (auto refusal = m_gate(request))
                            return *refusal;
                        return list(deviceId);
                    });
    // One handler serves both methods, and write() tells them apart. The slash after the base
    // leaves the slot as the last segment of the path.
    const auto slotRoute = [this, deviceId](const ReceivedRequest& request) {
        if (auto refusal = m_gate(request))
            return *refusal;
        return write(deviceId, request);
    };
    m_server->routePrefix("PUT", base + u'/', slotRoute);
    m_server->routePrefix("DELETE", base + u'/', slotRoute);
}

CannedReply DemoSmsRecipients::list(const QString& deviceId) const
{
    QJsonArray data;
    // QMap iterates by ascending key, so the entries come in slot order, 0, 2, 5 for the demo
    // device, with no placeholders for free slots.
    for (const QJsonObject& entry : m_devices.value(deviceId))
        data.append(entry);
    return CannedReply::json(200, QJsonObject{{QStringLiteral("data"), data}});
}

CannedReply DemoSmsRecipients::write(const QString& deviceId, const ReceivedRequest& request)
{
    bool ok = false;
    // A path ending in "/3" gives slot 3. One ending in "/" gives an empty segment, which fails to
    // parse, and "8" parses but lies past the last slot; both answer 400.
    const int slot = request.path.section(u'/', -1).toInt(&ok);
    if (!ok || slot < 0 || slot >= slots)
        return demo_sms::refused(QStringLiteral("No such slot"));
    QMap<int, QJsonObject>& stored = m_devices[deviceId];
    if (request.method == "DELETE") {
        // Clearing a free slot changes nothing and still answers OK.
        stored.remove(slot);
        return CannedReply::json(200,
                                 QJsonObject{{QStringLiteral("result"), QStringLiteral("OK")}});
    }
    const QJsonObject body = request.json().toObject();
    const QJsonValue phone = body.value(QStringLiteral("phone"));
    if (!phone.isString() || phone.toString().isEmpty())
        return demo_sms::refused(QStringLiteral("A phone is required"));
    const QJsonValue name = body.value(QStringLiteral("name"));
    // The entry is replaced whole, not merged with the old one: a body without "enabled" or
    // "events" stores false and 0, and a name that is not a string is dropped.
    stored.insert(slot, demo_sms::recipient(slot, name.isString() ? name : QJsonValue::Undefined,
                                            phone.toString(),
                                            body.value(QStringLiteral("enabled")).toBool(),
                                            body.value(QStringLiteral("events")).toInt()));
    return CannedReply::json(200, stored.value(slot));
}

} // namespace zt::dev
