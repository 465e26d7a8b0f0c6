#pragma once

#include "kit/components/Surface.h"

namespace zt {

// The thin line between two rows of a settings card.
class SettingsDivider : public Surface
{
public:
    explicit SettingsDivider(QWidget* parent = nullptr);
};

} // namespace zt
