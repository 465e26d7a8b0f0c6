#pragma once

#include "areas/support/SupportTicket.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// The support section as both its screens show it: the loaded tickets in the service's order,
// the load's outcome, the status filter and the selected ticket. What is chosen belongs to the
// company it was chosen in.
struct SupportTicketsState
{
    QList<SupportTicket> items;
    bool loading = true;
    // The last failed load's message in the language of the moment it failed.
    std::optional<QString> error;
    // The last load was refused for want of rights.
    bool forbidden = false;
    // Upper-cased, as the chip gave it; none shows every ticket.
    std::optional<QString> statusFilter;
    std::optional<QString> selectedId;
    // A status change is running.
    bool updating = false;

    // The distinct non-empty statuses, upper-cased, in the order they first occur.
    QStringList statusesPresent() const;
    // The items of the filter's status (compared upper-cased), or all of them.
    QList<SupportTicket> visibleTickets() const;
    // The selected ticket among all items, whatever the filter.
    std::optional<SupportTicket> selectedTicket() const;
    qsizetype newTicketCount() const;

    ZT_VALUE(SupportTicketsState, items, loading, error, forbidden, statusFilter, selectedId,
             updating);
};

} // namespace zt
