#pragma once

#include "areas/devices/settings/NetworkPanelRules.h"

#include <QtGui/QColor>

namespace zt {

// Blue for good, amber for degraded, red for down, grey for no data.
QColor netToneColour(NetTone tone);
// The icon of a channel that is not the active one.
QColor inactiveChannelColour();

} // namespace zt
