/*
 * Keeps demo devices in memory and plays their side of a message channel: requests arrive as JSON
 * text through frameReceived, answer handles them, and replies go back on the same stream.
 * m_devices holds the devices by id, and m_subscriptions holds, by stream, the ids it listens to.
 * The update methods and pushDeviceState change the stored state first and then send to the
 * subscribed streams, so a later GET request shows the same values. Ownership by company is
 * checked when a stream subscribes or asks, not when a message is sent out.
 */
#include "devserver/DemoLiveState.h"

#include "devserver/AlertsChannel.h"
#include "devserver/CannedReply.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

namespace zt::dev {

namespace {

QString liveFrame(const QJsonObject& message)
{
    return QString::fromUtf8(jsonBytes(message));
}

// "type", "deviceId", the request's "requestId" when it had one, and "payload".
QJsonObject deviceMessage(const QString& type, const QString& deviceId, const QJsonValue& requestId,
                          const QJsonValue& payload)
{
    QJsonObject message{{QStringLiteral("type"), type},
                        {QStringLiteral("deviceId"), deviceId},
                        {QStringLiteral("payload"), payload}};
    // Messages that answer no request pass {}, a null value, and so go out without the key. An id
    // that is not a string is left out as well.
    if (requestId.isString())
        message.insert(QStringLiteral("requestId"), requestId);
    return message;
}

// numberKey is "zoneId" or "partitionId", while the demo configuration inside an entry calls the
// same number "zoneNum" or "partitionNum".
QJsonObject numberedEntry(const QString& deviceId, const QString& numberKey, int number)
{
    return {{QStringLiteral("deviceId"), deviceId}, {numberKey, number}};
}

// One entry per configured number, with its configuration and its runtime.
QJsonArray numberedEntries(const QString& deviceId, const QString& numberKey,
                           const QMap<int, QJsonObject>& config,
                           const QMap<int, QJsonObject>& runtime)
{
    QJsonArray entries;
    // QMap iterates by key, so entries come in ascending number. The configuration decides what is
    // listed: a number with only a runtime is skipped.
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        QJsonObject entry = numberedEntry(deviceId, numberKey, it.key());
        entry.insert(QStringLiteral("config"), it.value());
        // A configured number without a runtime gets an empty object, so the key is present in
        // each entry.
        entry.insert(QStringLiteral("runtime"), runtime.value(it.key()));
        entries.append(entry);
    }
    return entries;
}

// Replaces whole top-level values and keeps the keys that changes does not name: battery 95 and
// alarm false, merged with alarm true, give battery 95 and alarm true. A nested object is
// replaced, not merged. target is a copy, so the caller has to store the result.
QJsonObject mergedOver(QJsonObject target, const QJsonObject& changes)
{
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        target.insert(it.key(), it.value());
    return target;
}

// The type sets two flags: FIRE may not be bypassed and is instant, PANIC may be bypassed and is
// instant, DOOR and MOTION may be bypassed and are not instant.
QJsonObject demoZone(int number, const QString& name, const QString& type, int partition)
{
    return {{QStringLiteral("zoneNum"), number},
            {QStringLiteral("name"), name},
            {QStringLiteral("type"), type},
            {QStringLiteral("partitionNum"), partition},
            {QStringLiteral("enabled"), true},
            {QStringLiteral("bypassAllowed"), type != u"FIRE"},
            {QStringLiteral("chimeMode"), false},
            {QStringLiteral("instant"), type == u"PANIC" || type == u"FIRE"}};
}

QJsonObject quietZone(int battery)
{
    return {{QStringLiteral("state"), DemoLiveState::quietZoneState},
            {QStringLiteral("alarm"), false},
            {QStringLiteral("bypass"), false},
            {QStringLiteral("battery"), battery},
            {QStringLiteral("signal"), 3},
            {QStringLiteral("caseState"), QStringLiteral("closed")}};
}

QJsonObject demoPartition(int number, const QString& name)
{
    return {{QStringLiteral("partitionNum"), number}, {QStringLiteral("name"), name},
            {QStringLiteral("enabled"), true},        {QStringLiteral("entryDelayS"), 30},
            {QStringLiteral("exitDelayS"), 45},       {QStringLiteral("fireAutoRestore"), false}};
}

// Text and flag come from one value and agree here. updatePartition merges just the keys it is
// given, so a caller that changes one has to pass the other too.
QJsonObject armedPartition(bool armed)
{
    return {{QStringLiteral("state"), armed ? QStringLiteral("armed") : QStringLiteral("disarmed")},
            {QStringLiteral("armed"), armed},
            {QStringLiteral("alarm"), false}};
}

} // namespace

