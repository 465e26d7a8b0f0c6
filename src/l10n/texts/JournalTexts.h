#pragma once

#include "l10n/Text.h"

namespace zt {

// The events journal and incident history: filters, export, columns.
struct JournalTexts
{
};

} // namespace zt
