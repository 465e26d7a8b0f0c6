/*
 * Builds a report from an event and converts it to and from the JSON kept on disk. A refused event
 * goes through the same builder as one the receiver took, and differs in having a reason and no
 * delivery time. The JSON is put together by hand to fix the order of its keys and read back field
 * by field, so toJson() and fromJson() must be changed together.
 */
#include "areas/relay/spool/DeliveryReport.h"

#include "api/envelope/JsonReaders.h"
#include "app/time/Clock.h"
#include "areas/relay/model/CmsEvent.h"
#include "areas/relay/records/DateTimeText.h"
#include "areas/relay/records/RecordFields.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <utility>

namespace zt {

namespace {

// One value in compact JSON, with the escaping QJsonDocument gives strings.
QByteArray encodedValue(const QJsonValue& value)
{
    // QJsonDocument holds an array or an object at the top, so a bare value is wrapped in an array
    // and the brackets are cut off again: ["E132"] has 8 characters, and the 6 from index 1 on are
    // the quoted text.
    QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

QJsonValue timeValue(const std::optional<QDateTime>& time)
{
    // An invalid time is written as null too, just like a missing one.
    if (!time || !time->isValid())
        return QJsonValue::Null;
    return isoDateTimeText(time->toUTC());
}

// Only a text is a time: a report whose time cannot be read keeps its other fields.
std::optional<QDateTime> reportTime(const QJsonObject& json, const char* key)
{
    if (const std::optional<QString> text = json::stringOrNone(json, key))
        return parseWritableIsoDateTime(*text);
    return std::nullopt;
}

} // namespace

QByteArray DeliveryReport::toJson() const
{
    const std::pair<const char*, QJsonValue> entries[] = {
        {"journalEntryId", journalEntryId},
        {"objectNumber", objectNumber},
        {"code", code},
        {"partition", partition},
        {"zone", zone},
        {"queuedAt", timeValue(queuedAt)},
        {"deliveredAt", timeValue(deliveredAt)},
        {"attempts", attempts},
        {"protocol", protocol},
    };
    QByteArray out("{");
    for (const auto& [key, value] : entries) {
        // Before the first entry out holds just the opening brace, so no comma leads the object.
        if (out.size() > 1)
            out += ',';
        out += encodedValue(QString::fromLatin1(key)) + ':' + encodedValue(value);
    }
    if (refusal)
        out += ",\"refusal\":" + encodedValue(*refusal);
    return out + '}';
}

DeliveryReport DeliveryReport::fromJson(const QJsonObject& json, const Clock& clock)
{
    DeliveryReport report;
    report.journalEntryId = record::text(json, QLatin1StringView("journalEntryId"));
    report.objectNumber = record::text(json, QLatin1StringView("objectNumber"));
    report.code = record::text(json, QLatin1StringView("code"));
    report.partition = record::integer(json, QLatin1StringView("partition"), 0);
    report.zone = record::integer(json, QLatin1StringView("zone"), 0);
    // queuedAt is not optional and needs a stand-by value; deliveredAt stays none instead, since a
    // made-up time would claim an acknowledgement.
    report.queuedAt = reportTime(json, "queuedAt").value_or(clock.now());
    report.deliveredAt = reportTime(json, "deliveredAt");
    report.attempts = record::integer(json, QLatin1StringView("attempts"), 1);
    report.protocol = record::text(json, QLatin1StringView("protocol"));
    report.refusal = record::optionalString(json, QLatin1StringView("refusal"));
    return report;
}

DeliveryReport DeliveryReport::fromEvent(const CmsEvent& event, int attempts,
                                         std::optional<QDateTime> deliveredAt, QString protocol)
{
    DeliveryReport report;
    report.journalEntryId = event.id;
    report.objectNumber = event.objectNumber;
    report.code = event.qualifiedCode();
    report.partition = event.partition;
    report.zone = event.zone;
    report.queuedAt = event.createdAt;
    report.deliveredAt = std::move(deliveredAt);
    report.attempts = attempts;
    report.protocol = std::move(protocol);
    return report;
}

DeliveryReport DeliveryReport::refused(const CmsEvent& event, int attempts, QString reason,
                                       QString protocol)
{
    // The receiver did not take the event, so there is no delivery time to pass on.
    DeliveryReport report = fromEvent(event, attempts, std::nullopt, std::move(protocol));
    report.refusal = std::move(reason);
    return report;
}

QString DeliveryReport::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
