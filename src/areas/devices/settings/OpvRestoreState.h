#pragma once

#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The OPV output's hold and cutoff as the service's mirror of the last applied command holds
// them: the device never reports them back.
struct OpvRestoreSetting
{
    bool restore = false;
    // 0 (off, as GOST asks) to 255.
    int cutoffMinutes = 0;
    std::optional<QDateTime> updatedAt;
    std::optional<QString> updatedBy;

    ZT_VALUE(OpvRestoreSetting, restore, cutoffMinutes, updatedAt, updatedBy);
};

// "restore" a flag, "cutoffMinutes" a number (truncated, held to 0..255), "updatedBy" a text;
// each may be absent or null. A value of another kind in one of them throws JsonShapeFailure.
// "updatedAt" counts only as a readable date-time text; anything else is no time.
OpvRestoreSetting readOpvRestoreSetting(const QJsonObject& setting);

// The minutes a cutoff can hold: 0 to 255.
int clampCutoffMinutes(qint64 minutes);

// One device's OPV dialog.
struct OpvRestoreState
{
    QString deviceId;
    bool loading = true;
    bool saving = false;
    std::optional<QString> loadError;
    std::optional<QString> message;
    // The mirror as last read or written.
    std::optional<OpvRestoreSetting> applied;
    // The edits, sent only on Save.
    bool restore = false;
    int cutoffMinutes = 0;

    // Something to save: a mirror is held and an edit differs from it.
    bool isDirty() const;

    ZT_VALUE(OpvRestoreState, deviceId, loading, saving, loadError, message, applied, restore,
             cutoffMinutes);
};

} // namespace zt
