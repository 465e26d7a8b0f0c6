/*
 * Judges whether a session may stay at a path and, if not, where it goes instead. Setup comes
 * first: public pages are kept as exact texts, area routes as a prefix for lookup and an entry for
 * going home. redirect() then combines these tables with the areas the session's roles open, by
 * way of canOpenLocation() and homeLocation(). routerGuard() works on a copy, so routes added
 * later do not reach a guard already handed out.
 */
#include "api/access/SessionGuard.h"

#include "api/access/Roles.h"
#include "api/session/AuthNotifier.h"

namespace zt {

namespace {

bool atOrBelow(const QString& path, const QString& prefix)
{
    // The added slash keeps the match on whole segments: "/map" covers "/map/1" but not
    // "/mapping".
    return path == prefix || path.startsWith(prefix + u'/');
}

// "/engineer-devices/:objectId" covers "/engineer-devices" and below.
QString fixedPart(const QString& pattern)
{
    QStringList fixed;
    for (const QString& segment : pattern.split(u'/', Qt::SkipEmptyParts)) {
        if (segment.startsWith(u':'))
            break;
        fixed << segment;
    }
    return u'/' + fixed.join(u'/');
}

} // namespace

void SessionGuard::addPublicPage(const QString& pattern)
{
    m_publicPages << pattern;
}

void SessionGuard::addAreaRoute(AppArea area, const QString& pattern)
{
    m_prefixes.append({fixedPart(pattern), area});
    // emplace leaves an existing entry alone, so a further pattern of the same area widens what it
    // covers without moving where it opens.
    m_entries.emplace(area, pattern);
}

QString SessionGuard::entryOf(AppArea area) const
{
    const auto found = m_entries.find(area);
    return found != m_entries.end() ? found->second : QStringLiteral("/");
}

std::optional<AppArea> SessionGuard::areaForLocation(const QString& path) const
{
    // The first match in order of adding wins, so a prefix lying below another area's prefix has
    // to be added before the wider one.
    for (const AreaPrefix& entry : m_prefixes) {
        if (atOrBelow(path, entry.prefix))
            return entry.area;
    }
    return std::nullopt;
}

bool SessionGuard::canOpenLocation(const AuthState& state, const QString& path) const
{
    if (!state.session)
        return false;
    const auto area = areaForLocation(path);
    return !area || canOpenArea(*state.session, *area);
}

QString SessionGuard::homeLocation(const AuthState& state) const
{
    if (!state.session)
        return entryOf(AppArea::monitoring);
    const AreaSet allowed = allowedAreas(*state.session);
    for (AppArea area : {AppArea::monitoring, AppArea::objects, AppArea::journal, AppArea::tickets,
                         AppArea::company, AppArea::map}) {
        if (allowed.count(area))
            return entryOf(area);
    }
    return entryOf(AppArea::monitoring);
}

std::optional<QString> SessionGuard::redirect(const AuthState& state, const QString& path) const
{
    const bool publicPage = m_publicPages.contains(path);
    if (!state.session) {
        // With no public page added there is nowhere to send the signed out, so they stay where
        // they are.
        if (publicPage || m_publicPages.isEmpty())
            return std::nullopt;
        return m_publicPages.first();
    }
    if (!publicPage && canOpenLocation(state, path))
        return std::nullopt;
    // Reached both from a public page and from a place whose area the roles do not open.
    return homeLocation(state);
}

RouteSetup::Guard SessionGuard::routerGuard() const
{
    return [guard = *this](Ref& ref, std::function<void()> rerun) -> Router::Redirect {
        ProviderScope& scope = ref.scope();
        ref.keep(scope.listen(authProvider, [rerun = std::move(rerun)](
                                                const AuthState&, const AuthState&) { rerun(); }));
        // The state is read at each navigation, so the answer follows the current session; the
        // scope is held by reference and must outlive this function.
        return [&scope, guard](const Location& location) {
            return guard.redirect(scope.read(authProvider), location.path);
        };
    };
}

} // namespace zt
