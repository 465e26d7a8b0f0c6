#pragma once

#include "kit/components/OverlayDialog.h"

namespace zt {

class DialogActionButton;

// Whether to drop every rule of the company: "Cancel" or "Restore defaults"; answers true only
// for the latter. Escape and a click beside the card answer false.
class RestoreDefaultsQuestion : public OverlayQuestion<bool>
{
public:
    explicit RestoreDefaultsQuestion(QWidget* host);

    void open() { present(); }
    DialogActionButton* restoreButton() const { return m_restore; }
    DialogActionButton* cancelButton() const { return m_cancel; }

private:
    DialogActionButton* m_restore;
    DialogActionButton* m_cancel;
};

} // namespace zt
