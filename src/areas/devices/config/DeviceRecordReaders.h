#pragma once

#include "areas/devices/config/DeviceConfigMode.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

// Readers of a device's zone, group and user records. The back ends and their firmware
// versions name one field under several keys, so every reader tries its keys in order.
namespace zt {

using RecordKeys = QList<QLatin1StringView>;

// The first key that gives an integer: a number truncated (saturated at the int range), else
// its text when that, trimmed, spells a decimal integer (" 7 " does, "5.0" and "abc" do not);
// absent and null are passed over.
std::optional<int> firstIntOf(const QJsonObject& record, const RecordKeys& keys);

// The untrimmed text of the first key whose text is not blank after trimming; "" when none is.
// A number reads as jsonText writes it, a list or a map as compact JSON.
QString firstTextOf(const QJsonObject& record, const RecordKeys& keys);

// A flag however the device spells it: a boolean as it is, a number true unless 0, a text
// "true", "1", "yes" / "false", "0", "no" in any case and with blanks around; absent, null and
// any other text give the fallback.
bool parseFlexibleBool(const QJsonValue& value, bool fallback = false);

// The group numbers of a user record's "partitions": whole numbers and texts of integers (read
// as firstIntOf reads them), only those named in known when it is not empty, without
// duplicates, ascending; anything but a list gives none.
QList<int> parsePartitionList(const QJsonValue& value, const QMap<int, QString>& known = {});

// The first of "enabled", "active", "isActive" that is present and not null: a boolean as it
// is, a number true unless 0, a text true only for "true" or "1" (so "yes" counts as disabled
// here, unlike parseFlexibleBool); anything else, no value included, counts as enabled.
bool isRecordEnabled(const QJsonObject& record);

// The keys a record's number is read from, in order, for each mode.
RecordKeys recordNumberKeys(DeviceConfigMode mode);
std::optional<int> recordNumber(const QJsonObject& record, DeviceConfigMode mode);

// The record's own title keys, in order; recordTitle falls back to the mode's title.
RecordKeys recordTitleKeys(DeviceConfigMode mode);

} // namespace zt
