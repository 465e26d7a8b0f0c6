#pragma once

#include "areas/relay/model/RegisteredObject.h"
#include "base/ValueType.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// A guarded object as forwarding knows it: what the object card hands its forwarding view.
struct ForwardedObject
{
    QString id;
    QString techId;
    // The number shown to operators, as the list has it.
    QString number;
    QString name;
    QString address;
    // The partition of the device a virtual object stands for; none for every other object.
    std::optional<int> partition;
    bool isVirtual = false;

    // Up to three keys, blank ones dropped, in this order: the id; the techId + "#" + partition
    // for a virtual object with a partition (none without a techId), else the techId; the
    // digits of the number; a key that repeats an earlier one (trimmed, in any case) is left out.
    // Forwarding matches an event's number by its digits only, so a key
    // with other characters would never match.
    QStringList keys() const;
    // The keys its number at a receiver is stored and looked up under: keys(), and for a virtual
    // object with a partition also its techId, since its events carry the device's id with the
    // partition and forwarding looks the number up by those two.
    QStringList mappingKeys() const;
    // The number forwarding sends when the receiver has none for the object: the digits of the
    // object's number, empty when it has none.
    QString ownNumber() const;
    // What the receiver's registration of the object holds.
    RegisteredObject registration() const;

    ZT_VALUE(ForwardedObject, id, techId, number, name, address, partition, isVirtual);
};

} // namespace zt
