#pragma once

#include "kit/AppIconData.h"
#include "kit/components/Surface.h"

#include <functional>

namespace zt {

class AppIcon;

// An icon with a tooltip, which also names it to a screen reader; with a callback it is drawn in
// the accent colour and follows it, without one it is grey and does nothing.
class TooltipIconButton : public Surface
{
public:
    TooltipIconButton(const AppIconData& icon, const QString& tooltip,
                      std::function<void()> onPress = {}, QWidget* parent = nullptr);
    QColor iconColour() const;
    void setIconSize(double size);
    // Gives the button its action, or takes it away: the icon follows, accent or grey.
    void setAction(std::function<void()> onPress);

private:
    AppIcon* m_icon;
    bool m_hasAction = false;
};

} // namespace zt
