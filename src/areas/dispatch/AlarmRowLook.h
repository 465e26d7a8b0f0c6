#pragma once

#include "areas/dispatch/DispatcherAlarm.h"
#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// Only the level "HIGH", exactly, is high; every other level is medium.
bool isHighPriority(const DispatcherAlarm& alarm);

// What one row of the alarm queue shows, in the language of the moment.
struct AlarmRowLook
{
    // 0xAARRGGBB: red for a high alarm, amber for every other.
    quint32 colour = 0;
    // The address, or "No address".
    QString title;
    // "HIGH" or "MED".
    QString priority;
    // Empty: no second line.
    QString message;
    bool selected = false;

    ZT_VALUE(AlarmRowLook, colour, title, priority, message, selected);
};

AlarmRowLook alarmRowLook(const DispatcherAlarm& alarm, bool selected);

} // namespace zt
