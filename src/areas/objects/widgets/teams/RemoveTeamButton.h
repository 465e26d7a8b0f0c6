#pragma once

#include "kit/components/Surface.h"

#include <functional>

namespace zt {

class AppIcon;

// A 32 px red round button with a black "minusCircle": it removes a team. Without an action it
// is drawn at 40 % and takes neither clicks nor the keyboard.
class RemoveTeamButton : public Surface
{
public:
    explicit RemoveTeamButton(std::function<void()> onTap, QWidget* parent = nullptr);

    bool isActive() const { return isPressable(); }
    AppIcon* icon() const { return m_icon; }

private:
    AppIcon* m_icon;
};

} // namespace zt
