#pragma once

#include "api/AppRole.h"
#include "api/AuthSession.h"
#include "api/session/AuthState.h"
#include "app/AppArea.h"

#include <QtCore/QStringList>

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

// The roles of the signed-in user; none while nobody is signed in.
RoleSet sessionRoles(const AuthState& state);
bool hasOwnerRole(const AuthState& state);
bool isReadonlyOperator(const AuthState& state);
bool isPersonalAccount(const AuthState& state);
bool isInstallerOnly(const AuthState& state);

// An empty set, and unknown, give the default set.
AreaSet areasForRoles(const RoleSet& roles);
AreaSet allowedAreas(const AuthSession& session);
bool canOpenArea(const AuthSession& session, AppArea area);
bool canOpenArea(const AuthState& state, AppArea area);

} // namespace zt
