/*
 * Lays the state a device reports over its configured zones or groups. Both public merges go
 * through layRuntimeOver, which indexes the runtime records by number text and then walks the
 * configuration, so the configuration alone decides which records come out and in what order. A
 * runtime record without a configured partner is dropped.
 */
#include "areas/devices/config/DeviceRecordMerge.h"

#include <QtCore/QHash>

namespace zt {

namespace {

using namespace Qt::Literals::StringLiterals;

// Runtime keys outside these lists and the bypass pair are ignored, so a runtime "name" leaves the
// configured one in place.
const QList<QLatin1StringView> runtimeStateFields = {"state"_L1, "status"_L1, "armed"_L1,
                                                     "active"_L1, "alarm"_L1};
const QList<QLatin1StringView> runtimeZoneFields = {"chimeMode"_L1, "instant"_L1, "eolMode"_L1};

QList<QJsonObject> layRuntimeOver(const QList<QJsonObject>& config,
                                  const QList<QJsonObject>& runtime, DeviceConfigMode mode)
{
    if (runtime.isEmpty())
        return config;
    const RecordKeys keys = recordNumberKeys(mode);
    QHash<QString, QJsonObject> byNumber;
    // insert replaces the value of a key already there, which is what makes the later of two
    // records win.
    for (const QJsonObject& state : runtime)
        byNumber.insert(firstNonBlankKey(state, keys), state);
    QList<QJsonObject> merged;
    merged.reserve(config.size());
    for (const QJsonObject& record : config) {
        const auto match = byNumber.constFind(firstNonBlankKey(record, keys));
        // A configured record the device reports nothing for still comes out, unchanged.
        if (match == byNumber.constEnd()) {
            merged.append(record);
            continue;
        }
        const QJsonObject& state = *match;
        QJsonObject laid = record;
        // A key the runtime holds wins even with null: the device says the field has no value.
        auto layOver = [&](QLatin1StringView field, QLatin1StringView from) {
            if (state.contains(from))
                laid.insert(field, state.value(from));
        };
        for (QLatin1StringView field : runtimeStateFields)
            layOver(field, field);
        // With {"bypass": true} alone a zone gets "bypassAllowed" true; with neither key layOver
        // finds nothing and the configured right stays.
        if (mode == DeviceConfigMode::zones) {
            for (QLatin1StringView field : runtimeZoneFields)
                layOver(field, field);
            // Older firmware reports the bypass right as "bypass".
            layOver("bypassAllowed"_L1,
                    state.contains("bypassAllowed"_L1) ? "bypassAllowed"_L1 : "bypass"_L1);
        }
        merged.append(laid);
    }
    return merged;
}

} // namespace

QList<QJsonObject> mergePartitionsRuntime(const QList<QJsonObject>& config,
                                          const QList<QJsonObject>& runtime)
{
    return layRuntimeOver(config, runtime, DeviceConfigMode::partitions);
}

QList<QJsonObject> mergeZonesRuntime(const QList<QJsonObject>& config,
                                     const QList<QJsonObject>& runtime)
{
    return layRuntimeOver(config, runtime, DeviceConfigMode::zones);
}

} // namespace zt
