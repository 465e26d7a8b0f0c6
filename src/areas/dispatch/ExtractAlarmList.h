#pragma once

#include <QtCore/QJsonArray>
#include <QtCore/QJsonValue>

namespace zt {

// The list inside a dispatcher answer, whichever of the service's shapes it comes in: the body
// itself when it is a list; else the first of "content", "data", "items" and "alarms" that is
// a list, or an object holding one under "data" or "content". Any other body holds no list and
// gives an empty one. The elements are not examined here.
QJsonArray extractAlarmList(const QJsonValue& body);

} // namespace zt
