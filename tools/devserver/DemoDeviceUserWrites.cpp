/*
 * Writes one device user into the caller's own array, so that the caller's next list shows the
 * change.
 */
#include "devserver/DemoDeviceUserWrites.h"

#include <QtCore/QJsonObject>

namespace zt::dev {

CannedReply storeDeviceUser(QJsonArray& users, int user, const QJsonValue& body)
{
    if (!body.isObject())
        return CannedReply::json(400, QJsonObject{{"message", "a user record expected"}});
    QJsonObject stored = body.toObject();
    // Set after the body is copied: a body with userNum 9 sent for user 4 is stored as 4.
    stored.insert(QStringLiteral("userNum"), user);
    for (qsizetype i = 0; i < users.size(); ++i) {
        if (users.at(i).toObject().value(QLatin1StringView("userNum")).toInt() == user) {
            users.replace(i, stored);
            return CannedReply::json(200, QJsonObject{{"data", stored}});
        }
    }
    users.append(stored);
    return CannedReply::json(200, QJsonObject{{"data", stored}});
}

} // namespace zt::dev
