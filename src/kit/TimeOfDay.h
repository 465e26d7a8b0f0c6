#pragma once

#include <QtCore/QString>
#include <QtCore/QTime>

namespace zt {

// A time of day as hub settings write it, hours ":" minutes. Each part that does not read as a
// whole number is 0, and a part out of range is held to the nearest valid hour or minute, so a
// picker always opens at a time it can show ("7" is 07:00, "25:99" is 23:59).
QTime parseTimeOfDay(const QString& text);
// Two digits each, "09:05".
QString timeOfDayText(const QTime& time);

} // namespace zt
