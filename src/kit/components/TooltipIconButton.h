#pragma once

#include "kit/AppIconData.h"
#include "kit/components/Surface.h"

#include <functional>
#include <optional>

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
    // A quiet action: its icon keeps this colour, with or without an action, instead of the
    // accent.
    void setIconColour(const QColor& colour);

private:
    void paintIcon();

    AppIcon* m_icon;
    std::optional<QColor> m_iconColour;
    bool m_hasAction = false;
};

} // namespace zt
