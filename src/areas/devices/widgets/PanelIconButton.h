#pragma once

#include "kit/components/Surface.h"

#include <functional>

namespace zt {

class AppIcon;

// A round icon button of the device and room panels: the icon in its own colour and size, a
// tooltip naming what it does, Tab and Space or Enter as well as a click.
class PanelIconButton : public Surface
{
public:
    PanelIconButton(const QString& icon, double size, const QColor& colour, const QString& tooltip,
                    std::function<void()> onPress, QWidget* parent = nullptr);

    AppIcon* icon() const { return m_icon; }

private:
    AppIcon* m_icon;
};

} // namespace zt
