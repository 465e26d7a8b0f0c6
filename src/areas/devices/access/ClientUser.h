#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// One client account that has access to a device, as the access list gives it.
struct ClientUser
{
    QString email;
    QString invitedAt;
    bool clientAdmin = false;

    // "userEmail" and "invitedAt" as text ("" when absent); "clientAdmin" only when it is the
    // JSON true (a text "true" is not).
    static ClientUser fromJson(const QJsonObject& map);

    ZT_VALUE(ClientUser, email, invitedAt, clientAdmin);
};

} // namespace zt
