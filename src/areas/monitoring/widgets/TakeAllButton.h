#pragma once

#include "kit/components/Surface.h"

#include <functional>

namespace zt {

// The small accent label in the queue's header that takes every new incident into work.
class TakeAllButton : public Surface
{
public:
    explicit TakeAllButton(std::function<void()> onPress, QWidget* parent = nullptr);
};

} // namespace zt
