#pragma once

#include "areas/company/readonly/ReadonlyOperator.h"
#include "kit/components/OverlayDialog.h"

#include <optional>

namespace zt {

class DialogActionButton;
class LabeledTextField;
class ToggleSwitch;

// "Grant object access": the number of one object and whether the operator may take its
// incidents. It sends nothing: "Grant" (or Enter in the number) answers the number without the
// blanks around it, on one line, and the switch; "Cancel", Escape and a click beside the card
// answer nothing. Each opening is a dialog of its own, so it starts empty with the switch off.
class GrantObjectAccessDialog : public OverlayQuestion<std::optional<AccessGrant>>
{
public:
    static constexpr int kContentWidth = 420;

    explicit GrantObjectAccessDialog(QWidget* host);

    // Brings it up with the keyboard in the number.
    void open();
    void submit();

    LabeledTextField* numberField() const { return m_number; }
    ToggleSwitch* handlingSwitch() const { return m_handling; }
    DialogActionButton* grantButton() const { return m_grant; }
    DialogActionButton* cancelButton() const { return m_cancel; }

private:
    LabeledTextField* m_number;
    ToggleSwitch* m_handling;
    DialogActionButton* m_grant;
    DialogActionButton* m_cancel;
};

} // namespace zt
