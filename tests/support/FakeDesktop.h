#pragma once

#include "app/platform/PlatformProviders.h"
#include "console/tray/TrayService.h"
#include "support/FakeAppLifecycle.h"
#include "support/FakeTimers.h"
#include "support/FakeTrayIcon.h"
#include "support/FakeWindowManager.h"

namespace zt::testing {

// The desktop around a root scope, recorded: the window, the tray, the application's lifecycle
// and the timers. overrides() puts them in place.
struct FakeDesktop
{
    std::shared_ptr<FakeWindowManager> window = std::make_shared<FakeWindowManager>();
    std::shared_ptr<FakeTrayIcon> tray = std::make_shared<FakeTrayIcon>();
    std::shared_ptr<FakeAppLifecycle> lifecycle = std::make_shared<FakeAppLifecycle>();
    std::shared_ptr<FakeTimers> timers = std::make_shared<FakeTimers>();

    QList<ProviderOverride> overrides() const
    {
        return {
            windowManagerProvider.overrideWithValue(window),
            appLifecycleProvider.overrideWithValue(lifecycle),
            timersProvider.overrideWithValue(timers),
            trayServiceProvider.overrideWith(
                [icon = tray](Ref&) { return std::make_shared<TrayService>(icon); }),
        };
    }
};

} // namespace zt::testing
