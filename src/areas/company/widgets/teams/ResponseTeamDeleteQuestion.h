#pragma once

#include "kit/components/OverlayDialog.h"

namespace zt {

class DialogActionButton;

// "Delete the team?" with "Cancel" and a filled "Yes"; answers true only for "Yes". Escape and
// a click beside the card answer false.
class ResponseTeamDeleteQuestion : public OverlayQuestion<bool>
{
public:
    explicit ResponseTeamDeleteQuestion(QWidget* host);

    void open() { present(); }

    DialogActionButton* yesButton() const { return m_yes; }
    DialogActionButton* cancelButton() const { return m_cancel; }

private:
    DialogActionButton* m_yes;
    DialogActionButton* m_cancel;
};

} // namespace zt