DemoLiveState::DemoLiveState(AlertsChannel& channel, QObject* parent)
    : QObject(parent), m_channel(channel)
{
    // m_channel is a reference, so the channel has to stay alive as long as this object uses it.
    connect(&m_channel, &AlertsChannel::frameReceived, this, &DemoLiveState::answer);
    // Without this, a closed stream would stay in m_subscriptions and sendToSubscribers would go
    // on sending to it.
    connect(&m_channel, &AlertsChannel::closed, this,
            [this](int stream) { m_subscriptions.remove(stream); });
}

// Returns the object itself, so further calls can be chained.
DemoLiveState& DemoLiveState::withDemoData()
{
    addDevice(demoDevice());
    return *this;
}

DemoLiveState::Device DemoLiveState::demoDevice()
{
    Device device;
    // The same id as the pharmacy in DemoJournalEntries::demoObjects, so journal entries and live
    // state refer to one object.
    device.id = QStringLiteral("n-20");
    // deviceFor compares this with the company of the stream, so changing it changes which streams
    // get answers about the device.
    device.companyId = QStringLiteral("c-100");
    device.state = {{QStringLiteral("deviceId"), device.id},
                    {QStringLiteral("name"), QStringLiteral("Аптека «Шипагер»")},
                    {QStringLiteral("type"), QStringLiteral("CONTROL_PANEL")},
                    {QStringLiteral("status"), QStringLiteral("online")},
                    {QStringLiteral("battery"), 87},
                    {QStringLiteral("power"), QStringLiteral("ok")},
                    {QStringLiteral("signal"), 3},
                    {QStringLiteral("temperature"), 23},
                    {QStringLiteral("caseState"), QStringLiteral("closed")},
                    {QStringLiteral("alarmVolume"), 80},
                    {QStringLiteral("alarmDuration"), 180},
                    {QStringLiteral("firmwareVersion"), QStringLiteral("2.4.1")},
                    // Its time zone in whole hours, as the device reports it.
                    {QStringLiteral("tz"), 6}};
    // The map key is what goes out as "zoneId" and what updateZone looks up, so it has to equal
    // the number inside the zone. The last argument puts the zone in partition 1 or 2, which
    // partitionConfig below defines.
    device.zoneConfig = {
        {1, demoZone(1, QStringLiteral("Входная дверь"), QStringLiteral("DOOR"), 1)},
        {2, demoZone(2, QStringLiteral("Торговый зал"), QStringLiteral("MOTION"), 1)},
        {3, demoZone(3, QStringLiteral("Тревожная кнопка у кассы"), QStringLiteral("PANIC"), 1)},
        {4, demoZone(4, QStringLiteral("Склад"), QStringLiteral("MOTION"), 2)},
        {5, demoZone(5, QStringLiteral("Датчик дыма на складе"), QStringLiteral("FIRE"), 2)}};
    // Needs the same keys as zoneConfig; a zone missing here would be listed with an empty
    // runtime.
    device.zoneRuntime = {{1, quietZone(95)},
                          {2, quietZone(88)},
                          {3, quietZone(100)},
                          {4, quietZone(64)},
                          {5, quietZone(91)}};
    device.partitionConfig = {{1, demoPartition(1, QStringLiteral("Торговый зал"))},
                              {2, demoPartition(2, QStringLiteral("Склад"))}};
    // One partition is disarmed and one armed, so both states can be seen without an update.
    device.partitionRuntime = {{1, armedPartition(false)}, {2, armedPartition(true)}};
    return device;
}

