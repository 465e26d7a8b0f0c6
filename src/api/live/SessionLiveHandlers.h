#pragma once

#include "api/live/LiveHandler.h"

#include <QtCore/QList>

namespace zt {

// The signed-in session's messages: "SESSION_REVOKED" closes the channel and signs out with its
// reason, "PRIVILEGES_CHANGED" reloads the privileges.
QList<LiveHandler> sessionLiveHandlers();

} // namespace zt
