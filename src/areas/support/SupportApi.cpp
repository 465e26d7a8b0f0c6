/*
 * Turns each support call into one HTTP request on the shared client and its response into tickets
 * or messages. A request method builds the path, hands the request to sendAndRead together with a
 * reading function, and returns the future. In the reading function ticketReading takes the JSON
 * list or object out of the response and fromJson makes the values. Nothing is kept between calls.
 */
#include "areas/support/SupportApi.h"

#include "api/ApiClients.h"
#include "api/http/PathSegment.h"
#include "api/http/SendAndRead.h"
#include "areas/support/TicketReading.h"

#include <QtCore/QJsonObject>

namespace zt {

const Provider<SupportApi> supportApiProvider{
    "supportApiProvider",
    [](Ref& ref) { return std::make_shared<SupportApi>(ref.watch(httpClientProvider)); }};

// Kept by reference, so the client has to outlive this object.
SupportApi::SupportApi(HttpClient& client) : m_client(client) {}

// The id is encoded on its own before the fixed parts are joined on, so a slash in it can't add a
// segment to the path.
QString SupportApi::messagesPath(const QString& ticketId)
{
    return QStringLiteral("tickets/") + pathSegment(ticketId) + QStringLiteral("/messages");
}

QString SupportApi::statusPath(const QString& ticketId)
{
    return QStringLiteral("tickets/") + pathSegment(ticketId) + QStringLiteral("/status");
}

QFuture<QList<SupportTicket>> SupportApi::requestAllTickets()
{
    // The reading function captures nothing, so it doesn't depend on this object when the response
    // arrives.
    return sendAndRead(m_client, HttpRequest::get(QStringLiteral("tickets/all")),
                       [](const HttpResponse& response) {
                           QList<SupportTicket> tickets;
                           for (const QJsonObject& element : ticketReading::list(response))
                               tickets.append(SupportTicket::fromJson(element));
                           return tickets;
                       });
}

QFuture<QList<TicketMessage>> SupportApi::requestTicketMessages(const QString& ticketId)
{
    return sendAndRead(m_client, HttpRequest::get(messagesPath(ticketId)),
                       [](const HttpResponse& response) {
                           // The messages keep the order in which the list gives them.
                           QList<TicketMessage> messages;
                           for (const QJsonObject& element : ticketReading::list(response))
                               messages.append(TicketMessage::fromJson(element));
                           return messages;
                       });
}

QFuture<TicketMessage> SupportApi::postTicketMessage(const QString& ticketId, const QString& text)
{
    return sendAndRead(m_client,
                       HttpRequest::post(messagesPath(ticketId), QJsonObject{{"text", text}}),
                       [](const HttpResponse& response) {
                           return TicketMessage::fromJson(ticketReading::object(response));
                       });
}

QFuture<SupportTicket> SupportApi::putTicketStatus(const QString& ticketId, const QString& status)
{
    // The status goes into the body as given, and the answer is read as a whole ticket, so a
    // caller can replace its own copy with it.
    return sendAndRead(m_client,
                       HttpRequest::put(statusPath(ticketId), QJsonObject{{"status", status}}),
                       [](const HttpResponse& response) {
                           return SupportTicket::fromJson(ticketReading::object(response));
                       });
}

} // namespace zt
