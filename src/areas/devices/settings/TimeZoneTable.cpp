/*
 * Lists, names and labels whole-hour UTC offsets, reads the offset a device reports, and works out
 * the time its clock shows. Names come from a fixed table, with the UTC label standing in for
 * offsets outside it.
 */
#include "areas/devices/settings/TimeZoneTable.h"

#include "areas/devices/texts/TimeZoneTexts.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimeZone>

#include <cmath>
#include <limits>

namespace zt {

namespace time_zone_table {

const Text* zoneText(int offset)
{
    using T = TimeZoneTexts;
    // Indexed by offset plus 12, one entry per hour without gaps: -12 is entry 0 (baker), 0 is
    // entry 12 (london), 5 is entry 17 (almaty) and 14 is entry 26 (kiritimati). A change to
    // either limit needs a matching change here.
    static const Text* const byOffset[] = {
        &T::baker,        &T::pagoPago,   &T::honolulu,    &T::anchorage, &T::losAngeles,
        &T::denver,       &T::mexicoCity, &T::newYork,     &T::halifax,   &T::saoPaulo,
        &T::southGeorgia, &T::azores,     &T::london,      &T::berlin,    &T::kaliningrad,
        &T::moscow,       &T::dubai,      &T::almaty,      &T::bishkek,   &T::novosibirsk,
        &T::shanghai,     &T::tokyo,      &T::vladivostok, &T::magadan,   &T::kamchatka,
        &T::apia,         &T::kiritimati,
    };
    if (offset < kMinTimeZoneOffset || offset > kMaxTimeZoneOffset)
        return nullptr;
    return byOffset[offset - kMinTimeZoneOffset];
}

} // namespace time_zone_table

QList<int> timeZoneOffsets()
{
    QList<int> offsets;
    for (int offset = kMaxTimeZoneOffset; offset >= kMinTimeZoneOffset; --offset)
        offsets.append(offset);
    return offsets;
}

QString utcOffsetLabel(int offset)
{
    if (offset == 0)
        return QStringLiteral("UTC");
    if (offset > 0)
        return QStringLiteral("UTC+") + QString::number(offset);
    // The minus sign comes from the number itself: -5 gives "UTC-5".
    return QStringLiteral("UTC") + QString::number(offset);
}

QString timeZoneName(int offset)
{
    const Text* text = time_zone_table::zoneText(offset);
    return text ? (*text)() : utcOffsetLabel(offset);
}

std::optional<int> readReportedTimeZone(const QJsonValue& tz)
{
    if (tz.isDouble()) {
        // 5.9 gives 5 and -3.5 gives -3. The range is checked before the cast, which would be
        // undefined for a value that does not fit an int.
        const double whole = std::trunc(tz.toDouble());
        if (!std::isfinite(whole) || whole < std::numeric_limits<int>::min() ||
            whole > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(whole);
    }
    if (!tz.isString())
        return std::nullopt;
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = tz.toString().trimmed();
    if (!wholeNumber.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The pattern does not limit the length, so "99999999999" passes it and is turned away here
    // through ok.
    const int offset = text.toInt(&ok);
    return ok ? std::optional<int>(offset) : std::nullopt;
}

std::optional<int> reportedTimeZone(const QJsonObject& liveState)
{
    // A missing "tz" gives an undefined value, which is neither number nor text and so reports
    // none.
    return readReportedTimeZone(liveState.value(QStringLiteral("tz")));
}

DeviceClockFace deviceClockFace(const QDateTime& now, int offset)
{
    // Converting to UTC first makes the result independent of the zone now was given in. At 22:30
    // UTC an offset of 5 shows 03:30 and the date of the next day.
    const QDateTime shifted = now.toTimeZone(QTimeZone::utc()).addSecs(qint64(offset) * 3600);
    return {shifted.toString(QStringLiteral("HH:mm:ss")),
            shifted.toString(QStringLiteral("dd.MM.yyyy"))};
}

} // namespace zt
