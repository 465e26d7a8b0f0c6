#pragma once

#include "kit/components/OverlayDialog.h"

#include <optional>

namespace zt {

class DialogActionButton;

// Which units the hub list shows by their maintenance: "All" answers none, "Serviced" true,
// "Not provided" false. Closing it without a choice answers none too, which lists every unit.
class MaintenanceFilterDialog : public OverlayQuestion<std::optional<bool>>
{
public:
    explicit MaintenanceFilterDialog(QWidget* host);

    void open() { present(); }
    DialogActionButton* button(int index) const { return m_buttons[index]; }

private:
    DialogActionButton* m_buttons[3];
};

} // namespace zt
