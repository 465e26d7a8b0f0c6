#pragma once

#include "kit/components/OverlayDialog.h"

#include <functional>
#include <optional>

namespace zt {

class DialogActionButton;
class TooltipIconButton;

// Asks before the console sends an alarm signal to a device, which cannot be taken back. The
// close button answers false and "Send alarm" true; a click beside the card or Escape closes it
// with no answer. It sends nothing itself. The keyboard starts on the close button, so that
// Enter alone never raises an alarm.
class SendAlarmConfirmDialog : public OverlayDialog
{
public:
    static constexpr int kMaxWidth = 620;
    static constexpr int kButtonHeight = 52;

    // Shows the dialog over the anchor's window and calls done once, after it has closed;
    // without a window it answers nothing at once.
    static SendAlarmConfirmDialog* open(QWidget* anchor,
                                        std::function<void(std::optional<bool>)> done);

    SendAlarmConfirmDialog(QWidget* host, std::function<void(std::optional<bool>)> done);

    TooltipIconButton* closeButton() const { return m_close; }
    DialogActionButton* sendButton() const { return m_send; }

protected:
    void dismiss() override;

private:
    void answer(std::optional<bool> confirmed);

    std::function<void(std::optional<bool>)> m_done;
    TooltipIconButton* m_close;
    DialogActionButton* m_send;
    bool m_answered = false;
};

// The confirmation as the alarm command asks it: only "Send alarm" confirms; the close button,
// a click beside the dialog and Escape all count as no. Gives the dialog it shows (none without
// a window, when the answer is no at once).
SendAlarmConfirmDialog* confirmSendAlarm(QWidget* context, std::function<void(bool)> onAnswer);

} // namespace zt
