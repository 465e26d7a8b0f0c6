/*
 * Turns the answer inside out: the service lists privileges by group and names the roles under
 * each, while the result lists roles that hold their privileges. An empty list is first set up for
 * each role id, then the walk through groups, privileges and role entries fills these lists, and
 * at last the roles are built in the answer's order. Input of an unexpected shape is passed over
 * without an error.
 */
#include "areas/company/rights/RightsMatrixReading.h"

#include "api/envelope/JsonReaders.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace zt {

namespace rightsreading {

// Anything but an array gives an empty list and elements that are not objects are left out, so the
// nested loops below need no type checks.
QList<QJsonObject> objectsIn(const QJsonValue& value)
{
    QList<QJsonObject> objects;
    if (!value.isArray())
        return objects;
    for (const QJsonValue& element : value.toArray()) {
        if (element.isObject())
            objects.append(element.toObject());
    }
    return objects;
}

} // namespace rightsreading

QList<CompanyRole> readRightsMatrix(const QJsonValue& body)
{
    using rightsreading::objectsIn;
    if (!body.isObject())
        return {};
    const QJsonValue dataValue = body.toObject().value(QStringLiteral("data"));
    if (!dataValue.isObject())
        return {};
    const QJsonObject data = dataValue.toObject();
    const QList<QJsonObject> roleObjects = objectsIn(data.value(QStringLiteral("roles")));

    // The ids entered here decide which entries count later, so this must be filled before the
    // groups are read. A role with an empty id gets a list too, but the last loop leaves that role
    // out.
    QHash<QString, QList<CompanyPrivilege>> privilegesOf;
    for (const QJsonObject& role : roleObjects)
        privilegesOf.insert(json::text(role, "id"), {});

    for (const QJsonObject& group : objectsIn(data.value(QStringLiteral("groups")))) {
        const QJsonValue title = group.value(QStringLiteral("title"));
        // A title held empty on purpose still wins over the code.
        const QString type = title.isUndefined() || title.isNull() ? json::text(group, "name")
                                                                   : json::text(group, "title");
        const QString typeCode = json::text(group, "name");
        for (const QJsonObject& privilege : objectsIn(group.value(QStringLiteral("privileges")))) {
            const QString id = json::text(privilege, "id");
            if (id.isEmpty())
                continue;
            // A missing key, null or 0 differs from the JSON false and so counts as enforced.
            const bool enforced = privilege.value(QStringLiteral("enforced")) != QJsonValue(false);
            for (const QJsonObject& entry : objectsIn(privilege.value(QStringLiteral("roles")))) {
                const auto held = privilegesOf.find(json::text(entry, "roleId"));
                if (held == privilegesOf.end())
                    continue;
                // The privilege is copied once for each matching entry: "r1" with enabled true and
                // "r2" with enabled false give two copies that differ only in that flag.
                held->append({.id = id,
                              .authority = json::text(privilege, "authority"),
                              .title = json::text(privilege, "title"),
                              .type = type,
                              .typeCode = typeCode,
                              .enabled = entry.value(QStringLiteral("enabled")) == QJsonValue(true),
                              .enforced = enforced});
            }
        }
    }

    QList<CompanyRole> roles;
    for (const QJsonObject& role : roleObjects) {
        const QString id = json::text(role, "id");
        if (id.isEmpty())
            continue;
        // value() copies the list, so a role id listed twice gives two roles with the same
        // privileges.
        roles.append({.id = id,
                      .name = json::text(role, "name"),
                      .description = json::text(role, "description"),
                      .privileges = privilegesOf.value(id)});
    }
    return roles;
}

} // namespace zt
