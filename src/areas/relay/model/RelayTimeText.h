#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace zt {

// A time as every forwarding screen and the copied exchange log show it: "09:05:07", local,
// 24-hour.
QString relayTimeText(const QDateTime& time);

} // namespace zt
