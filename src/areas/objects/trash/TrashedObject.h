#pragma once

#include "base/ValueType.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One entry of the bin: an object deleted without erasing, kept by the service until its purge
// date and restorable until then.
struct TrashedObject
{
    // Names the entry in the restore call.
    QString deviceId;
    QString objectNumber;
    QString objectName;
    QString objectAddress;
    // A time without a zone is local, one with "Z" or an offset is UTC.
    std::optional<QDateTime> deletedAt;
    // After this the service erases the entry for good.
    std::optional<QDateTime> purgeAfter;
    // Only the JSON true: "true" as a text, or anything else, is not restorable.
    bool restorable = false;
    // As sent with the deletion, untrimmed; none when it is blank.
    std::optional<QString> reason;

    // Total: a missing, null, mistyped or unreadable value reads as the empty text, none or
    // false. Keys other than these ("wipeDevice") are passed over.
    static TrashedObject fromJson(const QJsonObject& json);

    ZT_VALUE(TrashedObject, deviceId, objectNumber, objectName, objectAddress, deletedAt,
             purgeAfter, restorable, reason);
};

} // namespace zt
