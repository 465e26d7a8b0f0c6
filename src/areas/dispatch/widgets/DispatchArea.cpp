/*
 * Registers a single route, the navigation map, in the map area; its factory builds a new
 * NavigationMapScreen from the provider scope and ignores the router state.
 */
#include "areas/dispatch/widgets/DispatchArea.h"

#include "areas/dispatch/DispatchRoutes.h"
#include "areas/dispatch/widgets/NavigationMapScreen.h"

namespace zt {

AreaRegistration dispatchArea()
{
    AreaRoute map{.pattern = routes::navigationMap,
                  .area = AppArea::map,
                  .screen = [](ProviderScope& scope, const RouterState&) -> QWidget* {
                      return new NavigationMapScreen(scope);
                  }};
    return {.name = QStringLiteral("dispatch"), .routes = {map}};
}

} // namespace zt
