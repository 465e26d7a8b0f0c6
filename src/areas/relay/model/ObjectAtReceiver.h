#pragma once

#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

struct ForwardedObject;
struct RelayState;

// What forwarding does with one object for one receiver: whether the object's events go to it,
// and the number they go under when the receiver has one for the object.
struct ObjectAtReceiver
{
    QString receiverId;
    QString receiverName;
    bool registered = false;
    std::optional<QString> numberAtReceiver;

    // One for each receiver, in the list's order.
    static QList<ObjectAtReceiver> listFor(const RelayState& state, const ForwardedObject& object);

    ZT_VALUE(ObjectAtReceiver, receiverId, receiverName, registered, numberAtReceiver);
};

} // namespace zt
