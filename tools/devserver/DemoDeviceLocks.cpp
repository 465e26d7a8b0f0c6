/*
 * Answers reads and changes of a service lock per device from records kept in memory. Records may
 * be set before or after install: install registers the GET and POST routes for those already
 * there, and setLock adds routes for a device that comes later. Both handlers pass the gate first,
 * then look the record up by device id, so a change posted by a client shows in the next read.
 */
#include "devserver/DemoDeviceLocks.h"

#include "devserver/DemoObjectsCatalog.h"
#include "devserver/DevServer.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <algorithm>
#include <cmath>

namespace zt::dev {

namespace {

CannedReply lockRefusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

// All 24 partitions: what the mask of a lock of the whole device reads.
constexpr int kWholeDeviceMask = 0xFFFFFF;

} // namespace

void DemoDeviceLocks::addDemoData()
{
    // Counts only the NODA_DEVICE rows, since the increment sits behind the filter; other rows
    // between them do not shift which device gets which case.
    int index = 0;
    for (const DemoObjectRow& row : DemoObjectsCatalog::rows()) {
        if (row.element.value(QStringLiteral("rowType")).toString() != u"NODA_DEVICE")
            continue;
        const QString device = row.element.value(QStringLiteral("object"))
                                   .toObject()
                                   .value(QStringLiteral("deviceId"))
                                   .toString();
        Lock lock;
        switch (index++) {
        case 0:
            lock.partitions = {1, 3};
            break;
        case 1:
            lock.wholeDevice = true;
            break;
        case 2:
            lock.fromDevice = false;
            break;
        default:
            break;
        }
        setLock(device, lock);
    }
    setLock(QStringLiteral("n-20"), {});
}

void DemoDeviceLocks::setLock(const QString& deviceId, Lock lock)
{
    // Must be asked before the insert, which would make it false every time. A replaced lock needs
    // no new routes, because the handlers find the record at each request.
    const bool added = !m_locks.contains(deviceId);
    m_locks.insert(deviceId, std::move(lock));
    if (added && m_server)
        installDevice(deviceId);
}

const DemoDeviceLocks::Lock* DemoDeviceLocks::lock(const QString& deviceId) const
{
    const auto found = m_locks.constFind(deviceId);
    // Points into the hash, so the pointer must not be kept across a setLock call.
    return found == m_locks.constEnd() ? nullptr : &*found;
}

void DemoDeviceLocks::install(DevServer& server, const DemoAccess& access)
{
    // Server, gate and prefix have to be set before the loop, as installDevice builds the paths
    // and registers on them.
    m_server = &server;
    m_gate = access.gate();
    m_prefix = access.prefix;
    for (auto it = m_locks.cbegin(); it != m_locks.cend(); ++it)
        installDevice(it.key());
}

void DemoDeviceLocks::installDevice(const QString& deviceId)
{
    const QString path =
        m_prefix + QStringLiteral("noda/") + deviceId + QStringLiteral("/service-lock");
    // The handlers capture this, so the object must live as long as requests can reach these
    // routes.
    m_server->route("GET", path, [this, deviceId](const ReceivedRequest& request) {
        return read(deviceId, request);
    });
    m_server->route("POST", path, [this, deviceId](const ReceivedRequest& request) {
        return change(deviceId, request);
    });
}

CannedReply DemoDeviceLocks::read(const QString& deviceId, const ReceivedRequest& request) const
{
    if (auto refusal = m_gate(request))
        return *refusal;
    const Lock* found = lock(deviceId);
    if (!found)
        return lockRefusal(404, QStringLiteral("Device not found"));
    // A QSet has no fixed order; sorting keeps lockedPartitions ascending in each answer.
    QList<int> numbers(found->partitions.cbegin(), found->partitions.cend());
    std::sort(numbers.begin(), numbers.end());
    int mask = found->wholeDevice ? kWholeDeviceMask : 0;
    QJsonArray partitions;
    for (const int number : numbers) {
        // Partition n is bit n - 1, so numbers start at 1: partitions 1 and 3 give 1 + 4 = 5.
        // Under a whole lock the mask is already full and the list stays empty.
        mask |= 1 << (number - 1);
        if (!found->wholeDevice)
            partitions.append(number);
    }
    return CannedReply::envelope(QJsonObject{{QStringLiteral("mask"), mask},
                                             {QStringLiteral("locked"), mask != 0},
                                             {QStringLiteral("lockedPartitions"), partitions},
                                             {QStringLiteral("fromDevice"), found->fromDevice}});
}

CannedReply DemoDeviceLocks::change(const QString& deviceId, const ReceivedRequest& request)
{
    if (auto refusal = m_gate(request))
        return *refusal;
    auto found = m_locks.find(deviceId);
    if (found == m_locks.end())
        return lockRefusal(404, QStringLiteral("Device not found"));
    const QJsonObject body = request.json().toObject();
    const QJsonValue lockValue = body.value(QStringLiteral("lock"));
    // A missing key and a text such as "true" are refused here too, as neither is a JSON bool.
    if (!lockValue.isBool())
        return lockRefusal(400, QStringLiteral("lock must be true or false"));
    const bool lock = lockValue.toBool();
    if (body.contains(QStringLiteral("group"))) {
        const QJsonValue groupValue = body.value(QStringLiteral("group"));
        const double number = groupValue.toDouble(-1);
        // The floor comparison refuses fractions such as 2.5 before the cast to int would cut them
        // to 2.
        if (!groupValue.isDouble() || number < 1 || number > 24 || number != std::floor(number))
            return lockRefusal(400, QStringLiteral("group must be 1..24"));
        const int group = int(number);
        if (lock)
            found->partitions.insert(group);
        else
            found->partitions.remove(group);
    } else {
        found->wholeDevice = lock;
        if (!lock)
            found->partitions.clear();
    }
    return CannedReply::envelope(QJsonValue::Null);
}

} // namespace zt::dev
