#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// One entry of the dictionary of causes an incident is completed with.
struct IncidentCause
{
    QString id;
    QString name;
    QString description;

    static IncidentCause fromJson(const QJsonObject& json);

    ZT_VALUE(IncidentCause, id, name, description);
};

} // namespace zt
