#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <exception>

namespace zt {

// A read-only operator stays the object the service sent; these read what the page shows.
// The id: "id", else "userId", as text; empty without both.
QString operatorIdOf(const QJsonObject& entry);
// "lastName firstName" without the blank ones; else the e-mail; else the id.
QString readonlyOperatorDisplayName(const QJsonObject& entry);

// One object granted to a read-only operator.
struct GrantedObject
{
    QString objectNumber;
    // Only the JSON true lets the operator take the object's incidents.
    bool canProcessIncidents = false;

    ZT_VALUE(GrantedObject, objectNumber, canProcessIncidents);
};

GrantedObject parseGrantedObject(const QJsonObject& map);

// What the grant dialog closes with: the number without the blanks around it (maybe empty)
// and the incident handling chosen.
struct AccessGrant
{
    QString objectNumber;
    bool canProcessIncidents = false;

    ZT_VALUE(AccessGrant, objectNumber, canProcessIncidents);
};

// What the user reads for a failed call of the page, chosen by the answer's status alone (the
// call's own failure text reaches only the log); the failure is logged as a warning first.
QString readOnlyOperatorErrorText(std::exception_ptr failure);

} // namespace zt
