#pragma once

#include "kit/components/Surface.h"

#include <functional>

namespace zt {

// The gear tile of the card header that opens the object's settings.
class ObjectSettingsButton : public Surface
{
public:
    static constexpr int kSide = 44;
    static constexpr double kIconSize = 20;

    ObjectSettingsButton(const QString& tooltip, std::function<void()> onTap,
                         QWidget* parent = nullptr);
};

} // namespace zt
