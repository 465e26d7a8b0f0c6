/*
 * Settles each navigation into one state: go() and refresh() both end in resolve(), which follows
 * redirects, matches the path against the split patterns, stores the outcome and tells the
 * listeners if it differs from the state before. The constructor resolves "/" at once, so state()
 * holds a judged result from the start, and the redirect hook must be ready to run by then.
 */
#include "app/router/Router.h"

namespace zt {

Router::Router(QList<Route> routes, Redirect redirect, int redirectLimit)
    : m_routes(std::move(routes)), m_redirect(std::move(redirect)), m_redirectLimit(redirectLimit)
{
    m_patternParts.reserve(m_routes.size());
    // Split just as freshMatchOf() splits a path, so extra slashes do not count: "/a//b/" gives a
    // and b on both sides.
    for (const Route& route : m_routes)
        m_patternParts.append(route.pattern.split(u'/', Qt::SkipEmptyParts));
    resolve(Location());
}

std::optional<RouteMatch> Router::matchOf(const QString& path) const
{
    // The table does not change, so a path matches as it did the last time it was asked for;
    // an alarm that opens one incident after another keeps to one path.
    if (m_lastMatch && m_lastMatch->first == path)
        return m_lastMatch->second;
    std::optional<RouteMatch> match = freshMatchOf(path);
    m_lastMatch.emplace(path, match);
    return match;
}

// The first fitting route in table order wins, so a fixed pattern must stand before a ":name" one
// of the same length: with "/hub/:id" ahead of "/hub/new", the path "/hub/new" gives id = "new".
std::optional<RouteMatch> Router::freshMatchOf(const QString& path) const
{
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype r = 0; r < m_routes.size(); ++r) {
        const Route& route = m_routes[r];
        const QStringList& pattern = m_patternParts[r];
        if (pattern.size() != parts.size())
            continue;
        RouteMatch match{route.pattern, {}};
        bool same = true;
        for (qsizetype i = 0; i < pattern.size() && same; ++i) {
            if (pattern[i].startsWith(u':'))
                match.params.insert(pattern[i].mid(1), parts[i]);
            else
                same = pattern[i] == parts[i];
        }
        if (same)
            return match;
    }
    return std::nullopt;
}

const Route* Router::routeOf(const QString& pattern) const
{
    for (const Route& route : m_routes) {
        if (route.pattern == pattern)
            return &route;
    }
    return nullptr;
}

void Router::resolve(Location target)
{
    RouterState next;
    for (int redirects = 0;; ++redirects) {
        // The hook goes first, and a route's own redirect is asked only when the hook has no
        // answer. Both are asked afresh for each new target.
        std::optional<QString> elsewhere = m_redirect ? m_redirect(target) : std::nullopt;
        const auto match = matchOf(target.path);
        if (!elsewhere && match) {
            const Route* route = routeOf(match->pattern);
            if (route && route->redirect)
                elsewhere = route->redirect(target);
        }
        // A redirect to the target itself counts as arrival, so a hook may keep answering "/login"
        // at "/login" without using up the limit.
        if (!elsewhere || Location::parse(*elsewhere) == target) {
            next.location = target;
            next.match = match;
            next.error = match ? RouterState::Error::none : RouterState::Error::notFound;
            break;
        }
        // With a limit of 5 the fifth redirect is still followed (4 + 1 is not above 5); the sixth
        // ends here, at the location that asked for it and with no match.
        if (redirects + 1 > m_redirectLimit) {
            next.location = target;
            next.error = RouterState::Error::redirectLimit;
            break;
        }
        target = Location::parse(*elsewhere);
    }
    const bool changed = !m_started || !(next == m_state);
    m_started = true;
    // Stored before the listeners run, so that they read the new location from state().
    m_state = next;
    if (!changed)
        return;
    // A listener may remove another (a page that goes takes its own listener with it): each
    // is looked up again before it is told.
    std::vector<int> ids;
    for (const auto& entry : m_listeners)
        ids.push_back(entry.first);
    for (int id : ids) {
        const auto found = m_listeners.find(id);
        if (found == m_listeners.end())
            continue;
        // A copy, because a listener that unsubscribes itself would otherwise destroy the function
        // while it runs.
        const std::function<void()> listener = found->second;
        listener();
    }
}

void Router::go(const QString& location)
{
    resolve(Location::parse(location));
}

void Router::refresh()
{
    resolve(m_state.location);
}

int Router::subscribe(std::function<void()> onChange)
{
    const int id = m_nextListener++;
    m_listeners.emplace(id, std::move(onChange));
    return id;
}

void Router::unsubscribe(int id)
{
    m_listeners.erase(id);
}

} // namespace zt
