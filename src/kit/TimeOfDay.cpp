/*
 * Turns an "hours:minutes" text into a QTime and back, reading each part on its own so that one
 * bad part does not spoil the other.
 */
#include "kit/TimeOfDay.h"

#include <QtCore/QStringList>

#include <algorithm>

namespace zt {

namespace {

// "-3:8x" gives 00:00: -3 is clamped up to 0, and "8x" fails the conversion.
int timePart(const QStringList& pieces, qsizetype index, int last)
{
    if (index >= pieces.size())
        return 0;
    bool ok = false;
    const int value = pieces.at(index).trimmed().toInt(&ok);
    return ok ? std::clamp(value, 0, last) : 0;
}

} // namespace

QTime parseTimeOfDay(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char(':'));
    // Pieces past the second are ignored, so "12:30:45" gives 12:30.
    return QTime(timePart(pieces, 0, 23), timePart(pieces, 1, 59));
}

QString timeOfDayText(const QTime& time)
{
    return QStringLiteral("%1:%2")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

} // namespace zt
