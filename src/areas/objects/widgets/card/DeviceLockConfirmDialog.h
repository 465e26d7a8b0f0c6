#pragma once

#include "kit/components/OverlayDialog.h"

class QCheckBox;
class QLabel;

namespace zt {

class DialogActionButton;
class TooltipIconButton;

// Asks before a device's service lock goes on or off. Locking stops the site from arming, so
// its "Lock" reacts only once "I understand: arming requests will be rejected" is ticked;
// unlocking asks plainly. "Cancel", the close icon, Escape and a click beside the card answer
// no; the main button answers yes. The keyboard starts on "Cancel".
class DeviceLockConfirmDialog : public OverlayQuestion<bool>
{
public:
    static constexpr int kWidth = 440;

    // Shows the dialog over the context's window; without a window the answer is no at once.
    static QFuture<bool> ask(QWidget* context, bool lock);

    DeviceLockConfirmDialog(QWidget* host, bool lock);

    // Only while locking.
    QCheckBox* acknowledgement() const { return m_acknowledgement; }
    QLabel* acknowledgementText() const { return m_acknowledgementText; }
    DialogActionButton* confirmButton() const { return m_confirm; }
    DialogActionButton* cancelButton() const { return m_cancel; }
    TooltipIconButton* closeButton() const { return m_close; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void confirm();

    QCheckBox* m_acknowledgement = nullptr;
    QLabel* m_acknowledgementText = nullptr;
    DialogActionButton* m_confirm;
    DialogActionButton* m_cancel;
    TooltipIconButton* m_close;
};

} // namespace zt
