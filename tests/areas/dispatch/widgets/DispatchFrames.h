#pragma once

#include "api/ApiClients.h"
#include "api/config/ServiceConfig.h"
#include "api/session/AuthNotifier.h"
#include "app/LocaleNotifier.h"
#include "app/router/RouterProviders.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/dispatch/DispatchRoutes.h"
#include "areas/dispatch/DispatcherNotifier.h"
#include "areas/dispatch/TeamLocationsLink.h"
#include "areas/dispatch/TeamLocationsSocket.h"
#include "areas/dispatch/widgets/DispatchArea.h"
#include "areas/dispatch/widgets/NavigationMapScreen.h"
#include "devserver/DemoService.h"
#include "devserver/DemoTeamLocations.h"
#include "kit/map/MapTileSource.h"
#include "kit/screen/AreaCatalogue.h"
#include "l10n/AppTexts.h"
#include "support/DoubleTiles.h"
#include "support/FakeTime.h"
#include "support/ScriptedAuth.h"
#include "support/ServiceDouble.h"
#include "support/SignedIn.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

namespace zt::testing {

// The dispatcher's state exactly as the test puts it: nothing is loaded or heard on its own
// (its socket opener opens silent links and counts them).
class PlacedDispatcher : public DispatcherNotifier
{
public:
    void put(DispatcherState state) { setState(std::move(state)); }

protected:
    DispatcherState build() override { return {}; }
};

class SilentTeamLink : public TeamLocationsLink
{
public:
    void listen(Listener) override {}
    void stopListening() override {}
    void close() override {}
};

class CountingOpener : public TeamLocationsSocketOpener
{
public:
    std::unique_ptr<TeamLocationsLink> open(const QString&) override
    {
        ++opened;
        return std::make_unique<SilentTeamLink>();
    }
    int opened = 0;
};

// The page the router's "/navigation-map" builds, in a window of the size.
inline NavigationMapScreen* openNavigationMap(ProviderScope& scope, QWidget& window)
{
    Router& router = scope.read(routerProvider);
    router.go(routes::navigationMap);
    const AreaCatalogue areas({dispatchArea()});
    const AreaRoute* route = areas.route(router.state().location.path);
    if (!route)
        return nullptr;
    QWidget* page = route->screen(scope, router.state());
    auto* screen = dynamic_cast<NavigationMapScreen*>(page);
    window.layout()->addWidget(page);
    window.show();
    return screen;
}

// A window of the console in English on the dispatch routes, with time standing still until
// the test moves it, a scripted session of the roles against an address where nothing answers,
// and the dispatcher's state put by the test.
struct PlacedMapFrame
{
    explicit PlacedMapFrame(QStringList roles = {QStringLiteral("OWNER")})
    {
        scope = double_.startAgainst(
            ServiceDouble::refusedAddress(),
            {timeSourceProvider.overrideWithValue(time), scriptedAuth(),
             AreaCatalogue({dispatchArea()}).routesOverride(),
             dispatcherProvider.overrideWith([] { return std::make_shared<PlacedDispatcher>(); }),
             teamLocationsSocketOpenerProvider.overrideWithValue(opener)});
        static_cast<ScriptedAuth&>(scope->notifier(authProvider)).put(signedInAs(roles));
        scope->notifier(localeProvider).setLocale(AppLocale::en);
        window.resize(1280, 800);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
    }
    ~PlacedMapFrame()
    {
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    PlacedDispatcher& dispatcher()
    {
        return static_cast<PlacedDispatcher&>(scope->notifier(dispatcherProvider));
    }

    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    std::shared_ptr<CountingOpener> opener = std::make_shared<CountingOpener>();
    ServiceDouble double_;
    std::unique_ptr<ProviderScope> scope;
    QWidget window;
};

} // namespace zt::testing

namespace zt::testing {

// The map section over the service double with a demo account signed in, the console's clock
// standing still until the test moves it, in English, in a window of the size.
struct LiveMapFrame
{
    explicit LiveMapFrame(const QString& login, QSize size = {1280, 800},
                          AppLocale locale = AppLocale::en)
        : console(SignedInOptions{
              .login = login,
              .overrides = {tilesOfTheDouble(), AreaCatalogue({dispatchArea()}).routesOverride()},
              .stillTime = true})
    {
        console.scope->notifier(localeProvider).setLocale(locale);
        window.resize(size);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
    }
    ~LiveMapFrame()
    {
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentTexts(AppTextsRu);
    }

    const DispatcherState& state() { return console.scope->read(dispatcherProvider); }
    dev::DemoTeamLocations& channel() { return console.service.service().teamLocations(); }

    // The lists loaded and the snapshot heard.
    bool loaded()
    {
        const DispatcherState& now = state();
        return !now.teams.isEmpty() && !now.queue.isEmpty() && !now.assignments.isEmpty() &&
               !now.locations.isEmpty() && now.linkStatus == WsStatus::connected;
    }

    SignedIn console;
    QWidget window;
};

} // namespace zt::testing
