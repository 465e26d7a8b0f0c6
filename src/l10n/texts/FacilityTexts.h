#pragma once

#include "l10n/Text.h"

namespace zt {

// The facilities (spaces) list and security states.
struct FacilityTexts
{
};

} // namespace zt
