#pragma once

#include "app/router/Location.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace zt {

// One entry of the route table. A pattern segment ":name" matches any one segment and gives it
// as the path parameter "name".
struct Route
{
    QString pattern;
    // A redirect of this route alone ("/monitoring/hub-templates" always goes elsewhere).
    std::function<std::optional<QString>(const Location&)> redirect;
};

struct RouteMatch
{
    QString pattern;
    QHash<QString, QString> params;

    bool operator==(const RouteMatch&) const = default;
};

struct RouterState
{
    enum class Error
    {
        none,
        notFound,
        redirectLimit
    };

    Location location;
    std::optional<RouteMatch> match;
    Error error = Error::none;

    bool operator==(const RouterState&) const = default;
};

// The console's router: every navigation replaces the location (no back stack), passes the
// redirect hook and the route's own redirect until nothing redirects any more, and ends on a
// route, on not-found, or on the redirect-limit error.
class Router
{
public:
    using Redirect = std::function<std::optional<QString>(const Location&)>;

    Router(QList<Route> routes, Redirect redirect, int redirectLimit = 5);

    const RouterState& state() const { return m_state; }
    void go(const QString& location);
    // Runs the redirects again for the current location (the session changed).
    void refresh();

    int subscribe(std::function<void()> onChange);
    void unsubscribe(int id);

private:
    std::optional<RouteMatch> matchOf(const QString& path) const;
    std::optional<RouteMatch> freshMatchOf(const QString& path) const;
    const Route* routeOf(const QString& pattern) const;
    void resolve(Location target);

    QList<Route> m_routes;
    // Each route's pattern split into its segments, in the order of m_routes.
    QList<QStringList> m_patternParts;
    // The path matched last and its match.
    mutable std::optional<std::pair<QString, std::optional<RouteMatch>>> m_lastMatch;
    Redirect m_redirect;
    int m_redirectLimit;
    RouterState m_state;
    std::map<int, std::function<void()>> m_listeners;
    int m_nextListener = 1;
    bool m_started = false;
};

} // namespace zt
