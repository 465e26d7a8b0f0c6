/*
 * Turns the list of area registrations into the tables that the router, the session guard and the
 * navigation bar work from. The constructor checks the patterns and fills m_guard in the same
 * pass; after that, the const methods read m_areas and m_guard and build a fresh result on each
 * call. No method changes m_areas after construction, which keeps the references and pointers into
 * it steady.
 */
#include "kit/screen/AreaCatalogue.h"

#include "app/router/RouterProviders.h"

#include <algorithm>
#include <stdexcept>

namespace zt {

AreaCatalogue::AreaCatalogue(QList<AreaRegistration> areas) : m_areas(std::move(areas))
{
    QStringList seen;
    for (const AreaRegistration& area : m_areas) {
        for (const AreaRoute& route : area.routes) {
            // The check spans all areas, because route() returns the first match and a second
            // route with the same pattern could not be reached.
            if (seen.contains(route.pattern))
                throw std::logic_error(area.name.toStdString() + " registers " +
                                       route.pattern.toStdString() + " a second time");
            seen << route.pattern;
            if (route.area)
                m_guard.addAreaRoute(*route.area, route.pattern);
            else
                m_guard.addPublicPage(route.pattern);
        }
    }
}

QList<Route> AreaCatalogue::routeTable() const
{
    QList<Route> table;
    for (const AreaRegistration& area : m_areas) {
        for (const AreaRoute& route : area.routes)
            table.append({route.pattern, route.redirect});
    }
    return table;
}

RouteSetup AreaCatalogue::routeSetup() const
{
    RouteSetup setup;
    setup.table = routeTable();
    setup.guard = m_guard.routerGuard();
    return setup;
}

ProviderOverride AreaCatalogue::routesOverride() const
{
    return routeSetupProvider.overrideWithValue(std::make_shared<RouteSetup>(routeSetup()));
}

QList<SectionLink> AreaCatalogue::sectionLinks() const
{
    QList<SectionLink> links;
    for (const AreaRegistration& area : m_areas) {
        if (area.link)
            links.append(*area.link);
    }
    // Stable, so links with the same area index keep the order of the list.
    std::stable_sort(links.begin(), links.end(), [](const SectionLink& a, const SectionLink& b) {
        return enumIndex(a.area) < enumIndex(b.area);
    });
    return links;
}

QList<QList<LiveHandler>> AreaCatalogue::liveHandlers() const
{
    QList<QList<LiveHandler>> handlers;
    for (const AreaRegistration& area : m_areas) {
        // Areas without handlers are left out, so an index here need not match one in areas().
        if (!area.live.isEmpty())
            handlers.append(area.live);
    }
    return handlers;
}

const AreaRoute* AreaCatalogue::route(const QString& pattern) const
{
    for (const AreaRegistration& area : m_areas) {
        for (const AreaRoute& route : area.routes) {
            // The pointer leads into m_areas and lasts no longer than the catalogue.
            if (route.pattern == pattern)
                return &route;
        }
    }
    return nullptr;
}

} // namespace zt
