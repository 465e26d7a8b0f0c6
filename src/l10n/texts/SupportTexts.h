#pragma once

#include "l10n/Text.h"

namespace zt {

// Support tickets.
struct SupportTexts
{
};

} // namespace zt
