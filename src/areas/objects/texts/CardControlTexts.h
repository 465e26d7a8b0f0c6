#pragma once

#include "l10n/Text.h"

namespace zt {

// The object card's status badge and the actions of its tiles.
struct CardControlTexts
{
    // Follows the status in the badge's tooltip when a tap opens the control tab.
    static constexpr Text controlSuffix{" · Управление", " · Басқару", " · Control"};
};

} // namespace zt
