/*
 * Holds the tickets as a flat list for the view; TicketListDelegate reads whole tickets through
 * ticketAt() and not through data().
 */
#include "areas/support/widgets/TicketListModel.h"

#include "areas/support/texts/SupportTexts.h"

namespace zt {

void TicketListModel::setTickets(const QList<SupportTicket>& tickets)
{
    // A model reset makes the view lose its selection and current row, so an unchanged list must
    // not cause one.
    if (tickets == m_tickets)
        return;
    beginResetModel();
    m_tickets = tickets;
    endResetModel();
}

int TicketListModel::rowOf(const QString& id) const
{
    for (qsizetype row = 0; row < m_tickets.size(); ++row) {
        if (m_tickets[row].id == id)
            return int(row);
    }
    return -1;
}

int TicketListModel::rowCount(const QModelIndex& parent) const
{
    // Tickets have no child rows.
    return parent.isValid() ? 0 : int(m_tickets.size());
}

QVariant TicketListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_tickets.size() || role != Qt::DisplayRole)
        return {};
    const SupportTicket& ticket = m_tickets[index.row()];
    return ticket.title.isEmpty() ? SupportTexts::noSubject() : ticket.title;
}

} // namespace zt
