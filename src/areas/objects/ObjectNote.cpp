/*
 * Reads a note from its JSON form and keeps the part of its end time that a QDateTime cannot hold.
 * The end is parsed as a date first, and its extra digits are then taken from the same raw value.
 */
#include "areas/objects/ObjectNote.h"

#include "api/envelope/JsonReaders.h"
#include "areas/objects/LocalDateTime.h"
#include "base/TextForm.h"

#include <QtCore/QRegularExpression>

namespace zt {

QString ObjectNote::toString() const
{
    return TextForm(*this).str();
}

namespace {

// The three digits after the milliseconds of an ISO 8601 time ("…:00.123456Z" gives 456).
int microsecondsOf(const QJsonValue& value)
{
    static const QRegularExpression fraction(QStringLiteral(R"(T[0-9:]+\.\d{3}(\d{1,3}))"));
    const QRegularExpressionMatch match = fraction.match(value.toString());
    if (!match.hasMatch())
        return 0;
    // Padded on the right, since these are decimal places: a single "5" after the milliseconds
    // means 500 microseconds, not 5.
    return match.captured(1).leftJustified(3, QLatin1Char('0')).toInt();
}

} // namespace

ObjectNote ObjectNote::fromJson(const QJsonObject& json)
{
    ObjectNote note;
    note.id = json::text(json, "id");
    note.text = json::text(json, {"text", "note", "notes"});
    note.expiresAt = parseLocalDateTime(json.value(QStringLiteral("expiresAt")));
    note.autoDelete = json::isTrue(json, "autoDelete");
    note.expired = json::isTrue(json, "expired");
    note.createdAt = parseLocalDateTime(json.value(QStringLiteral("createdAt")));
    note.createdBy = json::textOrNone(json, "createdBy");
    // Without a parsed end the field stays 0.
    if (note.expiresAt)
        note.expiresAtMicroseconds = microsecondsOf(json.value(QStringLiteral("expiresAt")));
    return note;
}

} // namespace zt
