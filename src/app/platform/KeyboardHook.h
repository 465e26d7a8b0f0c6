#pragma once

#include "app/platform/HardwareKey.h"

#include <functional>

namespace zt {

// The toolkit's global hook on the hardware keyboard: every key event of the application,
// whichever widget has the focus, reaches the handlers first. A handler that returns true has
// handled the event, and nothing else sees it; false passes it on untouched.
class KeyboardHook
{
public:
    using Handler = std::function<bool(const HardwareKey&)>;

    virtual ~KeyboardHook() = default;
    // Returns an id for removeHandler.
    virtual int addHandler(Handler handler) = 0;
    virtual void removeHandler(int id) = 0;
};

} // namespace zt
