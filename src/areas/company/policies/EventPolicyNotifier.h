#pragma once

#include "app/state/Provider.h"
#include "areas/company/policies/EventPolicyState.h"

#include <QtCore/QFuture>
#include <QtCore/QSet>
#include <QtCore/QString>

namespace zt {

class EventPolicyApi;

// The company's event catalogue. A session provider: a sign-out or a company switch starts it
// again from its first state, whose load begins right after it is made. None of its futures
// fails; a failed load leaves its text in the state, a failed write answers false.
class EventPolicyNotifier : public Notifier<EventPolicyState>
{
public:
    // The kinds, then each kind's catalogue one after another. The items of before stay while
    // it runs and when it fails.
    QFuture<void> load();
    // Sets both flags of every item of the group (of every kind) to whether its key is
    // selected, sending only the items that change, in one batch. On success the changed items
    // replace the old ones in place, without a reload.
    QFuture<bool> saveGroup(const QString& groupKey, const QSet<QString>& selectedKeys);
    // Asks the kinds afresh, resets them one after another and stops at the first failure;
    // then loads. true only when that load ends without an error.
    QFuture<bool> resetToDefaults();

    // The calls of its loads and resets.
    EventPolicyApi& api();

protected:
    EventPolicyState build() override;
};

extern const NotifierProvider<EventPolicyNotifier> eventPolicyProvider;

} // namespace zt
