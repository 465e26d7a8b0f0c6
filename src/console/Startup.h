#pragma once

#include "app/platform/NotificationRegistration.h"
#include "app/platform/WindowManager.h"
#include "app/prefs/PreferenceLoader.h"
#include "l10n/AppLocale.h"

#include <QtCore/QObject>

#include <functional>
#include <memory>

namespace zt {

struct StartupPlatform
{
    WindowManager& window;
    NotificationRegistrar& notifications;
    PreferenceLoader& preferences;
};

struct StartupResult
{
    NotificationRegistration registration;
    std::shared_ptr<PreferenceStore> preferences;
    AppLocale locale = AppLocale::ru;
};

// The steps before the first screen, in their fixed order. The window is shown when the native
// window is ready, without start-up waiting for it; startUi runs once the preferences are
// loaded and the saved language is applied. A store that cannot be loaded does not stop the
// console: it starts from defaults.
void runStartup(StartupPlatform platform, QObject* context,
                std::function<void(const StartupResult&)> startUi);

} // namespace zt