void DemoLiveState::addDevice(Device device)
{
    // The id is copied first because device is moved from in the insert call, and the order in
    // which arguments are evaluated is not fixed. A device whose id is already present replaces
    // the old one.
    const QString id = device.id;
    m_devices.insert(id, std::move(device));
}

std::optional<DemoLiveState::Device> DemoLiveState::device(const QString& id) const
{
    const auto it = m_devices.constFind(id);
    if (it == m_devices.constEnd())
        return std::nullopt;
    // A copy: later updates do not reach it, and changing it does not change the stored device.
    return *it;
}

bool DemoLiveState::isSubscribed(int stream, const QString& deviceId) const
{
    // value gives an empty set for an unknown stream and, unlike operator[], adds no entry for it.
    return m_subscriptions.value(stream).contains(deviceId);
}

void DemoLiveState::updateZone(const QString& deviceId, int zone, const QJsonObject& runtime)
{
    const auto device = m_devices.find(deviceId);
    // A zone without configuration is ignored, so an update cannot create a zone.
    if (device == m_devices.end() || !device->zoneConfig.contains(zone))
        return;
    // The full merged runtime is stored and sent, not just the changed keys, and it goes out as an
    // array of one entry.
    const QJsonObject merged = mergedOver(device->zoneRuntime.value(zone), runtime);
    device->zoneRuntime.insert(zone, merged);
    QJsonObject entry = numberedEntry(deviceId, QStringLiteral("zoneId"), zone);
    entry.insert(QStringLiteral("runtime"), merged);
    sendToSubscribers(deviceId, deviceMessage(QStringLiteral("NODA_ZONE_STATE_UPDATED"), deviceId,
                                              {}, QJsonArray{entry}));
}

void DemoLiveState::updatePartition(const QString& deviceId, int partition,
                                    const QJsonObject& runtime)
{
    const auto device = m_devices.find(deviceId);
    if (device == m_devices.end() || !device->partitionConfig.contains(partition))
        return;
    // Same path as updateZone: a partial runtime is laid over the stored one, and subscribers get
    // the complete result.
    const QJsonObject merged = mergedOver(device->partitionRuntime.value(partition), runtime);
    device->partitionRuntime.insert(partition, merged);
    QJsonObject entry = numberedEntry(deviceId, QStringLiteral("partitionId"), partition);
    entry.insert(QStringLiteral("runtime"), merged);
    sendToSubscribers(deviceId, deviceMessage(QStringLiteral("NODA_PARTITION_STATE_UPDATED"),
                                              deviceId, {}, QJsonArray{entry}));
}

void DemoLiveState::updateDeviceState(const QString& deviceId, const QJsonObject& state)
{
    const auto device = m_devices.find(deviceId);
    if (device == m_devices.end())
        return;
    // Subscribers get the whole merged state; pushDeviceState stores in the same way but sends
    // only the keys it was given.
    device->state = mergedOver(device->state, state);
    sendToSubscribers(
        deviceId, deviceMessage(QStringLiteral("NODA_DEVICE_STATUS"), deviceId, {}, device->state));
}

void DemoLiveState::pushDeviceState(const QString& deviceId, const QJsonObject& state)
{
    const auto device = m_devices.find(deviceId);
    if (device == m_devices.end())
        return;
    // "NODA_DEVICE_STATE" is also the reply to GET_DEVICE_STATE, which carries the full state.
    // Here it holds the changed keys alone and has no "requestId".
    device->state = mergedOver(device->state, state);
    sendToSubscribers(deviceId,
                      deviceMessage(QStringLiteral("NODA_DEVICE_STATE"), deviceId, {}, state));
}

