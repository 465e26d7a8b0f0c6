#pragma once

#include "app/state/Provider.h"
#include "areas/support/SupportTicket.h"
#include "areas/support/TicketMessage.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class SupportApi;

// What the support screens ask of the service; each call is SupportApi's of the same role, so
// a test can put its own in place of the whole.
class SupportRepository
{
public:
    explicit SupportRepository(SupportApi& api);
    virtual ~SupportRepository() = default;

    virtual QFuture<QList<SupportTicket>> fetchAllTickets();
    virtual QFuture<QList<TicketMessage>> fetchTicketMessages(const QString& ticketId);
    virtual QFuture<TicketMessage> sendTicketMessage(const QString& ticketId, const QString& text);
    virtual QFuture<SupportTicket> updateTicketStatus(const QString& ticketId,
                                                      const QString& status);

private:
    SupportApi& m_api;
};

extern const Provider<SupportRepository> supportRepositoryProvider;

} // namespace zt
