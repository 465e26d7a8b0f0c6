#pragma once

#include "app/state/AsyncValue.h"
#include "app/state/Provider.h"
#include "areas/monitoring/IncidentContactsKey.h"
#include "areas/monitoring/ObjectContactsBundle.h"

namespace zt {

// The contacts and response teams of one incident's object, loaded once per key: incidents of
// the same object and partition share the value. A failed request fails the whole value.
class IncidentContactsNotifier : public Notifier<AsyncValue<ObjectContactsBundle>>
{
public:
    explicit IncidentContactsNotifier(IncidentContactsKey key);

protected:
    AsyncValue<ObjectContactsBundle> build() override;

private:
    void load();

    IncidentContactsKey m_key;
};

// Dropped for every key on sign-out and on a company switch.
extern const NotifierFamily<IncidentContactsNotifier, IncidentContactsKey> incidentContactsProvider;

} // namespace zt
