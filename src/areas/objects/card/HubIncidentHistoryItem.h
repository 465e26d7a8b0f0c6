#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

// One entry of a hub's incident history as the service lists it. Every field is the text form
// of its key, "" when it is missing; the dates are kept as received, since the chronology shows
// them so.
struct HubIncidentHistoryItem
{
    QString title;
    QString message;
    QString createDate;
    QString createdBy;
    // "ALARM", "TECHNICAL" or any other code the service uses.
    QString type;

    ZT_VALUE(HubIncidentHistoryItem, title, message, createDate, createdBy, type);

    static HubIncidentHistoryItem fromJson(const QJsonObject& json);
};

// The entries of a history answer's body: its "data" list, element by element. A "data" that is
// no list gives none, and an element that is no object is passed over rather than read as an
// empty entry.
QList<HubIncidentHistoryItem> readIncidentHistory(const QJsonValue& body);

} // namespace zt
