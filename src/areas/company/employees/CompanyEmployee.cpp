/*
 * Turns the service's JSON list of employees into CompanyEmployee values. readCompanyEmployees
 * unwraps the body and hands each element to readCompanyEmployee, which settles the roles first,
 * then the texts and the access flag. A shape failure thrown for one element leaves through both,
 * so the caller gets either the whole list or the exception.
 */
#include "areas/company/employees/CompanyEmployee.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

namespace zt {

namespace employeereading {

// Presence decides, not content: for {"hasAccess": null, "enabled": false} the null is passed over
// and false is returned. Undefined tells the caller that no key had a value.
QJsonValue firstPresent(const QJsonObject& object, json::Keys keys)
{
    for (const char* key : keys) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (isPresent(value))
            return value;
    }
    return QJsonValue::Undefined;
}

bool accessOf(const QJsonObject& object)
{
    const QJsonValue access = firstPresent(object, {"hasAccess", "enabled", "active", "isActive"});
    // With none of the four flags sent, the employee counts as admitted, the same as the field's
    // default.
    if (!isPresent(access))
        return true;
    if (!access.isBool())
        throw JsonShapeFailure(QStringLiteral("hasAccess"));
    return access.toBool();
}

} // namespace employeereading

QString CompanyEmployee::toString() const
{
    return TextForm(*this).str();
}

CompanyEmployee readCompanyEmployee(const QJsonObject& object)
{
    CompanyEmployee employee;
    // Ids and names are gathered separately because an entry may carry only one of them. The two
    // lists can differ in length, so an index in one says nothing about the other.
    QStringList roleNames;
    const QJsonValue roles = object.value(QStringLiteral("roles"));
    if (roles.isArray()) {
        for (const QJsonValue& element : roles.toArray()) {
            if (element.isObject()) {
                const QJsonObject role = element.toObject();
                const QString id = json::text(role, {"roleId", "id"});
                const QString name = json::text(role, {"description", "roleName", "name"});
                if (!id.isEmpty())
                    employee.roleIds.append(id);
                if (!name.isEmpty())
                    roleNames.append(name);
            } else if (const QString name = jsonText(element); !name.isEmpty()) {
                // An entry that is plain text gives a name but no id.
                roleNames.append(name);
            }
        }
    }
    const QJsonValue single = object.value(QStringLiteral("role"));
    const QJsonObject singleRole = single.isObject() ? single.toObject() : QJsonObject{};
    // A "roleId" that is present wins even when its text is empty; the id inside "role" is then
    // not looked at.
    const QString singleId = isPresent(object.value(QStringLiteral("roleId")))
                                 ? json::text(object, "roleId")
                                 : json::text(singleRole, "id");
    // The single role is only a fallback: ids found in "roles" are kept and it is not added to
    // them.
    if (employee.roleIds.isEmpty() && !singleId.isEmpty())
        employee.roleIds = {singleId};
    // Names from the list come before the single role's name. "Operator" and "Guard" give
    // "Operator, Guard"; the role filter later splits this text at its commas, so the separator
    // must keep one.
    if (!roleNames.isEmpty())
        employee.roleName = roleNames.join(QStringLiteral(", "));
    else if (isPresent(object.value(QStringLiteral("roleName"))))
        employee.roleName = json::text(object, "roleName");
    else
        employee.roleName = json::text(singleRole, "description");

    employee.id = json::text(object, "id");
    employee.name = json::text(object, {"name", "fullName", "username", "email"});
    employee.email = json::text(object, "email");
    employee.phone = json::text(object, {"phone", "contactPhone"});
    employee.firstName = json::text(object, "firstName");
    employee.lastName = json::text(object, "lastName");
    employee.photoUrl = json::text(object, "photoUrl");
    employee.hasAccess = employeereading::accessOf(object);
    return employee;
}

QList<CompanyEmployee> readCompanyEmployees(const QJsonValue& body)
{
    // An object without "data" gives an undefined value here, which ends as an empty list and not
    // as a failure.
    const QJsonValue listed =
        body.isObject() ? body.toObject().value(QStringLiteral("data")) : body;
    if (!isPresent(listed))
        return {};
    if (!listed.isArray())
        throw JsonShapeFailure(QStringLiteral("data"));
    QList<CompanyEmployee> employees;
    const QJsonArray elements = listed.toArray();
    employees.reserve(elements.size());
    for (qsizetype i = 0; i < elements.size(); ++i) {
        // One element that is no object rejects the whole list; the failure names its place, such
        // as data[2] for the third.
        if (!elements.at(i).isObject())
            throw JsonShapeFailure(QStringLiteral("data[%1]").arg(i));
        employees.append(readCompanyEmployee(elements.at(i).toObject()));
    }
    return employees;
}

} // namespace zt
