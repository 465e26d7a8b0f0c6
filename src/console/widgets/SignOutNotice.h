#pragma once

#include "kit/components/OverlayDialog.h"

namespace zt {

// Asks before the account menu signs out. It lies over the whole window; only its "Sign out"
// answers yes. "Cancel", a click beside the card, Escape and the dialog going unanswered answer
// no, and "Cancel" is the default button, so that Enter at once keeps the user signed in.
class SignOutNotice : public OverlayQuestion<bool>
{
public:
    // Shows the notice over host and completes with the answer; the notice then goes.
    static QFuture<bool> ask(QWidget* host, const QString& notice);

    SignOutNotice(QWidget* host, const QString& notice);

    Surface* confirmButton() const { return m_confirm; }
    Surface* cancelButton() const { return m_cancel; }

private:
    Surface* m_confirm;
    Surface* m_cancel;
};

} // namespace zt
