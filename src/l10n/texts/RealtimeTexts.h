#pragma once

#include "l10n/Text.h"

namespace zt {

// The live-channel banners.
struct RealtimeTexts
{
};

} // namespace zt
