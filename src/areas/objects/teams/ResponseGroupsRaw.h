#pragma once

#include "base/ValueType.h"

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

class HttpClient;

// The response teams of an object as the service lists them: the primary ones and the backups.
// The records pass on as the service sent them; each screen reads what it shows of them.
struct ResponseGroupsRaw
{
    QList<QJsonObject> activeGroups;
    QList<QJsonObject> reserveGroups;

    ZT_VALUE(ResponseGroupsRaw, activeGroups, reserveGroups);
};

// "activeGroups" and "reserveGroups" under "data" when that is an object, else at the top of the
// body; only the object items of a list, anything else lists nothing.
ResponseGroupsRaw parseResponseGroups(const QJsonValue& body);

// GET "<object path>/groups" on the client. An answer outside 2xx fails with HttpFailure: read as
// empty lists it would tell the operator that nobody is sent to the object on an alarm.
QFuture<ResponseGroupsRaw> fetchResponseGroupsRaw(HttpClient& client, const QString& objectPath);

} // namespace zt
