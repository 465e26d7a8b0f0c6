/*
 * Passes the support area's reads and writes on to SupportApi, one call each, and returns its
 * futures unchanged. It keeps no tickets or messages, so a failure reaches the caller through the
 * future as the API gave it, and a write updates no list fetched before.
 */
#include "areas/support/SupportRepository.h"

#include "areas/support/SupportApi.h"

namespace zt {

const Provider<SupportRepository> supportRepositoryProvider{
    "supportRepositoryProvider",
    [](Ref& ref) { return std::make_shared<SupportRepository>(ref.watch(supportApiProvider)); }};

// Kept by reference: the API object has to outlive the repository.
SupportRepository::SupportRepository(SupportApi& api) : m_api(api) {}

QFuture<QList<SupportTicket>> SupportRepository::fetchAllTickets()
{
    return m_api.requestAllTickets();
}

QFuture<QList<TicketMessage>> SupportRepository::fetchTicketMessages(const QString& ticketId)
{
    return m_api.requestTicketMessages(ticketId);
}

QFuture<TicketMessage> SupportRepository::sendTicketMessage(const QString& ticketId,
                                                            const QString& text)
{
    return m_api.postTicketMessage(ticketId, text);
}

QFuture<SupportTicket> SupportRepository::updateTicketStatus(const QString& ticketId,
                                                             const QString& status)
{
    return m_api.putTicketStatus(ticketId, status);
}

} // namespace zt
