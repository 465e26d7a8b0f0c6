#pragma once

#include "l10n/Text.h"

namespace zt {

// The live-channel banners.
struct RealtimeTexts
{
    // The title of a quiet banner that came without one.
    static constexpr Text notice{"УВЕДОМЛЕНИЕ", "ХАБАРЛАМА", "NOTICE"};
};

} // namespace zt
