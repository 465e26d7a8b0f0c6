#include "console/widgets/ConsoleStart.h"

#include "api/session/AccountProviders.h"
#include "app/async/Futures.h"
#include "console/widgets/ConsoleApp.h"
#include "console/widgets/ConsoleTheme.h"
#include "console/widgets/DevelopmentStartRoute.h"
#include "console/widgets/UiScaleHost.h"

#include <QtWidgets/QMainWindow>

namespace zt {

namespace {

// Holds a subscription for as long as the object it is given to.
class KeptSubscription : public QObject
{
public:
    KeptSubscription(Subscription subscription, QObject* parent)
        : QObject(parent), m_subscription(std::move(subscription))
    {
    }

private:
    Subscription m_subscription;
};

} // namespace

void showConsoleWhenReady(ProviderScope& root, QMainWindow& window,
                          std::optional<QString> startRoute)
{
    ProviderScope* scope = &root;
    QMainWindow* host = &window;
    // Reading the storage never fails: a missing or unreadable pair is a signed-out start, and
    // so is one the secret service does not give within the storage's deadline.
    root.read(tokenStorageProvider).load().then(guarded(host, [scope, host, startRoute] {
        // The whole page tree is drawn at the console's scale.
        auto* page = new UiScaleHost(*scope, new ConsoleApp(*scope));
        host->setCentralWidget(page);
        if (startRoute)
            new KeptSubscription(openOnEverySignIn(*scope, *startRoute), page);
    }));
}

void prepareConsoleWindow(QMainWindow& window)
{
    applyConsoleTheme(&window);
}

} // namespace zt
