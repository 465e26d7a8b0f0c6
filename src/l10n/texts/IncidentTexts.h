#pragma once

#include "l10n/Text.h"

namespace zt {

// Incident monitoring: queue, in-work list, contacts, response teams, cause, completion, sleep
// mode.
struct IncidentTexts
{
};

} // namespace zt
