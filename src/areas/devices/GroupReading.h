#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// The group's name: the first present of "name", "title" and "displayName" as text, else "—".
QString groupDisplayName(const QJsonObject& group);

// The present, non-empty texts of "description", "status" and "id", joined with " · ".
QString groupDetails(const QJsonObject& group);

} // namespace zt
