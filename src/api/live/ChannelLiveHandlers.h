#pragma once

#include "api/live/LiveHandler.h"

#include <QtCore/QList>

namespace zt {

struct AppBanner;

// The channel's own messages: "CONNECTED" shows the connected banner again for its six seconds,
// "ERROR" a server error banner of its own.
QList<LiveHandler> channelLiveHandlers();

// Modal, ten seconds; each message gets its own, by its key. The server's text is not shown.
AppBanner serverErrorBanner(const QString& messageKey);

inline constexpr int serverErrorBannerMs = 10000;

} // namespace zt
