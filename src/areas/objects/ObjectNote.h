#pragma once

#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// A note on a guarded object, as it travels with an incident and in the object's details.
struct ObjectNote
{
    QString id;
    QString text;
    std::optional<QDateTime> expiresAt;
    bool autoDelete = false;
    bool expired = false;
    std::optional<QDateTime> createdAt;
    std::optional<QString> createdBy;

    static ObjectNote fromJson(const QJsonObject& json);

    ZT_VALUE(ObjectNote, id, text, expiresAt, autoDelete, expired, createdAt, createdBy);
};

} // namespace zt
