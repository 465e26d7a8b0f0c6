/*
 * Answers, receiver by receiver, whether an object is registered there and under which number. The
 * object's keys do not depend on the receiver, so they are built once before the loop.
 */
#include "areas/relay/model/ObjectAtReceiver.h"

#include "areas/relay/RelayState.h"
#include "areas/relay/model/ForwardedObject.h"
#include "base/TextForm.h"

namespace zt {

QList<ObjectAtReceiver> ObjectAtReceiver::listFor(const RelayState& state,
                                                  const ForwardedObject& object)
{
    const QStringList keys = object.keys();
    const QStringList mappingKeys = object.mappingKeys();
    QList<ObjectAtReceiver> list;
    for (const ReceiverConfig& receiver : state.receivers) {
        // Registration is tested with the narrower keys, the number with mappingKeys, which can
        // add a virtual object's bare techId.
        list.append({receiver.id, receiver.displayName(),
                     state.registeredObjectsFor(receiver.id).containsAnyKey(keys),
                     state.objectNumberAt(receiver.id, mappingKeys, object.partition)});
    }
    return list;
}

QString ObjectAtReceiver::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
