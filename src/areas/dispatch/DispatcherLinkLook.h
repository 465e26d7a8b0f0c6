#pragma once

#include "api/WsStatus.h"

#include <QtCore/QString>

namespace zt {

// 0xAARRGGBB of the link's status: blue when connected, amber while connecting, red without a
// link. The map's card and the panel's badge share it.
quint32 linkStatusColour(WsStatus status);
// The map card's words for the status: "Online", "Connecting…", "No connection".
QString linkStatusText(WsStatus status);
// The panel header's badge: "ONLINE", "WAITING", "OFFLINE".
QString linkBadgeText(WsStatus status);

} // namespace zt
