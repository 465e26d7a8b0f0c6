#pragma once

#include <QtCore/QString>

#include <optional>

namespace zt {

struct CompanyRole;

// The built-in label of a role code in the current language; the code is only upper-cased, so
// "ROLE_ADMIN" or " ADMIN " has none.
std::optional<QString> companyRoleLabel(const QString& code);

// What a role is shown as: its code's built-in label, else its description when there is one,
// else its code as it stands.
QString roleDisplayName(const CompanyRole& role);

} // namespace zt
