#pragma once

#include "areas/devices/settings/PollConfig.h"
#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// The polling interval a user may set from the panel.
inline constexpr qint64 kShortestPollSeconds = 15;
inline constexpr qint64 kLongestPollSeconds = 600;

// What a copy of the poll state replaces; a field left unset keeps its value, so a copy never
// takes the configuration away. Each clear flag wins over a new text for the same field.
struct PollIntervalStateChanges
{
    std::optional<bool> loading = std::nullopt;
    std::optional<bool> saving = std::nullopt;
    std::optional<QString> loadError = std::nullopt;
    std::optional<QString> message = std::nullopt;
    std::optional<PollConfig> config = std::nullopt;
    std::optional<qint64> intervalSeconds = std::nullopt;
    std::optional<bool> enabled = std::nullopt;
    bool clearLoadError = false;
    bool clearMessage = false;
};

// One device's poll configuration as its panel shows and edits it.
struct PollIntervalState
{
    QString deviceId;
    bool loading = true;
    bool saving = false;
    std::optional<QString> loadError;
    // The outcome of the last save, shown once as a toast and then cleared.
    std::optional<QString> message;
    // The configuration last read or saved.
    std::optional<PollConfig> config;
    // The edits, sent only by a save. The interval is the user's own move clamped to 15 to
    // 600, or the configuration's as it came.
    qint64 intervalSeconds = 60;
    bool enabled = true;

    PollIntervalState copyWith(const PollIntervalStateChanges& changes) const;
    // The user may change the setting: the configuration says so (not while none has loaded).
    bool editable() const { return config && config->editable; }
    // The edits differ from the configuration, or none has loaded.
    bool dirty() const;

    ZT_VALUE(PollIntervalState, deviceId, loading, saving, loadError, message, config,
             intervalSeconds, enabled);
};

} // namespace zt
