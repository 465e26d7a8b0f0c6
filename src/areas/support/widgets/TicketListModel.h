#pragma once

#include "areas/support/SupportTicket.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>

namespace zt {

// The visible tickets of the list, one row a ticket, for a view that draws only the rows on
// screen however many tickets the service sends.
class TicketListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // Resets the rows only when the tickets differ from those shown.
    void setTickets(const QList<SupportTicket>& tickets);
    const SupportTicket& ticketAt(int row) const { return m_tickets.at(row); }
    // The row of the ticket with that id, or -1.
    int rowOf(const QString& id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    // The title as shown, for the keyboard search and accessibility.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<SupportTicket> m_tickets;
};

} // namespace zt
