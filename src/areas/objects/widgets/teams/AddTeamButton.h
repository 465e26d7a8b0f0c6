#pragma once

#include "kit/components/Surface.h"

#include <functional>

namespace zt {

// A full-width tile, 48 px high, with a 28 px accent badge holding a black "addCircle" at its
// centre: it adds the picked team. Disabled, the badge is at 40 % and a tap does nothing.
class AddTeamButton : public Surface
{
public:
    AddTeamButton(bool enabled, std::function<void()> onTap, QWidget* parent = nullptr);

    bool isActive() const { return isPressable(); }
    Surface* badge() const { return m_badge; }

private:
    Surface* m_badge;
};

} // namespace zt
