#pragma once

#include "l10n/Text.h"

namespace zt {

// Map actions.
struct MapTexts
{
};

} // namespace zt
