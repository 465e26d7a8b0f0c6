#pragma once

#include "app/state/Provider.h"
#include "areas/support/SupportTicketsState.h"

namespace zt {

// The tickets of the current company and the filter over them.
class SupportTicketsNotifier : public Notifier<SupportTicketsState>
{
public:
    void setStatusFilter(const QString& status);

protected:
    SupportTicketsState build() override { return {}; }
};

// Reset on sign-out and on a company switch, after the incidents' contacts, before the
// account's own facilities.
extern const NotifierProvider<SupportTicketsNotifier> supportTicketsProvider;

} // namespace zt
