/*
 * Turns a raw journal payload into the typed fields that translation works with. read() starts
 * from an empty reading and fills it field by field, each from its own list of alternative keys. A
 * missing or unreadable value leaves the field none, or 0 for partition and zone, so one bad field
 * does not stop the rest.
 */
#include "areas/relay/translation/RelayPayloadReading.h"

#include "api/envelope/JsonReaders.h"
#include "areas/relay/translation/PayloadValues.h"
#include "base/DigitsOnly.h"
#include "base/TextForm.h"

namespace zt {

namespace {

std::optional<QString> upper(std::optional<QString> text)
{
    if (text)
        *text = text->toUpper();
    return text;
}

} // namespace

RelayPayloadReading RelayPayloadReading::read(const QJsonObject& payload)
{
    RelayPayloadReading reading;
    reading.eventCode = upper(json::trimmedPrintedOrNone(payload, "eventCode"));
    reading.cidKey = upper(json::trimmedPrintedOrNone(payload, "cid"));
    reading.hubId = json::firstTrimmedPrintedOrNone(payload, {"hubId", "deviceId"});
    // Absent, unreadable and a real 0 all end up as 0 and cannot be told apart afterwards.
    reading.partition =
        payload::integer(payload, {"partitionNum", "partition", "groupNum"}).value_or(0);
    reading.zone = payload::integer(payload, {"zoneNum", "zone"}).value_or(0);
    if (const auto number =
            json::firstTrimmedPrintedOrNone(payload, {"objectNumber", "hubNumber", "number"})) {
        // A text without digits leaves the field none, never an empty string.
        if (QString digits = digitsOnly(*number); !digits.isEmpty())
            reading.objectNumber = std::move(digits);
    }
    reading.eventAt = payload::date(payload, {"eventDate", "createDate"});
    reading.description = json::firstTrimmedPrintedOrNone(payload, {"event", "objectName"});
    reading.id = json::trimmedPrintedOrNone(payload, "id");
    // The same reader and keys as in payload::date(), so this is the text eventAt was parsed from;
    // it is kept even when that parsing failed.
    reading.dateText = json::trimmedPrintedOrNone(payload, {"eventDate", "createDate"});
    return reading;
}

QString RelayPayloadReading::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
