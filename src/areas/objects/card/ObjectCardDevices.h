#pragma once

#include "app/state/ProviderScope.h"
#include "areas/objects/MonitoredObject.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace zt {

class ProviderScope;

// The ids that the card unsubscribes when it leaves an object: the object's techId, its id and
// the ids of the devices it listed, each non-empty one once, in that order.
QStringList cardUnsubscribeIds(const MonitoredObject& object, const QStringList& deviceIds);

// Unsubscribes those ids on the alerts channel; without a channel, nothing.
void unsubscribeDeviceCardDevices(ProviderScope& scope, const MonitoredObject& object,
                                  const QStringList& deviceIds);

// What the card loads for the object it opens on: the first page of its journal entries, for a
// hub its whole incident history, its device list, and for a device that is not a hub the live
// state of that device on the alerts channel (when there is one).
void loadObjectCardData(ProviderScope& scope, const MonitoredObject& object);

// The card's part of the alerts channel: the load of each object it shows, queued so that it
// never runs inside a build, and the unsubscribe of the devices it listed when it moves to
// another object or closes. The unsubscribe of the previous object is queued before the load
// of the next one and so goes out first.
class ObjectCardDevices : public QObject
{
public:
    // Queues the load of the first object.
    ObjectCardDevices(ProviderScope& scope, MonitoredObject object, QObject* parent = nullptr);
    // The close: what is still queued for earlier objects goes out, then the current ids.
    ~ObjectCardDevices() override;

    // Another object (another id, kind or techId) queues the unsubscribe of the previous one
    // and the load of this one, and answers true; a fresher copy of the same object is only
    // kept.
    bool setObject(const MonitoredObject& object);

    const MonitoredObject& object() const { return m_object; }
    // The ids of the device list's items since the list last changed.
    const QStringList& cardDeviceIds() const { return m_cardDeviceIds; }

    // Whether the card shows another object than the one it showed.
    static bool isOtherObject(const MonitoredObject& shown, const MonitoredObject& next);

private:
    void queueLoad();
    void flushUnsubscribes();

    ProviderScope& m_scope;
    MonitoredObject m_object;
    QStringList m_cardDeviceIds;
    // Objects left and the ids to unsubscribe for them, not sent yet.
    QList<QPair<MonitoredObject, QStringList>> m_leaving;
    quint64 m_generation = 0;
    Subscription m_deviceList;
};

} // namespace zt
