#pragma once

#include "app/state/Provider.h"

namespace zt {

// Whether the server has confirmed the live objects subscription. The objects screen polls its
// list less often while it holds. It follows the alerts channel: true on the confirmation, false on
// every disconnect, which is also what clears it on sign-out and company switch, so its provider
// is not a session one.
class ObjectsSubscriptionNotifier : public Notifier<bool>
{
public:
    void set(bool subscribed) { setState(subscribed); }

protected:
    bool build() override { return false; }
};

extern const NotifierProvider<ObjectsSubscriptionNotifier> objectsSubscriptionProvider;

} // namespace zt
