/*
 * Builds the router from the route setup, which has to be overridden because its own create
 * function only throws. The setup's guard, if there is one, becomes the redirect hook and gets a
 * callback that refreshes the finished router.
 */
#include "app/router/RouterProviders.h"

namespace zt {

const Provider<RouteSetup> routeSetupProvider{
    "routeSetupProvider", [](Ref&) -> std::shared_ptr<RouteSetup> {
        throw ProviderNotInitialised("routeSetupProvider");
    }};

const Provider<Router> routerProvider{"routerProvider", [](Ref& ref) {
                                          const RouteSetup& setup = ref.read(routeSetupProvider);
                                          // The guard is made before the router it guards: until
                                          // the router exists there is nothing to judge again.
                                          auto made = std::make_shared<Router*>(nullptr);
                                          Router::Redirect hook;
                                          // Without a guard the hook stays empty, and resolve()
                                          // then asks only the routes' own redirects.
                                          if (setup.guard) {
                                              hook = setup.guard(ref, [made] {
                                                  if (*made)
                                                      (*made)->refresh();
                                              });
                                          }
                                          // The constructor already runs the hook for "/", while
                                          // the shared cell still holds null, so a rerun called
                                          // from inside the hook at that point does nothing.
                                          auto router = std::make_shared<Router>(
                                              setup.table, std::move(hook), setup.redirectLimit);
                                          *made = router.get();
                                          return router;
                                      }};

} // namespace zt
