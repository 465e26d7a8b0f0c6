/*
 * Puts together a complete console in a window over the service double for other tests to drive.
 * Starting goes from overrides to scope, optional sign-in, language and then widgets, so the
 * console is built on a scope that is already set up.
 */
#include "WholeConsole.h"

#include "app/platform/AppSupportFolder.h"
#include "console/live/ConsoleAlertsHooks.h"
#include "console/widgets/ConsoleAreas.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

namespace zt::testing {

WholeConsole::WholeConsole(const WholeConsoleOptions& options)
{
    start(options);
}

WholeConsole::~WholeConsole()
{
    close();
}

void WholeConsole::start(const WholeConsoleOptions& options)
{
    if (options.windowShown)
        desktop.window->visible = true;
    QList<ProviderOverride> overrides = desktop.overrides();
    // The services one area lends another, as the console's start puts them in place.
    overrides << consoleAlertsHooksOverride(consoleAlertsDispatch())
              << consoleAreas().routesOverride() << consoleAreaServices();
    if (options.ownSupportFolder)
        overrides << appSupportFolderProvider.overrideWithValue(
            std::make_shared<QString>(support.path()));
    overrides << options.overrides;
    scope = service.start(overrides);
    if (options.login)
        service.signIn(*scope, *options.login);
    scope->notifier(localeProvider).setLocale(options.locale);
    window.resize(1366, 768);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    app = new ConsoleApp(*scope, &window);
    column->addWidget(app);
    window.show();
}

void WholeConsole::close()
{
    delete app;
    // Cleared so that the destructor's own call, after a test has already closed the console,
    // deletes a null pointer and does nothing. Deleting the console also takes it out of the
    // window, which therefore won't delete it again.
    app = nullptr;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace zt::testing
