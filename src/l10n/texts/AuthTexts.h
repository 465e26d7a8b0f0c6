#pragma once

#include "l10n/Text.h"

namespace zt {

// Sign-in, the two-factor step, engineer registration and the exit question.
struct AuthTexts
{
};

} // namespace zt
