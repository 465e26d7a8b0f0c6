/*
 * Turns one raw event record of a device into the texts of a history row. readHistoryEntry fills
 * its fields from the first non-blank of several keys and takes the time from readEntryTime, which
 * lets parseDeviceTimestamp read the first set time value as a number, a digit string or an ISO
 * text. Numeric forms end in fromCount, which tells milliseconds from seconds by size.
 */
#include "areas/devices/config/DeviceHistoryEntry.h"

#include "areas/devices/DeviceMapText.h"
#include "areas/devices/texts/DeviceConfigTexts.h"
#include "base/TextForm.h"
#include "base/TimeTexts.h"

#include <algorithm>
#include <cmath>

namespace zt {

QString EntryTime::toString() const
{
    return TextForm(*this).str();
}

QString DeviceHistoryEntry::toString() const
{
    return TextForm(*this).str();
}

namespace device_history_entry {

// Above this a number counts milliseconds, above the next seconds; at or below that it is the
// time since the device started, not a date.
constexpr double kMillisecondsFrom = 1e12;
constexpr double kSecondsFrom = 1e9;
// The widest instant a date can be: 10^8 days either way of 1970.
constexpr double kWidestMilliseconds = 8.64e15;

// 1700000000 is above 1e9 and becomes 1700000000000 ms; 1700000000000 is above 1e12 and is kept as
// it is; 86400 gives nothing. Both limits are exclusive, and the larger is tested first because
// milliseconds exceed the smaller one too.
std::optional<QDateTime> fromCount(double count)
{
    double milliseconds = 0;
    if (count > kMillisecondsFrom)
        milliseconds = count;
    else if (count > kSecondsFrom)
        milliseconds = count * 1000;
    else
        return std::nullopt;
    // Has to precede the cast, since converting a double outside the range of qint64 is undefined.
    // Only the milliseconds branch can reach the limit: seconds end at 1e12 * 1000 = 1e15.
    if (!std::isfinite(milliseconds) || milliseconds > kWidestMilliseconds)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(std::trunc(milliseconds)), Qt::UTC).toLocalTime();
}

// True for an empty text, so the caller rules that out first. A sign or a decimal point makes it
// false.
bool allDigits(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The order is the priority: readEntryTime stops at the first key that is set.
const QList<QLatin1StringView>& timeKeys()
{
    static const QList<QLatin1StringView> keys{
        QLatin1StringView("createdAt"), QLatin1StringView("receivedAt"),
        QLatin1StringView("eventTime"), QLatin1StringView("dateTime"),
        QLatin1StringView("timestamp"), QLatin1StringView("time"),
        QLatin1StringView("ts")};
    return keys;
}

// Only null, absent and blank text count as unset. A 0 is set, so a "createdAt" of 0 ends the
// search for a time.
bool isSet(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return false;
    return !value.isString() || !value.toString().trimmed().isEmpty();
}

} // namespace device_history_entry

using namespace device_history_entry;

std::optional<QDateTime> parseDeviceTimestamp(const QJsonValue& value)
{
    if (value.isDouble())
        return fromCount(value.toDouble());
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Tested before the ISO form, so eight bare digits are a count below 1e9 and give no date.
    if (allDigits(text)) {
        bool read = false;
        const double count = text.toDouble(&read);
        return read ? fromCount(count) : std::nullopt;
    }
    const std::optional<QDateTime> instant = parseIsoDateTime(text);
    if (!instant)
        return std::nullopt;
    // Local time, as in fromCount, so both kinds of timestamp are shown on the same clock.
    return instant->toLocalTime();
}

EntryTime readEntryTime(const QJsonObject& entry)
{
    for (QLatin1StringView key : timeKeys()) {
        const QJsonValue value = entry.value(key);
        if (!isSet(value))
            continue;
        if (const std::optional<QDateTime> when = parseDeviceTimestamp(value)) {
            return {.date = when->toString(QStringLiteral("dd.MM.yyyy")),
                    .clock = when->toString(QStringLiteral("HH:mm:ss")),
                    .warning = QString()};
        }
        // An unreadable value ends the search: a "createdAt" of 5000 gives dashes and the warning
        // even if "timestamp" holds a good date.
        break;
    }
    // An entry with no time key set also ends here, with the same warning.
    return {.date = QStringLiteral("-"),
            .clock = QStringLiteral("-"),
            .warning = DeviceConfigTexts::clockNotSynchronised()};
}

DeviceHistoryEntry readHistoryEntry(const QJsonObject& entry)
{
    const auto text = [&entry](std::initializer_list<QLatin1StringView> keys) {
        return firstNonBlankValue(entry, keys).trimmed();
    };
    const auto orDash = [](const QString& value, const QString& dash) {
        return value.isEmpty() ? dash : value;
    };
    DeviceHistoryEntry read;
    read.title = orDash(text({QLatin1StringView("decodedEvent"), QLatin1StringView("event"),
                              QLatin1StringView("message"), QLatin1StringView("description"),
                              QLatin1StringView("topic")}),
                        QStringLiteral("—"));
    // Severity and device stay empty when missing, unlike the title, partition and zone, which get
    // a dash.
    read.severity = text({QLatin1StringView("severity")}).toUpper();
    read.device = text({QLatin1StringView("deviceId"), QLatin1StringView("device")});
    read.partition =
        orDash(text({QLatin1StringView("partitionId"), QLatin1StringView("partitionNum"),
                     QLatin1StringView("partition")}),
               QStringLiteral("-"));
    read.zone = orDash(text({QLatin1StringView("zoneNum"), QLatin1StringView("zone")}),
                       QStringLiteral("-"));
    read.time = readEntryTime(entry);
    return read;
}

SeverityTone severityTone(const QString& severity)
{
    // Normalised here again, so raw text such as " error " works as well as the severity from
    // readHistoryEntry.
    const QString level = severity.trimmed().toUpper();
    if (level == QLatin1StringView("ERROR") || level == QLatin1StringView("CRITICAL"))
        return SeverityTone::danger;
    if (level == QLatin1StringView("WARNING"))
        return SeverityTone::warning;
    if (level == QLatin1StringView("INFO"))
        return SeverityTone::info;
    return SeverityTone::plain;
}

} // namespace zt
