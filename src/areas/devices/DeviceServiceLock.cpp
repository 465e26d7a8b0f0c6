/*
 * Reads and changes a device's service lock through one path on the main client: a GET gives the
 * current state, a POST carries the wanted one. A change yields no new state, so a caller who
 * needs it has to fetch it again.
 */
#include "areas/devices/DeviceServiceLock.h"

#include "api/http/HttpClient.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "areas/devices/DeviceCommands.h"

#include <QtCore/QJsonObject>

namespace zt {

DeviceLockGroupFailure::DeviceLockGroupFailure(int group)
    : Failure("DeviceLockGroupFailure", QString::number(group),
              QStringLiteral("раздел вне диапазона 1..24")),
      m_group(group)
{
}

namespace {

QString serviceLockPath(const QString& deviceId)
{
    return QStringLiteral("noda/") + pathSegment(deviceId) + QStringLiteral("/service-lock");
}

} // namespace

QFuture<DeviceLockState> fetchDeviceLockState(const DeviceApiClients& clients,
                                              const QString& deviceId)
{
    return sendAndRead(clients.main, HttpRequest::get(serviceLockPath(deviceId)),
                       [](const HttpResponse& response) {
                           // Must run before the body is read, or a refusal without "data" would
                           // pass as a device with no lock.
                           checkDeviceResponse(response);
                           return DeviceLockState::fromJson(
                               response.json().toObject().value(QStringLiteral("data")));
                       });
}

QFuture<void> postDeviceLock(const DeviceApiClients& clients, const QString& deviceId,
                             std::optional<int> group, bool lock)
{
    // A bad group comes back as a failed future rather than a throw, so callers can handle it like
    // a failed send; 1 and 24 pass, 0 and 25 do not. Without a group the test is skipped and the
    // body holds "lock" alone.
    if (group && (*group < kFirstLockGroup || *group > kLastLockGroup))
        return QtFuture::makeExceptionalFuture(
            std::make_exception_ptr(DeviceLockGroupFailure(*group)));
    // The lock and its group travel in the body, so that no proxy log or address keeps them.
    QJsonObject body{{QStringLiteral("lock"), lock}};
    if (group)
        body.insert(QStringLiteral("group"), *group);
    HttpRequest request = HttpRequest::post(serviceLockPath(deviceId), body);
    return sendAndRead(clients.main, std::move(request), &checkDeviceResponse);
}

} // namespace zt
