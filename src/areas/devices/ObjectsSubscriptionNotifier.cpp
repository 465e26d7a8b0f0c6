/*
 * Defines the one provider object that the header declares extern.
 */
#include "areas/devices/ObjectsSubscriptionNotifier.h"

namespace zt {

const NotifierProvider<ObjectsSubscriptionNotifier> objectsSubscriptionProvider{
    "objectsSubscriptionProvider"};

} // namespace zt
