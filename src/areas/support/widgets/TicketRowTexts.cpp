/*
 * Turns a ticket into the strings its row draws, with a placeholder for an empty title and both
 * the title and the subtitle cut to text_room::line.
 */
#include "areas/support/widgets/TicketRowTexts.h"

#include "areas/support/TicketDisplay.h"
#include "areas/support/TicketStatus.h"
#include "areas/support/texts/SupportTexts.h"
#include "base/TextRoom.h"

namespace zt {

TicketRowTexts TicketRowTexts::of(const SupportTicket& ticket)
{
    TicketRowTexts texts;
    texts.title = cutToRoom(ticket.title.isEmpty() ? SupportTexts::noSubject() : ticket.title,
                            text_room::line);
    texts.subtitle = ticketCategoryLabel(ticket.category);
    // A missing name and an empty one are treated alike, so no separator is left after the
    // category.
    if (ticket.userFullName && !ticket.userFullName->isEmpty())
        texts.subtitle += QStringLiteral(" · ") + *ticket.userFullName;
    texts.subtitle = cutToRoom(texts.subtitle, text_room::line);
    // Only the day: the date up to its first space.
    texts.day = formatTicketDate(ticket.createdAt).section(QLatin1Char(' '), 0, 0);
    return texts;
}

} // namespace zt
