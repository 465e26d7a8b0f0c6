#pragma once

#include "areas/support/TicketMessage.h"
#include "kit/screen/Screen.h"

#include <QtCore/QList>

class QLabel;
class QPropertyAnimation;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace zt {

class ProviderScope;

// The conversation of one ticket with its client and the field for the staff's reply. It loads
// the messages once when it is made; a reply the service took is appended and marks the ticket
// in progress. Enter sends, Shift+Enter breaks the line. Another ticket gets a new panel, and an
// answer that arrives for a panel already gone is dropped.
class TicketConversationPanel : public Screen
{
public:
    TicketConversationPanel(ProviderScope& scope, QString ticketId, QWidget* parent = nullptr);

    const QString& ticketId() const { return m_ticketId; }
    const QList<TicketMessage>& messages() const { return m_messages; }
    bool isLoading() const { return m_loading; }
    bool isSending() const { return m_sending; }
    QPlainTextEdit* input() const { return m_input; }
    QPushButton* sendButton() const { return m_send; }
    // The caption line over each message, as shown.
    QStringList captions() const;
    // Moves the list to its last message after a load or a reply.
    QPropertyAnimation* endScroll() const { return m_endScroll; }
    static constexpr int kEndScrollMs = 250;

    void sendTicketReply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadTicketMessages();
    void showMessages();
    void updateSendButton();
    void scrollToEnd();

    ProviderScope& m_scope;
    QString m_ticketId;
    QList<TicketMessage> m_messages;
    bool m_loading = true;
    bool m_sending = false;

    QStackedLayout* m_body;
    QLabel* m_empty;
    QScrollArea* m_scroll;
    QPropertyAnimation* m_endScroll;
    QWidget* m_rowsHolder;
    QVBoxLayout* m_rows;
    QList<QLabel*> m_captions;
    QPlainTextEdit* m_input;
    QPushButton* m_send;
};

} // namespace zt
