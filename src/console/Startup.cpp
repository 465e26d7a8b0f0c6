#include "console/Startup.h"

#include "app/LocaleNotifier.h"
#include "l10n/texts/ShellTexts.h"

namespace zt {

void runStartup(StartupPlatform platform, QObject* context,
                std::function<void(const StartupResult&)> startUi)
{
    platform.window.initialise();

    auto result = std::make_shared<StartupResult>();
    result->registration.appName = ShellTexts::appTitle.in(AppLocale::en);
    result->registration.setupSucceeded = platform.notifications.registerApplication(
        result->registration.appName, ShortcutPolicy::requireCreate);

    const WindowOptions options =
        computeWindowOptions(displayBasis(platform.window.primaryDisplay()));
    WindowManager* window = &platform.window;
    platform.window.waitUntilReadyToShow(options, [window] {
        window->show();
        window->focus();
    });

    PreferenceLoader* loader = &platform.preferences;
    auto finish = [result, startUi](std::shared_ptr<PreferenceStore> store) {
        result->preferences = std::move(store);
        result->locale = applySavedLanguage(*result->preferences);
        startUi(*result);
    };
    // The load ends on a worker thread; the context brings the result back to the interface
    // thread. It must outlive the load (the application object does).
    loader->loadPreferences()
        .then(context, finish)
        .onFailed(context, [loader, finish](const PreferenceLoadError& error) {
            finish(loader->startFromDefaults(error));
        });
}

} // namespace zt
