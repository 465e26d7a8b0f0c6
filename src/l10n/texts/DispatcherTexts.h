#pragma once

#include "l10n/Text.h"

namespace zt {

// The dispatcher workstation and response-team navigation.
struct DispatcherTexts
{
};

} // namespace zt
