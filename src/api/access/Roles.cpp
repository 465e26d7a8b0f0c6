/*
 * Turns the role texts of a session into a set of AppRole values and derives from it which areas
 * of the console may be opened. parseRoles does the matching against the alias table; the role
 * questions and the area questions both rest on its result. Areas are the union over all roles
 * held, so a further role can add areas but not take them away. The overloads taking an AuthState
 * answer for a signed-out user as well, with no roles and no areas.
 */
#include "api/access/Roles.h"

#include <QtCore/QRegularExpression>

namespace zt {

namespace {

struct RoleAliases
{
    AppRole role;
    // Upper case and without "ROLE_", since they are compared with what stripRolePrefix returns.
    QStringList aliases;
};

// In the order of AppRole: the first role whose aliases hold the text wins.
const QList<RoleAliases>& aliasTable()
{
    static const QList<RoleAliases> table = {
        {AppRole::owner, {"ADMIN", "OWNER", "BUSINESS_OWNER"}},
        {AppRole::headOfPcn, {"HEAD_OF_PCN", "HEAD_OF_CMS", "SENIOR_CMS_ENGINEER"}},
        {AppRole::engineerPcn, {"ENGINEER_PCN", "CMS_ENGINEER"}},
        {AppRole::headOfInstallation, {"HEAD_OF_INSTALLATION"}},
        {AppRole::installationEngineer, {"INSTALLATION_ENGINEER"}},
        {AppRole::headOfOperators, {"HEAD_OF_OPERATORS"}},
        {AppRole::operator_, {"OPERATOR"}},
        {AppRole::readonlyOperator, {"READONLY_OPERATOR"}},
        {AppRole::gbr, {"GBR", "SECURITY", "USER"}},
        {AppRole::personalUser, {"PERSONAL_USER"}},
    };
    return table;
}

// The fallback for a session with no roles and for an unrecognised role, besides being the areas
// of four known roles.
const AreaSet& defaultAreas()
{
    static const AreaSet areas = {AppArea::monitoring, AppArea::journal, AppArea::objects,
                                  AppArea::company, AppArea::relay};
    return areas;
}

AreaSet areasOf(AppRole role)
{
    using A = AppArea;
    switch (role) {
    case AppRole::owner:
        return {A::monitoring, A::journal, A::objects, A::trash,
                A::company,    A::tickets, A::map,     A::relay};
    case AppRole::headOfOperators:
        return {A::monitoring, A::journal, A::objects, A::company, A::tickets, A::relay};
    case AppRole::headOfPcn:
    case AppRole::engineerPcn:
    case AppRole::operator_:
    case AppRole::readonlyOperator:
        return defaultAreas();
    case AppRole::headOfInstallation:
        return {A::objects, A::trash, A::company, A::relay};
    case AppRole::installationEngineer:
        return {A::objects, A::company, A::relay};
    case AppRole::gbr:
        return {A::map};
    case AppRole::personalUser:
        return {A::objects};
    case AppRole::unknown:
        break;
    }
    return defaultAreas();
}

} // namespace

// Trims and upper-cases before looking for the prefix, so " role_operator " gives "OPERATOR". One
// prefix is removed, and "ROLE_" alone gives an empty text.
QString stripRolePrefix(const QString& role)
{
    QString text = role.trimmed().toUpper();
    if (text.startsWith(QStringLiteral("ROLE_")))
        text = text.mid(5);
    return text;
}

// One claim may hold several roles: "ROLE_ADMIN, foo" gives owner and unknown. Aliases of the same
// role collapse, so "ADMIN" and "OWNER" together give just owner.
RoleSet parseRoles(const QStringList& roleTexts)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    RoleSet roles;
    for (const QString& claim : roleTexts) {
        for (const QString& piece : claim.split(separators)) {
            // A separator at either end of a claim leaves an empty piece, as in "ADMIN,". Counted
            // as unknown, it would bring in the default areas.
            if (piece.trimmed().isEmpty())
                continue;
            const QString name = stripRolePrefix(piece);
            AppRole found = AppRole::unknown;
            // A bare "ROLE_" has no name left to look up and stays unknown.
            if (!name.isEmpty()) {
                for (const RoleAliases& entry : aliasTable()) {
                    if (entry.aliases.contains(name)) {
                        found = entry.role;
                        break;
                    }
                }
            }
            roles.insert(found);
        }
    }
    return roles;
}

bool hasRole(const AuthSession& session, AppRole role)
{
    return parseRoles(session.roles).count(role) > 0;
}

RoleSet sessionRoles(const AuthState& state)
{
    return state.session ? parseRoles(state.session->roles) : RoleSet{};
}

bool hasOwnerRole(const AuthState& state)
{
    return state.session && hasRole(*state.session, AppRole::owner);
}

bool isReadonlyOperator(const AuthState& state)
{
    return state.session && hasRole(*state.session, AppRole::readonlyOperator);
}

// Either sign is enough: the session's personal flag or the personalUser role.
bool isPersonalAccount(const AuthState& state)
{
    return state.session &&
           (state.session->personal || hasRole(*state.session, AppRole::personalUser));
}

bool isInstallerOnly(const AuthState& state)
{
    if (!state.session)
        return false;
    const RoleSet roles = parseRoles(state.session->roles);
    const bool installer =
        roles.count(AppRole::installationEngineer) || roles.count(AppRole::headOfInstallation);
    // Another role that opens monitoring ends the restriction: installationEngineer alone gives
    // true, but together with operator_, or with an unrecognised role and its default areas, it
    // gives false.
    return installer && !canOpenArea(state, AppArea::monitoring);
}

AreaSet areasForRoles(const RoleSet& roles)
{
    // No roles at all still gives the default areas, so callers must rule out a missing session
    // first, as canOpenArea does.
    if (roles.empty())
        return defaultAreas();
    AreaSet areas;
    // For example, gbr and personalUser together open map and objects.
    for (AppRole role : roles) {
        const AreaSet more = areasOf(role);
        areas.insert(more.begin(), more.end());
    }
    return areas;
}

AreaSet allowedAreas(const AuthSession& session)
{
    return areasForRoles(parseRoles(session.roles));
}

bool canOpenArea(const AuthSession& session, AppArea area)
{
    return allowedAreas(session).count(area) > 0;
}

bool canOpenArea(const AuthState& state, AppArea area)
{
    return state.session && canOpenArea(*state.session, area);
}

} // namespace zt
