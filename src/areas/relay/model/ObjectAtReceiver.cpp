#include "areas/relay/model/ObjectAtReceiver.h"

#include "areas/relay/RelayState.h"
#include "areas/relay/model/ForwardedObject.h"
#include "base/TextForm.h"

namespace zt {

QList<ObjectAtReceiver> ObjectAtReceiver::listFor(const RelayState& state,
                                                  const ForwardedObject& object)
{
    const QStringList keys = object.keys();
    QList<ObjectAtReceiver> list;
    for (const ReceiverConfig& receiver : state.receivers) {
        list.append({receiver.id, receiver.displayName(),
                     state.registeredObjectsFor(receiver.id).containsAnyKey(keys),
                     state.objectNumberAt(receiver.id, keys, object.partition)});
    }
    return list;
}

QString ObjectAtReceiver::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
