/*
 * Works out an object's security state code and turns it into the view shown. The sources are
 * tried in a fixed order and the first usable one wins: three raw text keys, then the numeric
 * partition state, then the row's statusName.
 */
#include "areas/objects/ObjectSecurityStatus.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"
#include "areas/objects/MonitoredObject.h"

#include <cmath>
#include <optional>

namespace zt {

namespace {

// The partition states a hub reports as numbers; 7 is not used by any hub.
std::optional<QString> partitionStateCode(int state)
{
    switch (state) {
    case 0:
        return QStringLiteral("DISARMED");
    case 1:
        return QStringLiteral("EXIT_DELAY");
    case 2:
        return QStringLiteral("ARMED");
    case 3:
        return QStringLiteral("ENTRY_DELAY");
    case 4:
        return QStringLiteral("ALARM");
    case 5:
        return QStringLiteral("FIRE");
    case 6:
        return QStringLiteral("STAY");
    case 8:
        return QStringLiteral("PARTLY_ARMED");
    // 7, negative numbers and anything above 8 have no code, which sends the caller on to
    // statusName.
    default:
        return std::nullopt;
    }
}

} // namespace

QString objectSecurityStatusCode(const MonitoredObject& object)
{
    for (const char* key : {"status", "statusName", "armState"}) {
        // Text made only of blanks counts as missing: " armed " gives "ARMED", while "  " moves on
        // to the next key.
        const QString code = json::text(object.raw, key).trimmed();
        if (!code.isEmpty())
            return code.toUpper();
    }
    // A fraction names no state, even though it would round to one.
    const QJsonValue state = object.raw.value(QLatin1String("partitionState"));
    // 4 gives "ALARM", while 4.5 falls through to statusName. A text value is not a double, so it
    // goes straight to looseInt.
    if (!state.isDouble() || state.toDouble() == std::trunc(state.toDouble()))
        if (const std::optional<int> number = looseInt(state))
            if (const std::optional<QString> code = partitionStateCode(*number))
                return *code;
    return object.statusName.toUpper();
}

SecurityStatusView objectSecurityStatus(const MonitoredObject& object)
{
    return parseSecurityStatus(objectSecurityStatusCode(object));
}

} // namespace zt
