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
    // The microseconds of expiresAt beyond its milliseconds (0..999) as the service sent them:
    // a QDateTime holds milliseconds only, and an end left as it was goes back as it came.
    int expiresAtMicroseconds = 0;

    static ObjectNote fromJson(const QJsonObject& json);

    ZT_VALUE(ObjectNote, id, text, expiresAt, autoDelete, expired, createdAt, createdBy,
             expiresAtMicroseconds);
};

} // namespace zt