void DemoLiveState::pushDeviceEvent(const QString& deviceId, const QJsonObject& event)
{
    // Nothing is stored, so an event reaches just the streams subscribed at this moment and cannot
    // be asked for later.
    sendToSubscribers(deviceId,
                      deviceMessage(QStringLiteral("DEVICE_EVENT_CREATED"), deviceId, {}, event));
}

void DemoLiveState::answer(int stream, const QString& frame)
{
    // Text that is not a JSON object becomes an empty object, matches no type and gets no reply.
    const QJsonObject request = QJsonDocument::fromJson(frame.toUtf8()).object();
    const QString type = request.value(QStringLiteral("type")).toString();
    // Concerns no single device, so it is answered before the device lookup, which would otherwise
    // end the call without a reply.
    if (type == u"SUBSCRIBE_OBJECTS_CHANGED") {
        m_channel.sendTo(stream, liveFrame({{QStringLiteral("type"),
                                             QStringLiteral("OBJECTS_CHANGED_SUBSCRIBED")}}));
        return;
    }
    const QString deviceId = request.value(QStringLiteral("deviceId")).toString();
    // Handled before the ownership check: removing an id that was never added leaves the
    // subscriptions as they were.
    if (type == u"UNSUBSCRIBE_NODA_DEVICE") {
        m_subscriptions[stream].remove(deviceId);
        return;
    }
    // A device the stream's company does not own is not answered for, as if it did not exist.
    const Device* device = deviceFor(stream, deviceId);
    if (!device)
        return;
    // The GET replies hand this id back, so the asker can match a reply to its request. They need
    // no subscription.
    const QJsonValue requestId = request.value(QStringLiteral("requestId"));
    if (type == u"SUBSCRIBE_NODA_DEVICE") {
        // The console asks for the snapshot right after, so the subscription itself sends none.
        m_subscriptions[stream].insert(deviceId);
    } else if (type == u"GET_DEVICE_STATE") {
        m_channel.sendTo(stream, liveFrame(deviceMessage(QStringLiteral("NODA_DEVICE_STATE"),
                                                         deviceId, requestId, device->state)));
    } else if (type == u"GET_ZONES") {
        m_channel.sendTo(stream, liveFrame(deviceMessage(
                                     QStringLiteral("NODA_ZONES_STATE"), deviceId, requestId,
                                     numberedEntries(deviceId, QStringLiteral("zoneId"),
                                                     device->zoneConfig, device->zoneRuntime))));
    } else if (type == u"GET_PARTITIONS") {
        m_channel.sendTo(stream,
                         liveFrame(deviceMessage(
                             QStringLiteral("NODA_PARTITIONS_STATE"), deviceId, requestId,
                             numberedEntries(deviceId, QStringLiteral("partitionId"),
                                             device->partitionConfig, device->partitionRuntime))));
    }
}

const DemoLiveState::Device* DemoLiveState::deviceFor(int stream, const QString& deviceId) const
{
    const auto it = m_devices.constFind(deviceId);
    // An unknown id and a device of another company give the same null, so answer cannot tell them
    // apart.
    if (it == m_devices.constEnd() || it->companyId != m_channel.companyOf(stream))
        return nullptr;
    // Points into m_devices, so it must not be kept across a change to that container.
    return &*it;
}

void DemoLiveState::sendToSubscribers(const QString& deviceId, const QJsonObject& message)
{
    // Serialized once and reused for each subscribed stream.
    const QString frame = liveFrame(message);
    for (auto it = m_subscriptions.cbegin(); it != m_subscriptions.cend(); ++it) {
        if (it.value().contains(deviceId))
            m_channel.sendTo(it.key(), frame);
    }
}

} // namespace zt::dev
