#pragma once

#include "l10n/Text.h"

namespace zt {

// Event forwarding: receivers, frame formats, code catalogue, custom codes, diagnostics.
struct RelayTexts
{
};

} // namespace zt
