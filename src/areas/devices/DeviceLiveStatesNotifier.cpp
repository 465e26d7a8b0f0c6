#include "areas/devices/DeviceLiveStatesNotifier.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"
#include "areas/devices/LiveMessageReading.h"
#include "areas/devices/LiveStatus.h"
#include "areas/devices/NumberedEntryBatch.h"

#include <algorithm>

namespace zt {

const NotifierProvider<DeviceLiveStatesNotifier> deviceLiveStatesProvider{
    "deviceLiveStatesProvider"};

namespace {

struct NumberedKind
{
    const char* idKey;
    const char* numKey;
    EntryNumberOf numberOf;
};

constexpr NumberedKind zones{"zoneId", "zoneNum", &zoneNumberOf};
constexpr NumberedKind partitions{"partitionId", "partitionNum", &partitionNumberOf};

// A message entry is named by its id first; a stored entry is read by its number first
// (numberOf), so the two orders differ on purpose.
std::optional<int> messageEntryNumber(const QJsonObject& entry, const NumberedKind& kind)
{
    const QJsonValue value = firstPresent(entry, {kind.idKey, kind.numKey});
    return isPresent(value) ? entryNumber(value) : std::nullopt;
}

// A single zone or partition update applied to the one entry it names, in both lists, or not at
// all when either needs the whole list merged.
bool mergeOne(const QJsonObject& entry, const QJsonObject& message, const NumberedKind& kind,
              const NumberedEntryBatch& configBatch, const NumberedEntryBatch& runtimeBatch,
              NumberedEntries& config, NumberedEntries& runtime)
{
    const QString device = payloadDeviceId(entry, message);
    const std::optional<int> number = messageEntryNumber(entry, kind);
    if (device.isEmpty() || !number)
        return true;
    const QJsonValue configPart = entry.value(QLatin1String("config"));
    const QJsonValue runtimePart = entry.value(QLatin1String("runtime"));
    NumberedEntries nextConfig = config;
    NumberedEntries nextRuntime = runtime;
    if (configPart.isObject() &&
        !configBatch.mergeIntoOne(nextConfig, device, *number, configPart.toObject()))
        return false;
    if (runtimePart.isObject() &&
        !runtimeBatch.mergeIntoOne(nextRuntime, device, *number, runtimePart.toObject()))
        return false;
    config = nextConfig;
    runtime = nextRuntime;
    return true;
}

// False when the payload holds no object items: such a message is not a zone or partition
// list at all. A list without one usable entry still counts as news.
bool mergeNumbered(const QJsonObject& message, const NumberedKind& kind, NumberedEntries& config,
                   NumberedEntries& runtime)
{
    const QList<QJsonObject> entries = readPayloadList(message);
    if (entries.isEmpty())
        return false;
    const QString numberKey = QLatin1String(kind.numKey);
    NumberedEntryBatch configBatch(kind.numberOf, numberKey);
    NumberedEntryBatch runtimeBatch(kind.numberOf, numberKey);
    if (entries.size() == 1 &&
        mergeOne(entries.first(), message, kind, configBatch, runtimeBatch, config, runtime))
        return true;
    for (const QJsonObject& entry : entries) {
        const QString device = payloadDeviceId(entry, message);
        const std::optional<int> number = messageEntryNumber(entry, kind);
        if (device.isEmpty() || !number)
            continue;
        const QJsonValue configPart = entry.value(QLatin1String("config"));
        if (configPart.isObject())
            configBatch.upsert(config, device, *number, configPart.toObject());
        const QJsonValue runtimePart = entry.value(QLatin1String("runtime"));
        if (runtimePart.isObject())
            runtimeBatch.upsert(runtime, device, *number, runtimePart.toObject());
    }
    configBatch.writeInto(config);
    runtimeBatch.writeInto(runtime);
    return true;
}

} // namespace

DeviceLiveStates DeviceLiveStatesNotifier::build()
{
    return {};
}

void DeviceLiveStatesNotifier::publish(DeviceLiveStates next)
{
    next.revision = state().revision + 1;
    setState(std::move(next));
}

void DeviceLiveStatesNotifier::onZonesStateMessage(const QJsonObject& message)
{
    DeviceLiveStates next = state();
    if (mergeNumbered(message, zones, next.zoneConfig, next.zoneRuntime))
        publish(std::move(next));
}

void DeviceLiveStatesNotifier::onPartitionsStateMessage(const QJsonObject& message)
{
    DeviceLiveStates next = state();
    if (mergeNumbered(message, partitions, next.partitionConfig, next.partitionRuntime))
        publish(std::move(next));
}

void DeviceLiveStatesNotifier::onDeviceStatusReport(const DeviceStatusReport& report)
{
    if (report.device.isEmpty())
        return;
    DeviceLiveStates next = state();
    next.deviceState.insert(report.device,
                            mergeLiveState(next.deviceState.value(report.device), report.payload));
    publish(std::move(next));
}

void DeviceLiveStatesNotifier::onDeviceEventCreated(const QJsonObject& message)
{
    const std::optional<QJsonObject> event = readPayloadMap(message);
    if (!event)
        return;
    const QString device = payloadDeviceId(*event, message);
    if (device.isEmpty())
        return;
    QList<QJsonObject> list = state().deviceEvents.value(device);
    const QString id = json::text(*event, "id");
    const auto sameId = [&](const QJsonObject& listed) { return json::text(listed, "id") == id; };
    // The same event may be delivered more than once; the device's log shows it once.
    if (!id.isEmpty() && std::any_of(list.cbegin(), list.cend(), sameId))
        return;
    list.prepend(*event);
    if (list.size() > DeviceLiveStates::maxEventsPerDevice)
        list.resize(DeviceLiveStates::maxEventsPerDevice);
    DeviceLiveStates next = state();
    next.deviceEvents.insert(device, list);
    publish(std::move(next));
}

} // namespace zt
