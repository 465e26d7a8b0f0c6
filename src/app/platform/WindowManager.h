#pragma once

#include "app/platform/WindowOptions.h"

#include <functional>

namespace zt {

// Told of the window's events; of them the console handles only the close request.
class WindowListener
{
public:
    virtual ~WindowListener() = default;
    // The close button was pressed while a plain close is prevented.
    virtual void onWindowCloseRequest() = 0;
};

// The console's native window, as start-up, the shell and the closing flow see it.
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
    virtual void hide() = 0;
    // Iconifies the window on the task bar, for desktops without a tray to hide it in.
    virtual void minimize() = 0;
    // Closes the window for good; with it the process ends.
    virtual void close() = 0;
    virtual bool isVisible() const = 0;
    virtual bool isFocused() const = 0;

    // While set, the close button only reports a close request to the listeners.
    virtual void setPreventClose(bool prevent) = 0;
    virtual bool isPreventClose() const = 0;
    virtual void addListener(WindowListener* listener) = 0;
    virtual void removeListener(WindowListener* listener) = 0;
};

} // namespace zt
