#pragma once

#include "devserver/CannedReply.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonValue>

namespace zt::dev {

// PUT ".../users/<n>" on either back end: the body, a JSON object, becomes user n as the next
// list shows it, in place of the user listed under that "userNum" or after the others; the path's
// number is the one kept under "userNum". Anything but an object is refused with 400. A test
// scripts another refusal with DevServer::enqueue.
CannedReply storeDeviceUser(QJsonArray& users, int user, const QJsonValue& body);

} // namespace zt::dev
