#pragma once

#include "app/router/Router.h"

#include <functional>

namespace zt {

class Ref;

// What the router of the root scope is made of. The composition root puts it in place: the
// console from every area's registration, a test from the areas it needs.
struct RouteSetup
{
    // Makes, with the router's own ref, the hook that every navigation passes first. Whenever
    // what the hook looks at changes, it calls rerun, and the current location is judged again.
    using Guard = std::function<Router::Redirect(Ref& ref, std::function<void()> rerun)>;

    QList<Route> table;
    Guard guard;
    // A navigation redirected more often than this ends on the redirect-limit error.
    int redirectLimit = 5;
};

} // namespace zt
