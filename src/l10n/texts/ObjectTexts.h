#pragma once

#include "l10n/Text.h"

namespace zt {

// Guarded objects and their devices: card, zones, partitions, users, rooms, photos, notes.
struct ObjectTexts
{
};

} // namespace zt
