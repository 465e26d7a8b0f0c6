#pragma once

#include "l10n/Text.h"

namespace zt {

// Privilege titles.
struct PrivilegeTexts
{
};

} // namespace zt
