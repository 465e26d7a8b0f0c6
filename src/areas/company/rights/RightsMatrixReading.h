#pragma once

#include "areas/company/CompanyRole.h"

#include <QtCore/QJsonValue>
#include <QtCore/QList>

namespace zt {

// The roles of a rights-matrix answer body with their privileges. Each role listed in
// "data"."roles" gets, group by group and in the answer's order, the privileges whose "roles"
// entries name it; roles without an id are dropped, entries for a role not listed are ignored,
// privileges without an id skipped. A privilege is enabled only for a JSON true and is shown
// unless "enforced" is a JSON false. A body without a "data" object lists no roles.
QList<CompanyRole> readRightsMatrix(const QJsonValue& body);

} // namespace zt
