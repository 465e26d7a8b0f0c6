#pragma once

#include "l10n/Text.h"

namespace zt {

// The auto-update banner and dialogs.
struct UpdateTexts
{
};

} // namespace zt
