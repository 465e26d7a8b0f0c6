#pragma once

#include "areas/support/SupportTicket.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zt {

class ProviderScope;
class TicketConversationPanel;

// One ticket on the right of the list: its status and category, the three status actions, the
// device, the client's text and contacts, the dates, and below them the conversation. A new
// ticket id gets a new conversation; the same ticket with other fields (a status change) keeps
// it.
class TicketDetailsView : public QWidget
{
public:
    explicit TicketDetailsView(ProviderScope& scope, QWidget* parent = nullptr);

    // busy: a status change is running, so the actions are disabled.
    void setTicket(const SupportTicket& ticket, bool busy);
    // The next ticket given, even the same one, gets a new conversation that loads its messages.
    void forgetTicket() { m_shown = false; }

    TicketConversationPanel* conversation() const;
    // The three status actions: take into work, resolved, close.
    QList<QPushButton*> actions() const { return m_actions; }
    // The contact rows' links, in order: phone, e-mail; null where there is nothing to open.
    QList<QPushButton*> contactLinks() const { return m_contactLinks; }
    // The device's link to the objects list; null for a ticket without a device.
    QPushButton* deviceLink() const { return m_deviceLink; }

private:
    void rebuild();

    ProviderScope& m_scope;
    SupportTicket m_ticket;
    bool m_busy = false;
    bool m_shown = false;
    QWidget* m_info;
    QVBoxLayout* m_infoColumn = nullptr;
    QVBoxLayout* m_column;
    QPointer<TicketConversationPanel> m_conversation;
    QList<QPushButton*> m_actions;
    QList<QPushButton*> m_contactLinks;
    QPushButton* m_deviceLink = nullptr;
};

} // namespace zt
