#pragma once

#include "areas/devices/settings/ArmingSchedule.h"
#include "l10n/Text.h"

#include <QtCore/QJsonValue>
#include <QtCore/QList>

#include <optional>

namespace zt {

// The schedules of a list or sync answer: the body's "data" when the body is an object holding
// it, else the body itself; a list of it gives its objects (other elements are skipped) ascending
// by slot, keeping the answer's order within one slot; anything else gives no schedules. An
// object that does not read as a schedule fails the whole read (ArmingSchedule::fromJson).
QList<ArmingSchedule> readScheduleList(const QJsonValue& body);

// The stored schedule of a write's answer, taken as readScheduleList takes its value: an object
// is read as the schedule, anything else (a "data" of null, say) is none, and the caller keeps
// the schedule it sent.
std::optional<ArmingSchedule> readScheduleAnswer(const QJsonValue& body);

// The failure text of a schedule request by its status (0 without an answer): 401 and 403 lack
// the right, 408 the device did not answer, 409 it is armed; anything else the fallback.
QString describeScheduleFailure(int status, const Text& fallback);

} // namespace zt
