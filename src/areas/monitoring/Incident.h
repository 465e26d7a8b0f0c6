#pragma once

#include "areas/monitoring/IncidentEvent.h"
#include "areas/objects/ObjectNote.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The back end's record of an alarm situation at one guarded object. Immutable once read:
// whoever holds incidents replaces a whole one rather than changing it.
struct Incident
{
    QString id;
    QString description;
    QString cause;
    QString location;
    // ISO-8601.
    QString createDate;
    QString alarmLevel;
    // "NEW", "TAKE_INTO_WORK", ... as received.
    QString status;
    // These five come from the first source object (hub, noda, virtual object) that has them.
    QString address;
    QString objectNumber;
    QString objectName;
    QString phoneNumber;
    QString workSchedule;
    std::optional<QString> takenIntoWorkAt;
    std::optional<int> timeToWorkSeconds;
    // The source objects: which kind of object raised the incident.
    std::optional<QJsonObject> hub;
    std::optional<QJsonObject> noda;
    std::optional<QJsonObject> virtualObject;
    QList<QJsonObject> historyList;
    QList<ObjectNote> objectNotes;
    // "group:T-1" → "arrived": kind and status lower case, the entity id as received.
    QMap<QString, QString> responderStatuses;
    QList<IncidentEvent> events;
    QJsonObject raw;

    // Missing keys give defaults; a member of the wrong shape throws JsonShapeFailure.
    static Incident fromJson(const QJsonObject& json);

    // The key responderStatuses is looked up by: kind "contact" or "group", any case.
    static QString responderKey(const QString& kind, const QString& entityId);

    ZT_VALUE(Incident, id, description, cause, location, createDate, alarmLevel, status, address,
             objectNumber, objectName, phoneNumber, workSchedule, takenIntoWorkAt,
             timeToWorkSeconds, hub, noda, virtualObject, historyList, objectNotes,
             responderStatuses, events, raw);
};

} // namespace zt
