#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

// One employee as the service lists the company's people. Every text is present, empty where
// the service sent nothing.
struct CompanyEmployee
{
    QString id;
    QString name;
    // The employee's role names as one text, joined by ", ".
    QString roleName;
    QString email;
    QString phone;
    QString firstName;
    QString lastName;
    QStringList roleIds;
    bool hasAccess = true;
    QString photoUrl;

    ZT_VALUE(CompanyEmployee, id, name, roleName, email, phone, firstName, lastName, roleIds,
             hasAccess, photoUrl);
};

// One element of the list. The service writes the same facts under several keys; a later key is
// read only when the earlier one is absent or null, never because it is empty. An access flag
// that is present but no JSON flag throws JsonShapeFailure: guessed, it could show a blocked
// employee as admitted.
CompanyEmployee readCompanyEmployee(const QJsonObject& object);

// The list in "data" of an object body, or the body itself; absent reads as none. Anything but
// a list of objects throws JsonShapeFailure, so that the list shown before stays.
QList<CompanyEmployee> readCompanyEmployees(const QJsonValue& body);

} // namespace zt
