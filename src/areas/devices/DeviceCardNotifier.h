#pragma once

#include "app/state/Provider.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/DeviceCardState.h"
#include "areas/devices/DeviceStatusReport.h"
#include "base/ValueType.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>

#include <functional>

namespace zt {

// What the device card is to show: a hub, whose devices the card asks the hub for, or another
// object, which is its own only device.
struct DeviceCardSubject
{
    EngineerDeviceApiMode kind = EngineerDeviceApiMode::hub;
    // The hub asked for its devices; unused for other objects.
    QString hubId = {};
    // For a hub the devices its object row carries, which stand in when the hub cannot list
    // them; otherwise the object's own device, none while it has no id.
    QList<DeviceListItem> items = {};
    std::optional<int> partition = std::nullopt;

    ZT_VALUE(DeviceCardSubject, kind, hubId, items, partition);
};

// The device card of the shown object. The alerts channel keeps its devices' online flags and
// states current, also while the card is not on screen.
class DeviceCardNotifier : public Notifier<DeviceCardState>
{
public:
    // The card shows another object. A hub lists nothing while its devices load, then the
    // devices it answers with (or the stand-ins when it fails), the first one selected; any
    // other object is listed and selected at once. Nothing of the previous object stays, and
    // an answer for an object shown before is dropped.
    void load(DeviceCardSubject subject);
    // The devices the card lists, as loaded for the shown object.
    void setItems(QList<DeviceListItem> items);
    // The card shows another object: its devices, the family of paths its commands take and
    // the device chosen first (none for a hub until one is picked). Nothing of the previous
    // object stays, neither its command in progress nor its message.
    void showDevices(QList<DeviceListItem> items, EngineerDeviceApiMode kind,
                     std::optional<QString> selectedId);
    // The device picked in a hub's list; an id the card does not list picks none.
    void selectDevice(const QString& id);

    // "NODA_DEVICE_STATE", "NODA_DEVICE_STATUS", "NODA_DEVICE_STATE_UPDATED": the items of the
    // reported device merge the report into their state; a reported status sets the online
    // flag (offline for "offline", "offline_lost" and "lost", trimmed, in any letter case),
    // and a report without one keeps it.
    void applyDeviceStatusToDeviceCard(const DeviceStatusReport& report);

    // Runs one command of the card's device under its key: busyCommand holds the key and the
    // old message goes while it runs. A key already in flight is refused at once: false,
    // nothing sent and no message. Other keys run beside it; each end takes only its own key
    // out of inFlight and busyCommand. A failure is logged, and its user text stays as the
    // message until the next command or until it is closed. Answers whether it succeeded;
    // the answer never fails.
    QFuture<bool> runDeviceCommand(const QString& key,
                                   const std::function<QFuture<void>()>& request);
    // The configuration screen's changes, each through runDeviceCommand under its key
    // ("user-<n>", "user-delete-<n>", "user-pin-<n>", "arm"), on the noda path unless the card
    // shows a hub.
    // A refusal (any status outside 2xx) fails them, and its text stays as the message.
    // Adds or rewrites user n with the whole body the user dialog built.
    QFuture<bool> saveUser(const DeviceApiClients& clients, const QString& deviceId, int user,
                           const QJsonObject& body);
    QFuture<bool> deleteUser(const DeviceApiClients& clients, const QString& deviceId, int user);
    QFuture<bool> setUserPin(const DeviceApiClients& clients, const QString& deviceId, int user,
                             const QString& pin);
    // A group's number arms that partition; none arms the device.
    QFuture<bool> arm(const DeviceApiClients& clients, const QString& deviceId,
                      std::optional<int> group);

    // The banner's Close: the last failure's text goes.
    void clearMessage();

protected:
    DeviceCardState build() override { return {}; }

private:
    void showLoaded(QList<DeviceListItem> items, EngineerDeviceApiMode kind,
                    std::optional<int> partition);

    // Counts the objects shown, so that a slow hub answers only for itself.
    quint64 m_shown = 0;
};

extern const NotifierProvider<DeviceCardNotifier> deviceCardProvider;

} // namespace zt
