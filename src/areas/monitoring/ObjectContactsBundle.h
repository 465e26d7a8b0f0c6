#pragma once

#include "areas/objects/teams/ResponseGroupsRaw.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

// Whom the operator calls about an incident's object: the contact persons to notify, in the
// service's order, and the object's response teams.
struct ObjectContactsBundle
{
    QList<QJsonObject> contacts;
    QList<QJsonObject> activeGroups;
    QList<QJsonObject> reserveGroups;

    ZT_VALUE(ObjectContactsBundle, contacts, activeGroups, reserveGroups);
};

} // namespace zt
