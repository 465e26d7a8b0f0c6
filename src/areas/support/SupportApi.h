#pragma once

#include "app/state/Provider.h"
#include "areas/support/SupportTicket.h"
#include "areas/support/TicketMessage.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class HttpClient;

// The support calls on the main client. Ticket ids go into the path as one encoded segment. A
// refusal fails with HttpFailure (see ticketReading), as does what the client fails with.
class SupportApi
{
public:
    explicit SupportApi(HttpClient& client);

    // GET "tickets/all".
    QFuture<QList<SupportTicket>> requestAllTickets();
    // GET "tickets/<id>/messages".
    QFuture<QList<TicketMessage>> requestTicketMessages(const QString& ticketId);
    // POST "tickets/<id>/messages" {"text": text}: the message as the service stored it.
    QFuture<TicketMessage> postTicketMessage(const QString& ticketId, const QString& text);
    // PUT "tickets/<id>/status" {"status": status}: the ticket as the service answers it.
    QFuture<SupportTicket> putTicketStatus(const QString& ticketId, const QString& status);

    static QString messagesPath(const QString& ticketId);
    static QString statusPath(const QString& ticketId);

private:
    HttpClient& m_client;
};

extern const Provider<SupportApi> supportApiProvider;

} // namespace zt
