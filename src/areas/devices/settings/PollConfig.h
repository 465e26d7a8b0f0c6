#pragma once

#include "areas/devices/PollApplyState.h"
#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>

#include <optional>

namespace zt {

// How the service polls one device, as it answers: the requested interval and switch, whether
// the user may change them, and how far the device has taken the request up. The numbers stay as
// sent, so an interval outside 15 to 600 shows and goes back as it came.
struct PollConfig
{
    qint64 intervalSeconds = 60;
    bool enabled = false;
    bool managedByEngineer = false;
    bool editable = false;
    std::optional<qint64> appliedIntervalSeconds;
    std::optional<PollApplyState> applyState;
    std::optional<QDateTime> lastPollAt;

    // Numbers are cut to whole ones; a number or flag key holding another kind of value (the
    // text "60", say) fails the whole read with JsonShapeFailure. The apply state is any letter
    // case of a known word, else none; the last poll a non-empty ISO-8601 text that reads as a
    // time, else none.
    static PollConfig fromJson(const QJsonObject& map);

    ZT_VALUE(PollConfig, intervalSeconds, enabled, managedByEngineer, editable,
             appliedIntervalSeconds, applyState, lastPollAt);
};

// The text after a save, by the answer's apply state.
QString pollSaveResultText(const PollConfig& saved);
// The text after a failed save by its status (0 without an answer).
QString pollSaveErrorText(int status);

} // namespace zt
