#pragma once

#include "kit/components/Surface.h"

namespace zt {

// What the device's own colours mean in auto mode: a dot of each and its meaning.
class AutoModeLegend : public Surface
{
public:
    explicit AutoModeLegend(QWidget* parent = nullptr);
};

} // namespace zt
