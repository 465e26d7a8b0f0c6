#pragma once

#include "kit/components/OverlayDialog.h"

class QLabel;

namespace zt {

class DialogActionButton;

// "Delete «name»?" over the whole window, with what goes with the receiver: its unsent events
// when it has any. "Delete" (red) answers true; "Cancel", Escape, a click beside the card and the
// question going unanswered answer false. "Delete" has the keyboard when the question comes up.
class ReceiverDeleteConfirm : public OverlayQuestion<bool>
{
public:
    static QFuture<bool> ask(QWidget* context, const QString& receiverName, int queuedEvents);

    ReceiverDeleteConfirm(QWidget* host, const QString& receiverName, int queuedEvents);

    // The text under the question, for the queued count.
    static QString noteFor(int queuedEvents);

    QLabel* questionLabel() const { return m_question; }
    QLabel* noteLabel() const { return m_note; }
    DialogActionButton* cancelButton() const { return m_cancel; }
    DialogActionButton* deleteButton() const { return m_delete; }

private:
    QLabel* m_question;
    QLabel* m_note;
    DialogActionButton* m_cancel;
    DialogActionButton* m_delete;
};

} // namespace zt
