#pragma once

#include <functional>

namespace zt {

enum class AppLifecycleState
{
    // Active again: the window has the user's attention.
    resumed,
    inactive,
    hidden
};

// The application's lifecycle as the toolkit reports it.
class AppLifecycle
{
public:
    virtual ~AppLifecycle() = default;
    // Returns an id for removeObserver.
    virtual int addObserver(std::function<void(AppLifecycleState)> observer) = 0;
    virtual void removeObserver(int id) = 0;
};

} // namespace zt
