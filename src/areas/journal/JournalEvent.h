#pragma once

#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One journal entry as the server words it; derived readings (dates, keys, colours) are computed
// from it on demand rather than stored.
struct JournalEvent
{
    QString id;
    QString event;
    QString user;
    QString address;
    QString createDate;
    // The guarded object's number.
    QString hubNumber;
    QString hubId;
    // The category code, such as "ALARM".
    std::optional<QString> typeName;
    std::optional<QString> typeDescription;
    std::optional<QString> alarmType;
    // Finite only: a text such as "NaN", "inf" or "1e999" reads as absent.
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> eventCode;
    std::optional<QString> severity;
    std::optional<QString> objectName;
    std::optional<QString> incidentId;
    std::optional<QString> eventDate;

    // Reads one entry as the journal calls and the alerts channel send it; any key may be missing.
    // Throws JsonShapeFailure when "type" is an object whose "name" or "description" is not a
    // text.
    static JournalEvent fromJson(const QJsonObject& json);

    // createDate as an ISO-8601 date-time; absent when missing or malformed.
    std::optional<QDateTime> createdAt() const;
    // When the event happened: eventDate as an ISO-8601 date-time, else createDate read so;
    // absent when neither reads.
    std::optional<QDateTime> eventAt() const;
    // typeName in upper case; empty when absent.
    QString typeKey() const;
    // eventCode in upper case; empty when absent.
    QString codeKey() const;
    // severity in upper case; empty when absent.
    QString severityKey() const;
    // A code the dictionary and the icon rules can name: neither empty nor "UNKNOWN".
    bool hasKnownCode() const;

    ZT_VALUE(JournalEvent, id, event, user, address, createDate, hubNumber, hubId, typeName,
             typeDescription, alarmType, latitude, longitude, eventCode, severity, objectName,
             incidentId, eventDate);
};

} // namespace zt
