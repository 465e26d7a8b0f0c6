/*
 * Reads a ticket from the service's JSON and makes changed copies of one: put in progress locally,
 * or merged with the answer to a change. Reading and merging lean on each other: fromJson leaves a
 * missing field empty or absent, and mergeTicketUpdate takes just those values to mean "not sent".
 */
#include "areas/support/SupportTicket.h"

#include "api/envelope/JsonReaders.h"
#include "areas/support/TicketStatus.h"
#include "base/TextForm.h"

namespace zt {

QString SupportTicket::toString() const
{
    return TextForm(*this).str();
}

SupportTicket SupportTicket::fromJson(const QJsonObject& json)
{
    SupportTicket ticket;
    ticket.id = json::text(json, "id");
    ticket.title = json::text(json, "title");
    ticket.description = json::text(json, "description");
    // An empty text must become absent here: kept as a present but empty value it would count as
    // answered in answeredOptional and wipe the listed one.
    ticket.category = json::nonEmptyOrNone(json, "category");
    ticket.status = json::text(json, "status");
    ticket.createdAt = json::nonEmptyOrNone(json, "createdAt");
    ticket.updatedAt = json::nonEmptyOrNone(json, "updatedAt");
    ticket.userEmail = json::nonEmptyOrNone(json, "userEmail");
    ticket.userFullName = json::nonEmptyOrNone(json, "userFullName");
    ticket.userPhone = json::nonEmptyOrNone(json, "userPhone");
    ticket.deviceId = json::nonEmptyOrNone(json, "deviceId");
    ticket.deviceName = json::nonEmptyOrNone(json, "deviceName");
    return ticket;
}

// Only the status differs in the copy; updatedAt keeps the time the service last gave.
SupportTicket SupportTicket::inProgress() const
{
    SupportTicket copy = *this;
    copy.status = ticketStatus::inProgress;
    return copy;
}

namespace {

// An empty answer counts as none, so a change can never clear a text through the merge.
QString answeredText(const QString& answer, const QString& listed)
{
    return answer.isEmpty() ? listed : answer;
}

std::optional<QString> answeredOptional(const std::optional<QString>& answer,
                                        const std::optional<QString>& listed)
{
    return answer ? answer : listed;
}

} // namespace

// Listed title "No signal" and status "NEW" with an answer holding only status "CLOSED" give "No
// signal" and "CLOSED". Fields are merged one by one, so a new ticket field needs its line here or
// it comes out empty.
SupportTicket mergeTicketUpdate(const SupportTicket& listed, const SupportTicket& answer)
{
    SupportTicket merged;
    merged.id = answeredText(answer.id, listed.id);
    merged.title = answeredText(answer.title, listed.title);
    merged.description = answeredText(answer.description, listed.description);
    merged.status = answeredText(answer.status, listed.status);
    merged.category = answeredOptional(answer.category, listed.category);
    merged.createdAt = answeredOptional(answer.createdAt, listed.createdAt);
    merged.updatedAt = answeredOptional(answer.updatedAt, listed.updatedAt);
    merged.userEmail = answeredOptional(answer.userEmail, listed.userEmail);
    merged.userFullName = answeredOptional(answer.userFullName, listed.userFullName);
    merged.userPhone = answeredOptional(answer.userPhone, listed.userPhone);
    merged.deviceId = answeredOptional(answer.deviceId, listed.deviceId);
    merged.deviceName = answeredOptional(answer.deviceName, listed.deviceName);
    return merged;
}

} // namespace zt
