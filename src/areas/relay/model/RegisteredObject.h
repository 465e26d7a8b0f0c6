#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// An object the operator marked for forwarding to one receiver.
struct RegisteredObject
{
    // The hub id, hub id + "#" + partition, or the object number: whichever the event carries.
    QStringList keys;
    QString title;
    // The object's number at the receiver.
    QString number;

    QJsonObject toJson() const;
    // Empty keys are dropped; "keys" that is not an array throws RelayRecordException.
    static RegisteredObject fromJson(const QJsonObject& json);

    ZT_VALUE(RegisteredObject, keys, title, number);
};

} // namespace zt
