#pragma once

#include "kit/components/OverlayDialog.h"

#include <functional>

namespace zt {

class DialogActionButton;
class LabeledTextField;
class TimeSource;

// "Invite a response team": the e-mail of an employee to invite in the given role. "Send"
// takes the e-mail without the blanks around it and sends nothing while it or the role is
// empty; a finished invitation closes the dialog, a failed one keeps it open with the e-mail
// and says why in a toast. "Cancel", Escape and a click beside the card close it.
class ResponseTeamInviteDialog : public OverlayDialog
{
public:
    static constexpr int kFieldWidth = 380;

    using Invite = std::function<QFuture<void>(const QString& email, const QString& roleId)>;

    ResponseTeamInviteDialog(QWidget* host, const QString& roleId, Invite invite, TimeSource& time);

    // Brings it up with the keyboard in the e-mail.
    void open();

    bool isClosed() const { return m_closed; }
    bool isSending() const { return m_sending; }
    const QString& roleId() const { return m_roleId; }
    LabeledTextField* emailField() const { return m_email; }
    DialogActionButton* sendButton() const { return m_send; }
    DialogActionButton* cancelButton() const { return m_cancel; }

    void send();

    // Completes when the dialog goes.
    QFuture<void> closed() { return m_gone.future(); }

protected:
    void dismiss() override;

private:
    QString m_roleId;
    Invite m_invite;
    TimeSource& m_time;
    LabeledTextField* m_email;
    DialogActionButton* m_send;
    DialogActionButton* m_cancel;
    QPromise<void> m_gone;
    bool m_sending = false;
    bool m_closed = false;
};

} // namespace zt
