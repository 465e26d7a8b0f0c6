// The controller's operations for the objects a receiver gets.
#include "areas/relay/RelayController.h"

namespace zt {

void RelayController::setObjectRegistered(const RegisteredObject& object, const QString& receiverId,
                                          bool registered)
{
    const RegisteredObjects current = state().registeredObjects.value(receiverId);
    const RegisteredObjects next =
        registered ? current.withObject(object) : current.withoutKeys(object.keys);
    setState(
        state().copyWith([&](RelayState& s) { s.registeredObjects.insert(receiverId, next); }));
    // A write that fails keeps the change for this run; the store logs it.
    registeredObjectsStoreFor(receiverId).save(next);
}

} // namespace zt
