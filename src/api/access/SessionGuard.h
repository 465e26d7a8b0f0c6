#pragma once

#include "api/session/AuthState.h"
#include "app/AppArea.h"
#include "app/router/RouteSetup.h"

#include <QtCore/QStringList>

#include <map>
#include <optional>

namespace zt {

// Where a session may go. Without a session only the public pages are open, and every other
// place sends the user to the first of them; with one, every place whose area the roles open
// (and every place of no area), never a public page: those send the user home.
class SessionGuard
{
public:
    // A page outside the shell for the signed out, as "/" or "/register": matched exactly.
    void addPublicPage(const QString& pattern);
    // The area covers the pattern's fixed part (up to its first ":name" segment) and every
    // path below it. An area opens at the first pattern added for it.
    void addAreaRoute(AppArea area, const QString& pattern);

    // The area a path (without query) belongs to.
    std::optional<AppArea> areaForLocation(const QString& path) const;
    bool canOpenLocation(const AuthState& state, const QString& path) const;
    // The first section the roles open of monitoring, objects, journal, tickets, company and
    // the map; monitoring when none.
    QString homeLocation(const AuthState& state) const;
    // Where a navigation to the path must go instead, or nothing when it may stay.
    std::optional<QString> redirect(const AuthState& state, const QString& path) const;

    // This guard over the session state of the router's scope, judged again on every change
    // of the session.
    RouteSetup::Guard routerGuard() const;

private:
    struct AreaPrefix
    {
        QString prefix;
        AppArea area;
    };

    QString entryOf(AppArea area) const;

    QStringList m_publicPages;
    QList<AreaPrefix> m_prefixes;
    std::map<AppArea, QString> m_entries;
};

} // namespace zt
