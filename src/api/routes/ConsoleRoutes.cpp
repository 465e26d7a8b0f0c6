/*
 * Supplies the console's router and translates between addresses and what pages need. The route
 * table and the session guard are handed to the router when its provider builds it; from then on a
 * change of the session state makes it refresh. Matched addresses are read back into page
 * arguments, and incident links are written from their parts.
 */
#include "api/routes/ConsoleRoutes.h"

#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"

namespace zt {

bool routes::isPublic(const QString& pattern)
{
    return pattern == signIn || pattern == registration;
}

QList<Route> consoleRouteTable()
{
    QList<Route> table;
    for (const QString& pattern :
         {routes::signIn, routes::registration, routes::monitoring, routes::hubTemplates,
          routes::journal, routes::objects, routes::trash, routes::company, routes::tickets,
          routes::relay, routes::navigationMap, routes::engineerDevices}) {
        Route route{pattern, {}};
        // The pattern stays in the table so that its address is still matched and can lead on to
        // monitoring.
        if (pattern == routes::hubTemplates)
            route.redirect = [](const Location&) { return std::optional(routes::monitoring); };
        table.append(route);
    }
    return table;
}

ObjectsPageArgs objectsPageArgs(const RouterState& state)
{
    ObjectsPageArgs args;
    if (!state.match)
        return args;
    // Here the hub id is part of the path: "/engineer-devices/17" gives hubId "17", and the
    // partition stays absent whatever the query holds.
    if (state.match->pattern == routes::engineerDevices) {
        args.hubId = state.match->params.value(QStringLiteral("objectId"));
        return args;
    }
    args.hubId = state.location.queryValue(QStringLiteral("hubId"));
    if (const auto partition = state.location.queryValue(QStringLiteral("partition"))) {
        bool ok = false;
        const int value = partition->toInt(&ok, 10);
        // toInt() returns 0 on failure, so ok must decide: "12" gives 12, while "2x", an empty
        // text or an overflowing number leaves the partition absent instead of 0.
        if (ok)
            args.partition = value;
    }
    return args;
}

QString incidentLocation(const QString& incidentId, const std::optional<QString>& at)
{
    QList<QPair<QString, QString>> query{{QStringLiteral("tab"), QStringLiteral("incidents")},
                                         {QStringLiteral("incidentId"), incidentId}};
    if (at)
        query.append({QStringLiteral("at"), *at});
    return Location::make(routes::monitoring, query).toString();
}

const Provider<Router> routerProvider{
    "routerProvider", [](Ref& ref) {
        ProviderScope& scope = ref.scope();
        auto router = std::make_shared<Router>(
            consoleRouteTable(),
            [&scope](const Location& location) {
                return authRedirect(scope.read(authProvider), location.path);
            },
            5);
        Router* raw = router.get();
        ref.keep(scope.listen(authProvider,
                              [raw](const AuthState&, const AuthState&) { raw->refresh(); }));
        return router;
    }};

} // namespace zt
