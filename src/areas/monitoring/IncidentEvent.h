#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One event of an incident.
struct IncidentEvent
{
    // Upper case.
    QString code;
    QString occurredAt;
    // Trimmed; never blank when present.
    std::optional<QString> journalId;

    static IncidentEvent fromJson(const QJsonObject& json);

    ZT_VALUE(IncidentEvent, code, occurredAt, journalId);
};

} // namespace zt
