/*
 * Derives what the screen shows from the tickets, the filter and the selected id. Each result is
 * worked out anew on every call and nothing is stored, so it cannot fall behind the items.
 */
#include "areas/support/SupportTicketsState.h"

#include "areas/support/TicketStatus.h"
#include "base/TextForm.h"

namespace zt {

QString SupportTicketsState::toString() const
{
    return TextForm(*this).str();
}

// Tickets with "new", "CLOSED" and "NEW" give NEW, CLOSED.
QStringList SupportTicketsState::statusesPresent() const
{
    QStringList statuses;
    for (const SupportTicket& ticket : items) {
        const QString status = ticket.status.toUpper();
        if (!status.isEmpty() && !statuses.contains(status))
            statuses.append(status);
    }
    return statuses;
}

QList<SupportTicket> SupportTicketsState::visibleTickets() const
{
    if (!statusFilter)
        return items;
    const QString wanted = statusFilter->toUpper();
    QList<SupportTicket> visible;
    for (const SupportTicket& ticket : items) {
        if (ticket.status.toUpper() == wanted)
            visible.append(ticket);
    }
    return visible;
}

// An id that is no longer among the items reads the same as no selection.
std::optional<SupportTicket> SupportTicketsState::selectedTicket() const
{
    if (!selectedId)
        return std::nullopt;
    for (const SupportTicket& ticket : items) {
        if (ticket.id == *selectedId)
            return ticket;
    }
    return std::nullopt;
}

// Counts over all items, so the filter does not change the number.
qsizetype SupportTicketsState::newTicketCount() const
{
    return std::count_if(items.cbegin(), items.cend(), [](const SupportTicket& ticket) {
        return ticket.status.toUpper() == ticketStatus::fresh;
    });
}

} // namespace zt
