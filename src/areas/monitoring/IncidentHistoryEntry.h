#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One action in an incident's history.
struct IncidentHistoryEntry
{
    QString createDate;
    QString label;
    // Upper case.
    QString severity = QStringLiteral("INFO");
    // Trimmed, never empty when present.
    std::optional<QString> comment;
    std::optional<QString> employeeName;

    static IncidentHistoryEntry fromJson(const QJsonObject& json);

    ZT_VALUE(IncidentHistoryEntry, createDate, label, severity, comment, employeeName);
};

} // namespace zt
