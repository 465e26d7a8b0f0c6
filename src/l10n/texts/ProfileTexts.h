#pragma once

#include "l10n/Text.h"

namespace zt {

// The employee profile page.
struct ProfileTexts
{
};

} // namespace zt
