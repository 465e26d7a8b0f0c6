#pragma once

#include "areas/company/teams/ResponseTeam.h"
#include "kit/components/Surface.h"

#include <functional>

namespace zt {

class LineClampedText;
class ToggleSwitch;

// One team under the list's five columns: the employee with an avatar, the call sign, the
// first phone, the vehicle with its plate, and the availability switch; "—" for what is empty.
// A tap (or Enter) on the row opens the team. The switch asks for the new value and goes back:
// it shows a change only once the list reloads with it.
class ResponseTeamRow : public Surface
{
public:
    ResponseTeamRow(const ResponseTeam& team, std::function<void()> onOpen,
                    std::function<void(bool)> onSwitch, QWidget* parent = nullptr);

    const ResponseTeam& team() const { return m_team; }
    // The five cells' texts as shown, in column order; the switch's cell as "on" or "off".
    QStringList cellTexts() const;
    ToggleSwitch* availability() const { return m_switch; }

private:
    ResponseTeam m_team;
    QList<LineClampedText*> m_cells;
    ToggleSwitch* m_switch;
};

} // namespace zt
