#pragma once

#include "kit/components/OverlayDialog.h"

namespace zt {

class DialogActionButton;

// "Revoke access": asks before an object is taken from a read-only operator, warning that the
// last object takes the role with it. "Revoke" answers yes; "Cancel", Escape and a click beside
// the card answer no, and the keyboard starts on "Cancel".
class RevokeAccessQuestion : public OverlayQuestion<bool>
{
public:
    RevokeAccessQuestion(QWidget* host, const QString& objectNumber);

    void open() { present(); }

    DialogActionButton* revokeButton() const { return m_revoke; }
    DialogActionButton* cancelButton() const { return m_cancel; }

private:
    DialogActionButton* m_revoke;
    DialogActionButton* m_cancel;
};

} // namespace zt
