#pragma once

#include "devserver/DemoAccess.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt::dev {

class DevServer;

// The clients' support tickets and their conversations: GET "tickets/all",
// GET and POST "tickets/<id>/messages", PUT "tickets/<id>/status". Only an owner or a head of
// operators may call them; anyone else is refused with 403 as the service does. A reply from
// staff moves its ticket to IN_PROGRESS.
class DemoSupportTickets
{
    Q_DISABLE_COPY_MOVE(DemoSupportTickets)

public:
    DemoSupportTickets() = default;

    // Tickets in every status, in Russian, Kazakh and English, with and without a device,
    // contacts and a technical block.
    void addDemoData();
    // Replaces the tickets and forgets every conversation; a test gives its own.
    void setTickets(QJsonArray tickets);
    void setMessages(const QString& ticketId, QJsonArray messages);

    QJsonArray tickets() const { return m_tickets; }
    QJsonArray messages(const QString& ticketId) const { return m_messages.value(ticketId); }

    void install(DevServer& server, const DemoAccess& access);

private:
    std::optional<CannedReply> refusal(const ReceivedRequest& request) const;
    CannedReply ticketCall(const ReceivedRequest& request);
    CannedReply postMessage(const QString& ticketId, const ReceivedRequest& request);
    CannedReply putStatus(const QString& ticketId, const ReceivedRequest& request);
    qsizetype indexOf(const QString& ticketId) const;

    QJsonArray m_tickets;
    QHash<QString, QJsonArray> m_messages;
    int m_lastMessageNumber = 0;
    QString m_prefix;
    DemoAccess::Identify m_identify;
};

} // namespace zt::dev
