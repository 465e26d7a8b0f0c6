#pragma once

#include "areas/dispatch/DispatcherAlarm.h"
#include "areas/dispatch/DispatcherGbrTab.h"
#include "areas/dispatch/DispatcherMapTab.h"
#include "areas/dispatch/DispatcherTeam.h"

#include <functional>

namespace zt {

// What the side panel's controls do. The map screen binds them to the dispatcher's notifier
// and to its own camera; a test records them. An action not given does nothing.
struct DispatcherPanelActions
{
    std::function<void()> refresh;
    std::function<void()> showAll;
    std::function<void(DispatcherMapTab)> setMapTab;
    std::function<void(DispatcherGbrTab)> setGbrTab;
    // With the row as the teams tab shows it, joined with its position.
    std::function<void(const DispatcherTeam&)> selectTeam;
    std::function<void(const DispatcherAlarm&)> selectAlarm;
    std::function<void()> refreshQueue;
    std::function<void()> autoAssign;
};

} // namespace zt
