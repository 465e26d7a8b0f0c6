/*
 * Reads numbers, texts, flags and lists out of loosely typed JSON records and decides which keys
 * stand for a record's number and title in each mode. firstIntOf and firstTextOf walk a key list
 * and skip a key whose value is unusable, whereas isRecordEnabled stops at the first key present.
 * recordNumber joins the two halves by passing the keys of recordNumberKeys to firstIntOf.
 */
#include "areas/devices/config/DeviceRecordReaders.h"

#include "api/envelope/JsonValues.h"
#include "areas/devices/DeviceMapText.h"

#include <QtCore/QJsonArray>

#include <algorithm>
#include <cmath>

namespace zt {

namespace {

// A text that spells a decimal integer once the blanks around it are gone: firmware pads the
// numbers it writes as text (" 7 "), and a padded number names the same record.
std::optional<int> integerText(const QString& text)
{
    return looseInt(QJsonValue(text.trimmed()));
}

std::optional<int> intOf(const QJsonValue& value)
{
    if (!isPresent(value))
        return std::nullopt;
    // A JSON number goes to looseInt as it is, so 5.7 gives 5, while the text "5.7" gives nothing.
    if (value.isDouble())
        return looseInt(value);
    // A text, or a value whose text form may still spell an integer.
    return integerText(deviceValueText(value));
}

} // namespace

std::optional<int> firstIntOf(const QJsonObject& record, const RecordKeys& keys)
{
    for (QLatin1StringView key : keys) {
        if (const std::optional<int> number = intOf(record.value(key)))
            return number;
    }
    return std::nullopt;
}

QString firstTextOf(const QJsonObject& record, const RecordKeys& keys)
{
    for (QLatin1StringView key : keys) {
        const QString text = deviceKeyText(record, key);
        if (!text.trimmed().isEmpty())
            return text;
    }
    return QString();
}

bool parseFlexibleBool(const QJsonValue& value, bool fallback)
{
    if (!isPresent(value))
        return fallback;
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0;
    const QString text = deviceValueText(value).trimmed().toLower();
    if (text == u"true" || text == u"1" || text == u"yes")
        return true;
    if (text == u"false" || text == u"0" || text == u"no")
        return false;
    return fallback;
}

QList<int> parsePartitionList(const QJsonValue& value, const QMap<int, QString>& known)
{
    QList<int> numbers;
    if (!value.isArray())
        return numbers;
    for (const QJsonValue& item : value.toArray()) {
        std::optional<int> number;
        // Only whole numbers and texts of them: a fraction names no group.
        if (item.isDouble()) {
            // This test has to come before looseInt, which would truncate 2.5 to group 2.
            const double raw = item.toDouble();
            if (raw == std::trunc(raw))
                number = looseInt(item);
        } else if (item.isString()) {
            number = integerText(item.toString());
        }
        if (!number || (!known.isEmpty() && !known.contains(*number)))
            continue;
        numbers.append(*number);
    }
    // std::unique drops only neighbouring repeats, so the sort comes first: [3, "1", 2.5, 3] with
    // no known names is 1, 3, 3 after sorting and then 1, 3.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

bool isRecordEnabled(const QJsonObject& record)
{
    // The first present key decides alone: {"enabled": null, "active": 0, "isActive": true} gives
    // false, as null is passed over and 0 ends the search.
    for (const char* key : {"enabled", "active", "isActive"}) {
        const QJsonValue value = record.value(QLatin1StringView(key));
        if (!isPresent(value))
            continue;
        if (value.isBool())
            return value.toBool();
        if (value.isDouble())
            return value.toDouble() != 0;
        if (value.isString()) {
            const QString text = value.toString().trimmed().toLower();
            return text == u"true" || text == u"1";
        }
        return true;
    }
    return true;
}

// Keys that name the record's kind come before the general "num", "number" and "id", so a zone
// carrying both "zoneNum" and "id" is numbered by its "zoneNum" when that is readable.
RecordKeys recordNumberKeys(DeviceConfigMode mode)
{
    using namespace Qt::Literals::StringLiterals;
    switch (mode) {
    case DeviceConfigMode::zones:
        return {"zoneNum"_L1, "zoneNumber"_L1, "zoneId"_L1, "num"_L1, "number"_L1, "id"_L1};
    case DeviceConfigMode::partitions:
        return {"partitionNum"_L1, "partitionNumber"_L1, "partitionId"_L1,
                "num"_L1,          "number"_L1,          "id"_L1};
    // With no keys the loop in firstIntOf has nothing to try, so recordNumber gives none for
    // history.
    case DeviceConfigMode::history:
        // An event is not a numbered slot of the device.
        return {};
    // Users leave the switch for the last return, and with no default label a compiler can warn
    // about a mode left out.
    case DeviceConfigMode::users:
        break;
    }
    return {"userNum"_L1, "userNumber"_L1, "userId"_L1, "num"_L1, "number"_L1, "id"_L1};
}

std::optional<int> recordNumber(const QJsonObject& record, DeviceConfigMode mode)
{
    return firstIntOf(record, recordNumberKeys(mode));
}

// Outside history the list ends with a number key, so a zone without a name reads through
// firstTextOf as its number, "5" for {"zoneNum": 5}.
RecordKeys recordTitleKeys(DeviceConfigMode mode)
{
    using namespace Qt::Literals::StringLiterals;
    switch (mode) {
    case DeviceConfigMode::zones:
        return {"name"_L1, "title"_L1, "zoneName"_L1, "zoneNum"_L1};
    case DeviceConfigMode::partitions:
        return {"name"_L1, "title"_L1, "partitionName"_L1, "partitionNum"_L1};
    case DeviceConfigMode::history:
        return {"decodedEvent"_L1, "event"_L1, "message"_L1, "description"_L1, "topic"_L1};
    case DeviceConfigMode::users:
        break;
    }
    return {"name"_L1, "userName"_L1, "username"_L1, "userNum"_L1};
}

} // namespace zt
