#include "base/LocalTimeOffsets.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QTimeZone>

namespace zt {

namespace {

constexpr qint64 kHourMs = 3'600'000;
constexpr qint64 kDayMs = 24 * kHourMs;
// No change of offset within this much of an hour, for its offset to be kept.
constexpr qint64 kClearMs = 2 * kDayMs;
// Enough hours for years of live traffic; past it the kept offsets start again.
constexpr qsizetype kMostHours = 100'000;

struct HourOffset
{
    // False where the hour's times are left to QDateTime.
    bool known = false;
    int offsetSeconds = 0;
    bool daylightTime = false;
};

// The hour's offset when nothing near it changes the offset, as QDateTime tells it and the
// system's zone agrees.
HourOffset offsetOfHour(const QDate& date, int hour, const QTimeZone& zone)
{
    const QDateTime first(date, QTime(hour, 0));
    const QDateTime last(date, QTime(hour, 59, 59, 999));
    if (!first.isValid() || !last.isValid())
        return {};
    const int offset = first.offsetFromUtc();
    const bool daylight = first.isDaylightTime();
    if (last.offsetFromUtc() != offset || last.isDaylightTime() != daylight)
        return {};
    if (!zone.isValid())
        return {};
    const qint64 at = first.toMSecsSinceEpoch();
    const QDateTime before = QDateTime::fromMSecsSinceEpoch(at - kClearMs, Qt::UTC);
    const QDateTime after = QDateTime::fromMSecsSinceEpoch(at + kHourMs + kClearMs, Qt::UTC);
    if (zone.offsetFromUtc(before) != offset || zone.offsetFromUtc(after) != offset)
        return {};
    if (zone.hasTransitions()) {
        const QTimeZone::OffsetData next = zone.nextTransition(before);
        if (next.atUtc.isValid() && next.atUtc <= after)
            return {};
    } else if (zone.hasDaylightTime()) {
        return {};
    }
    return {true, offset, daylight};
}

struct KeptOffsets
{
    QTimeZone zone = QTimeZone::systemTimeZone();
    QHash<qint64, HourOffset> byHour;
};

} // namespace

std::optional<LocalInstant> knownLocalInstant(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid() || date.year() < 1970 || date.year() > 2037)
        return std::nullopt;
    thread_local KeptOffsets kept;
    const qint64 wallMs = (date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * kDayMs +
                          time.msecsSinceStartOfDay();
    const qint64 hour = wallMs / kHourMs;
    auto found = kept.byHour.constFind(hour);
    if (found == kept.byHour.cend()) {
        if (kept.byHour.size() >= kMostHours)
            kept.byHour.clear();
        found = kept.byHour.insert(hour, offsetOfHour(date, time.hour(), kept.zone));
    }
    if (!found->known)
        return std::nullopt;
    return LocalInstant{wallMs - qint64(found->offsetSeconds) * 1000, found->offsetSeconds,
                        found->daylightTime};
}

} // namespace zt
