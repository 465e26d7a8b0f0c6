#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One message of a ticket's conversation: written by the client, or by the company's staff.
struct TicketMessage
{
    std::optional<QString> authorName;
    bool staff = false;
    QString text;
    std::optional<QString> createdAt;

    // Only the JSON true marks a staff message; an author present but empty stays present.
    static TicketMessage fromJson(const QJsonObject& json);

    ZT_VALUE(TicketMessage, authorName, staff, text, createdAt);
};

} // namespace zt
