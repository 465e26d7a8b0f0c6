#pragma once

#include "api/AppRole.h"
#include "api/AuthSession.h"
#include "api/session/AuthState.h"
#include "app/AppArea.h"

#include <QtCore/QStringList>

#include <optional>
#include <set>

namespace zt {

using RoleSet = std::set<AppRole>;
using AreaSet = std::set<AppArea>;

// Trimmed, upper-cased, a leading "ROLE_" removed.
QString stripRolePrefix(const QString& role);
// One claim may hold several roles, split on commas, semicolons and blanks; a text that names
// no known role counts as unknown.
RoleSet parseRoles(const QStringList& roleTexts);
bool hasRole(const AuthSession& session, AppRole role);

bool isReadonlyOperator(const AuthState& state);
bool isPersonalAccount(const AuthState& state);
bool isInstallerOnly(const AuthState& state);

// An empty set, and unknown, give the default set.
AreaSet areasForRoles(const RoleSet& roles);
AreaSet allowedAreas(const AuthSession& session);
bool canOpenArea(const AuthSession& session, AppArea area);
bool canOpenArea(const AuthState& state, AppArea area);

// The area a path (without query) belongs to: its route, or below it, or one of its further
// prefixes.
std::optional<AppArea> areaForLocation(const QString& path);
bool canOpenLocation(const AuthState& state, const QString& path);
QString homeLocation(const AuthState& state);

// Where a navigation to the path must go instead, or nothing when it may stay.
std::optional<QString> authRedirect(const AuthState& state, const QString& path);

} // namespace zt
