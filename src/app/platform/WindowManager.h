#pragma once

#include "app/platform/WindowOptions.h"

#include <functional>

namespace zt {

// The console's native window, as start-up and the shell see it. Later layers (tray, closing,
// focus queries) extend this interface.
class WindowManager
{
public:
    virtual ~WindowManager() = default;

    virtual void initialise() = 0;
    virtual DisplayInfo primaryDisplay() const = 0;
    // Applies the options once the native window exists, then runs ready. Returns at once.
    virtual void waitUntilReadyToShow(const WindowOptions& options,
                                      std::function<void()> ready) = 0;
    // Shows the window as the active one, not behind others.
    virtual void show() = 0;
    virtual void focus() = 0;
};

} // namespace zt
