#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>

namespace zt {

// The response teams of an object as the service lists them: the primary ones and the backups.
// The records pass on as the service sent them; reading them is the incident view's business.
struct ResponseGroupsRaw
{
    QList<QJsonObject> activeGroups;
    QList<QJsonObject> reserveGroups;

    ZT_VALUE(ResponseGroupsRaw, activeGroups, reserveGroups);
};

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
