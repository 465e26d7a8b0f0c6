#pragma once

#include "areas/support/SupportTicket.h"

#include <QtCore/QString>

namespace zt {

// The three lines of a ticket's row in the list, as shown.
struct TicketRowTexts
{
    QString title;
    QString subtitle;
    QString day;

    static TicketRowTexts of(const SupportTicket& ticket);
};

} // namespace zt
