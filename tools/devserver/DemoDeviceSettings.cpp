/*
 * Serves the outputs and the OPV setting of demo devices from two maps that share their device
 * ids. setOutputs fills both maps together, which is why install can walk the outputs alone and
 * still cover the setting. Reads return the stored values, while the two PUT handlers merge the
 * body into what is stored and answer the merged result, so a following read agrees with it. The
 * gate comes first in each handler: the GET routes call it in their lambdas, the PUT routes inside
 * the write methods.
 */
#include "devserver/DemoDeviceSettings.h"

#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DevServer.h"

#include <QtCore/QDateTime>

namespace zt::dev {

namespace demo_device_settings {

CannedReply settingsRefusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

// Starts from a full set of default values, so a caller names only what differs and each record
// still carries the same keys. The given fields go in last and win over the defaults: output 3
// below ends up with "ev" 3 and partition 1, and zeros or false in the rest.
QJsonObject output(int number, const char* type, QJsonObject fields)
{
    QJsonObject record{{"outputNum", number},
                       {"type", type},
                       {"src", 0},
                       {"sid", 0},
                       {"ev", 0},
                       {"inverted", false},
                       {"pulseMs", 0},
                       {"mode", 0},
                       {"delayS", 0},
                       {"timeS", 0},
                       {"options", 0},
                       {"restore", false},
                       {"behavior", 0},
                       {"partitions", QJsonArray{}}};
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

} // namespace demo_device_settings

using demo_device_settings::output;
using demo_device_settings::settingsRefusal;

// Builds a fresh array at each call, numbered 0 to 6. Those numbers are what a PUT addresses, not
// the positions in the array.
QJsonArray DemoDeviceSettings::pharmacyOutputs()
{
    return QJsonArray{
        output(0, "PCN",
               {{"src", 1},
                {"sid", 1},
                {"ev", 2},
                {"pulseMs", 500},
                {"timeS", 120},
                {"options", 1},
                {"partitions", QJsonArray{1}}}),
        // An unknown tactic driven by a zone, with an option bit the console only carries.
        output(1, "PCN",
               {{"src", 2},
                {"sid", 3},
                {"ev", 9},
                {"delayS", 5},
                {"options", 6},
                {"behavior", 2},
                {"partitions", QJsonArray{1, 2}}}),
        output(2, "PCN", {{"ev", 4}, {"timeS", 300}, {"inverted", true}}),
        output(3, "LAMP", {{"ev", 3}, {"partitions", QJsonArray{1}}}),
        output(4, "SIREN", {{"ev", 5}, {"timeS", 180}, {"partitions", QJsonArray{1, 2}}}),
        output(5, "ZAP", {{"mode", 6}, {"timeS", 3}, {"partitions", QJsonArray{2}}}),
        output(6, "OPV", {{"ev", 6}, {"timeS", 15}}),
    };
}

// The stamp and author are fixed starting values; the first accepted write replaces both.
QJsonObject DemoDeviceSettings::pharmacyOpvMirror()
{
    return {{"restore", false},
            {"cutoffMinutes", 15},
            {"updatedAt", "2026-03-02T09:15:00Z"},
            {"updatedBy", QString::fromUtf8("Айгерим Сагынова")}};
}

void DemoDeviceSettings::addDemoData()
{
    setOutputs(QStringLiteral("n-20"), pharmacyOutputs());
    for (const DemoObjectRow& row : DemoObjectsCatalog::rows()) {
        if (row.element.value(QStringLiteral("rowType")).toString() != u"NODA_DEVICE")
            continue;
        // Each device gets its own entry, so a write to one leaves the others as they were.
        setOutputs(row.element.value(QStringLiteral("object"))
                       .toObject()
                       .value(QStringLiteral("deviceId"))
                       .toString(),
                   pharmacyOutputs());
    }
}

void DemoDeviceSettings::setOutputs(const QString& deviceId, QJsonArray outputs)
{
    // Has to be read before the insert below. Routes are needed once for a device, and only when
    // install has already run; otherwise install registers them.
    const bool added = !m_outputs.contains(deviceId);
    m_outputs.insert(deviceId, std::move(outputs));
    // Done on replacement too, so giving a device new outputs also puts its OPV setting back to
    // the starting values, dropping earlier writes.
    m_opv.insert(deviceId, pharmacyOpvMirror());
    if (added && m_server)
        installDevice(deviceId);
}

QJsonArray DemoDeviceSettings::outputs(const QString& deviceId) const
{
    // An unknown device yields an empty array and gains no entry in the map.
    return m_outputs.value(deviceId);
}

QJsonObject DemoDeviceSettings::opvMirror(const QString& deviceId) const
{
    return m_opv.value(deviceId);
}

void DemoDeviceSettings::install(DevServer& server, const DemoAccess& access)
{
    // These three members come before the loop because installDevice uses the server and prefix at
    // once, and its handlers use the gate.
    m_server = &server;
    m_gate = access.gate();
    m_prefix = access.prefix;
    for (auto it = m_outputs.cbegin(); it != m_outputs.cend(); ++it)
        installDevice(it.key());
}

void DemoDeviceSettings::installDevice(const QString& deviceId)
{
    const QString base = m_prefix + QStringLiteral("noda/") + deviceId;
    m_server->route("GET", base + QStringLiteral("/outputs"),
                    [this, deviceId](const ReceivedRequest& request) {
                        if (auto refusal = m_gate(request))
                            return *refusal;
                        return CannedReply::envelope(outputs(deviceId));
                    });
    m_server->route("GET", base + QStringLiteral("/outputs/refresh"),
                    [this, deviceId](const ReceivedRequest& request) {
                        if (auto refusal = m_gate(request))
                            return *refusal;
                        // Reads the same stored outputs as the plain GET; only the answer is
                        // delayed.
                        return CannedReply::envelope(outputs(deviceId)).delayed(kRefreshDelayMs);
                    });
    // A prefix route, since the output number is the rest of the path. The trailing slash keeps it
    // to paths below "/outputs".
    m_server->routePrefix("PUT", base + QStringLiteral("/outputs/"),
                          [this, deviceId](const ReceivedRequest& request) {
                              return writeOutput(deviceId, request);
                          });
    m_server->route("GET", base + QStringLiteral("/opv-restore"),
                    [this, deviceId](const ReceivedRequest& request) {
                        if (auto refusal = m_gate(request))
                            return *refusal;
                        return CannedReply::envelope(opvMirror(deviceId));
                    });
    m_server->route(
        "PUT", base + QStringLiteral("/opv-restore"),
        [this, deviceId](const ReceivedRequest& request) { return writeOpv(deviceId, request); });
}

CannedReply DemoDeviceSettings::writeOutput(const QString& deviceId, const ReceivedRequest& request)
{
    if (auto refusal = m_gate(request))
        return *refusal;
    bool ok = false;
    // Takes the text after the last slash: ".../outputs/4" gives 4, while ".../outputs/" gives an
    // empty text, fails to convert and ends as a 400. A well-formed number that no record has ends
    // as the 404 below.
    const int number = request.path.section(u'/', -1).toInt(&ok);
    const QJsonValue body = request.json();
    if (!ok || !body.isObject())
        return settingsRefusal(400, QStringLiteral("Bad output"));
    // A reference into the map, so the replacement below changes the stored list itself. The
    // device has an entry by then, because routes are registered only for ids in this map.
    QJsonArray& list = m_outputs[deviceId];
    for (qsizetype at = 0; at < list.size(); ++at) {
        QJsonObject record = list.at(at).toObject();
        // Records are matched by their own number, not by position. One without a numeric
        // "outputNum" reads as -1, so it cannot match a number from 0 up.
        if (record.value(QStringLiteral("outputNum")).toInt(-1) != number)
            continue;
        const QJsonObject given = body.toObject();
        // Keys missing from the body keep their stored values: sending {"timeS": 60} to output 4
        // changes 180 to 60 and leaves "ev" at 5. Keys the record did not have are added.
        for (auto it = given.constBegin(); it != given.constEnd(); ++it)
            record.insert(it.key(), it.value());
        // The record is a copy of the array element, so without this step the merge would show in
        // the answer but be lost for later reads.
        list.replace(at, record);
        return CannedReply::envelope(record);
    }
    return settingsRefusal(404, QStringLiteral("Output not found"));
}

CannedReply DemoDeviceSettings::writeOpv(const QString& deviceId, const ReceivedRequest& request)
{
    if (auto refusal = m_gate(request))
        return *refusal;
    const QJsonValue body = request.json();
    if (!body.isObject())
        return settingsRefusal(400, QStringLiteral("Bad setting"));
    QJsonObject mirror = m_opv.value(deviceId);
    const QJsonObject given = body.toObject();
    // Only these two keys are taken from the body, and each only if present. Others, such as an
    // "updatedBy" sent by the client, are ignored, so {"cutoffMinutes": 20} leaves "restore"
    // alone.
    for (const char* key : {"restore", "cutoffMinutes"}) {
        if (given.contains(QLatin1String(key)))
            mirror.insert(QLatin1String(key), given.value(QLatin1String(key)));
    }
    // The stamp and author are renewed on each accepted write, even when the body is {} and no
    // setting changes.
    mirror.insert(QStringLiteral("updatedAt"),
                  QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    mirror.insert(QStringLiteral("updatedBy"), QStringLiteral("Demo Owner"));
    m_opv.insert(deviceId, mirror);
    return CannedReply::envelope(mirror);
}

} // namespace zt::dev
