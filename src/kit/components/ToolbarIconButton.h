/*
 * Declares a surface with one icon, whose tooltip, callback and disabled state are given at
 * construction.
 */
#pragma once

#include "kit/components/Surface.h"

#include <functional>

namespace zt {

class AppIcon;

class ToolbarIconButton : public Surface
{
public:
    ToolbarIconButton(const QString& tooltip, std::function<void()> onPress, bool disabled,
                      QWidget* parent = nullptr);
    QColor iconColour() const;

private:
    AppIcon* m_icon;
};

} // namespace zt
