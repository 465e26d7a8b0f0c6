#include "console/widgets/ConsoleStart.h"

#include "api/session/AccountProviders.h"
#include "app/async/Futures.h"
#include "console/widgets/ConsoleApp.h"
#include "console/widgets/ConsoleTheme.h"
#include "console/widgets/UiScaleHost.h"

#include <QtWidgets/QMainWindow>

namespace zt {

void showConsoleWhenReady(ProviderScope& root, QMainWindow& window)
{
    ProviderScope* scope = &root;
    QMainWindow* host = &window;
    // Reading the storage never fails: a missing or unreadable pair is a signed-out start, and
    // so is one the secret service does not give within the storage's deadline.
    root.read(tokenStorageProvider).load().then(guarded(host, [scope, host] {
        // The whole page tree is drawn at the console's scale.
        host->setCentralWidget(new UiScaleHost(*scope, new ConsoleApp(*scope)));
    }));
}

void prepareConsoleWindow(QMainWindow& window)
{
    applyConsoleTheme(&window);
}

} // namespace zt
