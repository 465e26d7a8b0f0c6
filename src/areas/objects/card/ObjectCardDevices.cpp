/*
 * Ties the object card to its data and to the alerts channel while it moves from object to object.
 * Loads and unsubscribes are posted to the event loop, and the device list is followed by a
 * subscription, so that the ids to unsubscribe are known when the card leaves. An object that is
 * left is stored with its ids until the queued flush, or the destructor, sends them.
 */
#include "areas/objects/card/ObjectCardDevices.h"

#include "api/live/AlertsProviders.h"
#include "api/live/AlertsSocket.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/objects/ObjectDevices.h"
#include "areas/objects/card/ObjectCardNotifier.h"

#include <QtCore/QPointer>

namespace zt {

QStringList cardUnsubscribeIds(const MonitoredObject& object, const QStringList& deviceIds)
{
    QStringList ids;
    // The object's own device may also be in its device list; the check keeps it from being
    // unsubscribed twice.
    const auto add = [&ids](const QString& id) {
        if (!id.isEmpty() && !ids.contains(id))
            ids.append(id);
    };
    add(object.techId);
    add(object.id);
    for (const QString& id : deviceIds)
        add(id);
    return ids;
}

void unsubscribeDeviceCardDevices(ProviderScope& scope, const MonitoredObject& object,
                                  const QStringList& deviceIds)
{
    // Reading the provider would open a channel just to say goodbye on it.
    if (!scope.isAlive(alertsSocketProvider))
        return;
    AlertsSocket& socket = scope.read(alertsSocketProvider);
    for (const QString& id : cardUnsubscribeIds(object, deviceIds))
        socket.unsubscribeDevice(id);
}

void loadObjectCardData(ProviderScope& scope, const MonitoredObject& object)
{
    ObjectCardNotifier& card = scope.notifier(objectCardProvider);
    const bool hub = object.type == MonitoredObjectType::hub;
    card.loadHubJournalEvents(object.number);
    // The history tab starts with the whole history, not with a period.
    if (hub)
        card.loadHubIncidentHistory(object.number);
    scope.notifier(deviceCardProvider).load(deviceCardSubject(object));
    // A hub is not subscribed here, nor is an object with a blank techId. The check for a live
    // channel comes before the read, which would otherwise open one.
    if (!hub && !object.techId.trimmed().isEmpty() && scope.isAlive(alertsSocketProvider))
        scope.read(alertsSocketProvider).subscribeDevice(object.techId);
}

bool ObjectCardDevices::isOtherObject(const MonitoredObject& shown, const MonitoredObject& next)
{
    // A change of the number or of other fields alone does not count, so it causes no reload.
    return shown.id != next.id || shown.type != next.type || shown.techId != next.techId;
}

ObjectCardDevices::ObjectCardDevices(ProviderScope& scope, MonitoredObject object, QObject* parent)
    : QObject(parent), m_scope(scope), m_object(std::move(object))
{
    // Each change replaces the ids as a whole; they are those of the latest list, not a sum of all
    // lists seen.
    m_deviceList = m_scope.listen(deviceCardProvider,
                                  [this](const DeviceCardState&, const DeviceCardState& next) {
                                      m_cardDeviceIds.clear();
                                      for (const DeviceListItem& item : next.items)
                                          m_cardDeviceIds.append(item.id);
                                  });
    queueLoad();
}

ObjectCardDevices::~ObjectCardDevices()
{
    // Ends the subscription first, so the ids cannot change while they are being sent.
    m_deviceList = {};
    // Queued calls are dropped with their receiver, so what still waits has to be sent now.
    flushUnsubscribes();
    unsubscribeDeviceCardDevices(m_scope, m_object, m_cardDeviceIds);
}

bool ObjectCardDevices::setObject(const MonitoredObject& object)
{
    if (!isOtherObject(m_object, object)) {
        // A load still in the queue reads m_object when it runs and so gets this fresher copy.
        m_object = object;
        return false;
    }
    // The ids are stored with their object before they are cleared below. Queued calls run in the
    // order posted, so this flush precedes the new load and cannot undo a subscription that the
    // load makes.
    m_leaving.append({m_object, m_cardDeviceIds});
    QMetaObject::invokeMethod(
        this, [this] { flushUnsubscribes(); }, Qt::QueuedConnection);
    m_object = object;
    m_cardDeviceIds.clear();
    queueLoad();
    return true;
}

void ObjectCardDevices::queueLoad()
{
    // Only the load of the object still shown runs, and with the copy of it shown by then.
    const quint64 generation = ++m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_generation)
                loadObjectCardData(m_scope, m_object);
        },
        Qt::QueuedConnection);
}

void ObjectCardDevices::flushUnsubscribes()
{
    // The list is emptied before sending. After two quick moves the first flush sends both
    // objects' ids and the second finds nothing.
    const QList<QPair<MonitoredObject, QStringList>> leaving = std::exchange(m_leaving, {});
    for (const auto& [object, ids] : leaving)
        unsubscribeDeviceCardDevices(m_scope, object, ids);
}

} // namespace zt
