#pragma once

#include "base/Enumeration.h"
#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include <optional>

namespace zt {

// When a history entry happened, as its card writes it: the local date "dd.MM.yyyy" and clock
// "HH:mm:ss" with no warning, or "-", "-" and the warning that the device's clock is not set.
struct EntryTime
{
    QString date;
    QString clock;
    QString warning;

    bool valid() const { return warning.isEmpty(); }

    ZT_VALUE(EntryTime, date, clock, warning);
};

// How loud a severity is: its badge's colour and nothing else.
ZT_ENUM(SeverityTone, danger, warning, info, plain)

// One entry of a device's own event history. Every field is the first text among its keys that
// is not blank after trimming, so firmware versions that name a field differently all read.
struct DeviceHistoryEntry
{
    // "—" when none of its keys is set.
    QString title;
    // Upper-cased; empty for no badge.
    QString severity;
    // Empty for no device chip.
    QString device;
    // "-" when none.
    QString partition;
    QString zone;
    EntryTime time;

    ZT_VALUE(DeviceHistoryEntry, title, severity, device, partition, zone, time);
};

// A device time: a number of milliseconds since 1970 UTC above 10^12, of seconds above 10^9;
// a text of digits as that number; any other text as an ISO-8601 date-time (local time without
// an offset). Smaller numbers are counts since the device started, so no date; so are times
// beyond what a date can hold, negatives, blank texts and anything but a number or a text.
std::optional<QDateTime> parseDeviceTimestamp(const QJsonValue& value);

// The first time key whose value is set decides, even when it reads no time: a later key is
// not asked then. An object or a list counts as set, and reads no time.
EntryTime readEntryTime(const QJsonObject& entry);

DeviceHistoryEntry readHistoryEntry(const QJsonObject& entry);

// "ERROR" and "CRITICAL" are danger, "WARNING" warning, "INFO" info, any other plain; the text
// is compared upper-cased and trimmed.
SeverityTone severityTone(const QString& severity);

} // namespace zt
