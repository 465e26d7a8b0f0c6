#include "areas/devices/config/DeviceConfigLoads.h"

#include "api/envelope/ErrorTextForm.h"
#include "api/http/HttpClient.h"
#include "api/http/SendAndRead.h"
#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/devices/DeviceCommands.h"
#include "areas/devices/DeviceListBodies.h"
#include "areas/devices/DeviceRequests.h"
#include "areas/devices/config/DeviceRecordMerge.h"
#include "base/TextForm.h"

namespace zt {

QString DeviceConfigSource::toString() const
{
    return TextForm(*this).str();
}

namespace {

using RecordList = QList<QJsonObject>;
using Merge = RecordList (*)(const RecordList&, const RecordList&);

// The configuration and the runtime go out together; the load waits for both. Without the
// runtime the records only lack their state, so its failure is logged and read as none.
QFuture<RecordList> configWithRuntime(QFuture<RecordList> config, QFuture<RecordList> runtime,
                                      Merge merge, QString deviceId)
{
    // Both are already on their way; the runtime is only awaited once the configuration is in.
    return config
        .then([runtime, merge, deviceId](QFuture<RecordList> configDone) mutable {
            return runtime.then([configDone, merge, deviceId](QFuture<RecordList> runtimeDone) {
                RecordList state;
                try {
                    state = runtimeDone.result();
                } catch (...) {
                    appLogger().warning(QStringLiteral("Состояние записей прибора ") + deviceId +
                                        QStringLiteral(" не получено: ") +
                                        loggedErrorText(std::current_exception()));
                }
                // A failed configuration fails the load with its own error.
                return merge(configDone.result(), state);
            });
        })
        .unwrap();
}

QFuture<RecordList> loadZonesWithState(const DeviceApiClients& clients,
                                       const DeviceConfigSource& source, bool reread)
{
    // A virtual object's partition has no runtime list and no refresh of its own: its zones
    // are read the same way on a re-read.
    if (source.virtualObject)
        return fetchZonesConfig(clients, source.deviceId, source.noda, source.partition);
    QFuture<RecordList> config = reread ? refreshZonesConfig(clients, source.deviceId, source.noda)
                                        : fetchZonesConfig(clients, source.deviceId, source.noda);
    return configWithRuntime(std::move(config),
                             fetchZonesRuntime(clients, source.deviceId, source.noda),
                             &mergeZonesRuntime, source.deviceId);
}

QFuture<RecordList> loadPartitionsWithState(const DeviceApiClients& clients,
                                            const DeviceConfigSource& source, bool reread)
{
    QFuture<RecordList> config =
        reread ? refreshPartitionsConfig(clients, source.deviceId, source.noda)
               : fetchPartitionsConfig(clients, source.deviceId, source.noda);
    return configWithRuntime(std::move(config),
                             fetchPartitionsRuntime(clients, source.deviceId, source.noda),
                             &mergePartitionsRuntime, source.deviceId);
}

} // namespace

QFuture<QList<QJsonObject>> loadDeviceConfigRecords(const DeviceApiClients& clients,
                                                    const DeviceConfigSource& source,
                                                    DeviceConfigMode mode, bool reread)
{
    if (source.deviceId.trimmed().isEmpty())
        return readyFuture(RecordList{});
    switch (mode) {
    case DeviceConfigMode::zones:
        return loadZonesWithState(clients, source, reread);
    case DeviceConfigMode::partitions:
        return loadPartitionsWithState(clients, source, reread);
    case DeviceConfigMode::history:
        // The history is the service's record of the device: a re-read asks it again.
        return fetchDeviceEventHistory(clients, source.deviceId);
    case DeviceConfigMode::users:
        break;
    }
    return reread ? refreshDeviceUsers(clients, source.deviceId, source.noda)
                  : fetchDeviceUsers(clients, source.deviceId, source.noda);
}

QFuture<QMap<int, QString>> fetchPartitionNames(const DeviceApiClients& clients,
                                                const QString& deviceId, bool noda)
{
    return sendAndRead(
        noda ? clients.main : clients.command,
        HttpRequest::get(deviceCommandPath(deviceId, QStringLiteral("partition-names"), noda)),
        [](const HttpResponse& response) { return parsePartitionNames(response.json()); });
}

} // namespace zt
