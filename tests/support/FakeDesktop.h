/*
 * Bundles the fakes of the desktop's services and turns them into provider overrides for a root
 * scope. A test creates the struct, passes overrides() to the scope, then drives and inspects the
 * same fakes through the fields. Fields and scope share ownership, so a fake lives as long as
 * either still holds it.
 */
#pragma once

#include "app/platform/PlatformProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "console/tray/TrayService.h"
#include "support/FakeAppLifecycle.h"
#include "support/FakeClipboard.h"
#include "support/FakeDesktopNotifier.h"
#include "support/FakeFileOpenDialog.h"
#include "support/FakeFileSaveDialog.h"
#include "support/FakeGeolocation.h"
#include "support/FakeKeyboardHook.h"
#include "support/FakeSoundEngine.h"
#include "support/FakeTime.h"
#include "support/FakeTrayIcon.h"
#include "support/FakeUrlOpener.h"
#include "support/FakeWindowManager.h"

namespace zt::testing {

// The desktop around a root scope, recorded: the window, the tray, the application's lifecycle,
// the sound, the notifications, time, the addresses handed to the desktop, its file dialogs and
// the keyboard hook, the location service and the clipboard.
// overrides() puts them in place.
struct FakeDesktop
{
    // Replace a pointer before calling overrides(), not after: the list holds copies of the
    // pointers, so a later change would leave the scope with the old fake. Copying the struct
    // copies the pointers too, and both copies then share one set of fakes.
    std::shared_ptr<FakeWindowManager> window = std::make_shared<FakeWindowManager>();
    // The one fake without a provider of its own in overrides(): it goes in as the icon of a
    // TrayService.
    std::shared_ptr<FakeTrayIcon> tray = std::make_shared<FakeTrayIcon>();
    std::shared_ptr<FakeAppLifecycle> lifecycle = std::make_shared<FakeAppLifecycle>();
    std::shared_ptr<FakeSoundEngine> sound = std::make_shared<FakeSoundEngine>();
    std::shared_ptr<FakeDesktopNotifier> notifications = std::make_shared<FakeDesktopNotifier>();
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    std::shared_ptr<FakeUrlOpener> urls = std::make_shared<FakeUrlOpener>();
    std::shared_ptr<FakeFileOpenDialog> files = std::make_shared<FakeFileOpenDialog>();
    std::shared_ptr<FakeFileSaveDialog> saves = std::make_shared<FakeFileSaveDialog>();
    std::shared_ptr<FakeKeyboardHook> keyboard = std::make_shared<FakeKeyboardHook>();
    std::shared_ptr<FakeGeolocation> location = std::make_shared<FakeGeolocation>();
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();

    QList<ProviderOverride> overrides() const
    {
        // A new fake needs an entry here as well as a field, or the scope won't get it. The tray
        // entry differs from the rest: it builds a real TrayService around the fake icon when the
        // provider is created, and its lambda captures the pointer by value, so it doesn't depend
        // on this struct staying alive.
        return {
            windowManagerProvider.overrideWithValue(window),
            appLifecycleProvider.overrideWithValue(lifecycle),
            audioEngineProvider.overrideWithValue(sound),
            desktopNotifierProvider.overrideWithValue(notifications),
            timeSourceProvider.overrideWithValue(time),
            urlOpenerProvider.overrideWithValue(urls),
            fileOpenDialogProvider.overrideWithValue(files),
            fileSaveDialogProvider.overrideWithValue(saves),
            keyboardHookProvider.overrideWithValue(keyboard),
            geolocationProvider.overrideWithValue(location),
            clipboardProvider.overrideWithValue(clipboard),
            trayServiceProvider.overrideWith(
                [icon = tray](Ref&) { return std::make_shared<TrayService>(icon); }),
        };
    }
};

} // namespace zt::testing
