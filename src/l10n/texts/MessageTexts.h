#pragma once

#include "l10n/Text.h"

namespace zt {

// Messages and value labels produced outside screens: request errors, role names, states.
struct MessageTexts
{
};

} // namespace zt
