/*
 * Reads one conversation message from its JSON object; author and date keep an empty text apart
 * from an absent one, unlike the optional fields of a ticket.
 */
#include "areas/support/TicketMessage.h"

#include "api/envelope/JsonReaders.h"
#include "base/TextForm.h"

namespace zt {

QString TicketMessage::toString() const
{
    return TextForm(*this).str();
}

TicketMessage TicketMessage::fromJson(const QJsonObject& json)
{
    TicketMessage message;
    message.authorName = json::textOrNone(json, "authorName");
    message.staff = json::isTrue(json, "staff");
    message.text = json::text(json, "text");
    message.createdAt = json::textOrNone(json, "createdAt");
    return message;
}

} // namespace zt
