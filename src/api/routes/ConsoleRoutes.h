#pragma once

#include "app/AppArea.h"
#include "app/router/Router.h"
#include "app/state/Provider.h"

#include <optional>

namespace zt::routes {

// The console's route patterns, in table order; a section's own route is its area's.
inline const QString signIn = QStringLiteral("/");
inline const QString registration = QStringLiteral("/register");
inline const QString monitoring = areaRoute(AppArea::monitoring);
inline const QString hubTemplates = monitoring + QStringLiteral("/hub-templates");
inline const QString journal = areaRoute(AppArea::journal);
inline const QString objects = areaRoute(AppArea::objects);
inline const QString trash = areaRoute(AppArea::trash);
inline const QString company = areaRoute(AppArea::company);
inline const QString tickets = areaRoute(AppArea::tickets);
inline const QString relay = areaRoute(AppArea::relay);
inline const QString navigationMap = areaRoute(AppArea::map);
inline const QString engineerDevices = QStringLiteral("/engineer-devices/:objectId");

// Routes outside the navigation shell.
bool isPublic(const QString& pattern);

} // namespace zt::routes

namespace zt {

QList<Route> consoleRouteTable();

// What the objects page is given: from "/objects?hubId=&partition=" or from
// "/engineer-devices/:objectId". A partition that is no decimal number is absent.
struct ObjectsPageArgs
{
    std::optional<QString> hubId;
    std::optional<int> partition;
    bool operator==(const ObjectsPageArgs&) const = default;
};
ObjectsPageArgs objectsPageArgs(const RouterState& state);

// "/monitoring?tab=incidents&incidentId=<id>[&at=<time>]", every value encoded: an id that
// holds "&" or "#" stays one id.
QString incidentLocation(const QString& incidentId, const std::optional<QString>& at = {});

// The router of the root scope: the route table, the session guard as its redirect hook, run
// again on every change of the session state.
extern const Provider<Router> routerProvider;

} // namespace zt
