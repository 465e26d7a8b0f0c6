#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// An event type of the journal's dictionary. Its name is the category code the service gives
// the entries ("ALARM", "HUB_AVAILABLE"); its id is what a filter asks for as "typeId".
struct JournalEventType
{
    QString id;
    QString name;
    // The empty text when the server gives none.
    QString description;

    ZT_VALUE(JournalEventType, id, name, description);

    // Strict, since a type the filter cannot name must not stand in the dictionary: "id" and
    // "name" must be texts and "description" a text or missing (null counts as missing);
    // anything else throws JsonShapeFailure naming the member.
    static JournalEventType fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

} // namespace zt
