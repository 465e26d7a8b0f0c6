#pragma once

#include "areas/devices/DeviceListItem.h"
#include "areas/devices/EngineerDeviceApiMode.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The devices of the object the card shows, the selected one, and the command running on it.
struct DeviceCardState
{
    // What copyWith may change; everything it does not name stays.
    struct Changes
    {
        std::optional<QList<DeviceListItem>> items = std::nullopt;
        std::optional<QString> busyCommand = std::nullopt;
        // Wins over a busyCommand given in the same changes.
        bool clearBusyCommand = false;
        std::optional<QString> message = std::nullopt;
        // Wins over a message given in the same changes.
        bool clearMessage = false;
    };

    QList<DeviceListItem> items;
    // For a hub the device chosen in its list; otherwise the object's own device.
    std::optional<QString> selectedId;
    bool loading = false;
    // The key of the command shown as in progress ("reboot", "arm", ...): the latest one that
    // started and has not ended.
    std::optional<QString> busyCommand;
    // Every command still waiting for its answer, oldest first. A tile is busy while its own
    // key is here, whatever the shown one is, so that no command goes out twice at once.
    QList<QString> inFlight;
    // The user text of the last failed command.
    std::optional<QString> message;
    EngineerDeviceApiMode kind = EngineerDeviceApiMode::hub;
    std::optional<int> partition;

    // The selection, the loading flag, the kind and the partition always stay: the commands and
    // the live status change only what they are about.
    DeviceCardState copyWith(const Changes& changes) const;
    bool isInFlight(const QString& key) const { return inFlight.contains(key); }

    ZT_VALUE(DeviceCardState, items, selectedId, loading, busyCommand, inFlight, message, kind,
             partition);
};

} // namespace zt
