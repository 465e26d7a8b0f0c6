#pragma once

#include "kit/components/OverlayDialog.h"

namespace zt {

class DialogActionButton;

// A yes-or-no question over the whole window, modal: "Cancel" answers false, "Yes" true, and
// so does nothing else: Escape, a click beside the card and the dialog going unanswered all
// answer false. "Yes" is the default button: it has the keyboard when the question comes up.
class ConfirmDialog : public OverlayQuestion<bool>
{
public:
    // Shows the question over the context's window and completes with the answer; the dialog
    // then goes.
    static QFuture<bool> ask(QWidget* context, const QString& question);

    ConfirmDialog(QWidget* host, const QString& question);

    QString question() const;
    DialogActionButton* cancelButton() const { return m_cancel; }
    DialogActionButton* yesButton() const { return m_yes; }

private:
    DialogActionButton* m_cancel;
    DialogActionButton* m_yes;
};

} // namespace zt
