#pragma once

#include "api/access/SessionGuard.h"
#include "app/router/RouteSetup.h"
#include "app/state/ProviderScope.h"
#include "kit/screen/AreaRegistration.h"

namespace zt {

// Areas put together from their registrations: the route table and the session guard over
// it, the sections of the navigation bar, the route behind each matched pattern, and what each
// area does with the alerts channel's messages.
class AreaCatalogue
{
public:
    // A pattern that two routes claim is a fault of the composition: std::logic_error.
    explicit AreaCatalogue(QList<AreaRegistration> areas);

    const SessionGuard& guard() const { return m_guard; }

    // Every area's routes in the order of the list, each with its own redirect.
    QList<Route> routeTable() const;
    RouteSetup routeSetup() const;
    // Puts routeSetup() in place in a root scope.
    ProviderOverride routesOverride() const;

    // In the order of AppArea, whatever the order of the list.
    QList<SectionLink> sectionLinks() const;

    const AreaRoute* route(const QString& pattern) const;

    // The registrations in the order of the list.
    const QList<AreaRegistration>& areas() const { return m_areas; }

    // Each area's handlers of the alerts channel, in the order of the list.
    QList<QList<LiveHandler>> liveHandlers() const;

private:
    QList<AreaRegistration> m_areas;
    SessionGuard m_guard;
};

} // namespace zt
