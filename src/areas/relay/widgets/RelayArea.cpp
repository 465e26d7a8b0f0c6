/*
 * Registers the forwarding area with one route and its live handlers. The route's factory builds
 * the dialogs and the screen from the same scope and returns the screen without a parent, for the
 * caller to place.
 */
#include "areas/relay/widgets/RelayArea.h"

#include "areas/relay/RelayLive.h"

#include "areas/relay/RelayRoutes.h"
#include "areas/relay/widgets/ConsoleRelayDialogs.h"
#include "areas/relay/widgets/RelayScreen.h"

namespace zt {

AreaRegistration relayArea()
{
    AreaRoute relay{.pattern = routes::relay,
                    .area = AppArea::relay,
                    .screen = [](ProviderScope& scope, const RouterState&) -> QWidget* {
                        return new RelayScreen(scope, consoleRelayDialogs(scope));
                    }};
    return {.name = QStringLiteral("relay"), .routes = {relay}, .live = relayLiveHandlers()};
}

} // namespace zt
