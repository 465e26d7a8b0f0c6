#pragma once

#include "kit/components/OverlayDialog.h"

namespace zt {

class DialogActionButton;

// Asks before a command that changes the device: "Execute" answers yes; "Cancel", Escape, a
// click beside the card and the dialog going unanswered all answer no. "Cancel" has the
// keyboard first, so that Enter alone never reboots a hub.
class DeviceCommandConfirmDialog : public OverlayQuestion<bool>
{
public:
    // Shows the question over the context's window; without a window the answer is no.
    static QFuture<bool> ask(QWidget* context, const QString& title, const QString& text);

    DeviceCommandConfirmDialog(QWidget* host, const QString& title, const QString& text);

    DialogActionButton* cancelButton() const { return m_cancel; }
    DialogActionButton* executeButton() const { return m_execute; }

private:
    DialogActionButton* m_cancel;
    DialogActionButton* m_execute;
};

} // namespace zt
