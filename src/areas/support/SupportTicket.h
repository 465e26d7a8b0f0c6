#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// A client's support request as the service lists it. Every field is text as sent (a number id
// reads in its text form); dates stay text and are parsed only to be shown.
struct SupportTicket
{
    QString id;
    QString title;
    QString description;
    std::optional<QString> category;
    QString status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> userEmail;
    std::optional<QString> userFullName;
    std::optional<QString> userPhone;
    std::optional<QString> deviceId;
    std::optional<QString> deviceName;

    // Missing and null keys read as empty or absent; an empty optional text reads as absent.
    static SupportTicket fromJson(const QJsonObject& json);

    // The ticket as it stands once staff answered it: the same, in progress.
    SupportTicket inProgress() const;

    ZT_VALUE(SupportTicket, id, title, description, category, status, createdAt, updatedAt,
             userEmail, userFullName, userPhone, deviceId, deviceName);
};

// The listed ticket after the service answered a change: what the answer carries wins, what it
// leaves out (empty texts, absent optionals) keeps the listed value, so an answer without a
// ticket leaves the ticket as it was.
SupportTicket mergeTicketUpdate(const SupportTicket& listed, const SupportTicket& answer);

} // namespace zt
