#pragma once

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class AlertsChannel;

// What the service answers on the alerts channel besides "PONG": it confirms the objects
// subscription, answers the snapshot requests for a device of the stream's company with the
// device's state, zones and partitions, and from a device subscription on sends that stream the
// device's changes until it unsubscribes or closes.
//
// Kept apart from the channel and attached only where asked for (the demo does), because a
// test of the channel counts the frames a client receives.
class DemoLiveState : public QObject
{
    Q_OBJECT

public:
    struct Device
    {
        QString id;
        // Only the streams of this company are answered for the device.
        QString companyId;
        // "status", "battery", "power", "signal", "temperature", ...
        QJsonObject state;
        // By number: "name", "type", "partitionNum", ... as the device is configured.
        QMap<int, QJsonObject> zoneConfig;
        // By number: "state", "alarm", "bypass", "battery", ...
        QMap<int, QJsonObject> zoneRuntime;
        QMap<int, QJsonObject> partitionConfig;
        QMap<int, QJsonObject> partitionRuntime;
    };

    // A zone's "state" as devices report it: a code, 0 while quiet, 1 in alarm (3 fire alarm,
    // 6 fault, ...), never a word.
    static constexpr int quietZoneState = 0;
    static constexpr int alarmZoneState = 1;

    // Answers the requests that arrive on the channel from now on; the channel has to outlive
    // this object.
    explicit DemoLiveState(AlertsChannel& channel, QObject* parent = nullptr);

    // demoDevice() added.
    DemoLiveState& withDemoData();
    // The control panel of the demo company's pharmacy, "n-20".
    static Device demoDevice();

    // Replaces a device with the same id.
    void addDevice(Device device);
    std::optional<Device> device(const QString& id) const;
    bool isSubscribed(int stream, const QString& deviceId) const;

    // Write the keys given over the entry's runtime (or the device's state) and send the result
    // to every stream subscribed to the device. Unknown devices and numbers change nothing.
    void updateZone(const QString& deviceId, int zone, const QJsonObject& runtime);
    void updatePartition(const QString& deviceId, int partition, const QJsonObject& runtime);
    void updateDeviceState(const QString& deviceId, const QJsonObject& state);
    // The keys merged into the device's state and sent as they are, as "NODA_DEVICE_STATE": the
    // periodic report of a device, which a console merges over what it knew.
    void pushDeviceState(const QString& deviceId, const QJsonObject& state);
    // Sends "DEVICE_EVENT_CREATED" with the event to every stream subscribed to the device.
    void pushDeviceEvent(const QString& deviceId, const QJsonObject& event);

private:
    void answer(int stream, const QString& frame);
    // The device of a request when it belongs to the stream's company.
    const Device* deviceFor(int stream, const QString& deviceId) const;
    void sendToSubscribers(const QString& deviceId, const QJsonObject& message);

    AlertsChannel& m_channel;
    QHash<QString, Device> m_devices;
    // Stream → the devices it subscribed to.
    QHash<int, QSet<QString>> m_subscriptions;
};

} // namespace zt::dev
