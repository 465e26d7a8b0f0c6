/*
 * Keeps one JSON polling configuration per device id in memory and answers a GET and a PUT for
 * each. Configurations enter through addDemoData() or setConfig(); install() stores the server,
 * gate and prefix and opens routes for the ids already held, and setConfig() opens them for ids
 * that come later. The handlers look the configuration up by id on each request, so a replaced one
 * is served without new routes. They capture this object, which must outlive their use.
 */
#include "devserver/DemoPollConfig.h"

#include "devserver/DemoDeviceSchedules.h"
#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DevServer.h"

#include <QtCore/QDateTime>

namespace zt::dev {

namespace demo_poll {

CannedReply refusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

QJsonObject configOf(int interval, bool managed)
{
    // "editable" is derived from the managed flag, and write() checks only "editable". The last
    // poll is put one interval back: 120 gives a time two minutes ago.
    return {
        {"intervalSeconds", interval},
        {"enabled", true},
        {"managedByEngineer", managed},
        {"editable", !managed},
        {"appliedIntervalSeconds", interval},
        {"applyState", "APPLIED"},
        {"appliedAt", "2025-03-01T08:30:00Z"},
        {"lastPollAt", QDateTime::currentDateTimeUtc().addSecs(-interval).toString(Qt::ISODate)}};
}

} // namespace demo_poll

void DemoPollConfig::addDemoData()
{
    for (const DemoObjectRow& row : DemoObjectsCatalog::rows()) {
        if (row.element.value(QStringLiteral("rowType")).toString() != u"NODA_DEVICE")
            continue;
        const QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        const bool armed = object.value(QStringLiteral("status")).toString() == u"ARMED";
        // An armed device gets 120 seconds and a managed configuration, so a PUT on it is refused;
        // any other gets 60 seconds and stays editable.
        setConfig(object.value(QStringLiteral("deviceId")).toString(),
                  demo_poll::configOf(armed ? 120 : 60, armed));
    }
    setConfig(DemoDeviceSchedules::pharmacyDevice, demo_poll::configOf(60, false));
}

void DemoPollConfig::setConfig(const QString& deviceId, const QJsonObject& config)
{
    // Has to be asked before the insert, after which the id is always present.
    const bool added = !m_configs.contains(deviceId);
    m_configs.insert(deviceId, config);
    if (added && m_server)
        installDevice(deviceId);
}

QJsonObject DemoPollConfig::config(const QString& deviceId) const
{
    return m_configs.value(deviceId);
}

void DemoPollConfig::install(DevServer& server, const DemoAccess& access)
{
    // installDevice() uses the server and the prefix, so they are set before the loop.
    m_server = &server;
    m_gate = access.gate();
    m_prefix = access.prefix;
    for (auto it = m_configs.cbegin(); it != m_configs.cend(); ++it)
        installDevice(it.key());
}

void DemoPollConfig::installDevice(const QString& deviceId)
{
    const QString path =
        m_prefix + QStringLiteral("noda/") + deviceId + QStringLiteral("/poll-config");
    m_server->route("GET", path, [this, deviceId](const ReceivedRequest& request) {
        if (auto refused = m_gate(request))
            return *refused;
        return read(deviceId);
    });
    m_server->route("PUT", path, [this, deviceId](const ReceivedRequest& request) {
        if (auto refused = m_gate(request))
            return *refused;
        return write(deviceId, request);
    });
}

CannedReply DemoPollConfig::read(const QString& deviceId)
{
    // This is a copy, so the change below counts only once it is inserted back; without that, each
    // GET would stamp new times.
    QJsonObject config = m_configs.value(deviceId);
    // The device has come online since the request and taken it up.
    if (config.value("applyState").toString() == u"PENDING") {
        config.insert("applyState", "APPLIED");
        config.insert("appliedIntervalSeconds", config.value("intervalSeconds"));
        config.insert("appliedAt", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
        config.insert("lastPollAt", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
        m_configs.insert(deviceId, config);
    }
    return CannedReply::envelope(config);
}

CannedReply DemoPollConfig::write(const QString& deviceId, const ReceivedRequest& request)
{
    QJsonObject config = m_configs.value(deviceId);
    // A configuration set without "editable" reads as false here and is refused too.
    if (!config.value("editable").toBool())
        return demo_poll::refusal(
            403, QStringLiteral("The setting is managed by the assigned engineer"));
    const QJsonObject body = request.json().toObject();
    const QJsonValue interval = body.value("intervalSeconds");
    const QJsonValue enabled = body.value("enabled");
    if (!interval.isDouble() || !enabled.isBool())
        return demo_poll::refusal(400, QStringLiteral("intervalSeconds and enabled are required"));
    config.insert("intervalSeconds", interval);
    config.insert("enabled", enabled);
    // The applied fields keep their old values until the next GET: with 60 stored, a PUT of 30
    // answers interval 30 and applied interval 60.
    config.insert("applyState", "PENDING");
    m_configs.insert(deviceId, config);
    return CannedReply::envelope(config);
}

} // namespace zt::dev
