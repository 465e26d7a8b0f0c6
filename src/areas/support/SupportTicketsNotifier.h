#pragma once

#include "app/state/Provider.h"
#include "areas/support/SupportTicketsState.h"

#include <QtCore/QFuture>

#include <optional>

namespace zt {

// The support section's tickets: loads them, keeps the selection and the filter, and sends
// status changes one at a time.
class SupportTicketsNotifier : public Notifier<SupportTicketsState>
{
public:
    // Ends when the load has ended, whatever its outcome; a failure sets the state's error
    // (and forbidden for a refusal for want of rights) and keeps the tickets shown before.
    QFuture<void> loadSupportTickets();
    void selectTicket(const QString& id);
    void setTicketStatusFilter(const std::optional<QString>& status);
    // The ticket shown in progress after staff answered it, without asking the service.
    void markTicketInProgress(const QString& id);
    // True once the service took the change; false when it failed or another change runs (then
    // nothing is sent).
    QFuture<bool> changeTicketStatus(const QString& id, const QString& status);

protected:
    SupportTicketsState build() override { return {}; }
};

// Reset on sign-out and on a company switch, after the incidents' contacts, before the
// account's own facilities.
extern const NotifierProvider<SupportTicketsNotifier> supportTicketsProvider;

} // namespace zt
